#pragma once

#include "platform/common/json.h"

#include <QString>

#include <initializer_list>
#include <string_view>

// The strict reader's building blocks: every refusal is a
// QueryBindingFormatError with the caller's message.
namespace nuvra::reporting::strict {

// The member, or a null value when `object` lacks it (a missing key reads as null).
const Json& valueAt(const Json& object, std::string_view key);

// A text equal to its trimmed form and not empty.
bool isStrictText(const Json& value);
QString strictText(const Json& object, std::string_view key, const QString& message);

// A text that is one of `allowed`, else `messagePrefix` + the value's text form + `messageSuffix`.
QString textOneOf(const Json& object, std::string_view key, const QStringList& allowed, const QString& messagePrefix,
                  const QString& messageSuffix = QStringLiteral("' is invalid"));

// Fails with `prefix` + "{a, b}" naming the keys of `object` outside `approved`, in input order.
void rejectUnapprovedKeys(const Json& object, std::initializer_list<std::string_view> approved, const QString& prefix);

// How a value is quoted in messages: its text form, the word null for null.
QString messageText(const Json& value);

[[noreturn]] void fail(const QString& message);

}  // namespace nuvra::reporting::strict
