/*
 * Builds the light theme, blends two themes and compares them. The blend and the comparison both
 * walk the single colours through one shared table of member pointers, while spacing, text styles
 * and other members are handled by name. A new colour therefore needs an entry in the table, and a
 * new member of another kind needs its own line in the functions that should respect it.
 */
#include "platform/theme/runtime/tokens/nuvra_theme.h"

#include "platform/theme/typography/token_numbers.h"

#include <array>

namespace nuvra::theme {
namespace {

using T = NuvraTheme;
// The colours that lerp blends and operator== compares. A colour missing here would keep the left
// theme's value throughout a blend and go unnoticed in a comparison. The size has to match the
// list: one entry too many doesn't compile, while a size larger than the list leaves null member
// pointers at the end, which both loops would then dereference.
constexpr std::array<ThemeColor T::*, 42> kColorFields{&T::success,
                                                       &T::warning,
                                                       &T::info,
                                                       &T::danger,
                                                       &T::cardBackground,
                                                       &T::sidebarBackground,
                                                       &T::sidebarForeground,
                                                       &T::sidebarMutedForeground,
                                                       &T::sidebarSelectedBackground,
                                                       &T::sidebarSelectedForeground,
                                                       &T::sidebarSelectedIcon,
                                                       &T::sidebarHoverBackground,
                                                       &T::sidebarHoverForeground,
                                                       &T::sidebarDivider,
                                                       &T::sidebarFocusRing,
                                                       &T::navigation,
                                                       &T::dashboard,
                                                       &T::canvas,
                                                       &T::muted,
                                                       &T::subtle,
                                                       &T::border,
                                                       &T::shadow,
                                                       &T::onPrimary,
                                                       &T::onSurface,
                                                       &T::pharmacy,
                                                       &T::laboratory,
                                                       &T::radiology,
                                                       &T::finance,
                                                       &T::tableHeaderBackground,
                                                       &T::tableRowEven,
                                                       &T::tableRowOdd,
                                                       &T::tableRowHover,
                                                       &T::tableRowSelected,
                                                       &T::tableDivider,
                                                       &T::searchBoxBackground,
                                                       &T::inputBorder,
                                                       &T::textPrimary,
                                                       &T::textSecondary,
                                                       &T::kpiTotalPatients,
                                                       &T::kpiActive,
                                                       &T::kpiPending,
                                                       &T::kpiCritical};

// Sets colour, size and weight only; the rest of the style keeps the TextStyle defaults.
TextStyle plainStyle(quint32 color, double size, int weight) {
    TextStyle style;
    style.color = argb(color);
    style.fontSize = size;
    style.fontWeight = weight;
    return style;
}

}  // namespace

// The span points at the constant table, which lives as long as the program, so callers may keep
// it.
std::span<ThemeColor NuvraTheme::*const> NuvraTheme::colorFields() { return kColorFields; }

// Derived on each call and not stored, so it follows heading2, also in the middle of a blend. With
// the light theme's heading2 of 22 and 600, it comes out as 18 and 600 in the same colour.
TextStyle NuvraTheme::heading3() const { return heading2.withFontSize(18).withFontWeight(600); }

TextStyle NuvraTheme::bodyBold() const { return body.withFontWeight(700); }

std::optional<double> NuvraTheme::numberToken(const Json& value) { return readTokenNumber(value); }

// An unknown component, or one whose value isn't an object, gives an empty object, so "button": 5
// reads like no entry at all. The result is a copy, and changing it leaves the theme's tokens as
// they were. runtimeComponentTokens is dereferenced without a check and has to be set.
Json NuvraTheme::getComponentTokens(const QString& componentId) const {
    const std::string key = componentId.toStdString();
    const Json* component = tokenMember(*runtimeComponentTokens, key.c_str());
    return component != nullptr && component->is_object() ? *component : Json::object();
}

// Without another theme the result is a plain copy of this one, whatever t is.
NuvraTheme NuvraTheme::lerp(const NuvraTheme* other, double t) const {
    if (other == nullptr) return *this;
    // Members that can't be mixed switch whole at the midpoint: t = 0.49 still takes them from
    // this theme, t = 0.5 already from the other.
    const NuvraTheme& discrete = t < 0.5 ? *this : *other;
    // Starting from a copy means a member not assigned below keeps this theme's value, even at t =
    // 1.
    NuvraTheme out = *this;
    for (auto field : kColorFields) out.*field = lerpColor(this->*field, other->*field, t);
    out.spacing = NuvraSpacingTokens::lerp(spacing, other->spacing, t);
    out.radius = NuvraRadiusTokens::lerp(radius, other->radius, t);
    out.density = NuvraDensityTokens::lerp(density, other->density, t);
    out.breakpoints = NuvraBreakpointTokens::lerp(breakpoints, other->breakpoints, t);
    out.cardElevation = lerpDouble(cardElevation, other->cardElevation, t);
    out.heading1 = TextStyle::lerp(heading1, other->heading1, t);
    out.heading2 = TextStyle::lerp(heading2, other->heading2, t);
    out.body = TextStyle::lerp(body, other->body, t);
    out.caption = TextStyle::lerp(caption, other->caption, t);
    out.disableAnimations = discrete.disableAnimations;
    out.chartColors = discrete.chartColors;
    out.motion = discrete.motion;
    out.runtimeComponentTokens = discrete.runtimeComponentTokens;
    return out;
}

// Colours go first through the table and end the comparison at the first difference. The component
// tokens are compared by content, so two themes with separately built but equal JSON still match;
// both sides need their tokens set.
bool NuvraTheme::operator==(const NuvraTheme& other) const {
    for (auto field : kColorFields) {
        if (!(this->*field == other.*field)) return false;
    }
    return disableAnimations == other.disableAnimations && chartColors == other.chartColors && spacing == other.spacing &&
           radius == other.radius && density == other.density && breakpoints == other.breakpoints &&
           cardElevation == other.cardElevation && heading1 == other.heading1 && heading2 == other.heading2 &&
           body == other.body && caption == other.caption && *runtimeComponentTokens == *other.runtimeComponentTokens;
}

// Only info, dashboard, onPrimary and onSurface come from the scheme; the other colours set here
// are fixed. The scheme's brightness isn't consulted, so a dark scheme still gets the light table
// and text colours. Members not assigned here, such as spacing, radius and density, keep the
// defaults of NuvraTheme.
NuvraTheme buildLightNuvraTheme(const ColorScheme& scheme) {
    NuvraTheme t;
    t.success = argb(0xFF1F9B74);
    t.warning = argb(0xFFB45309);
    t.info = scheme.primary;
    t.danger = argb(0xFFDC2626);
    t.cardBackground = argb(0xFFF7FAFF);
    t.sidebarBackground = argb(0xFF0B1F43);
    t.sidebarForeground = argb(0xFFFFFFFF);
    t.sidebarMutedForeground = argb(0xFF94A3B8);
    // The top byte is the alpha: 0x33 is 51 of 255, about 20 percent, so the sidebar background
    // shows through the selection. The hover background (0x14, about 8 percent) and the divider
    // (0x24, about 14 percent) work the same way.
    t.sidebarSelectedBackground = argb(0x33164FC4);
    t.sidebarSelectedForeground = argb(0xFFFFFFFF);
    t.sidebarSelectedIcon = argb(0xFF60A5FA);
    t.sidebarHoverBackground = argb(0x14FFFFFF);
    t.sidebarHoverForeground = argb(0xFFFFFFFF);
    t.sidebarDivider = argb(0x24FFFFFF);
    t.sidebarFocusRing = argb(0xFF60A5FA);
    t.navigation = argb(0xFF0B1F43);
    t.dashboard = scheme.surface;
    t.canvas = argb(0xFFF7FAFF);
    t.muted = argb(0xFF60708D);
    t.subtle = argb(0xFF8FA0BA);
    t.border = argb(0xFFDCE8F7);
    t.shadow = argb(0x42000000);
    t.onPrimary = scheme.onPrimary;
    t.onSurface = scheme.onSurface;
    t.pharmacy = argb(0xFF0D9488);
    t.laboratory = argb(0xFF0284C7);
    t.radiology = argb(0xFF334155);
    t.finance = argb(0xFF059669);
    t.tableHeaderBackground = argb(0xFFF1F5F9);
    t.tableRowEven = argb(0xFFFFFFFF);
    t.tableRowOdd = argb(0xFFF8FAFC);
    t.tableRowHover = argb(0xFFE8EEFA);
    t.tableRowSelected = argb(0xFFDCE7FB);
    t.tableDivider = argb(0xFFDCE8F7);
    t.searchBoxBackground = argb(0xFFFFFFFF);
    t.inputBorder = argb(0xFFCBD5E1);
    t.textPrimary = argb(0xFF0F172A);
    t.textSecondary = argb(0xFF64748B);
    t.kpiTotalPatients = argb(0xFF164FC4);
    t.kpiActive = argb(0xFF1F9B74);
    t.kpiPending = argb(0xFFF1A91E);
    t.kpiCritical = argb(0xFFDC2626);
    // A list and not a single colour field, so it stays out of the colour table, and a blend swaps
    // it whole at the midpoint.
    t.chartColors = {argb(0xFF164FC4), argb(0xFF1F9B74), argb(0xFFF1A91E), argb(0xFF0D9488), argb(0xFF9333EA), argb(0xFF0284C7)};
    t.heading1 = plainStyle(0xFF0F172A, 28, 700);
    t.heading2 = plainStyle(0xFF0F172A, 22, 600);
    t.body = plainStyle(0xFF0F172A, 14, 400);
    t.caption = plainStyle(0xFF64748B, 12, 400);
    return t;
}

}  // namespace nuvra::theme
