#pragma once

#include "platform/common/json.h"

#include <QString>

#include <optional>

namespace nuvra::documents {

// The text form of a JSON value: a string unchanged, an integer without a
// fraction, a real in its shortest form with a point (1.0 gives "1.0"), a
// boolean as "true" or "false"; null has none.
std::optional<QString> jsonTextForm(const Json& value);

// The text form of a member; `absent` when the member is absent or null, or
// `object` is not an object.
QString memberTextForm(const Json& object, const char* key, const QString& absent = {});
std::optional<QString> memberTextForm(const Json& object, const char* key, std::nullopt_t);

}  // namespace nuvra::documents
