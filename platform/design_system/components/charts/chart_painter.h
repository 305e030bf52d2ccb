#pragma once

#include <QSizeF>

class QPainter;

namespace nuvra::design {

// An immutable drawing of one chart state. A chart makes a new one on every
// change and draws again only when it differs from the previous one.
class ChartPainter {
public:
    virtual ~ChartPainter() = default;
    virtual void paint(QPainter& painter, const QSizeF& size) const = 0;
    virtual bool shouldRepaint(const ChartPainter& previous) const = 0;
};

}  // namespace nuvra::design
