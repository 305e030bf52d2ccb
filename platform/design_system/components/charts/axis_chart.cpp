/*
 * Turns the Shape that a subclass reports into a canvas height, a legend and a painter. refresh()
 * applies all of it, while a pointer move replaces only the painter. The constructor does not
 * refresh, because shape() is pure virtual until the subclass is built; the subclass has to make
 * the first call.
 */
#include "platform/design_system/components/charts/axis_chart.h"

#include "platform/design_system/components/charts/chart_accessible.h"
#include "platform/design_system/components/charts/chart_legend_entry.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QVBoxLayout>

#include <cmath>

namespace nuvra::design {

AxisChart::AxisChart(QWidget* parent) : QWidget(parent) {
    const ControlTheme theme = controlThemeFor(parent);
    auto* column = design::flushColumn(this, int(theme.spacing.sm));
    canvas_ = new ChartCanvas(this);
    canvas_->setPointerHandler([this](std::optional<QPointF> pointer) { setPointer(pointer); });
    column->addWidget(canvas_);
    legend_ = new QWidget(this);
    legendLayout_ = new FlowLayout(legend_, int(theme.spacing.md), int(theme.spacing.xs));
    column->addWidget(legend_);
    column->addStretch(1);
    markAsChartNode(this);
    watchRestyle(this, [this] { refresh(); });
}

QList<NuvraChartLegendEntry*> AxisChart::legendEntries() const {
    return legend_->findChildren<NuvraChartLegendEntry*>(Qt::FindDirectChildrenOnly);
}

void AxisChart::refresh() {
    const Shape s = shape();
    setAccessibleName(s.title);
    canvas_->setFixedHeight(int(std::ceil(s.height)));
    legend_->setVisible(s.hasContent);
    // The flag makes the first refresh build the legend even when its source is null and so equals
    // the initial legendSource_. After that only another address triggers a rebuild.
    if (!legendBuilt_ || s.legendSource != legendSource_) {
        legendSource_ = s.legendSource;
        legendBuilt_ = true;
        rebuildLegend(s.hasContent ? legendItems() : QList<ChartLegendItem>());
    }
    // A painter is made for one set of colours and one pointer position, so a theme change needs a
    // new one.
    canvas_->setPainter(s.hasContent ? makePainter(chartColorsFrom(controlThemeFor(this)), pointer_) : nullptr);
}

void AxisChart::setPointer(std::optional<QPointF> pointer) {
    if (pointer == pointer_) return;
    // Stored even while the chart has no content, so that a later refresh passes the current
    // position on.
    pointer_ = pointer;
    if (shape().hasContent) canvas_->setPainter(makePainter(chartColorsFrom(controlThemeFor(this)), pointer_));
}

void AxisChart::rebuildLegend(const QList<ChartLegendItem>& items) {
    // legendEntries() returns a separate list, so deleting the children does not disturb the loop.
    for (NuvraChartLegendEntry* entry : legendEntries()) delete entry;
    for (const ChartLegendItem& item : items)
        legendLayout_->addWidget(new NuvraChartLegendEntry(item.label, item.color, legend_));
}

}  // namespace nuvra::design
