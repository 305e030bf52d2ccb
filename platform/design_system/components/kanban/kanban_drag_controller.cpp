/*
 * Follows a left press on a watched card through the drag threshold, the moves and the release,
 * and reports the stages through callbacks. While idle it filters the watched cards; a press adds
 * a filter on the whole application, which finish() takes away again. pending_ spans the time from
 * press to end, dragging_ the part after the threshold was passed.
 */
#include "platform/design_system/components/kanban/kanban_drag_controller.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>

namespace nuvra::design {

KanbanDragController::KanbanDragController(Callbacks callbacks, QObject* parent)
    : QObject(parent), callbacks_(std::move(callbacks)) {}

KanbanDragController::~KanbanDragController() {
    if (pending_) qApp->removeEventFilter(this);
    // The label is a top-level widget without a parent, so Qt's parent ownership would not delete
    // it.
    delete feedback_;
}

void KanbanDragController::watch(QWidget* card) { card->installEventFilter(this); }

bool KanbanDragController::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!pending_) {
        if (type == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            auto* card = qobject_cast<QWidget*>(watched);
            if (mouse->button() != Qt::LeftButton || !card) return false;
            card_ = card;
            pressGlobal_ = mouse->globalPosition().toPoint();
            // Stored relative to the card's top left corner, so global - grabOffset_ places the
            // copy: a card at (100, 50) pressed at (120, 70) gives (20, 20).
            grabOffset_ = pressGlobal_ - card->mapToGlobal(QPoint(0, 0));
            pending_ = true;
            qApp->installEventFilter(this);
        }
        return false;
    }
    // Qt hands a mouse or key event to the native window object before the widget. Passing over
    // objects that are not widgets keeps one event from being handled twice.
    if (watched != qApp && qobject_cast<QWidget*>(watched) == nullptr) return false;
    if (type == QEvent::MouseMove) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        // With a drag distance of 10, a move by (6, 4) begins the drag and one by (5, 4) does not.
        if (!dragging_ && (global - pressGlobal_).manhattanLength() >= QApplication::startDragDistance()) begin();
        if (dragging_) {
            if (feedback_) feedback_->move(global - grabOffset_);
            if (callbacks_.moved) callbacks_.moved(global);
            return true;
        }
    } else if (type == QEvent::MouseButtonRelease) {
        const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        const bool wasDragging = dragging_;
        // Flags, filter and label are cleared before the callback runs, so dropped() already sees
        // isDragging() as false.
        finish();
        if (wasDragging) {
            if (callbacks_.dropped) callbacks_.dropped(global);
            return true;
        }
    } else if (type == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape && dragging_) {
        finish();
        if (callbacks_.cancelled) callbacks_.cancelled();
        return true;
    }
    return false;
}

void KanbanDragController::begin() {
    // card_ is a QPointer and reads null if the card was destroyed between the press and this
    // move; no drag starts then.
    if (!card_) return;
    dragging_ = true;
    QPixmap image = card_->grab();
    // image.width() counts device pixels, so the limit is scaled too: at a ratio of 2 it is 572
    // pixels.
    if (image.width() > kFeedbackMaxWidth * image.devicePixelRatio()) {
        image = image.scaledToWidth(int(kFeedbackMaxWidth * image.devicePixelRatio()), Qt::SmoothTransformation);
    }
    feedback_ = new QLabel(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowTransparentForInput);
    feedback_->setObjectName(QStringLiteral("kanban_drag_feedback"));
    feedback_->setAttribute(Qt::WA_TranslucentBackground);
    feedback_->setAttribute(Qt::WA_TransparentForMouseEvents);
    feedback_->setPixmap(image);
    feedback_->setWindowOpacity(kFeedbackOpacity);
    feedback_->adjustSize();
    feedback_->move(pressGlobal_ - grabOffset_);
    feedback_->show();
    if (callbacks_.started) callbacks_.started(card_);
}

void KanbanDragController::finish() {
    pending_ = false;
    dragging_ = false;
    qApp->removeEventFilter(this);
    delete feedback_;
    feedback_ = nullptr;
}

}  // namespace nuvra::design
