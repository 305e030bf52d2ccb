#pragma once

#include "platform/common/json.h"
#include "platform/theme/typography/font_loader.h"
#include "platform/theme/typography/text_style.h"

#include <array>
#include <optional>

namespace nuvra::theme {

enum class TextRole {
    displayLarge,
    displayMedium,
    displaySmall,
    headlineLarge,
    headlineMedium,
    headlineSmall,
    titleLarge,
    titleMedium,
    titleSmall,
    bodyLarge,
    bodyMedium,
    bodySmall,
    labelLarge,
    labelMedium,
    labelSmall,
};
inline constexpr std::size_t kTextRoleCount = 15;

const char* textRoleName(TextRole role);
// The theme style a role takes: its own name for the display roles, then
// heading1, heading2, body or caption.
const char* themeStyleForRole(TextRole role);

// The fifteen text styles of a visual theme.
struct TextTheme {
    std::array<TextStyle, kTextRoleCount> styles;

    const TextStyle& operator[](TextRole role) const { return styles[std::size_t(role)]; }
    TextStyle& operator[](TextRole role) { return styles[std::size_t(role)]; }

    // The standard type scale (sizes, weights, line heights, letter spacing)
    // in `family`, without colours.
    static TextTheme standard(const QString& family);

    bool operator==(const TextTheme&) const = default;
};

// The text theme of one compiled typography map: each role's theme style
// resolved over the standard scale, scaled by the override or the map's
// "fontScale", coloured `onSurface`. Never fails on typography values.
TextTheme buildTextTheme(const ThemeColor& onSurface, const QString& fontFamily, std::optional<double> fontScaleOverride,
                         const Json& typography, FontLoader* loader = nullptr);

}  // namespace nuvra::theme
