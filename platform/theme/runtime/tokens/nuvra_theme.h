#pragma once

#include "platform/common/json.h"
#include "platform/theme/runtime/tokens/color_scheme.h"
#include "platform/theme/runtime/tokens/nuvra_token_groups.h"
#include "platform/theme/typography/text_style.h"

#include <QString>

#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace nuvra::theme {

// The design tokens every screen reads next to the visual theme. Immutable
// once built; share it through std::shared_ptr<const NuvraTheme>.
struct NuvraTheme {
    ThemeColor success, warning, info, danger;
    ThemeColor cardBackground;
    ThemeColor sidebarBackground, sidebarForeground, sidebarMutedForeground;
    ThemeColor sidebarSelectedBackground, sidebarSelectedForeground, sidebarSelectedIcon;
    ThemeColor sidebarHoverBackground, sidebarHoverForeground, sidebarDivider, sidebarFocusRing;
    ThemeColor navigation, dashboard, canvas;
    ThemeColor muted, subtle, border, shadow;
    ThemeColor onPrimary, onSurface;
    ThemeColor pharmacy, laboratory, radiology, finance;
    ThemeColor tableHeaderBackground, tableRowEven, tableRowOdd, tableRowHover, tableRowSelected, tableDivider;
    ThemeColor searchBoxBackground, inputBorder;
    ThemeColor textPrimary, textSecondary;
    ThemeColor kpiTotalPatients, kpiActive, kpiPending, kpiCritical;
    bool disableAnimations = false;
    std::vector<ThemeColor> chartColors;
    NuvraSpacingTokens spacing;
    NuvraRadiusTokens radius;
    NuvraDensityTokens density;
    NuvraBreakpointTokens breakpoints;
    NuvraMotionTokens motion;
    double cardElevation = 2.0;
    TextStyle heading1, heading2, body, caption;
    // Component id to a map of token name to value; never null.
    std::shared_ptr<const Json> runtimeComponentTokens = std::make_shared<const Json>(Json::object());

    // Every colour field, in declared order (for interpolation and tests).
    static std::span<ThemeColor NuvraTheme::*const> colorFields();

    TextStyle heading3() const;
    TextStyle bodyBold() const;

    // Numbers as they are, trimmed texts parsed as decimals; else none.
    static std::optional<double> numberToken(const Json& value);
    // The component's token map; an empty object when absent or not a map.
    Json getComponentTokens(const QString& componentId) const;

    // Colours, groups, elevation and text styles interpolate; the flag, the
    // chart colours, motion and component tokens switch at t = 0.5. A null
    // `other` gives this set unchanged.
    NuvraTheme lerp(const NuvraTheme* other, double t) const;

    bool operator==(const NuvraTheme& other) const;
};

// The built-in light token set; only info, dashboard, onPrimary and
// onSurface come from `scheme` (primary, surface, on-primary, on-surface).
NuvraTheme buildLightNuvraTheme(const ColorScheme& scheme);

}  // namespace nuvra::theme
