/*
 * Resolves a card's fill, radius, elevation, border and shadow colour from the caller's input and
 * the theme. Each value passes through resolveToken, where the caller's value comes first, then
 * the theme's "card" token, then theme-wide values; the shadow has no caller value. The variant
 * picks the default fill and decides whether border and elevation reach the result.
 */
#include "platform/design_system/components/cards/card_style.h"

#include "platform/design_system/support/component_tokens.h"

namespace nuvra::design {

namespace {

std::optional<QColor> cardToken(const ControlTheme& theme, const char* key) {
    const Json tokens = theme.getComponentTokens("card");
    const auto it = tokens.find(key);
    if (it == tokens.end()) return std::nullopt;
    return cardColorToken(*it);
}

QColor variantFill(const ControlTheme& theme, NuvraCardVariant variant) {
    if (variant != NuvraCardVariant::sunken) return theme.cardBackground;
    if (theme.isDark) return theme.surfaceContainer.value_or(theme.surface);
    return withOpacity(theme.cardBackground, 0.9);
}

}  // namespace

CardStyle cardStyle(const ControlTheme& theme, const NuvraCardStyleInput& in) {
    CardStyle style;
    // A colour from either field hides the "background" token and the variant's own fill.
    std::optional<QColor> fill = in.backgroundColor ? in.backgroundColor : in.color;
    style.fill = resolveToken(fill, cardToken(theme, "background"), std::optional<QColor>(), variantFill(theme, in.variant));

    std::optional<double> radius;
    if (in.borderRadius) {
        // An explicit radius beats the shape's: 2 with a shape of 20 gives 2.
        radius = *in.borderRadius;
    } else if (in.shape && in.shape->radius) {
        radius = *in.shape->radius;
    }
    style.radius = resolveToken(radius, componentNumber(theme, "card", "radius"), std::optional<double>(), theme.radius.md);

    const double elevation =
        resolveToken(in.elevation, componentNumber(theme, "card", "elevation"), std::optional<double>(), theme.elevation);
    // Elevation on other variants is dropped even when the caller sets it, and a raised card given
    // -3 gets 0.
    style.drawnElevation = in.variant == NuvraCardVariant::raised && elevation > 0 ? elevation : 0;

    std::optional<QColor> border = in.shape ? in.shape->sideColor : std::nullopt;
    if (in.borderColor) border = in.borderColor;
    const QColor borderColor =
        resolveToken(border, cardToken(theme, "border"), std::optional<QColor>(theme.border), theme.border);
    if (in.variant != NuvraCardVariant::flat) style.border = borderColor;

    const QColor shadow = resolveToken(std::optional<QColor>(), cardToken(theme, "shadowColor"), theme.shadow, QColor(Qt::black));
    style.shadow = withOpacity(shadow, 0.35);
    return style;
}

}  // namespace nuvra::design
