/*
 * Keeps the current painter, repaints when a replacement differs, and turns mouse events into an
 * optional position for the handler. The handler's owner is expected to answer by setting a new
 * painter.
 */
#include "platform/design_system/components/charts/chart_canvas.h"

#include <QMouseEvent>
#include <QPainter>

namespace nuvra::design {

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unreported.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ChartCanvas::setPainter(std::shared_ptr<const ChartPainter> painter) {
    // Compare before the move, while painter_ still holds the old drawing. A null on either side
    // counts as different.
    const bool differs = !painter_ || !painter || painter->shouldRepaint(*painter_);
    painter_ = std::move(painter);
    if (differs) {
        ++repaintRequests_;
        update();
    }
}

void ChartCanvas::paintEvent(QPaintEvent*) {
    if (!painter_) return;
    QPainter p(this);
    painter_->paint(p, QSizeF(size()));
}

void ChartCanvas::report(std::optional<QPointF> pointer) {
    if (onPointer_) onPointer_(pointer);
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) { report(event->position()); }

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) report(event->position());
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) report(std::nullopt);
}

void ChartCanvas::leaveEvent(QEvent*) { report(std::nullopt); }

}  // namespace nuvra::design
