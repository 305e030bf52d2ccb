/*
 * Runs a stored action when the left button is released inside the frame, and shows the hand
 * cursor only while there is an action to run.
 */
#include "platform/dynamic_builder/presentation/tap_frame.h"

#include <QMouseEvent>

namespace nuvra::dynamic_builder {

TapFrame::TapFrame(std::function<void()> onTap, QWidget* parent) : QFrame(parent) { setOnTap(std::move(onTap)); }

void TapFrame::setOnTap(std::function<void()> onTap) {
    onTap_ = std::move(onTap);
    setCursor(onTap_ ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TapFrame::mouseReleaseEvent(QMouseEvent* event) {
    QFrame::mouseReleaseEvent(event);
    // A release outside the frame does nothing, so a press can still be taken back by dragging
    // off.
    if (onTap_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        const auto action = onTap_;  // the action may replace this frame
        action();
    }
}

}  // namespace nuvra::dynamic_builder
