#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra {

// The text form of a JSON value as error details and logs show it: strings
// without quotes, whole numbers plainly, reals keeping ".0", null as "null",
// objects as {key: value, ...} and lists as [a, b].
QString jsonTextForm(const Json& value);

}  // namespace nuvra
