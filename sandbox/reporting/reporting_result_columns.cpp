/*
 * Settles the aggregation, result key and data type of each selected member. The aggregation comes
 * first, because both the key and the type depend on it.
 */
#include "sandbox/reporting/reporting_result_columns.h"

namespace nuvra::sandbox::reporting {

namespace {

const QStringList kNumericResultTypes{"INTEGER", "DECIMAL", "NUMBER"};

QString memberText(const Json& value, const char* key) {
    const Json found = value.is_object() ? value.value(key, Json()) : Json();
    return found.is_string() ? toQString(found.get<std::string>()).trimmed() : QString();
}

}  // namespace

bool isAggregation(const QString& code) {
    static const QStringList known{"COUNT", "COUNT_DISTINCT", "SUM", "AVG", "MIN", "MAX"};
    return known.contains(code);
}

QString memberAggregation(const Json& member, const Json& catalogMember) {
    const QString own = memberText(member, "aggregationCode").toUpper();
    // The binding's own code wins and is returned unchecked, so the caller must test it; only a
    // measure without one takes the catalog's.
    if (!own.isEmpty() || memberText(member, "role") != QLatin1String("MEASURE")) return own;
    const QString declared = memberText(catalogMember, "aggregationSemantics").toUpper();
    return isAggregation(declared) ? declared : QString();
}

QStringList resultKeys(const QStringList& codes, const QStringList& aggregations, const QStringList& roles) {
    QStringList keys;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        // The three lists run in parallel. A code used once is its own key. Three sums of amount
        // with role MEASURE become "amount:SUM", "amount:SUM:MEASURE" and "amount:2".
        if (codes.count(codes[i]) == 1) {
            keys << codes[i];
            continue;
        }
        QString key = aggregations[i].isEmpty() ? codes[i] : codes[i] + u':' + aggregations[i];
        if (keys.contains(key)) key += u':' + roles[i];
        for (int n = 2; keys.contains(key); ++n) key = codes[i] + u':' + QString::number(n);
        keys << key;
    }
    return keys;
}

QString resultDataType(const QString& aggregation, const QString& catalogType) {
    if (aggregation == QLatin1String("COUNT") || aggregation == QLatin1String("COUNT_DISTINCT")) return QStringLiteral("INTEGER");
    if (aggregation == QLatin1String("AVG")) return QStringLiteral("DECIMAL");
    // A sum keeps a numeric member's type, and over any other type counts as DECIMAL. MIN, MAX and
    // plain members keep the catalog type.
    if (aggregation == QLatin1String("SUM"))
        return kNumericResultTypes.contains(catalogType) ? catalogType : QStringLiteral("DECIMAL");
    return catalogType;
}

}  // namespace nuvra::sandbox::reporting
