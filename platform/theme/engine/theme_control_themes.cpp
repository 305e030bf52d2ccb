/*
 * Maps the resolved colours, measures and component values onto the settings of each standard
 * control. Nothing is parsed here: the inputs already carry their fallbacks, and the result is a
 * new value that keeps no link to them. Controls with component values of their own use those,
 * while others, such as the page, the checkbox and the app bar, take scheme roles directly. The
 * filled and elevated buttons share one helper; the outlined and text buttons are set field by
 * field, since they leave the background unset.
 */
#include "platform/theme/engine/nuvra_theme_engine.h"

#include <cmath>

namespace nuvra::theme {
namespace {

// Scales the alpha the colour already has instead of replacing it: 0.8 at opacity 0.5 becomes 0.4.
ThemeColor withOpacity(ThemeColor color, double opacity) {
    color.alpha *= opacity;
    return color;
}

// Leaves side and elevation unset, so a caller that wants either must set it afterwards, as the
// elevated button does.
ButtonTheme filledButton(const ComponentValues::Button& b, const TextStyle& label, double controlHeight) {
    ButtonTheme theme;
    theme.textStyle = label;
    theme.background =
        StateColor{{{stateDisabled, b.disabledBackground}, {statePressed, b.pressed}, {stateHovered, b.hover}}, b.background};
    theme.foreground = StateColor{{{stateDisabled, b.disabledForeground}}, b.foreground};
    theme.minWidth = theme.minHeight = controlHeight;
    theme.radius = b.radius;
    return theme;
}

}  // namespace

ControlThemes NuvraThemeEngine::buildControlThemes(const ColorScheme& s, const ThemeColor& canvas, const ThemeMeasures& m,
                                                   const ComponentValues& v, const TextTheme& text) {
    ControlThemes c;
    c.page = {canvas, s.outlineVariant};
    c.icons = {s.onSurface, s.onPrimary};
    c.listTile = {s.onPrimary, s.onSurfaceVariant, s.onSurface, s.primary};
    c.drawer = {v.drawer.color, v.drawer.radius};
    c.bottomSheet = {s.surface};
    c.popupMenu = {s.surface, text[TextRole::bodyMedium]};
    c.progress = {s.primary, s.surfaceContainerHighest};
    // Unselected, the box has a fill with zero alpha, so its outline is what shows. A border side
    // given just a colour keeps the default width of 1.
    c.checkbox = {StateColor{{{stateSelected, s.primary}}, argb(0x00000000)}, s.onPrimary, {s.outline}};
    c.radio = {StateColor{{{stateSelected, s.primary}}, s.outline}};
    c.switchControl = {StateColor{{{stateSelected, s.onPrimary}}, s.outline},
                       StateColor{{{stateSelected, s.primary}}, s.surfaceContainerHighest}};
    // Elevation comes before radius here, but after it in ComponentValues::Card. Both are doubles,
    // so a swap would compile unnoticed; the dialog below has the same trap.
    c.card = {v.card.color, v.card.shadow, v.card.elevation, v.card.radius, {v.card.border}};

    // NaN compares false with everything, so it is tested apart and counts as tall. A height of 40
    // gives a vertical padding of 8, and 48 gives 10.
    const bool tall = std::isnan(m.controlHeight) || m.controlHeight > 40;
    c.textField.fill = v.input.fill;
    c.textField.paddingHorizontal = m.contentPadding;
    c.textField.paddingVertical = tall ? 10 : 8;
    c.textField.minHeight = m.controlHeight;
    c.textField.radius = v.input.radius;
    c.textField.border = {v.input.border};
    c.textField.disabledBorder = {withOpacity(v.input.border, 0.5)};
    // Focus is shown by width as well as colour: 2 here, against the default 1 of the plain and
    // error borders.
    c.textField.focusedBorder = {v.input.focusBorder, 2};
    c.textField.errorBorder = {v.input.errorBorder};
    c.textField.focusedErrorBorder = {v.input.errorBorder, 2};

    c.dialog = {v.dialog.color, v.dialog.elevation, v.dialog.radius, {v.dialog.border}};

    c.dataTable.background = v.table.background;
    c.dataTable.border = {v.table.border};
    c.dataTable.radius = v.table.radius;
    c.dataTable.headingColor = v.table.header;
    c.dataTable.headingHeight = m.controlHeight;
    c.dataTable.rowMinHeight = m.rowHeight;
    // Lets a row grow by 8 over its minimum: a row height of 52 allows up to 60.
    c.dataTable.rowMaxHeight = m.rowHeight + 8;
    c.dataTable.dividerThickness = 1;
    c.dataTable.rowColor = StateColor{{{stateSelected, v.table.rowSelected}, {stateHovered, v.table.rowHover}}, v.table.rowEven};

    // The menu and the closed field share one fill, but the field's border comes from the search
    // box and the menu's from the dropdown.
    c.dropdown = {v.dropdown.fill, v.dropdown.radius, {v.dropdown.border}, v.dropdown.fill, {v.search.border}, {s.primary, 2}};
    c.appBar = {s.primary, s.onPrimary, 0, false};

    const TextStyle& label = text[TextRole::labelLarge];
    c.elevatedButton = filledButton(v.button, label, m.controlHeight);
    c.elevatedButton.elevation = v.button.elevation;
    c.filledButton = filledButton(v.button, label, m.controlHeight);

    c.outlinedButton.textStyle = label;
    // The background stays unset, which means no fill, so hovering recolours the label instead.
    c.outlinedButton.foreground =
        StateColor{{{stateDisabled, v.button.disabledForeground}, {stateHovered, v.button.hover}}, s.primary};
    c.outlinedButton.side = StateColor{{{stateDisabled, v.button.disabledForeground}}, v.button.border};
    c.outlinedButton.minWidth = c.outlinedButton.minHeight = m.controlHeight;
    c.outlinedButton.radius = v.button.radius;

    c.textButton.textStyle = label;
    // The resting colour is the selected tab's, so a token that changes tabs.selected recolours
    // text buttons too.
    c.textButton.foreground =
        StateColor{{{stateDisabled, v.button.disabledForeground}, {stateHovered, v.button.hover}}, v.tabs.selected};
    c.textButton.minWidth = 0;
    c.textButton.minHeight = m.controlHeight;

    c.tabBar = {v.tabs.indicator, v.tabs.selected, v.tabs.unselected};
    c.tooltip = {v.tooltip.color, v.tooltip.text, v.tooltip.radius};
    c.snackBar = {v.snackbar.color, v.snackbar.text, v.snackbar.radius, true};
    return c;
}

}  // namespace nuvra::theme
