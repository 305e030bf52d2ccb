/*
 * Reads the colours from the visual theme found for the widget, or else from its palette, or the
 * default palette for a null widget.
 */
#include "apps/common/scaffold/scaffold_colors.h"

#include "platform/theme/applier/visual_theme_applier.h"

#include <QWidget>

namespace nuvra {

ScaffoldColors scaffoldColors(const QWidget* widget) {
    if (const auto theme = theme::visualThemeFor(widget)) {
        const auto& scheme = theme->colorScheme;
        return {QColor::fromRgba(scheme.tertiaryContainer.argb32()), QColor::fromRgba(scheme.onTertiaryContainer.argb32()),
                QColor::fromRgba(scheme.outline.argb32())};
    }
    const QPalette palette = widget ? widget->palette() : QPalette();
    // Filled by position, in the struct's field order.
    return {palette.color(QPalette::AlternateBase), palette.color(QPalette::Text), palette.color(QPalette::Mid)};
}

}  // namespace nuvra
