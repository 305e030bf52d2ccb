/*
 * Converts reference ranges and their applicability rules between JSON and values, and decides
 * whether a rule admits a given subject and sample. Reading accepts several key names per member
 * and goes through firstPresent, which picks the value before a helper converts it; writing uses a
 * single name per member, so a record read through aliases comes out under the main keys. Limits
 * are read leniently, but ages, condition objects and the list of acceptable values throw
 * JsonTypeError when they have the wrong kind.
 */
#include "platform/dynamic_builder/models/capabilities/dynamic_reference_range_dto.h"

#include "platform/common/numbers.h"
#include "platform/dynamic_builder/models/enum_member_names.h"
#include "platform/dynamic_builder/models/json_reading.h"
#include "platform/dynamic_builder/models/json_value_equality.h"

#include <initializer_list>
#include <string_view>

namespace nuvra::dynamic_builder {

namespace {

// The first key of the chain whose value is present and not null; null when none.
const Json& firstPresent(const Json& json, std::initializer_list<std::string_view> keys) {
    // Only null or missing values are skipped. With {"normal_low": 0, "min": 5} the result is 0,
    // and an empty text also ends the search.
    for (const std::string_view key : keys) {
        const Json& value = json_read::valueAt(json, key);
        if (!value.is_null()) return value;
    }
    // Static because the function returns a reference; a local object would be destroyed on
    // return.
    static const Json none;
    return none;
}

// Limits may arrive as numbers or as texts: anything that is not a JSON number is parsed from its
// text form. An absent limit stays unset, which is different from a limit of 0.
std::optional<double> numberOf(const Json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_number()) return value.get<double>();
    return parseFiniteDecimal(json_read::textForm(value));
}

std::optional<QString> optionalTextOf(const Json& value) {
    if (value.is_null()) return std::nullopt;
    return json_read::textForm(value);
}

// Unlike numberOf, this refuses texts: an age of "18" throws, while 18 is read. Null and a missing
// key both mean no bound.
std::optional<double> strictAge(const Json& json, std::string_view key) {
    const Json& value = json_read::valueAt(json, key);
    if (value.is_null()) return std::nullopt;
    if (!value.is_number()) {
        throw JsonTypeError("Expected a number for \"" + std::string(key) + "\", found " + value.type_name());
    }
    return value.get<double>();
}

// These overloads turn an unset value into JSON null, so the key is still written. The time
// overload formats through json_read, the same helper family that reads the times back.
Json optionalJson(const std::optional<double>& value) { return value ? Json(*value) : Json(); }
Json optionalJson(const std::optional<QString>& value) { return value ? Json(toStdString(*value)) : Json(); }
Json optionalJson(const std::optional<QDateTime>& value) {
    return value ? Json(toStdString(json_read::dateTimeText(*value))) : Json();
}

// An unset text and an empty one both count as no restriction, which lets matchesContext treat
// them alike.
bool restricts(const std::optional<QString>& value) { return value && !value->isEmpty(); }

// The names stand in the order of the enumerators in DynamicRangeType::Value; keep both in step
// when adding a kind, and adjust the count of 3.
constexpr EnumMemberNames<DynamicRangeType::Value, 3> kRangeTypeNames{{"numeric", "demographic", "qualitative"}};

}  // namespace

// A missing code becomes an empty text, matches no name and ends as numeric. "demographic" is
// found after upper-casing, but " qualitative" with a leading blank is not and also reads as
// numeric.
DynamicRangeType DynamicRangeType::fromCode(const std::optional<QString>& code) {
    const QString upper = code.value_or(QString()).toUpper();
    // Qualitative ranges are also read from their older codes.
    if (upper == QLatin1String("CATEGORICAL") || upper == QLatin1String("ENUM_MATCH")) return qualitative;
    return kRangeTypeNames.fromUpperSnake(upper).value_or(numeric);
}

// Older codes are not preserved: a range read from "CATEGORICAL" is written with the code of
// qualitative.
QString DynamicRangeType::wireValue() const { return kRangeTypeNames.upperSnake(value_); }

QString DynamicRangeType::debugText() const { return QStringLiteral("DynamicRangeType.") + kRangeTypeNames.memberName(value_); }

