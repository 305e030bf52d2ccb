/*
 * Translates the applied visual theme and its design tokens into the flat ControlTheme that the
 * controls read. Scheme colours and type styles come from the visual theme, while status, card and
 * sidebar colours, sizes and component tokens come from the token set. The installed source does
 * this translation anew for the widget it is asked about, so it keeps no theme of its own.
 */
#include "platform/design_system/theme_binding/control_theme_binding.h"

#include "platform/theme/applier/visual_theme_applier.h"
#include "platform/theme/engine/visual_theme.h"

#include <QWidget>

namespace nuvra::design {

namespace {

// fromRgba keeps the alpha of the packed value, which fromRgb would replace with full opacity.
QColor qt(const theme::ThemeColor& color) { return QColor::fromRgba(color.argb32()); }

// Overrides only what the theme's style sets; a missing size or weight keeps the fallback's value.
TypeStyle typeOf(const theme::TextTheme& text, theme::TextRole role, TypeStyle fallback) {
    const theme::TextStyle& style = text[role];
    // Rounds to the nearest whole pixel: 13.5 becomes 14 and 13.4 becomes 13.
    if (style.fontSize) fallback.pixelSize = int(*style.fontSize + 0.5);
    if (style.fontWeight) fallback.weight = *style.fontWeight;
    return fallback;
}

}  // namespace

ControlTheme controlThemeFrom(const theme::VisualTheme* visual, const theme::NuvraTheme& n) {
    // Type styles and the font family keep these built-in values when `visual` is null, since the
    // block that sets them is then skipped.
    ControlTheme t = ControlTheme::builtInLight();
    // A null `visual` changes only where the scheme comes from; the tokens in `n` are applied
    // either way.
    const theme::ColorScheme scheme = visual ? visual->colorScheme : theme::ColorScheme::standardLight();
    t.isDark = scheme.isDark();
    t.primary = qt(scheme.primary);
    t.onPrimary = qt(scheme.onPrimary);
    t.secondary = qt(scheme.secondary);
    t.onSecondary = qt(scheme.onSecondary);
    t.error = qt(scheme.error);
    t.onError = qt(scheme.onError);
    t.surface = qt(scheme.surface);
    t.onSurface = qt(scheme.onSurface);
    t.outlineVariant = qt(scheme.outlineVariant);
    t.onSurfaceVariant = qt(scheme.onSurfaceVariant);
    t.primaryContainer = qt(scheme.primaryContainer);
    t.surfaceContainer = qt(scheme.surfaceContainer);
    t.surfaceContainerHighest = qt(scheme.surfaceContainerHighest);
    t.shadow = qt(scheme.shadow);
    t.errorContainer = qt(scheme.errorContainer);
    t.onErrorContainer = qt(scheme.onErrorContainer);

    t.success = qt(n.success);
    t.warning = qt(n.warning);
    t.info = qt(n.info);
    t.danger = qt(n.danger);
    t.cardBackground = qt(n.cardBackground);
    t.canvas = qt(n.canvas);
    t.muted = qt(n.muted);
    t.subtle = qt(n.subtle);
    t.border = qt(n.border);
    t.searchBoxBackground = qt(n.searchBoxBackground);
    t.inputBorder = qt(n.inputBorder);
    t.textPrimary = qt(n.textPrimary);
    t.textSecondary = qt(n.textSecondary);
    t.sidebarBackground = qt(n.sidebarBackground);
    t.sidebarForeground = qt(n.sidebarForeground);
    t.sidebarMutedForeground = qt(n.sidebarMutedForeground);
    t.sidebarSelectedIcon = qt(n.sidebarSelectedIcon);
    t.sidebarHoverBackground = qt(n.sidebarHoverBackground);
    t.sidebarDivider = qt(n.sidebarDivider);
    t.sidebarSelectedBackground = qt(n.sidebarSelectedBackground);

    // These lists fill their targets by position, so the order of the values must match the order
    // of the fields.
    t.spacing = {n.spacing.xs, n.spacing.sm, n.spacing.md, n.spacing.lg, n.spacing.xl, n.spacing.xxl};
    t.radius = {n.radius.sm, n.radius.md, n.radius.lg, n.radius.circular};
    t.density = {n.density.rowHeight, n.density.contentPadding, n.density.controlHeight};
    t.elevation = n.cardElevation;
    t.breakpoints = {n.breakpoints.sm, n.breakpoints.md, n.breakpoints.lg};
    // The user's font scale is already in the type sizes; the desktop has no
    // text scaler on top of it, so the ambient scale stays 1.
    t.reduceAnimations = n.disableAnimations;
    // Unset component tokens become an empty object, so readers find an object either way.
    t.componentTokens = n.runtimeComponentTokens ? *n.runtimeComponentTokens : Json::object();

    if (visual) {
        using theme::TextRole;
        const theme::TextTheme& text = visual->textTheme;
        auto& type = t.type;
        // Each style is passed as its own fallback, so a role the theme leaves partly open keeps
        // the built-in part.
        type.headlineMedium = typeOf(text, TextRole::headlineMedium, type.headlineMedium);
        type.headlineSmall = typeOf(text, TextRole::headlineSmall, type.headlineSmall);
        type.titleLarge = typeOf(text, TextRole::titleLarge, type.titleLarge);
        type.titleMedium = typeOf(text, TextRole::titleMedium, type.titleMedium);
        type.titleSmall = typeOf(text, TextRole::titleSmall, type.titleSmall);
        type.bodyMedium = typeOf(text, TextRole::bodyMedium, type.bodyMedium);
        type.bodySmall = typeOf(text, TextRole::bodySmall, type.bodySmall);
        type.labelLarge = typeOf(text, TextRole::labelLarge, type.labelLarge);
        type.labelMedium = typeOf(text, TextRole::labelMedium, type.labelMedium);
        type.labelSmall = typeOf(text, TextRole::labelSmall, type.labelSmall);
        t.fontFamily = visual->fontFamily;
    }
    return t;
}

void installAppliedThemeSource() {
    setControlThemeSource([](const QWidget* widget) {
        // The local keeps its hold on the visual theme while its raw pointer is in use. It may be
        // null, but the token set below is dereferenced and must exist.
        const auto visual = theme::visualThemeFor(widget);
        return controlThemeFrom(visual.get(), *theme::nuvraThemeFor(widget));
    });
}

}  // namespace nuvra::design
