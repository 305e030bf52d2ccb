/*
 * Turns a theme and a button's mode or variant into plain values for sizes and colours. Nothing is
 * painted and no state is kept, so a caller has to ask again after a theme or parameter change.
 * Only the primary variant of the text button reads the component tokens; the others use theme
 * values directly.
 */
#include "platform/design_system/components/buttons/button_style.h"

#include "platform/design_system/support/component_tokens.h"

namespace nuvra::design {

ButtonMetrics buttonMetrics(const ControlTheme& theme, bool isCompact, bool underMarker) {
    const auto& s = theme.spacing;
    ButtonMetrics m;
    // Compact wins over the marker: a compact button keeps its own padding and minimum height even
    // under one.
    m.fixedHeight = underMarker && !isCompact;
    if (m.fixedHeight) {
        m.paddingHorizontal = s.md;
        // The exact height settles the vertical size, so padding would play no part. With spacing
        // sm 8 and xs 4, the ordinary mode below pads 8 + 4 = 12 above and below instead.
        m.paddingVertical = 0;
        m.exactHeight = theme.density.controlHeight;
    } else if (isCompact) {
        m.paddingHorizontal = s.sm + 2;
        m.paddingVertical = s.xs;
    } else {
        m.paddingHorizontal = s.md;
        m.paddingVertical = s.sm + s.xs;
    }
    m.minHeight = isCompact ? 32 : theme.density.controlHeight;
    m.iconSize = isCompact ? 16 : 18;
    m.iconGap = isCompact ? s.xs : s.sm;
    m.text = isCompact ? theme.type.labelMedium : theme.type.labelLarge;
    // Changes the copied text style, not the theme's own.
    m.text.weight = 600;
    return m;
}

ButtonLook buttonLook(const ControlTheme& theme, NuvraButtonVariant variant) {
    ButtonLook look;
    // Defaults for the variants; a case below overrides them where it differs, as the unfilled
    // kinds do by setting elevation to 0.
    look.radius = theme.radius.md;
    look.elevation = theme.elevation;
    switch (variant) {
    case NuvraButtonVariant::primary:
        // Each token falls back on its own, so one unusable value does not discard the rest. A
        // border has no fallback: without a usable token the primary button has no outline.
        look.fill = componentColor(theme, "button", "background").value_or(theme.primary);
        look.label = componentColor(theme, "button", "foreground").value_or(theme.onPrimary);
        look.spinner = theme.onPrimary;
        look.outline = componentColor(theme, "button", "border");
        look.radius = componentNumber(theme, "button", "radius").value_or(theme.radius.md);
        look.elevation = componentNumber(theme, "button", "elevation").value_or(theme.elevation);
        break;
    case NuvraButtonVariant::secondary:
        look.fill = theme.secondary;
        look.label = theme.onSecondary;
        look.spinner = theme.onPrimary;
        break;
    case NuvraButtonVariant::outlined:
        look.label = theme.primary;
        look.spinner = theme.primary;
        look.outline = theme.primary;
        look.elevation = 0;
        break;
    case NuvraButtonVariant::text:
        look.label = theme.primary;
        look.spinner = theme.primary;
        look.elevation = 0;
        break;
    case NuvraButtonVariant::destructive:
        look.fill = theme.error;
        look.label = theme.onError;
        look.spinner = theme.onError;
        break;
    }
    return look;
}

IconButtonLook iconButtonLook(const ControlTheme& theme, NuvraIconButtonVariant variant, const std::optional<QColor>& color) {
    IconButtonLook look;
    look.radius = theme.radius.md;
    look.side = theme.density.controlHeight;
    const bool filled = variant == NuvraIconButtonVariant::filled;
    // A caller's colour replaces only the icon colour; fill and outline still follow the variant.
    look.icon = color.value_or(filled ? theme.onPrimary : theme.primary);
    if (filled) look.fill = theme.primary;
    if (variant == NuvraIconButtonVariant::outlined) look.outline = theme.outlineVariant;
    return look;
}

}  // namespace nuvra::design
