#pragma once

#include <QVBoxLayout>
#include <QWidget>

namespace nuvra {

// Fills a support screen with the theme's canvas and gives it its root
// column, edge to edge.
QVBoxLayout* supportCanvasColumn(QWidget* screen);

}  // namespace nuvra
