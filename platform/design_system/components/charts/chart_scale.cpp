/*
 * Turns raw chart data into an axis top and number labels. Values pass through drawnChartValue
 * before they count towards the maximum, so a NaN or infinite entry cannot spoil the scale.
 */
#include "platform/design_system/components/charts/chart_scale.h"

#include <algorithm>
#include <cmath>

namespace nuvra::design {

double drawnChartValue(double value) { return std::isfinite(value) && value > 0 ? value : 0.0; }

double chartDataMaximum(const QList<NuvraChartSeries>& series) {
    // Starting at 1 keeps the result positive for empty or all-zero data.
    double maximum = 1;
    for (const NuvraChartSeries& s : series) {
        for (double v : s.values) maximum = std::max(maximum, drawnChartValue(v));
    }
    return maximum;
}

double chartDataMaximum(const QList<NuvraBarDatum>& bars) {
    double maximum = 1;
    for (const NuvraBarDatum& bar : bars) maximum = std::max(maximum, drawnChartValue(bar.value));
    return maximum;
}

double calculateNiceMax(double maximum) {
    if (!std::isfinite(maximum) || maximum <= 0) return 4;
    if (maximum <= 4) return std::max(4.0, std::ceil(maximum));
    // Natural log over ln 10 on purpose: it puts 1000 just under 3, which
    // keeps an axis top of exactly 1000 for a maximum of 1000.
    const double exponent = std::floor(std::log(maximum) / 2.302585092994046);
    const double power = std::pow(10.0, exponent);
    const double fraction = maximum / power;
    double step = 10;
    if (fraction <= 1)
        step = 1;
    else if (fraction <= 2)
        step = 2;
    else if (fraction <= 2.5)
        step = 2.5;
    else if (fraction <= 5)
        step = 5;
    // For 21 the power is 10 and the fraction 2.1, so the step is 2.5 and the top 25. For 1000 the
    // power is 100 and the fraction 10, so the top stays 1000.
    const double top = step * power;
    return maximum <= top ? top : top * 1.25;
}

QString chartNumberText(double value) {
    if (std::isfinite(value) && value == std::floor(value)) {
        // Negative zero equals 0, and replacing it avoids the text "-0".
        return QString::number(value == 0 ? 0.0 : value, 'f', 0);
    }
    return QString::number(value, 'f', 1);
}

}  // namespace nuvra::design
