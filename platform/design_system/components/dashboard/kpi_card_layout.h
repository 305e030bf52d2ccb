#pragma once

#include <QMargins>
#include <QRectF>
#include <QSizeF>

namespace nuvra::design {

struct ControlTheme;

// Measures of one KPI card form.
struct KpiCardMetrics {
    QMargins cardPadding;
    double accentBarWidth = 4;
    int contentStartPadding = 16;
    int iconSize = 20;
};

KpiCardMetrics kpiCardMetrics(const ControlTheme& theme, bool compact);

// The accent bar on the start edge of a body of `size`, full height.
QRectF accentBarRect(QSizeF size, double barWidth, Qt::LayoutDirection direction);

// Margins that pad only the start side.
QMargins startSideMargins(int start, Qt::LayoutDirection direction);

}  // namespace nuvra::design