RangeApplicabilityDTO RangeApplicabilityDTO::fromJson(const Json& json) {
    RangeApplicabilityDTO result;
    result.ageMin = strictAge(json, "age_min");
    result.ageMax = strictAge(json, "age_max");
    // The member's own default is passed as the fallback, so the defaults are kept in one place,
    // the struct.
    result.ageUnit = json_read::text(json, "age_unit", result.ageUnit);
    result.sex = json_read::text(json, "sex", result.sex);
    result.specimenType = json_read::optionalText(json, "specimen_type");
    result.methodCode = json_read::optionalText(json, "method_code");
    const Json& conditions = json_read::valueAt(json, "custom_conditions");
    // Null and a missing key are accepted and leave the default empty object; a list, text or
    // number throws.
    if (!conditions.is_null() && !conditions.is_object()) {
        throw JsonTypeError(std::string("Expected an object for \"custom_conditions\", found ") + conditions.type_name());
    }
    if (conditions.is_object()) result.customConditions = conditions;
    return result;
}

Json RangeApplicabilityDTO::toJson() const {
    return Json{{"age_min", optionalJson(ageMin)},
                {"age_max", optionalJson(ageMax)},
                {"age_unit", toStdString(ageUnit)},
                {"sex", toStdString(sex)},
                {"specimen_type", optionalJson(specimenType)},
                {"method_code", optionalJson(methodCode)},
                {"custom_conditions", customConditions}};
}

// Each criterion can only reject, and one that cannot be compared is passed over, so a call
// without arguments returns true. The text comparisons ignore case.
bool RangeApplicabilityDTO::matchesContext(std::optional<double> age, const std::optional<QString>& givenMethod,
                                           const std::optional<QString>& givenSex,
                                           const std::optional<QString>& givenSpecimen) const {
    if (sex != QLatin1String("ANY") && restricts(givenSex) && sex.toUpper() != givenSex->toUpper()) return false;
    // Both bounds are inclusive: with 18 to 65, the ages 18 and 65 are admitted and 17.9 is not.
    // An unset bound leaves that side open, and an unknown age skips the check.
    if (age && ((ageMin && *age < *ageMin) || (ageMax && *age > *ageMax))) return false;
    if (restricts(specimenType) && restricts(givenSpecimen) && specimenType->toUpper() != givenSpecimen->toUpper()) {
        return false;
    }
    if (restricts(methodCode) && restricts(givenMethod) && methodCode->toUpper() != givenMethod->toUpper()) return false;
    return true;
}

// Written out because the conditions are compared by jsonValuesEqual and not by Json's own
// operator. A new member has to be added here by hand, or differences in it go unnoticed.
bool RangeApplicabilityDTO::operator==(const RangeApplicabilityDTO& other) const {
    return ageMin == other.ageMin && ageMax == other.ageMax && ageUnit == other.ageUnit && sex == other.sex &&
           specimenType == other.specimenType && methodCode == other.methodCode &&
           jsonValuesEqual(customConditions, other.customConditions);
}

