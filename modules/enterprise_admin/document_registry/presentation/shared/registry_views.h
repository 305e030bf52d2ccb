#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QLabel;
class QScrollArea;
class QWidget;

namespace nuvra {

// "rgba(r,g,b,a)" for style sheets; `alpha` from 0 to 255.
QString registryTint(const QColor& color, int alpha);
// Alpha of a percentage of opacity.
inline int registryAlpha(int percent) { return percent * 255 / 100; }

// A chip: bold letters of `tone` on `background`, with rounded corners.
QLabel* makeRegistryChip(const QString& text, const QColor& tone, const QString& background, int radius, int pixelSize,
                         QWidget* parent);

// The rows view of the registry's lists: one row per item in a bordered
// panel, rows split by thin lines, scrolling by itself unless `shrinkWrap`.
QScrollArea* buildRegistryRows(const QString& objectName, int count, const std::function<QWidget*(QWidget*, int)>& rowAt,
                               bool shrinkWrap, QWidget* parent);

}  // namespace nuvra
