#pragma once

#include "platform/design_system/components/charts/chart_canvas_text.h"
#include "platform/design_system/components/charts/chart_data.h"
#include "platform/design_system/components/charts/chart_painter.h"

#include <QPointF>

#include <optional>

namespace nuvra::design {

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

struct GroupedBarChartPaintInput {
    NuvraChartSeriesList series{};
    NuvraChartLabels xLabels{};
    NuvraChartLabels fullXLabels{};
    QString unitLabel{};
    QString xAxisTitle{};
    ChartColors colors{};
    NuvraGroupedBarChartOptions options{};
    std::optional<QPointF> pointer{};
};

class GroupedBarChartPainter : public ChartPainter {
public:
    explicit GroupedBarChartPainter(GroupedBarChartPaintInput input) : input_(std::move(input)) {}
    void paint(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const ChartPainter& previous) const override;
    const GroupedBarChartPaintInput& input() const { return input_; }

private:
    GroupedBarChartPaintInput input_;
};

struct BarChartPaintInput {
    NuvraBarDataList data{};
    QString unitLabel{};
    QString xAxisTitle{};
    ChartColors colors{};
    NuvraBarChartOptions options{};
    std::optional<QPointF> pointer{};
};

class BarChartPainter : public ChartPainter {
public:
    explicit BarChartPainter(BarChartPaintInput input) : input_(std::move(input)) {}
    void paint(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const ChartPainter& previous) const override;
    const BarChartPaintInput& input() const { return input_; }

private:
    BarChartPaintInput input_;
};

// The category label as drawn in a slot of `slotWidth`: cut with an ellipsis.
QString barCategoryLabel(const QString& label, const QFont& font, double slotWidth);

}  // namespace nuvra::design
