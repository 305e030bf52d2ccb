#pragma once

#include "platform/design_system/components/charts/chart_data.h"
#include "platform/design_system/components/charts/chart_painter.h"

namespace nuvra::design {

// The ring: a faint full circle, then one round-capped arc per slice.
class DonutChartPainter : public ChartPainter {
public:
    explicit DonutChartPainter(NuvraBarDataList data) : data_(std::move(data)) {}
    void paint(QPainter& painter, const QSizeF& size) const override;
    bool shouldRepaint(const ChartPainter& previous) const override;
    const NuvraBarDataList& data() const { return data_; }

private:
    NuvraBarDataList data_;
};

}  // namespace nuvra::design
