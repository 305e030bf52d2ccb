#pragma once

#include "platform/common/json.h"

#include <QColor>
#include <QList>
#include <QString>

namespace nuvra::sandbox::reporting {

// What a chart's stored options (the chart dialog's "chartOptions") ask of its
// drawing, with the canvas's defaults for what they leave out.
struct ReportChartStyle {
    QList<QColor> colours;  // the palette, else the report's own colours
    bool legend = true;
    bool values = false;  // value labels
    bool grid = false;
    QString xTitle;
    QString yTitle;
    QString subtitle;
    QString numberKind;  // AUTO, INTEGER, DECIMAL, PERCENT or CURRENCY
    int decimals = -1;   // -1: the kind's own
    bool fractional = false;
    QString currency;
    QString legendPosition = QStringLiteral("TOP");  // TOP, BOTTOM, LEFT or RIGHT
    QString labelRotation = QStringLiteral("AUTO");  // AUTO, HORIZONTAL, SLANTED or VERTICAL
    bool smooth = false;                             // a line drawn as curves through its points
    double barRadius = 0;                            // the bars' end corners, in the canvas's pixels
    int fontSize = 11;                               // the chart's texts, in the canvas's pixels

    static ReportChartStyle of(const Json& chartOptions);

    QColor colour(int index) const { return colours[index % colours.size()]; }
    // A value as the number format writes it.
    QString number(double value) const;
    // The category labels' angle in degrees; AUTO slants labels wider than their `room`.
    qreal labelAngle(qreal widestLabel, qreal room) const;
};

// The canvas writes its chart texts 11 pixels high by default, the page 9
// points: a canvas pixel is drawn as this many points.
inline constexpr qreal kPointsPerCanvasPixel = 9.0 / 11.0;

}  // namespace nuvra::sandbox::reporting
