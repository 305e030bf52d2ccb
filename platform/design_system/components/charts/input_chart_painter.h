#pragma once

#include "platform/design_system/components/charts/chart_canvas_text.h"
#include "platform/design_system/components/charts/chart_data.h"
#include "platform/design_system/components/charts/chart_painter.h"

#include <QPointF>

#include <optional>
#include <utility>

namespace nuvra::design {

// What a chart of series over labelled x positions draws; `Options` holds the
// chart's own switches.
template <typename Options>
struct SeriesChartPaintInput {
    NuvraChartSeriesList series{};
    NuvraChartLabels xLabels{};
    NuvraChartLabels fullXLabels{};
    QString unitLabel{};
    QString xAxisTitle{};
    ChartColors colors{};
    Options options{};
    std::optional<QPointF> pointer{};
};

// The shared lists compare by identity (a chart hands over new lists on
// every change), the rest by value.
template <typename Options>
bool chartInputsDiffer(const SeriesChartPaintInput<Options>& a, const SeriesChartPaintInput<Options>& b) {
    return a.series.get() != b.series.get() || a.xLabels.get() != b.xLabels.get() || a.fullXLabels.get() != b.fullXLabels.get() ||
           a.colors != b.colors || a.unitLabel != b.unitLabel || a.xAxisTitle != b.xAxisTitle || a.options != b.options ||
           a.pointer != b.pointer;
}

// A painter that keeps its input; it draws again after a painter of another
// kind or one whose input differs (`chartInputsDiffer`, found by argument type).
template <typename Self, typename Input>
class InputChartPainter : public ChartPainter {
public:
    explicit InputChartPainter(Input input) : input_(std::move(input)) {}

    bool shouldRepaint(const ChartPainter& previous) const override {
        const auto* old = dynamic_cast<const Self*>(&previous);
        return !old || chartInputsDiffer(input_, old->input());
    }
    const Input& input() const { return input_; }

protected:
    Input input_;
};

}  // namespace nuvra::design
