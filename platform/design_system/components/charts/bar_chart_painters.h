/*
 * Defines the options, the inputs and the painters of the two bar charts. A painter receives its
 * whole input through the inherited constructor, and paint() is const, so a change of data,
 * colours or pointer means making a new painter.
 */
#pragma once

#include "platform/design_system/components/charts/input_chart_painter.h"

namespace nuvra::design {

// The defaulted comparison takes in new fields by itself.
struct NuvraGroupedBarChartOptions {
    bool showValueLabels = true;
    bool operator==(const NuvraGroupedBarChartOptions&) const = default;
};

struct NuvraBarChartOptions {
    bool showValueLabels = true;
    bool showCategoryLabels = true;
    bool showLegend = true;
    bool operator==(const NuvraBarChartOptions&) const = default;
};

using GroupedBarChartPaintInput = SeriesChartPaintInput<NuvraGroupedBarChartOptions>;

class GroupedBarChartPainter : public InputChartPainter<GroupedBarChartPainter, GroupedBarChartPaintInput> {
public:
    using InputChartPainter::InputChartPainter;
    void paint(QPainter& painter, const QSizeF& size) const override;
};

// The tests fill this by position, so reordering the fields breaks them. Null data is allowed and
// paints nothing.
struct BarChartPaintInput {
    NuvraBarDataList data{};
    QString unitLabel{};
    QString xAxisTitle{};
    ChartColors colors{};
    NuvraBarChartOptions options{};
    std::optional<QPointF> pointer{};
};

// Lists the fields by hand, so a field added to BarChartPaintInput must be added there too, or its
// changes are missed.
bool chartInputsDiffer(const BarChartPaintInput& a, const BarChartPaintInput& b);

class BarChartPainter : public InputChartPainter<BarChartPainter, BarChartPaintInput> {
public:
    using InputChartPainter::InputChartPainter;
    void paint(QPainter& painter, const QSizeF& size) const override;
};

// The category label as drawn in a slot of `slotWidth`: cut with an ellipsis.
QString barCategoryLabel(const QString& label, const QFont& font, double slotWidth);

}  // namespace nuvra::design
