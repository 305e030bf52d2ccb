#pragma once

#include "platform/design_system/components/charts/chart_data.h"

#include <QString>

namespace nuvra::design {

// The value a chart draws for `value`: negative and non-finite values are
// drawn as 0 so the geometry stays finite.
double drawnChartValue(double value);

// The largest drawn value of all series (or all bars), at least 1.
double chartDataMaximum(const QList<NuvraChartSeries>& series);
double chartDataMaximum(const QList<NuvraBarDatum>& bars);

// The top of the value axis for a data maximum: 4 at the least, else the
// next of 1, 2, 2.5, 5, 10 times a power of ten (times 1.25 when the
// maximum still lies above it).
double calculateNiceMax(double maximum);

// Every figure a chart draws: whole numbers without a point, others with
// one decimal.
QString chartNumberText(double value);

}  // namespace nuvra::design
