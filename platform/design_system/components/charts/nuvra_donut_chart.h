#pragma once

#include "platform/design_system/components/charts/chart_canvas.h"
#include "platform/design_system/components/charts/chart_data.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace nuvra::design {

class NuvraChartLegendEntry;

struct NuvraDonutChartParams {
    NuvraBarDataList data{};  // the slices, clockwise from twelve o'clock
    double size = 190;        // the ring's square box
    QString title{};          // the accessible name
    QString centerLabel{};    // the caption under the total
    bool showLegend = true;
};

// A ring of slices with the total in its middle and a legend of counts and
// shares beside it (under it when there is no room).
class NuvraDonutChart : public QWidget {
public:
    explicit NuvraDonutChart(NuvraDonutChartParams params = {}, QWidget* parent = nullptr);
    void setParams(NuvraDonutChartParams params);
    const NuvraDonutChartParams& params() const { return params_; }

    ChartCanvas* ring() const { return ring_; }
    QLabel* totalLabel() const { return total_; }
    QLabel* centerCaption() const { return caption_; }
    QWidget* legend() const { return legend_; }
    QList<NuvraChartLegendEntry*> legendEntries() const;

private:
    void refresh();
    void rebuildLegend();

    NuvraDonutChartParams params_;
    ChartCanvas* ring_;
    QLabel* total_;
    QLabel* caption_;
    QWidget* legend_;
    QVBoxLayout* legendColumn_;
    const void* legendSource_ = nullptr;
    bool legendBuilt_ = false;
};

}  // namespace nuvra::design
