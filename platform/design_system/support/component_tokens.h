#pragma once

#include "platform/common/json.h"
#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QString>

#include <optional>

namespace nuvra::design {

// A number token: a JSON number, or a text that reads as a decimal after
// trimming; anything else is absent.
std::optional<double> numberToken(const Json& value);

// A colour token as the theme's hex codec reads it (8 digits are RRGGBBAA).
std::optional<QColor> colorToken(const Json& value);

// The card's own reader: 6 digits are opaque, 8 digits are AARRGGBB, 3 and
// 4 digits expand as the hex codec does; other short texts leave the upper
// bytes 0. More than 8 digits or a non-hex digit give none.
std::optional<QColor> cardColorToken(const Json& value);

// Tokens of one component, absent when missing or unreadable.
std::optional<QColor> componentColor(const ControlTheme& theme, const QString& component, const char* key);
std::optional<double> componentNumber(const ControlTheme& theme, const QString& component, const char* key);

// Precedence of every control: explicit parameter, component token, theme
// role or scale, fixed default.
template <typename T>
T resolveToken(const std::optional<T>& parameter, const std::optional<T>& token, const std::optional<T>& role,
               const T& fallback) {
    if (parameter) return *parameter;
    if (token) return *token;
    if (role) return *role;
    return fallback;
}

// `color` with its alpha replaced (0..255).
QColor withAlpha(QColor color, int alpha);
// `color` with its alpha multiplied by `opacity`.
QColor withOpacity(QColor color, double opacity);
// `top` drawn over the opaque `bottom`.
QColor composite(const QColor& top, const QColor& bottom);

}  // namespace nuvra::design
