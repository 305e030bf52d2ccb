#pragma once

#include <QColor>
#include <QFont>

class QLabel;

namespace nuvra::design {

// Outside text is always plain; the font and colour come from the theme.
void applyLabelStyle(QLabel* label, const QFont& font, const QColor& color);

// Sets a size in logical pixels, fractions included (a fraction is kept as
// a point size at 96 dots per inch).
void setLogicalPixelSize(QFont& font, double pixels);

// Grows or shrinks the font by `factor`, whether its size is kept in points
// or in pixels (theme fonts are sized in pixels, where a point size is -1).
void scaleFontSize(QFont& font, double factor);

// A plain-text label with that style.
QLabel* makePlainLabel(const QString& text, QWidget* parent = nullptr);

// Puts the label's text at the start edge of `view`'s direction, whatever
// the text's own direction (Latin file names in right-to-left views).
void alignToStartEdge(QLabel* label, const QWidget* view);

}  // namespace nuvra::design
