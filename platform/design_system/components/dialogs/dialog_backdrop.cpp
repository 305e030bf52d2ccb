/*
 * Lays a translucent widget over a window and keeps it there by filtering that window's events,
 * with cover() restoring size and stacking order whenever they may have changed.
 */
#include "platform/design_system/components/dialogs/dialog_backdrop.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace nuvra::design {

// window must not be null: it becomes the parent, and cover() takes its size from it.
DialogBackdrop::DialogBackdrop(QWidget* window, std::function<void()> onPress) : QWidget(window), onPress_(std::move(onPress)) {
    setObjectName(QStringLiteral("nuvra_dialog_backdrop"));
    setAttribute(Qt::WA_NoSystemBackground);
    window->installEventFilter(this);
    cover();
    show();
    raise();
}

bool DialogBackdrop::eventFilter(QObject* watched, QEvent* event) {
    // A child added later would be stacked above the backdrop, so that event raises it again just
    // as a resize refits it.
    if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded)) cover();
    return QWidget::eventFilter(watched, event);
}

void DialogBackdrop::cover() {
    setGeometry(parentWidget()->rect());
    raise();
}

void DialogBackdrop::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 110));
}

void DialogBackdrop::mousePressEvent(QMouseEvent* event) {
    // Accepting the press stops Qt from passing it on to the window underneath.
    event->accept();
    if (onPress_) onPress_();
}

}  // namespace nuvra::design
