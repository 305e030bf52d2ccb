#pragma once

#include "platform/theme/engine/state_color.h"
#include "platform/theme/runtime/tokens/color_scheme.h"
#include "platform/theme/runtime/tokens/nuvra_theme.h"
#include "platform/theme/typography/text_theme.h"

#include <QString>

#include <memory>
#include <optional>

namespace nuvra::theme {

// Sizes shared by several controls, in logical pixels.
struct ThemeMeasures {
    double baseRadius = 8;
    double controlHeight = 48;
    double contentPadding = 16;
    double rowHeight = 52;
    bool operator==(const ThemeMeasures&) const = default;
};

// The component token values the standard controls use, each already
// fallen back to its theme role.
struct ComponentValues {
    struct Card {
        ThemeColor color, border, shadow;
        double radius = 0, elevation = 0;
        bool operator==(const Card&) const = default;
    } card;
    struct Button {
        ThemeColor background, foreground, hover, pressed, disabledBackground, disabledForeground, border;
        double radius = 0, elevation = 0;
        bool operator==(const Button&) const = default;
    } button;
    struct Table {
        ThemeColor header, background, border, rowEven, rowHover, rowSelected;
        double radius = 0;
        bool operator==(const Table&) const = default;
    } table;
    struct Field {
        ThemeColor fill, border;
        double radius = 0;
        bool operator==(const Field&) const = default;
    } search, dropdown;
    struct Input {
        ThemeColor fill, border, focusBorder, errorBorder;
        double radius = 0;
        bool operator==(const Input&) const = default;
    } input;
    struct Dialog {
        ThemeColor color, border;
        double radius = 0, elevation = 0;
        bool operator==(const Dialog&) const = default;
    } dialog;
    struct Tabs {
        ThemeColor selected, unselected, indicator;
        bool operator==(const Tabs&) const = default;
    } tabs;
    struct Surface {
        ThemeColor color, text;
        double radius = 0;
        bool operator==(const Surface&) const = default;
    } drawer, tooltip, snackbar;

    bool operator==(const ComponentValues&) const = default;
};

struct BorderSide {
    ThemeColor color;
    double width = 1;
    bool operator==(const BorderSide&) const = default;
};

struct ButtonTheme {
    TextStyle textStyle;
    // Unset: the toolkit's default (no fill).
    std::optional<StateColor> background;
    StateColor foreground;
    std::optional<StateColor> side;
    std::optional<double> elevation;
    double minWidth = 0, minHeight = 0, radius = 0;
    bool operator==(const ButtonTheme&) const = default;
};

// How each standard control looks; everything not listed keeps the
// toolkit's default.
struct ControlThemes {
    struct {
        ThemeColor background, divider;
    } page;
    struct {
        ThemeColor color, onPrimaryBars;
    } icons;
    struct {
        ThemeColor selectedColor, iconColor, textColor, selectedTileColor;
    } listTile;
    // Only the end corners (right in left-to-right) are rounded.
    struct {
        ThemeColor background;
        double endRadius = 0;
    } drawer;
    struct {
        ThemeColor background;
    } bottomSheet;
    struct {
        ThemeColor color;
        TextStyle textStyle;
    } popupMenu;
    struct {
        ThemeColor color, track;
    } progress;
    struct {
        StateColor fill;
        ThemeColor check;
        BorderSide side;
    } checkbox;
    struct {
        StateColor fill;
    } radio;
    struct {
        StateColor thumb, track;
    } switchControl;
    struct {
        ThemeColor color, shadow;
        double elevation = 0, radius = 0;
        BorderSide side;
    } card;
    struct {
        ThemeColor fill;
        double paddingHorizontal = 0, paddingVertical = 0, minHeight = 0, radius = 0;
        BorderSide border, disabledBorder, focusedBorder, errorBorder, focusedErrorBorder;
    } textField;
    struct {
        ThemeColor background;
        double elevation = 0, radius = 0;
        BorderSide side;
    } dialog;
    struct {
        ThemeColor background;
        BorderSide border;
        double radius = 0;
        ThemeColor headingColor;
        double headingHeight = 0, rowMinHeight = 0, rowMaxHeight = 0, dividerThickness = 1;
        StateColor rowColor;
    } dataTable;
    struct {
        ThemeColor menuBackground;
        double radius = 0;
        BorderSide menuSide;
        ThemeColor fieldFill;
        BorderSide fieldBorder, focusedBorder;
    } dropdown;
    struct {
        ThemeColor background, foreground;
        double elevation = 0;
        bool centerTitle = false;
    } appBar;
    ButtonTheme elevatedButton, filledButton, outlinedButton, textButton;
    struct {
        ThemeColor indicator, label, unselectedLabel;
    } tabBar;
    struct {
        ThemeColor background, text;
        double radius = 0;
    } tooltip;
    struct {
        ThemeColor background, text;
        double radius = 0;
        bool floating = true;
    } snackBar;
};

// The visual theme of one brightness: a plain value, built anew on every
// change and owned by the caller. Text direction is not part of it.
struct VisualTheme {
    Brightness brightness = Brightness::light;
    ColorScheme colorScheme;
    // The page background.
    ThemeColor canvas;
    QString fontFamily;
    TextTheme textTheme;
    ThemeMeasures measures;
    ComponentValues components;
    ControlThemes controls;
    bool pageTransitionsAnimated = true;
    // The design-token extension; read it through NuvraThemeExtension::nuvra.
    std::shared_ptr<const NuvraTheme> nuvra;
};

class NuvraThemeExtension {
public:
    // The theme's token set, or the built-in light set (over the standard
    // light scheme) when it carries none. Never null.
    static std::shared_ptr<const NuvraTheme> nuvra(const VisualTheme* theme);
    static std::shared_ptr<const NuvraTheme> nuvra(const VisualTheme& theme) { return nuvra(&theme); }
    static std::shared_ptr<const NuvraTheme> builtInLight();
};

}  // namespace nuvra::theme
