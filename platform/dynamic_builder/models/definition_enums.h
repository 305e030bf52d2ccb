#pragma once

#include <QString>

#include <optional>

namespace nuvra::dynamic_builder {

// Lifecycle of a definition. Wire values are the upper-case member names.
class DefinitionLifecycleStatus {
public:
    enum Value { draft, validated, published, active, deprecated };

    constexpr DefinitionLifecycleStatus(Value value = draft) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Upper-cased and compared with the wire values; anything else is draft.
    static DefinitionLifecycleStatus fromString(const std::optional<QString>& text);
    QString wireValue() const;

private:
    Value value_;
};

class DynamicDataSourceType {
public:
    enum Value { staticList, referenceSystem, entityLookup, apiEndpoint };

    constexpr DynamicDataSourceType(Value value = staticList) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Upper-cased and compared with the wire values; anything else is staticList.
    static DynamicDataSourceType fromString(const std::optional<QString>& text);
    QString wireValue() const;

private:
    Value value_;
};

// Wire value is the member name itself ("hideField").
class DynamicRuleActionType {
public:
    enum Value { showField, hideField, requireField, disableField, calculateValue, assignReferenceRange };

    constexpr DynamicRuleActionType(Value value = showField) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Compared with the member names, both lower-cased; anything else is showField.
    static DynamicRuleActionType fromString(const std::optional<QString>& text);
    QString wireValue() const;

private:
    Value value_;
};

// Wire value is the member name itself ("notEquals").
class DynamicRuleOperator {
public:
    enum Value { equals, notEquals, greaterThan, lessThan, greaterOrEqual, lessOrEqual, contains, isEmpty, isNotEmpty };

    constexpr DynamicRuleOperator(Value value = equals) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Compared with the member names, both lower-cased; anything else is equals.
    static DynamicRuleOperator fromString(const std::optional<QString>& text);
    QString wireValue() const;

private:
    Value value_;
};

}  // namespace nuvra::dynamic_builder
