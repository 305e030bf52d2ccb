/*
 * Works out the KPI card's measures from the theme's spacing and places its start-edge parts for
 * either reading direction, without touching a widget.
 */
#include "platform/design_system/components/dashboard/kpi_card_layout.h"

#include "platform/design_system/support/control_theme.h"

namespace nuvra::design {

KpiCardMetrics kpiCardMetrics(const ControlTheme& theme, bool compact) {
    const int xs = int(theme.spacing.xs);
    const int sm = int(theme.spacing.sm);
    const int md = int(theme.spacing.md);
    if (compact) return {QMargins(sm, xs + 2, sm, xs + 2), 3.5, xs + 2, 18};
    return {QMargins(md, md, md, md), 4, md, 20};
}

QRectF accentBarRect(QSizeF size, double barWidth, Qt::LayoutDirection direction) {
    // In right-to-left the start edge is on the right: a body 200 wide with a bar of 4 puts the
    // bar at x 196, otherwise at 0.
    const double left = direction == Qt::RightToLeft ? size.width() - barWidth : 0;
    return {left, 0, barWidth, size.height()};
}

QMargins startSideMargins(int start, Qt::LayoutDirection direction) {
    return direction == Qt::RightToLeft ? QMargins(0, 0, start, 0) : QMargins(start, 0, 0, 0);
}

}  // namespace nuvra::design
