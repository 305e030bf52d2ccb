#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

namespace nuvra::design {

// A soft shadow under a rounded rectangle, painted as a few widening,
// fading layers (cheap enough for every card of a list, unlike one
// graphics effect per widget). Nothing is drawn for elevation <= 0.
void paintElevationShadow(QPainter& painter, const QRectF& body, double radius, double elevation, QColor color);

// The room a shadow of `elevation` needs around its body.
double shadowExtent(double elevation);

}  // namespace nuvra::design
