/*
 * Translates single values between the catalog's words and the builder's: data types both ways,
 * version text to a number, a stored status to a lifecycle status and formula text to a tree. The
 * functions share no state. Those for types, versions and statuses answer unfamiliar input with a
 * fallback instead of an error, so a caller can't tell a fallback from a real match.
 */
#include "modules/laboratory/presentation/test_builder/test_builder_rules.h"

#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/models/json_reading.h"

#include <QRegularExpression>

namespace nuvra::lab::test_builder_rules {

using dynamic_builder::DefinitionLifecycleStatus;

QString parameterValueType(const QString& fieldDataType, bool hasFormula) {
    const QString type = fieldDataType.toUpper();
    if (hasFormula || type == QLatin1String("CALCULATED")) return QStringLiteral("CALCULATED");
    if (type == QLatin1String("TEXT")) return QStringLiteral("TEXT");
    if (type == QLatin1String("INTEGER") || type == QLatin1String("INT")) return QStringLiteral("INTEGER");
    if (type == QLatin1String("BOOLEAN") || type == QLatin1String("BOOL")) return QStringLiteral("BOOLEAN");
    if (type == QLatin1String("DATE")) return QStringLiteral("DATE");
    if (type == QLatin1String("LIST")) return QStringLiteral("LIST");
    // DATETIME, FILE, SECTION and an empty type end here, so the way back through fieldDataType
    // gives NUMBER and the first type is lost.
    return QStringLiteral("NUMERIC");
}

QString fieldDataType(const QString& parameterValueType, bool hasFormula) {
    const QString type = parameterValueType.toUpper();
    if (hasFormula || type == QLatin1String("CALCULATED")) return QStringLiteral("CALCULATED");
    if (type == QLatin1String("NUMERIC") || type == QLatin1String("NUMBER") || type == QLatin1String("DECIMAL"))
        return QStringLiteral("NUMBER");
    if (type == QLatin1String("INTEGER") || type == QLatin1String("INT")) return QStringLiteral("INTEGER");
    if (type == QLatin1String("BOOLEAN") || type == QLatin1String("BOOL")) return QStringLiteral("BOOLEAN");
    if (type == QLatin1String("DATE")) return QStringLiteral("DATE");
    if (type == QLatin1String("LIST") || type == QLatin1String("SELECT")) return QStringLiteral("LIST");
    return QStringLiteral("TEXT");
}

qint64 definitionVersionOf(const QString& versionNumber) {
    // Only one dotted part may follow the number, so "2.0.1" doesn't match; the digits after the
    // dot are not captured.
    static const QRegularExpression pattern(QStringLiteral("^v?(\\d+)(?:\\.\\d+)?$"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(versionNumber.trimmed());
    if (!match.hasMatch()) return 1;
    bool ok = false;
    const qint64 version = match.captured(1).toLongLong(&ok);
    // ok is false when the digits overflow 64 bits, as twenty nines do, and the result is then 1,
    // like that of "0".
    return ok && version >= 1 ? version : 1;
}

DefinitionLifecycleStatus openingStatus(const Json& versionStatus, bool isActive) {
    if (versionStatus.is_null()) return isActive ? DefinitionLifecycleStatus::draft : DefinitionLifecycleStatus::deprecated;
    const QString status = dynamic_builder::json_read::textForm(versionStatus).trimmed().toUpper();
    if (status == QLatin1String("PUBLISHED"))
        return isActive ? DefinitionLifecycleStatus::active : DefinitionLifecycleStatus::deprecated;
    // Read-only, as a published version is: a new version is made by revision.
    if (status == QLatin1String("SUPERSEDED")) return DefinitionLifecycleStatus::published;
    if (status == QLatin1String("ARCHIVED") || status == QLatin1String("DEPRECATED"))
        return DefinitionLifecycleStatus::deprecated;
    // Reached by DRAFT, VALIDATED and unknown words; isActive plays no part here.
    return DefinitionLifecycleStatus::draft;
}

dynamic_builder::FormulaNode parseFormulaText(const QString& text) {
    // replace changes its string in place, hence the copy of the const text.
    return dynamic_builder::FormulaParser::parse(QString(text).replace(QStringLiteral("**"), QStringLiteral("^")));
}

}  // namespace nuvra::lab::test_builder_rules
