/*
 * Words a reference range for display: its limits, unit, summary, the people or specimens it
 * applies to, and the label of its target field. For a summary, matchedField() finds the field,
 * unitOf() picks the unit from range and field, and summaryLine() takes that unit as text.
 * limitText() formats the numbers in these lines, and the range editor's draft uses it too.
 */
#include "platform/dynamic_builder/capability_panels/reference_range_texts.h"

#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_builder::range_texts {

QString limitText(std::optional<double> value) { return value ? shortestFixedNumberText(*value) : QString(); }

// The pointer leads into `fields`, so it is valid just while that list lives and is not changed.
// Callers must handle null; unitOf() does.
const DynamicFieldDefinitionDTO* matchedField(const QList<DynamicFieldDefinitionDTO>& fields, const QString& code) {
    for (const DynamicFieldDefinitionDTO& field : fields) {
        if (field.fieldCode == code) return &field;
    }
    return nullptr;
}

QString unitOf(const DynamicReferenceRangeDTO& range, const DynamicFieldDefinitionDTO* field) {
    // An override that is set but empty counts as none, so the field's unit still shows.
    if (range.unitOverride && !range.unitOverride->isEmpty()) return *range.unitOverride;
    return field ? field->unit : QString();
}

QString summaryLine(const DynamicReferenceRangeDTO& range, const QString& unit) {
    if (range.rangeType == DynamicRangeType::qualitative) {
        // The single expected value goes first; the accepted ones, joined as "A, B", appear just
        // when it is empty.
        return QStringLiteral("Expected: ") +
               (range.expectedValue.isEmpty() ? range.acceptableValues.join(QStringLiteral(", ")) : range.expectedValue);
    }
    // A missing limit is shown as a dash: a low of 13.5 without a high gives "Normal: 13.5 .. -
    // g/dL".
    const auto orDash = [](std::optional<double> value) { return value ? limitText(value) : QStringLiteral("-"); };
    QString line = QStringLiteral("Normal: ") + orDash(range.normalLow) + QStringLiteral(" .. ") + orDash(range.normalHigh) +
                   QLatin1Char(' ') + unit;
    // One critical limit is enough for this part, so a low of 7 alone reads "Critical: < 7.0 / >
    // -".
    if (range.criticalLow || range.criticalHigh) {
        line +=
            QStringLiteral(" • Critical: < ") + orDash(range.criticalLow) + QStringLiteral(" / > ") + orDash(range.criticalHigh);
    }
    return line;
}

std::optional<QString> applicabilityLine(const RangeApplicabilityDTO& applicability) {
    if (applicability.sex == QLatin1String("ANY") && !applicability.ageMin && !applicability.specimenType) return std::nullopt;
    QString line = QStringLiteral("Applicability: Sex=") + applicability.sex;
    if (applicability.ageMin) {
        line += QStringLiteral(" • Age=") + limitText(applicability.ageMin) + QLatin1Char('-') + limitText(applicability.ageMax) +
                QLatin1Char(' ') + applicability.ageUnit;
    }
    if (applicability.specimenType) line += QStringLiteral(" • Specimen=") + *applicability.specimenType;
    return line;
}

QString targetFieldOptionLabel(const DynamicFieldDefinitionDTO& field) {
    const QString ar = field.nameAr.trimmed();
    const QString en = field.nameEn.trimmed();
    const QString code = field.fieldCode.trimmed();
    QString name;
    // Equal names are shown once. "أ" and "A" with code "a1" give "أ (A) [a1]"; without either
    // name the code stands in, as "a1 [a1]".
    if (!ar.isEmpty() && !en.isEmpty() && ar != en) {
        name = ar + QStringLiteral(" (") + en + QLatin1Char(')');
    } else if (!ar.isEmpty()) {
        name = ar;
    } else {
        name = en.isEmpty() ? code : en;
    }
    QString label = name + QStringLiteral(" [") + code + QLatin1Char(']');
    if (!field.unit.isEmpty()) label += QStringLiteral(" - ") + field.unit;
    return label;
}

}  // namespace nuvra::dynamic_builder::range_texts
