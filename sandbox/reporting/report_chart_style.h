#pragma once

#include "platform/common/json.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>

namespace nuvra::sandbox::reporting {

using ChartPoints = QList<QPair<QString, double>>;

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

    static ReportChartStyle of(const Json& chartOptions);

    QColor colour(int index) const { return colours[index % colours.size()]; }
    // A value as the number format writes it.
    QString number(double value) const;
};

// The points ordered by value as the options' sorting asks, then cut to their top N.
ChartPoints arrangedPoints(ChartPoints points, const Json& chartOptions);

// The measure's name in the legend: the label the options give its series, else the field.
QString seriesNameOf(const Json& chartOptions, const QString& measureField);

}  // namespace nuvra::sandbox::reporting
