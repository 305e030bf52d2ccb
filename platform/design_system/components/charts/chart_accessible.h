#pragma once

class QWidget;

namespace nuvra::design {

// Makes `chart` one accessible node: an image named by its accessible name,
// with no children of its own.
void markAsChartNode(QWidget* chart);

}  // namespace nuvra::design
