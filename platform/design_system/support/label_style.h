#pragma once

#include <QColor>
#include <QFont>

class QLabel;

namespace nuvra::design {

// Outside text is always plain; the font and colour come from the theme.
void applyLabelStyle(QLabel* label, const QFont& font, const QColor& color);

// A plain-text label with that style.
QLabel* makePlainLabel(const QString& text, QWidget* parent = nullptr);

}  // namespace nuvra::design
