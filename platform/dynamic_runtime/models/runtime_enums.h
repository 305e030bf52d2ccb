#pragma once

#include <QString>

namespace nuvra::dynamic_runtime {

// Role of a runtime field; wire values "INPUT" and "CALCULATED".
class DynamicFieldRole {
public:
    enum Value { input, calculated };

    constexpr DynamicFieldRole(Value value = input) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // "CALCULATED" in any letter case gives calculated, every other text input.
    static DynamicFieldRole fromString(const QString& text);
    QString wireValue() const;

private:
    Value value_;
};

class DynamicValueType {
public:
    enum Value { numeric, text, boolean, date, choice };

    constexpr DynamicValueType(Value value = text) : value_(value) {}
    constexpr operator Value() const { return value_; }

    // Upper-cased; NUMERIC/NUMBER, TEXT/STRING, BOOLEAN/BOOL, DATE,
    // CHOICE/SELECT; anything else is text.
    static DynamicValueType fromString(const QString& text);

private:
    Value value_;
};

}  // namespace nuvra::dynamic_runtime
