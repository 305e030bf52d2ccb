#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace nuvra::design {

bool isRightToLeft(const QWidget* widget);

// The controls' own fixed texts: Arabic in right-to-left views, else English.
QString builtInText(Qt::LayoutDirection direction, const QString& arabic, const QString& english);
QString builtInText(const QWidget* widget, const QString& arabic, const QString& english);

// Glyphs that mean a direction, mirrored in right-to-left views.
enum class DirectionalGlyph { first, previous, next, last, breadcrumbSeparator, back };

// The icon name drawn for `glyph` in `direction`.
QString glyphIconName(DirectionalGlyph glyph, Qt::LayoutDirection direction);

}  // namespace nuvra::design
