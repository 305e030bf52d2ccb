#pragma once

#include <QColor>
#include <QString>

class QLabel;
class QWidget;

namespace nuvra {

// "rgba(r,g,b,a)" for style sheets; `alpha` from 0 to 255.
QString registryTint(const QColor& color, int alpha);
// Alpha of a percentage of opacity.
inline int registryAlpha(int percent) { return percent * 255 / 100; }

// A chip: bold letters of `tone` on `background`, with rounded corners.
QLabel* makeRegistryChip(const QString& text, const QColor& tone, const QString& background, int radius, int pixelSize,
                         QWidget* parent);

}  // namespace nuvra
