/*
 * Turns mouse input on the list into taps, holds, link and play requests, asking the delegate what
 * lies under the pointer. A left press on a bubble starts the hold timer; either the timer runs
 * out and reports a hold, or an earlier release is judged as a swipe or a tap. Moves in between
 * keep the last two positions and times, from which the release works out its closing speed.
 */
#include "platform/tasks/screens/task_detail/task_comment_list_view.h"

#include "platform/tasks/screens/task_detail/task_comment_delegate.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QTimer>

#include <cstdlib>

namespace nuvra {

namespace {

constexpr int kHoldMs = 500;
constexpr double kSwipeSpeed = 250;  // logical pixels per second
constexpr int kDragSlop = 18;        // travel before a press counts as a drag

}  // namespace

// With 40 pixels of travel, a last stretch of 30 across and 5 down in 100 ms makes 300 pixels per
// second and selects; the same stretch in 150 ms makes 200 and does not.
bool isSelectingSwipe(int travelX, int dx, int dy, qint64 ms) {
    if (std::abs(travelX) <= kDragSlop || dx == 0 || std::abs(dx) <= std::abs(dy)) return false;
    // Two events can carry the same timestamp; this counts as fast enough and avoids dividing by
    // zero.
    if (ms <= 0) return true;
    return std::abs(dx) * 1000.0 / double(ms) > kSwipeSpeed;
}

TaskCommentListView::TaskCommentListView(QWidget* parent) : QListView(parent) {
    setObjectName(QStringLiteral("task_conversation_messages"));
    setSelectionMode(QAbstractItemView::NoSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setResizeMode(QListView::Adjust);
    // Without tracking, moves arrive only while a button is down and the cursor would not change
    // on hover.
    setMouseTracking(true);
    delegate_ = new TaskCommentDelegate(this);
    setItemDelegate(delegate_);
    holdTimer_ = new QTimer(this);
    holdTimer_->setSingleShot(true);
    holdTimer_->setInterval(kHoldMs);
    connect(holdTimer_, &QTimer::timeout, this, [this] {
        // Set before the signal, so the release that follows a hold is not taken for a tap.
        heldFired_ = true;
        if (pressed_.isValid()) emit held(pressed_);
    });
}

void TaskCommentListView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QModelIndex index = indexAt(event->position().toPoint());
    heldFired_ = false;
    // A press beside the bubbles leaves this invalid, and then no gesture starts. The persistent
    // index follows its row if others are inserted or removed meanwhile.
    pressed_ = delegate_->hitAt(index, event->position().toPoint()).kind == TaskCommentHit::Kind::none
                   ? QPersistentModelIndex()
                   : QPersistentModelIndex(index);
    if (pressed_.isValid()) holdTimer_->start();
    pressPoint_ = previousPoint_ = lastPoint_ = event->position().toPoint();
    previousTime_ = lastTime_ = qint64(event->timestamp());
}

void TaskCommentListView::mouseReleaseEvent(QMouseEvent* event) {
    // Read before stop(), which would make it false.
    const bool wasHolding = holdTimer_->isActive();
    holdTimer_->stop();
    if (event->button() != Qt::LeftButton || !wasHolding || heldFired_ || !pressed_.isValid()) return;
    // The last stretch: from before the latest move, or from the press when there was none.
    const QPoint end = event->position().toPoint();
    const bool moved = end != lastPoint_;
    // A release where the latest move ended would give a stretch of zero, so it measures from the
    // point before. Press at x 100 at 0 ms, move to 140 at 80 ms, release there at 90 ms: 40
    // pixels in 90 ms, about 444 per second, a swipe.
    const QPoint from = moved ? lastPoint_ : previousPoint_;
    const qint64 since = moved ? lastTime_ : previousTime_;
    if (isSelectingSwipe(end.x() - pressPoint_.x(), end.x() - from.x(), end.y() - from.y(), qint64(event->timestamp()) - since)) {
        emit held(pressed_);
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    // Letting go over another row cancels the tap.
    if (index != pressed_) return;
    const TaskCommentHit hit = delegate_->hitAt(index, event->position().toPoint());
    switch (hit.kind) {
    case TaskCommentHit::Kind::link: emit linkActivated(hit.link); break;
    case TaskCommentHit::Kind::voicePlay: emit voicePressed(index); break;
    case TaskCommentHit::Kind::bubble: emit tapped(index); break;
    case TaskCommentHit::Kind::none: break;
    }
}

void TaskCommentListView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (pressed_.isValid() && (event->buttons() & Qt::LeftButton)) {
        previousPoint_ = lastPoint_;
        previousTime_ = lastTime_;
        lastPoint_ = at;
        lastTime_ = qint64(event->timestamp());
    }
    const TaskCommentHit::Kind kind = delegate_->hitAt(indexAt(at), at).kind;
    const bool pointing = kind == TaskCommentHit::Kind::link || kind == TaskCommentHit::Kind::voicePlay;
    viewport()->setCursor(pointing ? Qt::PointingHandCursor : Qt::ArrowCursor);
    QListView::mouseMoveEvent(event);
}

void TaskCommentListView::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    const QModelIndex index = indexAt(event->pos());
    if (delegate_->hitAt(index, event->pos()).kind != TaskCommentHit::Kind::none) emit held(index);
}

void TaskCommentListView::resizeEvent(QResizeEvent* event) {
    // Bubbles take a share of the width: every height may change.
    delegate_->forgetSizes();
    // The base class may lay the rows out again and ask for their sizes, so the cache has to be
    // empty by now.
    QListView::resizeEvent(event);
}

}  // namespace nuvra
