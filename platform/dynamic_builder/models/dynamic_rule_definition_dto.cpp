/*
 * Converts rules and their conditions between JSON and structs. Texts are read leniently, in their
 * text form, but a conditions value that is not a list, or a list element that is not an object,
 * throws JsonTypeError and fails the whole rule. Writing emits every key, so keys absent on input
 * come back filled in.
 */
#include "platform/dynamic_builder/models/dynamic_rule_definition_dto.h"

#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_builder {

DynamicRuleCondition DynamicRuleCondition::fromJson(const Json& json) {
    DynamicRuleCondition c;
    c.fieldCode = json_read::text(json, "field_code");
    c.op = DynamicRuleOperator::fromString(json_read::optionalText(json, "operator"));
    c.value = json_read::valueAt(json, "value");
    return c;
}

Json DynamicRuleCondition::toJson() const {
    return Json{{"field_code", toStdString(fieldCode)}, {"operator", toStdString(op.wireValue())}, {"value", value}};
}

DynamicRuleDefinitionDTO DynamicRuleDefinitionDTO::fromJson(const Json& json) {
    DynamicRuleDefinitionDTO r;
    r.ruleId = json_read::text(json, "rule_id");
    r.description = json_read::text(json, "description");
    const Json conditions = json_read::list(json, "conditions");
    // Must run before the loop: valueAt gives null for a non-object, so an element such as 5 would
    // become a condition with an empty field code instead of an error.
    json_read::requireObjectElements(conditions, "conditions");
    for (const Json& element : conditions) {
        r.conditions.append(DynamicRuleCondition::fromJson(element));
    }
    // "ALL" replaces only an absent or null value; an empty text stays empty.
    r.matchMode = json_read::text(json, "match_mode", QStringLiteral("ALL"));
    r.actionType = DynamicRuleActionType::fromString(json_read::optionalText(json, "action_type"));
    r.targetFieldCode = json_read::text(json, "target_field_code");
    r.actionPayload = json_read::valueAt(json, "action_payload");
    return r;
}

Json DynamicRuleDefinitionDTO::toJson() const {
    Json list = Json::array();
    for (const DynamicRuleCondition& condition : conditions) {
        list.push_back(condition.toJson());
    }
    return Json{{"rule_id", toStdString(ruleId)},
                {"description", toStdString(description)},
                {"conditions", std::move(list)},
                {"match_mode", toStdString(matchMode)},
                {"action_type", toStdString(actionType.wireValue())},
                {"target_field_code", toStdString(targetFieldCode)},
                {"action_payload", actionPayload}};
}

}  // namespace nuvra::dynamic_builder
