#pragma once

#include "platform/common/json.h"
#include "platform/theme/color/theme_color.h"

#include <QString>

#include <optional>
#include <stdexcept>

namespace nuvra::theme {

// Raised by HexColorCodec::parse for a text that is not a hex colour.
class HexColorFormatError : public std::runtime_error {
public:
    explicit HexColorFormatError(const QString& message);
    QString message() const { return QString::fromUtf8(what()); }
};

// The one reader of hex colour texts: "#" optional, 3, 4, 6 or 8 digits;
// eight digits are RRGGBBAA (alpha last, as in CSS).
class HexColorCodec {
public:
    static std::optional<ThemeColor> tryParse(const QString& text);
    // Any JSON value: texts as they are, integers by their digits; anything
    // else holds no colour.
    static std::optional<ThemeColor> tryParse(const Json& value);
    // Throws HexColorFormatError.
    static ThemeColor parse(const QString& text);
};

}  // namespace nuvra::theme
