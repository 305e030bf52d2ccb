/*
 * Grades one raw value against a list of reference ranges and renders the outcome as text and
 * JSON. evaluateField picks the first eligible range, turns the value into a number where the
 * field type allows it and passes both to the qualitative or the numeric classifier. The outcome
 * is a ResultContext with its own copy of the range, from which the unit and range texts are
 * worked out on demand. The flag is stored instead, so it has to be set again whenever the status
 * changes. The method code, method version and interpretation text are not filled in here.
 */
#include "platform/dynamic_builder/capabilities/result_evaluation_engine.h"

#include "platform/common/clock.h"
#include "platform/common/numbers.h"
#include "platform/dynamic_builder/models/enum_member_names.h"
#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/models/json_value_equality.h"

#include <QSet>

#include <array>

namespace nuvra::dynamic_builder {

namespace {

// The names are upper case, so a data type has to be upper-cased before it is looked up.
const QSet<QString>& numericDataTypes() {
    static const QSet<QString> types{QStringLiteral("NUMBER"), QStringLiteral("DECIMAL"), QStringLiteral("INTEGER"),
                                     QStringLiteral("CALCULATED")};
    return types;
}

// A missing start or end leaves the period open on that side. Only the status DEPRECATED, in any
// letter case, rules a range out, so one marked INACTIVE can still be used.
bool isEligible(const DynamicReferenceRangeDTO& range, const QString& fieldCode, const QDateTime& now) {
    return range.targetFieldCode == fieldCode && range.status.toUpper() != QLatin1String("DEPRECATED") &&
           (!range.effectiveFrom || now >= *range.effectiveFrom) && (!range.effectiveTo || now <= *range.effectiveTo) &&
           // The evaluation context is empty, so every applicability admits it.
           range.applicability.matchesContext();
}

// The field type decides first: "3" in a TEXT field gives no number, while " 15 " in a DECIMAL
// field is trimmed and gives 15. Text that does not parse also gives none.
std::optional<double> numberOf(const Json& raw, const QString& dataType) {
    if (!numericDataTypes().contains(dataType.toUpper())) return std::nullopt;
    if (raw.is_number()) return raw.get<double>();
    return parseFiniteDecimal(json_read::textForm(raw).trimmed());
}

// Both sides are trimmed and upper-cased, so "  negative " matches NEGATIVE. Matching the expected
// value or any one of the acceptable values is enough.
ResultEvaluationStatus classifyQualitative(const DynamicReferenceRangeDTO& range, const Json& raw) {
    const QString value = json_read::textForm(raw).trimmed().toUpper();
    const QString expected = range.expectedValue.trimmed().toUpper();
    bool accepted = false;
    for (const QString& text : range.acceptableValues) accepted = accepted || text.trimmed().toUpper() == value;
    if ((!expected.isEmpty() && expected == value) || accepted) return ResultEvaluationStatus::normal;
    // Abnormal needs something to have been compared. A range with neither an expected value nor
    // acceptable values cannot judge the input and leaves it indeterminate.
    if (!expected.isEmpty() || !range.acceptableValues.isEmpty()) return ResultEvaluationStatus::abnormal;
    return ResultEvaluationStatus::indeterminate;
}

// The critical limits are tested first, because a value past one is usually past the normal limit
// too: with limits 7.0 and 13.5, 6.9 would otherwise come out as low. The comparisons are strict,
// so a value on a limit gets the milder status: 7.0 is low and 13.5 is normal. Limits that are not
// set are skipped.
ResultEvaluationStatus classifyNumeric(const DynamicReferenceRangeDTO& range, std::optional<double> number) {
    if (!number) return ResultEvaluationStatus::normal;
    const double v = *number;
    if (range.criticalLow && v < *range.criticalLow) return ResultEvaluationStatus::criticalLow;
    if (range.criticalHigh && v > *range.criticalHigh) return ResultEvaluationStatus::criticalHigh;
    if (range.normalLow && v < *range.normalLow) return ResultEvaluationStatus::low;
    if (range.normalHigh && v > *range.normalHigh) return ResultEvaluationStatus::high;
    return ResultEvaluationStatus::normal;
}

// The final trim removes the space left by an empty unit, so ">= 10.0" has no trailing blank.
QString limitText(const QString& prefix, const QString& limits, const QString& unit) {
    return (prefix + limits + QLatin1Char(' ') + unit).trimmed();
}

Json optionalText(const std::optional<QString>& value) { return value ? Json(toStdString(*value)) : Json(); }

// This table and the flags below are indexed by the enum value. A new or moved member of
// ResultEvaluationStatus::Value needs the same change in both, or statuses get the wrong name or
// flag.
constexpr EnumMemberNames<ResultEvaluationStatus::Value, 7> kStatusNames{
    {"normal", "low", "high", "criticalLow", "criticalHigh", "abnormal", "indeterminate"}};
// The short flags, in member order.
constexpr std::array<const char*, 7> kStatusFlags{"N", "L", "H", "CL", "CH", "A", "IND"};

}  // namespace

QString ResultEvaluationStatus::wireValue() const { return kStatusNames.upperSnake(value_); }

QString ResultEvaluationStatus::flag() const { return QString::fromLatin1(kStatusFlags[std::size_t(value_)]); }

QString ResultEvaluationStatus::debugText() const {
    return QStringLiteral("ResultEvaluationStatus.") + kStatusNames.memberName(value_);
}

QString ResultContext::effectiveUnit() const {
    if (usedReferenceRange && usedReferenceRange->unitOverride && !usedReferenceRange->unitOverride->isEmpty()) {
        return *usedReferenceRange->unitOverride;
    }
    return canonicalUnit;
}

// A ready-made text wins over everything else, then the range type decides. A numeric range
// without normal limits gives an empty text.
QString ResultContext::referenceRangeString() const {
    if (!usedReferenceRange) return {};
    const DynamicReferenceRangeDTO& range = *usedReferenceRange;
    if (!range.textRange.isEmpty()) return range.textRange;
    if (range.rangeType == DynamicRangeType::qualitative) {
        return range.expectedValue.isEmpty() ? range.acceptableValues.join(QStringLiteral(", ")) : range.expectedValue;
    }
    const QString unit = effectiveUnit();
    // Limits of 13.5 and 17.5 with unit g/dL give "13.5 - 17.5 g/dL". A whole limit keeps its
    // point, so 10 is written as 10.0.
    if (range.normalLow && range.normalHigh) {
        return limitText({},
                         shortestNumberTextWithPoint(*range.normalLow) + QStringLiteral(" - ") +
                             shortestNumberTextWithPoint(*range.normalHigh),
                         unit);
    }
    if (range.normalLow) return limitText(QStringLiteral(">= "), shortestNumberTextWithPoint(*range.normalLow), unit);
    if (range.normalHigh) return limitText(QStringLiteral("<= "), shortestNumberTextWithPoint(*range.normalHigh), unit);
    return {};
}

// The effective unit and the range text are computed while writing. Absent optionals are written
// as null, so the set of keys is the same for every result.
Json ResultContext::toJson() const {
    return Json{{"field_code", toStdString(fieldCode)},
                {"raw_input", rawInput},
                {"evaluated_value", evaluatedValue},
                {"canonical_unit", toStdString(canonicalUnit)},
                {"effective_unit", toStdString(effectiveUnit())},
                {"reference_range", toStdString(referenceRangeString())},
                {"used_reference_range", usedReferenceRange ? usedReferenceRange->toJson() : Json()},
                {"used_method_code", optionalText(usedMethodCode)},
                {"used_method_version", optionalText(usedMethodVersion)},
                {"status", toStdString(status.wireValue())},
                {"flag", toStdString(flag)},
                {"interpretation_text", toStdString(interpretationText)},
                {"evaluated_at", toStdString(json_read::dateTimeText(evaluatedAt.toLocalTime()))}};
}

// The derived unit and range texts need no comparison, as they follow from the members compared
// here.
bool ResultContext::operator==(const ResultContext& other) const {
    return fieldCode == other.fieldCode && jsonValuesEqual(rawInput, other.rawInput) &&
           jsonValuesEqual(evaluatedValue, other.evaluatedValue) && canonicalUnit == other.canonicalUnit &&
           usedReferenceRange == other.usedReferenceRange && usedMethodCode == other.usedMethodCode &&
           usedMethodVersion == other.usedMethodVersion && status == other.status && flag == other.flag &&
           interpretationText == other.interpretationText && evaluatedAt == other.evaluatedAt;
}

ResultContext ResultEvaluationEngine::evaluateField(const DynamicFieldDefinitionDTO& field, const Json& rawValue,
                                                    const QList<DynamicReferenceRangeDTO>& ranges) {
    return evaluateField(field, rawValue, ranges, SystemClock::instance());
}

ResultContext ResultEvaluationEngine::evaluateField(const DynamicFieldDefinitionDTO& field, const Json& rawValue,
                                                    const QList<DynamicReferenceRangeDTO>& ranges, const Clock& clock) {
    // The clock is read once, so the range choice and the recorded time rest on the same instant.
    const QDateTime now = clock.now().toLocalTime();
    ResultContext context;
    context.fieldCode = field.fieldCode;
    context.rawInput = rawValue;
    context.canonicalUnit = field.unit;
    context.evaluatedAt = now;
    // A blank value returns before a range is chosen, so no range and no evaluated value are
    // recorded. The status keeps its default, indeterminate, but the flag is a plain text and has
    // to be filled in.
    if (rawValue.is_null() || json_read::textForm(rawValue).trimmed().isEmpty()) {
        context.flag = context.status.flag();
        return context;
    }
    for (const DynamicReferenceRangeDTO& range : ranges) {
        if (isEligible(range, field.fieldCode, now)) {
            // The context takes a copy, so the result does not depend on the lifetime of the
            // caller's list.
            context.usedReferenceRange = range;
            break;
        }
    }
    const std::optional<double> number = numberOf(rawValue, field.dataType);
    // A parsed number replaces the text here, so " 15 " is evaluated as 15.0 while rawInput keeps
    // the text. A value without a number, such as "abc", is passed on unchanged.
    context.evaluatedValue = number ? Json(*number) : rawValue;
    // This case has to come first, because the other two branches read the chosen range.
    if (!context.usedReferenceRange) {
        context.status = ResultEvaluationStatus::indeterminate;
    } else if (context.usedReferenceRange->rangeType == DynamicRangeType::qualitative) {
        context.status = classifyQualitative(*context.usedReferenceRange, rawValue);
    } else {
        context.status = classifyNumeric(*context.usedReferenceRange, number);
    }
    context.flag = context.status.flag();
    return context;
}

}  // namespace nuvra::dynamic_builder
