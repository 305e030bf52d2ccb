#pragma once

#include <QList>
#include <QPointF>
#include <QString>

#include <optional>

namespace nuvra::design {

// The line and grouped bar charts share one set of margins; the bar chart,
// whose category labels are always drawn, has its own.
enum class AxisChartKind { line, bar };

inline constexpr double kChartAxisX = 42;
inline constexpr double kChartRightMargin = 16;

struct ChartMargins {
    double top = 0;
    double bottom = 0;
};

ChartMargins axisChartMargins(AxisChartKind kind, bool hasUnitText, bool drawsXLabels, bool hasXAxisTitle);

// The plot rectangle: starts at the value axis, at least 10 x 10.
struct ChartPlot {
    double left = kChartAxisX;
    double top = 0;
    double width = 10;
    double height = 10;
    double right() const { return left + width; }
    double bottom() const { return top + height; }
    double centreX() const { return left + width / 2; }
    // Left and top edges inside, right and bottom edges outside.
    bool contains(QPointF point) const;
    // Where value v stands for an axis top.
    double valueY(double value, double axisTop) const;
};

ChartPlot axisChartPlot(double canvasWidth, double canvasHeight, const ChartMargins& margins);

struct ChartGridLine {
    double y = 0;
    QString label;
};

// Five gridlines from the top down, labelled from the axis top to 0.
QList<ChartGridLine> axisGridLines(const ChartPlot& plot, double axisTop);

// A label centred on `centre`, moved right to start at `minStart` at the
// least, then moved left so it ends inside the canvas.
double clampedLabelLeft(double centre, double labelWidth, double minStart, double canvasWidth);

// The x-axis title: centred under the plot, never left of the axis.
double xAxisTitleLeft(const ChartPlot& plot, double titleWidth);
double xAxisTitleTop(AxisChartKind kind, const ChartPlot& plot, bool drawsXLabels);

}  // namespace nuvra::design
