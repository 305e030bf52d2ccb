/*
 * Carries a reference range into the editor's texts and back. from() writes limits with
 * range_texts::limitText() and turns missing optional texts into empty ones; toRange() reverses
 * both, so an untouched limit such as 13.5 goes out as "13.5" and returns as 13.5. toRange() also
 * needs the range being edited, because the draft does not hold its id, version, status, dates or
 * custom conditions.
 */
#include "platform/dynamic_builder/capability_panels/reference_range_draft.h"

#include "platform/dynamic_builder/capability_panels/draft_text.h"
#include "platform/dynamic_builder/capability_panels/reference_range_texts.h"
#include "platform/dynamic_builder/formula/formula_number_text.h"

#include <cmath>

namespace nuvra::dynamic_builder {
namespace {

// NaN and Infinity have no JSON form, so they count as unparsable.
std::optional<double> numberOf(const QString& text) {
    // Trimming first lets " 13.5 " count as 13.5. Blank text or a word gives no value, which
    // leaves that limit unset.
    const auto number = readDecimalText(text.trimmed());
    return number && std::isfinite(*number) ? number : std::nullopt;
}

using draft_text::optionalTextOf;

}  // namespace

ReferenceRangeDraft ReferenceRangeDraft::from(const DynamicReferenceRangeDTO& range,
                                              const QList<DynamicFieldDefinitionDTO>& fields) {
    ReferenceRangeDraft draft;
    // The fallback is needed for a range without a target. The check for an empty list keeps
    // front() from being called without an element.
    draft.targetFieldCode = !range.targetFieldCode.isEmpty() ? range.targetFieldCode
                            : fields.isEmpty()               ? QString()
                                                             : fields.front().fieldCode;
    draft.rangeType = range.rangeType;
    draft.normalLow = range_texts::limitText(range.normalLow);
    draft.normalHigh = range_texts::limitText(range.normalHigh);
    draft.criticalLow = range_texts::limitText(range.criticalLow);
    draft.criticalHigh = range_texts::limitText(range.criticalHigh);
    draft.textRange = range.textRange;
    draft.expectedValue = range.expectedValue;
    draft.acceptableValues = range.acceptableValues;
    const RangeApplicabilityDTO& a = range.applicability;
    draft.ageMin = range_texts::limitText(a.ageMin);
    draft.ageMax = range_texts::limitText(a.ageMax);
    draft.ageUnit = a.ageUnit;
    draft.sex = a.sex;
    draft.specimenType = a.specimenType.value_or(QString());
    draft.methodCode = a.methodCode.value_or(QString());
    draft.unitOverride = range.unitOverride.value_or(QString());
    draft.unitOverrideReason = range.unitOverrideReason.value_or(QString());
    return draft;
}

void ReferenceRangeDraft::addAcceptableValue() {
    const QString value = newAcceptableValue.trimmed();
    // The list is compared with the trimmed text, so " Negative " is refused when "Negative" is
    // there, while "negative" is accepted because case counts.
    if (value.isEmpty() || acceptableValues.contains(value)) return;
    acceptableValues.append(value);
    newAcceptableValue.clear();
}

DynamicReferenceRangeDTO ReferenceRangeDraft::toRange(const DynamicReferenceRangeDTO& edited, const QDateTime& now) const {
    // The result starts empty and not as a copy of `edited`. A member added to the range later
    // must be set here, or it falls back to its default on each Apply.
    DynamicReferenceRangeDTO range;
    // An existing id is kept so that the saved range still counts as the same one; the time serves
    // just for a range that has none.
    range.id = !edited.id.isEmpty() ? edited.id : QStringLiteral("range-") + QString::number(now.toMSecsSinceEpoch());
    range.targetFieldCode = targetFieldCode;
    range.rangeType = rangeType;
    range.version = edited.version;
    range.status = edited.status;
    range.effectiveFrom = edited.effectiveFrom ? edited.effectiveFrom : std::optional<QDateTime>(now.toLocalTime());
    range.effectiveTo = edited.effectiveTo;
    range.normalLow = numberOf(normalLow);
    range.normalHigh = numberOf(normalHigh);
    range.criticalLow = numberOf(criticalLow);
    range.criticalHigh = numberOf(criticalHigh);
    range.expectedValue = expectedValue.trimmed();
    // Text still waiting in newAcceptableValue is not included; it joins the list through
    // addAcceptableValue().
    range.acceptableValues = acceptableValues;
    range.applicability.ageMin = numberOf(ageMin);
    range.applicability.ageMax = numberOf(ageMax);
    range.applicability.ageUnit = ageUnit;
    range.applicability.sex = sex;
    range.applicability.specimenType = optionalTextOf(specimenType);
    range.applicability.methodCode = optionalTextOf(methodCode);
    range.applicability.customConditions = edited.applicability.customConditions;
    range.textRange = textRange.trimmed();
    range.unitOverride = optionalTextOf(unitOverride);
    range.unitOverrideReason = optionalTextOf(unitOverrideReason);
    return range;
}

}  // namespace nuvra::dynamic_builder
