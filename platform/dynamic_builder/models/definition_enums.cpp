#include "platform/dynamic_builder/models/definition_enums.h"

#include <array>
#include <utility>

namespace nuvra::dynamic_builder {

namespace {

template <typename Value, std::size_t N>
using Names = std::array<std::pair<Value, const char*>, N>;

constexpr Names<DefinitionLifecycleStatus::Value, 5> lifecycleNames{{
    {DefinitionLifecycleStatus::draft, "DRAFT"},
    {DefinitionLifecycleStatus::validated, "VALIDATED"},
    {DefinitionLifecycleStatus::published, "PUBLISHED"},
    {DefinitionLifecycleStatus::active, "ACTIVE"},
    {DefinitionLifecycleStatus::deprecated, "DEPRECATED"},
}};

constexpr Names<DynamicDataSourceType::Value, 4> sourceTypeNames{{
    {DynamicDataSourceType::staticList, "STATIC_LIST"},
    {DynamicDataSourceType::referenceSystem, "REFERENCE_SYSTEM"},
    {DynamicDataSourceType::entityLookup, "ENTITY_LOOKUP"},
    {DynamicDataSourceType::apiEndpoint, "API_ENDPOINT"},
}};

constexpr Names<DynamicRuleActionType::Value, 6> actionTypeNames{{
    {DynamicRuleActionType::showField, "showField"},
    {DynamicRuleActionType::hideField, "hideField"},
    {DynamicRuleActionType::requireField, "requireField"},
    {DynamicRuleActionType::disableField, "disableField"},
    {DynamicRuleActionType::calculateValue, "calculateValue"},
    {DynamicRuleActionType::assignReferenceRange, "assignReferenceRange"},
}};

constexpr Names<DynamicRuleOperator::Value, 9> operatorNames{{
    {DynamicRuleOperator::equals, "equals"},
    {DynamicRuleOperator::notEquals, "notEquals"},
    {DynamicRuleOperator::greaterThan, "greaterThan"},
    {DynamicRuleOperator::lessThan, "lessThan"},
    {DynamicRuleOperator::greaterOrEqual, "greaterOrEqual"},
    {DynamicRuleOperator::lessOrEqual, "lessOrEqual"},
    {DynamicRuleOperator::contains, "contains"},
    {DynamicRuleOperator::isEmpty, "isEmpty"},
    {DynamicRuleOperator::isNotEmpty, "isNotEmpty"},
}};

// Upper-case wire values are matched after upper-casing the text, member-name
// wire values after lower-casing both sides.
template <typename Value, std::size_t N>
Value lookup(const Names<Value, N>& names, const std::optional<QString>& text, bool upperCaseWire, Value fallback) {
    if (!text) {
        return fallback;
    }
    const QString wanted = upperCaseWire ? text->toUpper() : text->toLower();
    for (const auto& [value, name] : names) {
        const QString wire = QString::fromLatin1(name);
        if ((upperCaseWire ? wire : wire.toLower()) == wanted) {
            return value;
        }
    }
    return fallback;
}

template <typename Value, std::size_t N>
QString wireOf(const Names<Value, N>& names, Value value) {
    for (const auto& [member, name] : names) {
        if (member == value) {
            return QString::fromLatin1(name);
        }
    }
    return QString::fromLatin1(names.front().second);
}

}  // namespace

DefinitionLifecycleStatus DefinitionLifecycleStatus::fromString(const std::optional<QString>& text) {
    return lookup(lifecycleNames, text, true, draft);
}
QString DefinitionLifecycleStatus::wireValue() const { return wireOf(lifecycleNames, value_); }

DynamicDataSourceType DynamicDataSourceType::fromString(const std::optional<QString>& text) {
    return lookup(sourceTypeNames, text, true, staticList);
}
QString DynamicDataSourceType::wireValue() const { return wireOf(sourceTypeNames, value_); }

DynamicRuleActionType DynamicRuleActionType::fromString(const std::optional<QString>& text) {
    return lookup(actionTypeNames, text, false, showField);
}
QString DynamicRuleActionType::wireValue() const { return wireOf(actionTypeNames, value_); }

DynamicRuleOperator DynamicRuleOperator::fromString(const std::optional<QString>& text) {
    return lookup(operatorNames, text, false, equals);
}
QString DynamicRuleOperator::wireValue() const { return wireOf(operatorNames, value_); }

}  // namespace nuvra::dynamic_builder
