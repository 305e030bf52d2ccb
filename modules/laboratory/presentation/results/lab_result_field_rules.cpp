/*
 * Helpers that turn field schemas, stored values and reference rules into what a result form shows
 * or sends: cleaned labels, an order of field codes, a JSON body of measurements and a range text.
 * They are free functions that keep no data between calls and hand back new objects, leaving their
 * arguments untouched. Schema order comes from one stable sort by display order, which the
 * reordering of codes builds on.
 */
#include "modules/laboratory/presentation/results/lab_result_field_rules.h"

#include "platform/common/numbers.h"

#include <QRegularExpression>

#include <algorithm>

namespace nuvra::lab {

using dynamic_runtime::DynamicRuntimeField;
using dynamic_runtime::DynamicRuntimeReferenceRule;

namespace {

// The inner part is inserted as a pattern, so literal text must be escaped by the caller. White
// space before the opening bracket goes too, which turns "Loss ( % ) total" into "Loss total".
void removeBracketed(QString& label, const QString& inner) {
    for (const auto& [open, close] : {std::pair{"\\(", "\\)"}, std::pair{"\\[", "\\]"}}) {
        // One arg call fills all three places at once, so a percent sign and digit inside inner
        // are not taken for another placeholder.
        const QRegularExpression pattern(
            QStringLiteral("\\s*%1\\s*%2\\s*%3").arg(QLatin1String(open), inner, QLatin1String(close)),
            QRegularExpression::CaseInsensitiveOption);
        label.remove(pattern);
    }
}

}  // namespace

QString labCleanFieldName(const QString& label, const std::optional<QString>& unit) {
    QString cleaned = label.trimmed();
    // A blank unit is skipped because its pattern would strip empty brackets. Without the escape,
    // a unit such as "a+b" would act as an expression and miss its own text.
    if (unit && !unit->trimmed().isEmpty()) removeBracketed(cleaned, QRegularExpression::escape(unit->trimmed()));
    removeBracketed(cleaned, QStringLiteral("%"));
    return cleaned.trimmed();
}

QList<DynamicRuntimeField> labFieldsByDisplayOrder(const QList<DynamicRuntimeField>& fields) {
    QList<DynamicRuntimeField> sorted = fields;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const DynamicRuntimeField& a, const DynamicRuntimeField& b) { return a.displayOrder < b.displayOrder; });
    return sorted;
}

QStringList labReorderBySchema(const QStringList& sequence, const QList<DynamicRuntimeField>& fields) {
    // Without a schema the sequence comes back as it is, repeats included.
    if (fields.isEmpty()) return sequence;
    QStringList schemaCodes;
    for (const DynamicRuntimeField& field : labFieldsByDisplayOrder(fields)) {
        const QString code = field.fieldCode.trimmed();
        if (!code.isEmpty() && !schemaCodes.contains(code)) schemaCodes.append(code);
    }
    // With mass, area, load as the schema order, the sequence x, load, y, mass, load splits into
    // leading x, middle load and mass, trailing y. Sorting the middle and appending the absent
    // area gives x, mass, load, area, y. Repeats are dropped from the middle group only.
    QStringList leading, middle, trailing;
    for (const QString& code : sequence) {
        if (schemaCodes.contains(code)) {
            if (!middle.contains(code)) middle.append(code);
        } else {
            (middle.isEmpty() ? leading : trailing).append(code);
        }
    }
    std::stable_sort(middle.begin(), middle.end(),
                     [&](const QString& a, const QString& b) { return schemaCodes.indexOf(a) < schemaCodes.indexOf(b); });
    for (const QString& code : schemaCodes) {
        if (!middle.contains(code)) middle.append(code);
    }
    return leading + middle + trailing;
}

QStringList labOrderedFieldCodes(const QStringList& sequence, const LabFieldValues& preliminary, const LabFieldValues& final,
                                 const LabFieldValues& labels) {
    QStringList codes;
    const auto add = [&](const QString& code) {
        if (!codes.contains(code)) codes.append(code);
    };
    // A code that no map knows is dropped here, so a stale sequence entry does not become a field.
    for (const QString& code : sequence) {
        if (preliminary.contains(code) || final.contains(code) || labels.contains(code)) add(code);
    }
    for (const LabFieldValues* map : {&preliminary, &final, &labels}) {
        for (const auto& entry : *map) add(entry.first);
    }
    return codes;
}

Json labMeasurementBody(const QStringList& codes, const LabFieldValues& values) {
    Json body = Json::object();
    for (const QString& code : codes) {
        const QString value = labFieldValue(values, code);
        if (value.isEmpty()) continue;
        // Text that does not parse, such as "12,5", is sent unchanged as a string.
        const std::optional<double> number = parseFiniteDecimal(value);
        body[code.toStdString()] = number ? Json(*number) : Json(value.toStdString());
    }
    return body;
}

std::optional<QString> labReferenceRangeText(const QList<DynamicRuntimeReferenceRule>& rules, const QString& code,
                                             const QHash<QString, QString>& fieldUnits) {
    // The first rule for the code wins, and later ones for the same code are not looked at.
    const auto rule = std::find_if(rules.begin(), rules.end(), [&](const DynamicRuntimeReferenceRule& r) {
        return r.targetFieldCode.compare(code, Qt::CaseInsensitive) == 0;
    });
    if (rule == rules.end()) return std::nullopt;
    QString suffix;
    // The rule's own unit goes before the field's. The field unit is looked up by the exact
    // spelling of code, while the rule was found ignoring case.
    if (rule->unit && !rule->unit->isEmpty()) {
        suffix = QLatin1Char(' ') + *rule->unit;
    } else if (!fieldUnits.value(code).isEmpty()) {
        suffix = QLatin1Char(' ') + fieldUnits.value(code);
    }
    // A rule of another type that does carry a bound is still written as a range. Pass values are
    // joined without the unit suffix.
    if (rule->evaluationType != QLatin1String("RANGE") && !rule->minValue && !rule->maxValue) {
        if (!rule->passValues) return std::nullopt;
        return rule->passValues->join(QStringLiteral(", "));
    }
    if (rule->minValue && rule->maxValue) return *rule->minValue + QStringLiteral(" - ") + *rule->maxValue + suffix;
    if (rule->minValue) return QStringLiteral("≥ ") + *rule->minValue + suffix;
    if (rule->maxValue) return QStringLiteral("≤ ") + *rule->maxValue + suffix;
    return std::nullopt;
}

// Absent or blank text also answers true, so a caller can treat true as "nothing readable to
// show".
bool labLooksLikeUuid(const std::optional<QString>& text) {
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    static const QRegularExpression shortened(QStringLiteral("^\\.\\.\\.[0-9a-fA-F-]{10,}$"));
    if (!text || text->trimmed().isEmpty()) return true;
    return uuid.match(*text).hasMatch() || shortened.match(*text).hasMatch();
}

}  // namespace nuvra::lab
