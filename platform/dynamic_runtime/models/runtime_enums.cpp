/*
 * Converts field roles and value types from text, and roles back to text, with name tables and
 * defaults for unknown words.
 */
#include "platform/dynamic_runtime/models/runtime_enums.h"

#include "platform/dynamic_builder/models/enum_member_names.h"

namespace nuvra::dynamic_runtime {
namespace {

using dynamic_builder::EnumMemberNames;

// The names stand in the order of the enumerators; keep the two in step.
constexpr EnumMemberNames<DynamicFieldRole::Value, 2> kFieldRoleNames{{"input", "calculated"}};

constexpr EnumMemberNames<DynamicValueType::Value, 5> kValueTypeNames{{"numeric", "text", "boolean", "date", "choice"}};

}  // namespace

DynamicFieldRole DynamicFieldRole::fromString(const QString& text) {
    return kFieldRoleNames.fromUpperSnake(text).value_or(input);
}

QString DynamicFieldRole::wireValue() const { return kFieldRoleNames.upperSnake(value_); }

DynamicValueType DynamicValueType::fromString(const QString& text) {
    const QString upper = text.toUpper();
    // The shorter names some definitions use.
    if (upper == QLatin1String("NUMBER")) return numeric;
    if (upper == QLatin1String("BOOL")) return boolean;
    if (upper == QLatin1String("SELECT")) return choice;
    // "STRING" has no branch of its own and ends in this default. The qualifier is needed because
    // the parameter text hides the enumerator text.
    return kValueTypeNames.fromUpperSnake(upper).value_or(DynamicValueType::text);
}

}  // namespace nuvra::dynamic_runtime
