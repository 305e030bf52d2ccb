/*
 * Maps the four definition enums to and from their wire texts through one constant name table
 * each. Two enums use an upper-case wire form and two use the member name itself, so reading and
 * writing of an enum must go through the matching pair of table functions. Reading never fails:
 * absent and unknown texts both give the enum's default.
 */
#include "platform/dynamic_builder/models/definition_enums.h"

#include "platform/dynamic_builder/models/enum_member_names.h"

namespace nuvra::dynamic_builder {

namespace {

// Names are tied to the enum by position alone. Adding or moving a member means changing this list
// and its size too, or values would be written under a neighbour's name.
constexpr EnumMemberNames<DefinitionLifecycleStatus::Value, 5> lifecycleNames{
    {"draft", "validated", "published", "active", "deprecated"}};

constexpr EnumMemberNames<DynamicDataSourceType::Value, 4> sourceTypeNames{
    {"staticList", "referenceSystem", "entityLookup", "apiEndpoint"}};

constexpr EnumMemberNames<DynamicRuleActionType::Value, 6> actionTypeNames{
    {"showField", "hideField", "requireField", "disableField", "calculateValue", "assignReferenceRange"}};

constexpr EnumMemberNames<DynamicRuleOperator::Value, 9> operatorNames{
    {"equals", "notEquals", "greaterThan", "lessThan", "greaterOrEqual", "lessOrEqual", "contains", "isEmpty", "isNotEmpty"}};

}  // namespace

// Upper-case wire values are matched after upper-casing the text, member-name
// wire values after lower-casing both sides.
DefinitionLifecycleStatus DefinitionLifecycleStatus::fromString(const std::optional<QString>& text) {
    // Two separate fallbacks: the outer one for no text, value_or() for text that matches no name.
    return text ? lifecycleNames.fromUpperSnake(*text).value_or(draft) : draft;
}
QString DefinitionLifecycleStatus::wireValue() const { return lifecycleNames.upperSnake(value_); }

DynamicDataSourceType DynamicDataSourceType::fromString(const std::optional<QString>& text) {
    return text ? sourceTypeNames.fromUpperSnake(*text).value_or(staticList) : staticList;
}
QString DynamicDataSourceType::wireValue() const { return sourceTypeNames.upperSnake(value_); }

DynamicRuleActionType DynamicRuleActionType::fromString(const std::optional<QString>& text) {
    // Case is ignored on reading but restored on writing: "HIDEFIELD" reads as hideField and is
    // written as "hideField".
    return text ? actionTypeNames.fromNameIgnoringCase(*text).value_or(showField) : showField;
}
QString DynamicRuleActionType::wireValue() const { return actionTypeNames.memberName(value_); }

DynamicRuleOperator DynamicRuleOperator::fromString(const std::optional<QString>& text) {
    return text ? operatorNames.fromNameIgnoringCase(*text).value_or(equals) : equals;
}
QString DynamicRuleOperator::wireValue() const { return operatorNames.memberName(value_); }

}  // namespace nuvra::dynamic_builder
