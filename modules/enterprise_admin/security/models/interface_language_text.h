#pragma once

#include "platform/common/json.h"

#include <QString>

#include <string_view>

namespace nuvra::records {

// The member's text in the interface language (`<key>_ar` on an Arabic
// screen), else the member itself, else `fallback`.
QString textInInterfaceLanguage(const Json& json, std::string_view key, const QString& fallback = {});

}  // namespace nuvra::records