// The result is a local value, so when a check throws midway the caller gets no half-read range.
DynamicReferenceRangeDTO DynamicReferenceRangeDTO::fromJson(const Json& json) {
    DynamicReferenceRangeDTO result;
    result.id = json_read::textForm(firstPresent(json, {"id", "uuid", "rule_code"}));
    result.targetFieldCode = json_read::textForm(firstPresent(json, {"target_field_code", "field_code"}));
    // The chain is resolved before the code is interpreted: a null range_type with evaluation_type
    // "ENUM_MATCH" gives qualitative, whereas an unknown range_type gives numeric without a look
    // at evaluation_type.
    result.rangeType = DynamicRangeType::fromCode(optionalTextOf(firstPresent(json, {"range_type", "evaluation_type"})));
    result.normalLow = numberOf(firstPresent(json, {"normal_low", "min_value", "min"}));
    result.normalHigh = numberOf(firstPresent(json, {"normal_high", "max_value", "max"}));
    // The critical limits have no aliases, so they are read from their one key.
    result.criticalLow = numberOf(json_read::valueAt(json, "critical_low"));
    result.criticalHigh = numberOf(json_read::valueAt(json, "critical_high"));
    result.expectedValue = json_read::textForm(firstPresent(json, {"expected_value", "expected_text"}));

    // This has to follow the reading of expectedValue, which serves as the fallback.
    // {"expected_text": "Negative"} alone gives the acceptable values {"Negative"}, while a
    // present empty list is kept empty even if an expected value exists.
    const Json& acceptable = firstPresent(json, {"acceptable_values", "pass_values"});
    if (acceptable.is_null()) {
        if (!result.expectedValue.isEmpty()) result.acceptableValues = {result.expectedValue};
    } else if (!acceptable.is_array()) {
        throw JsonTypeError(std::string("Expected a list for \"acceptable_values\", found ") + acceptable.type_name());
    } else {
        // Elements are taken by their text form, so the list may mix numbers and texts.
        for (const Json& element : acceptable) result.acceptableValues << json_read::textForm(element);
    }

    result.unitOverride = optionalTextOf(firstPresent(json, {"unit_override", "unit"}));
    result.version = json_read::text(json, "version", result.version);
    result.status = json_read::text(json, "status", result.status);
    result.effectiveFrom = json_read::dateTime(json, "effective_from");
    result.effectiveTo = json_read::dateTime(json, "effective_to");

    // An applicability object takes precedence, even an empty one, and the two top-level keys are
    // then ignored. Without it, context_criteria comes before custom_conditions, and the other
    // applicability members keep their defaults. A top-level value that is not an object is passed
    // over here, whereas custom_conditions inside applicability would throw.
    const Json& applicability = json_read::valueAt(json, "applicability");
    if (applicability.is_object()) {
        result.applicability = RangeApplicabilityDTO::fromJson(applicability);
    } else {
        const Json& criteria = json_read::valueAt(json, "context_criteria");
        const Json& conditions = json_read::valueAt(json, "custom_conditions");
        if (criteria.is_object()) {
            result.applicability.customConditions = criteria;
        } else if (conditions.is_object()) {
            result.applicability.customConditions = conditions;
        }
    }

    result.textRange = json_read::text(json, "text_range");
    result.unitOverrideReason = json_read::optionalText(json, "unit_override_reason");
    return result;
}

// A list filled from expectedValue during reading is written out as an ordinary acceptable_values
// list, so the next read takes it from there and no longer needs the fallback.
Json DynamicReferenceRangeDTO::toJson() const {
    Json acceptable = Json::array();
    for (const QString& value : acceptableValues) acceptable.push_back(toStdString(value));
    return Json{{"id", toStdString(id)},
                {"target_field_code", toStdString(targetFieldCode)},
                {"range_type", toStdString(rangeType.wireValue())},
                {"version", toStdString(version)},
                {"effective_from", optionalJson(effectiveFrom)},
                {"effective_to", optionalJson(effectiveTo)},
                {"status", toStdString(status)},
                {"normal_low", optionalJson(normalLow)},
                {"normal_high", optionalJson(normalHigh)},
                {"critical_low", optionalJson(criticalLow)},
                {"critical_high", optionalJson(criticalHigh)},
                {"expected_value", toStdString(expectedValue)},
                {"acceptable_values", std::move(acceptable)},
                {"applicability", applicability.toJson()},
                {"text_range", toStdString(textRange)},
                {"unit_override", optionalJson(unitOverride)},
                {"unit_override_reason", optionalJson(unitOverrideReason)}};
}

// Compares every member, with applicability going through its own operator. Extend this together
// with fromJson and toJson when a member is added.
bool DynamicReferenceRangeDTO::operator==(const DynamicReferenceRangeDTO& other) const {
    return id == other.id && targetFieldCode == other.targetFieldCode && rangeType == other.rangeType &&
           version == other.version && effectiveFrom == other.effectiveFrom && effectiveTo == other.effectiveTo &&
           status == other.status && normalLow == other.normalLow && normalHigh == other.normalHigh &&
           criticalLow == other.criticalLow && criticalHigh == other.criticalHigh && expectedValue == other.expectedValue &&
           acceptableValues == other.acceptableValues && applicability == other.applicability && textRange == other.textRange &&
           unitOverride == other.unitOverride && unitOverrideReason == other.unitOverrideReason;
}

}  // namespace nuvra::dynamic_builder
