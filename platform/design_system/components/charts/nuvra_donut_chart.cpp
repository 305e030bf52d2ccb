/*
 * Builds a ring canvas with the total and caption centred on it, next to a legend column, and
 * keeps them in step with one parameter struct. The constructor creates the widgets once;
 * refresh() then pushes the parameters and current theme into them, both on new parameters and on
 * a restyle. The legend's entries are recreated only when the data list is a different object,
 * while the ring gets a new painter on each refresh.
 */
#include "platform/design_system/components/charts/nuvra_donut_chart.h"

#include "platform/design_system/components/charts/chart_accessible.h"
#include "platform/design_system/components/charts/chart_legend_entry.h"
#include "platform/design_system/components/charts/chart_scale.h"
#include "platform/design_system/components/charts/donut_chart_painter.h"
#include "platform/design_system/components/charts/donut_geometry.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

namespace nuvra::design {

namespace {
constexpr int kLegendWidth = 180;
}  // namespace

NuvraDonutChart::NuvraDonutChart(NuvraDonutChartParams params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    const ControlTheme theme = controlThemeFor(parent);
    auto* row = new FlowLayout(this, int(theme.spacing.lg), int(theme.spacing.sm));
    row->setCentredAlong(true);
    row->setCentredAcross(true);

    ring_ = new ChartCanvas(this);
    // Without tracking, plain pointer movement over the ring sends no move events.
    ring_->setMouseTracking(false);
    // The labels are children of the ring and laid out inside it, and the equal stretches above
    // and below keep them in its middle.
    auto* middle = design::flushColumn(ring_, 0);
    total_ = makePlainLabel(QString(), ring_);
    caption_ = makePlainLabel(QString(), ring_);
    middle->addStretch(1);
    middle->addWidget(total_, 0, Qt::AlignHCenter);
    middle->addWidget(caption_, 0, Qt::AlignHCenter);
    middle->addStretch(1);
    row->addWidget(ring_);

    legend_ = new QWidget(this);
    legend_->setFixedWidth(kLegendWidth);
    legendColumn_ = design::flushColumn(legend_, 0);
    row->addWidget(legend_);

    markAsChartNode(this);
    watchRestyle(this, [this] { refresh(); });
    // This comes last because refresh() uses the ring, both labels and the legend.
    refresh();
}

void NuvraDonutChart::setParams(NuvraDonutChartParams params) {
    params_ = std::move(params);
    refresh();
}

QList<NuvraChartLegendEntry*> NuvraDonutChart::legendEntries() const {
    return legend_->findChildren<NuvraChartLegendEntry*>(Qt::FindDirectChildrenOnly);
}

void NuvraDonutChart::refresh() {
    const ControlTheme theme = controlThemeFor(this);
    setAccessibleName(params_.title);
    // Rounded up so that a fractional size is not cut: 190.5 gives a box of 191.
    const int side = int(std::ceil(params_.size));
    ring_->setFixedSize(side, side);
    const double total = params_.data ? donutTotal(*params_.data) : 0;
    total_->setText(chartNumberText(total));
    applyLabelStyle(total_, themeFont(theme, theme.type.titleLarge, 700), theme.textPrimary);
    caption_->setText(params_.centerLabel);
    TypeStyle captionStyle = theme.type.bodySmall;
    captionStyle.pixelSize = 11;
    applyLabelStyle(caption_, themeFont(theme, captionStyle), theme.textSecondary);
    // With null data or a zero total, neither a "0" nor the caption appears in the ring.
    total_->setVisible(total > 0);
    caption_->setVisible(total > 0);
    legend_->setVisible(params_.showLegend);
    // Lists are told apart by address. The built flag is needed for the first call, when null data
    // would match the initial null source.
    if (!legendBuilt_ || params_.data.get() != legendSource_) rebuildLegend();
    ring_->setPainter(std::make_shared<const DonutChartPainter>(params_.data));
}

void NuvraDonutChart::rebuildLegend() {
    clearLayout(legendColumn_);
    // Recorded before the null check, so a missing list also counts as built and later refreshes
    // leave the emptied legend alone.
    legendBuilt_ = true;
    legendSource_ = params_.data.get();
    if (!params_.data) return;
    const ControlTheme theme = controlThemeFor(this);
    // Each entry's text is made from its own slice and this common total, so a different total
    // needs all entries rebuilt.
    const double total = donutTotal(*params_.data);
    for (const NuvraBarDatum& datum : *params_.data) {
        legendColumn_->addWidget(new NuvraChartLegendEntry(donutLegendText(datum, total), datum.color, legend_), 0,
                                 Qt::AlignLeft);
        legendColumn_->addSpacing(int(theme.spacing.xs));
    }
}

}  // namespace nuvra::design
