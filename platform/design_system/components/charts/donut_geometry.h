#pragma once

#include "platform/design_system/components/charts/chart_data.h"

#include <QPointF>
#include <QSizeF>

namespace nuvra::design {

inline constexpr double kDonutSliceGap = 0.04;  // radians between neighbouring slices

struct DonutRing {
    double thickness = 0;
    double radius = 0;  // of the ring's centre line
    QPointF centre;
};

DonutRing donutRing(QSizeF box);

// One drawn slice in radians, clockwise from three o'clock (twelve o'clock
// is -pi/2).
struct DonutArc {
    int index = 0;  // the datum's index
    double start = 0;
    double span = 0;
};

// Slices in data order from twelve o'clock. Values of 0 or less have no
// arc; a slice too small to draw still advances the start by its sweep so
// later slices keep their true angles.
QList<DonutArc> donutArcs(const QList<NuvraBarDatum>& data);

// An arc in Qt's terms: 1/16 degree, counter-clockwise from three o'clock.
struct QtArcAngles {
    int start16 = 0;
    int span16 = 0;
    bool operator==(const QtArcAngles&) const = default;
};
QtArcAngles qtArcAngles(double startRadians, double spanRadians);

double donutTotal(const QList<NuvraBarDatum>& data);

// "label (count • share%)": the count without its fraction, the share
// rounded to a whole percent, 0 when the total is 0.
QString donutLegendText(const NuvraBarDatum& datum, double total);

}  // namespace nuvra::design
