#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::sandbox::reporting {

// A text field of a studio write's body: `fallback` when absent (or null when
// `nullAsAbsent`), else 400 VALIDATION_ERROR naming the field when it is no text.
QString studioTextField(const Json& body, const char* key, const QString& fallback = QString(), bool nullAsAbsent = false);

}  // namespace nuvra::sandbox::reporting
