#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/design_system/support/control_theme.h"

#include <QColor>
#include <QPalette>
#include <QString>

class QLabel;
class QWidget;

namespace nuvra {

// The theme the home views draw with (the nearest override, else the running one).
design::ControlTheme homeTheme(const QWidget* widget);

// A plain-text label (data from outside is never rich text).
QLabel* homeLabel(const QString& text, const QFont& font, const QColor& color, QWidget* parent = nullptr);
QFont homeFont(const design::ControlTheme& theme, int pixelSize, int weight = 400);
// The same label centred (an empty state's lines).
QLabel* centredHomeLabel(const QString& text, const QFont& font, const QColor& color);
// The Material icon `name` at `size` in `color`.
design::IconView* homeIcon(const QString& name, int size, const QColor& color);

// A small rounded chip tinted with `color`.
QWidget* homeChip(const QString& text, const QColor& color, const design::ControlTheme& theme, QWidget* parent = nullptr);

// Sets one colour role of the widget's own palette.
void setHomePaletteColor(QWidget* widget, QPalette::ColorRole role, const QColor& color);

// `color` at `alpha` of 255.
QColor withAlpha(QColor color, int alpha);

}  // namespace nuvra
