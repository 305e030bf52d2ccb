/*
 * Converts the test results entry between JSON and its records, in both directions. Reading first
 * fetches and checks both lists, then hands each element to the reader of its own type, and last
 * takes the free text. Writing mirrors this by building the two arrays from their elements before
 * placing them under their keys. Neither direction interprets a rule's condition or level.
 */
#include "platform/dynamic_builder/models/capabilities/test_results_capability_dto.h"

#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_builder {

InterpretationRuleDTO InterpretationRuleDTO::fromJson(const Json& json) {
    InterpretationRuleDTO rule;
    rule.ruleCode = json_read::text(json, "rule_code");
    rule.conditionExpression = json_read::text(json, "condition_expression");
    rule.interpretationTextAr = json_read::text(json, "interpretation_text_ar");
    rule.interpretationTextEn = json_read::text(json, "interpretation_text_en");
    // The record's own initial value serves as the fallback, so "NORMAL" is defined in the struct
    // alone. A stored 3 becomes "3".
    rule.interpretationLevel = json_read::text(json, "interpretation_level", rule.interpretationLevel);
    return rule;
}

Json InterpretationRuleDTO::toJson() const {
    Json json = Json::object();
    json["rule_code"] = toStdString(ruleCode);
    json["condition_expression"] = toStdString(conditionExpression);
    json["interpretation_text_ar"] = toStdString(interpretationTextAr);
    json["interpretation_text_en"] = toStdString(interpretationTextEn);
    json["interpretation_level"] = toStdString(interpretationLevel);
    return json;
}

TestResultsCapabilityDTO TestResultsCapabilityDTO::fromJson(const Json& json) {
    const Json ranges = json_read::list(json, "reference_ranges");
    // Element kinds are checked for both lists before any conversion starts, so the element
    // readers below receive objects only.
    json_read::requireObjectElements(ranges, "reference_ranges");
    const Json rules = json_read::list(json, "interpretation_rules");
    json_read::requireObjectElements(rules, "interpretation_rules");
    TestResultsCapabilityDTO capability;
    // A malformed range can still throw here; the result is a local, so no half-filled capability
    // reaches the caller.
    for (const Json& range : ranges) capability.referenceRanges.append(DynamicReferenceRangeDTO::fromJson(range));
    for (const Json& rule : rules) capability.interpretationRules.append(InterpretationRuleDTO::fromJson(rule));
    capability.clinicalSignificance = json_read::text(json, "clinical_significance");
    return capability;
}

Json TestResultsCapabilityDTO::toJson() const {
    Json ranges = Json::array();
    for (const DynamicReferenceRangeDTO& range : referenceRanges) ranges.push_back(range.toJson());
    Json rules = Json::array();
    for (const InterpretationRuleDTO& rule : interpretationRules) rules.push_back(rule.toJson());
    Json json = Json::object();
    json["reference_ranges"] = std::move(ranges);
    json["interpretation_rules"] = std::move(rules);
    json["clinical_significance"] = toStdString(clinicalSignificance);
    return json;
}

}  // namespace nuvra::dynamic_builder
