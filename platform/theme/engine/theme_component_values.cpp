/*
 * Turns a token map into two plain values: the sizes that several controls share, and the colours,
 * radii and elevations of the standard components. A component value is looked up in the
 * component's own token object first and then falls back, for the table colours through a
 * top-level runtime token, to a colour scheme role or a fixed number. A bad token therefore costs
 * one value and never stops the build. The measures have to be built first, because their base
 * radius is the fallback for most component radii. Inside the component step the search box comes
 * before the input and the dropdown, which borrow its finished values.
 */
#include "platform/theme/color/hex_color_codec.h"
#include "platform/theme/engine/nuvra_theme_engine.h"
#include "platform/theme/engine/token_objects.h"
#include "platform/theme/typography/token_numbers.h"

#include <cmath>

namespace nuvra::theme {
namespace {

using engine_tokens::objectAt;

// One component's tokens, read leniently: an invalid colour or number (an
// unresolved "@" reference, for instance) counts as absent.
class ComponentReader {
public:
    // A component that is missing, or is not an object, reads as an empty object, so all its
    // values take their fallbacks.
    ComponentReader(const Json& components, const char* id) : tokens_(objectAt(components, id)) {}

    // Gives nullopt both for a missing key and for a value that does not parse, so a caller cannot
    // tell the two apart.
    std::optional<ThemeColor> color(const char* key) const {
        const Json* value = tokenMember(tokens_, key);
        return value != nullptr ? HexColorCodec::tryParse(*value) : std::nullopt;
    }
    ThemeColor color(const char* key, const ThemeColor& fallback) const { return color(key).value_or(fallback); }
    // The fallback replaces a missing or unreadable number, not a zero: a card elevation token of
    // 0 gives 0, not the fallback 2.
    double number(const char* key, double fallback) const {
        const Json* value = tokenMember(tokens_, key);
        return value != nullptr ? readTokenNumber(*value).value_or(fallback) : fallback;
    }

private:
    // Refers into the caller's token map, or to the shared empty object, so a reader must not
    // outlive the map it was built from.
    const Json& tokens_;
};

std::optional<double> compiledNumber(const Json& map, const char* key) {
    const Json* value = tokenMember(map, key);
    return value != nullptr ? readTokenNumber(*value) : std::nullopt;
}

}  // namespace

// A density override replaces all three density sizes together and is not merged with the compiled
// ones. The base radius does not depend on density and is read from the map in both cases.
ThemeMeasures NuvraThemeEngine::buildMeasures(const Json& tokens, const std::optional<NuvraDensityTokens>& densityOverride) {
    const Json& radius = objectAt(objectAt(tokens, "lookup"), "radius");
    const Json& density = objectAt(tokens, "runtimeDensity");
    ThemeMeasures m;
    // If "lookup", "radius" or "md" is absent, the nested look-ups end in an empty object and the
    // radius is 8.
    m.baseRadius = compiledNumber(radius, "md").value_or(8);
    if (densityOverride) {
        m.controlHeight = densityOverride->controlHeight;
        m.contentPadding = densityOverride->contentPadding;
        m.rowHeight = densityOverride->rowHeight;
    } else {
        // Each size falls back on its own: a runtimeDensity holding just a controlHeight of 40
        // gives 40, 16 and 52.
        m.controlHeight = compiledNumber(density, "controlHeight").value_or(48);
        m.contentPadding = compiledNumber(density, "contentPadding").value_or(16);
        m.rowHeight = compiledNumber(density, "rowHeight").value_or(52);
    }
    return m;
}

ComponentValues NuvraThemeEngine::buildComponentValues(const Json& tokens, const ColorScheme& s, const ThemeMeasures& measures) {
    const Json& components = objectAt(tokens, "runtimeComponentTokens");
    const double base = measures.baseRadius;
    // Runtime tokens at the top level of the map, read leniently.
    auto runtime = [&tokens](const char* key, const ThemeColor& fallback) {
        const Json* value = tokenMember(tokens, key);
        const auto color = value != nullptr ? HexColorCodec::tryParse(*value) : std::nullopt;
        return color.value_or(fallback);
    };
    ComponentValues v;

    const ComponentReader card(components, "card");
    // These lists fill the structs by position, so their order must follow the member declarations
    // in ComponentValues. Two swapped colours would still compile.
    v.card = {card.color("background", s.surface), card.color("border", s.outlineVariant),
              card.color("shadowColor", argb(0xFF000000)), card.number("radius", base), card.number("elevation", 2)};

    const ComponentReader button(components, "button");
    // Hover and pressed share one fallback, so they look different only when a token sets at least
    // one of them.
    v.button = {button.color("background", s.primary),
                button.color("foreground", s.onPrimary),
                button.color("hoverBackground", s.primaryContainer),
                button.color("pressedBackground", s.primaryContainer),
                button.color("disabledBackground", s.surfaceContainerHighest),
                button.color("disabledForeground", s.onSurfaceVariant),
                button.color("border", s.primary),
                button.number("radius", base),
                button.number("elevation", 0)};

    const ComponentReader table(components, "dataTable");
    // Three steps for each colour: with no usable rowHover in dataTable, the top-level
    // tableRowHover is tried, and then primaryContainer. Note that the header colour comes before
    // the background in this struct.
    v.table = {table.color("headerBackground", runtime("tableHeaderBackground", s.surfaceContainerLow)),
               table.color("background", runtime("surface", s.surface)),
               table.color("border", runtime("tableDivider", s.outlineVariant)),
               table.color("rowEven", runtime("tableRowEven", s.surface)),
               table.color("rowHover", runtime("tableRowHover", s.primaryContainer)),
               table.color("rowSelected", runtime("tableRowSelected", s.primaryContainer)),
               table.number("radius", base)};

    const ComponentReader search(components, "searchBox");
    v.search = {search.color("background", s.surfaceContainerLowest), search.color("border", s.outlineVariant),
                search.number("radius", base)};

    const ComponentReader input(components, "input");
    // Falls back to the resolved search box values, so v.search must be filled by now. A searchBox
    // radius of 12 also gives the input 12 unless it has its own.
    v.input = {input.color("background", v.search.fill), input.color("border", v.search.border),
               input.color("focusBorder", s.primary), input.color("errorBorder", s.error),
               input.number("radius", v.search.radius)};

    const ComponentReader dialog(components, "dialog");
    v.dialog = {dialog.color("background", s.surface), dialog.color("border", s.outlineVariant), dialog.number("radius", base),
                dialog.number("elevation", 6)};

    const ComponentReader dropdown(components, "dropdown");
    v.dropdown = {dropdown.color("background", v.search.fill), dropdown.color("border", v.search.border),
                  dropdown.number("radius", v.search.radius)};

    const ComponentReader tabs(components, "tabs");
    v.tabs = {tabs.color("selected", s.primary), tabs.color("unselected", s.onSurfaceVariant),
              tabs.color("indicator", s.primary)};

    const ComponentReader drawer(components, "drawer");
    // The text colour comes straight from the scheme; no drawer token changes it.
    v.drawer = {drawer.color("background", s.surface), s.onSurface, drawer.number("radius", base)};

    const ComponentReader tooltip(components, "tooltip");
    // Surface and text roles are swapped here for contrast with the page. The radius falls back to
    // a fixed 6, not the base radius: with a base of 12 the snackbar gets 12 and the tooltip 6.
    v.tooltip = {tooltip.color("background", s.onSurface), tooltip.color("foreground", s.surface), tooltip.number("radius", 6)};

    const ComponentReader snackbar(components, "snackbar");
    v.snackbar = {snackbar.color("background", s.onSurface), snackbar.color("foreground", s.surface),
                  snackbar.number("radius", base)};
    return v;
}

}  // namespace nuvra::theme
