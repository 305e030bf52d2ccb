/*
 * Turns a visual theme into a QPalette for the widgets' style to draw with. Colours are first
 * written for all palette groups at once, and then the disabled group is overridden, so the order
 * of the two steps matters. Sources are the colour scheme, the component values, the canvas and
 * the Nuvra token set.
 */
#include "platform/theme/applier/visual_theme_palette.h"

namespace nuvra::theme {
namespace {

constexpr double kDisabledOpacity = 0.38;

}  // namespace

QColor toQColor(const ThemeColor& color) { return QColor::fromRgba(color.argb32()); }

QPalette paletteFor(const VisualTheme& theme) {
    const ColorScheme& s = theme.colorScheme;
    const ComponentValues& v = theme.components;
    const auto tokens = NuvraThemeExtension::nuvra(theme);
    QPalette p;
    // setColor without a group writes Active, Inactive and Disabled together. Calls to it must
    // stay above the disabled overrides, or they would wipe them out.
    auto set = [&p](QPalette::ColorRole role, const ThemeColor& color) { p.setColor(role, toQColor(color)); };
    set(QPalette::Window, theme.canvas);
    set(QPalette::WindowText, s.onSurface);
    set(QPalette::Base, v.input.fill);
    set(QPalette::AlternateBase, tokens->tableRowOdd);
    set(QPalette::Text, s.onSurface);
    set(QPalette::PlaceholderText, s.onSurfaceVariant);
    set(QPalette::Button, s.surfaceContainer);
    set(QPalette::ButtonText, s.onSurface);
    set(QPalette::BrightText, s.onPrimary);
    set(QPalette::Highlight, s.primary);
    set(QPalette::HighlightedText, s.onPrimary);
    set(QPalette::Link, s.primary);
    set(QPalette::LinkVisited, s.tertiary);
    set(QPalette::ToolTipBase, v.tooltip.color);
    set(QPalette::ToolTipText, v.tooltip.text);
    set(QPalette::Light, s.surfaceBright);
    set(QPalette::Midlight, s.surfaceContainerHigh);
    set(QPalette::Mid, s.outlineVariant);
    set(QPalette::Dark, s.outline);
    set(QPalette::Shadow, s.shadow);

    ThemeColor faded = s.onSurface;
    // Scales the existing alpha, so an opaque text colour ends at 97 of 255 and a translucent one
    // fades further.
    faded.alpha *= kDisabledOpacity;
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        p.setColor(QPalette::Disabled, role, toQColor(faded));
    }
    // A disabled selection uses the disabled button's colours, not a faded primary.
    p.setColor(QPalette::Disabled, QPalette::Highlight, toQColor(v.button.disabledBackground));
    p.setColor(QPalette::Disabled, QPalette::HighlightedText, toQColor(v.button.disabledForeground));
    return p;
}

}  // namespace nuvra::theme
