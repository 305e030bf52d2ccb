/*
 * Resolves the look of a data table from a theme. Colours of the frame and rows, the corner radius
 * and the elevation are first looked up as "dataTable" component tokens, and the theme's own value
 * is used when no token answers. The primary, muted, onSurface and shadow colours come straight
 * from the theme, so no token can change them here.
 */
#include "platform/design_system/components/tables/table_look.h"

#include "platform/design_system/support/component_tokens.h"

namespace nuvra::design {

TableLook tableLook(const ControlTheme& theme) {
    const QString id = QStringLiteral("dataTable");
    auto color = [&](const char* key, const QColor& fallback) { return componentColor(theme, id, key).value_or(fallback); };
    TableLook look;
    look.background = color("background", theme.surface);
    look.headerBackground = color("headerBackground", theme.tableHeaderBackground);
    look.rowEven = color("rowEven", theme.tableRowEven);
    look.rowOdd = color("rowOdd", theme.tableRowOdd);
    look.rowHover = color("rowHover", theme.tableRowHover);
    look.rowSelected = color("rowSelected", theme.tableRowSelected);
    look.border = color("border", theme.border);
    look.divider = color("divider", theme.tableDivider);
    look.radius = componentNumber(theme, id, "radius").value_or(theme.radius.md);
    look.elevation = componentNumber(theme, id, "elevation").value_or(theme.elevation);
    look.primary = theme.primary;
    look.muted = theme.muted;
    look.onSurface = theme.onSurface;
    // The theme's shadow is optional; black stands in when it has none.
    look.shadow = theme.shadow.value_or(Qt::black);
    return look;
}

}  // namespace nuvra::design
