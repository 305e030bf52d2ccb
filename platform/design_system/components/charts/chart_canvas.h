#pragma once

#include "platform/design_system/components/charts/chart_painter.h"

#include <QPointF>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra::design {

// The drawing surface of a chart. It reports the pointer (hover and drag
// positions; none when the mouse leaves or a drag ends) and draws its
// painter, asking for a repaint only when a new painter differs.
class ChartCanvas : public QWidget {
public:
    using PointerHandler = std::function<void(std::optional<QPointF>)>;

    explicit ChartCanvas(QWidget* parent = nullptr);

    void setPointerHandler(PointerHandler handler) { onPointer_ = std::move(handler); }
    void setPainter(std::shared_ptr<const ChartPainter> painter);
    const ChartPainter* painter() const { return painter_.get(); }
    // How many times a new painter asked for a repaint.
    int repaintRequests() const { return repaintRequests_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void report(std::optional<QPointF> pointer);

    std::shared_ptr<const ChartPainter> painter_;
    PointerHandler onPointer_;
    int repaintRequests_ = 0;
};

}  // namespace nuvra::design
