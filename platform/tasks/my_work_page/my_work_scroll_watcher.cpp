/*
 * Keeps a widget tree under watch: adopt walks the present widgets once, and the event filter it
 * puts on each one calls adopt again for children polished later, at any depth.
 */
#include "platform/tasks/my_work_page/my_work_scroll_watcher.h"

#include <QChildEvent>
#include <QScrollBar>
#include <QWidget>

namespace nuvra {

MyWorkScrollWatcher::MyWorkScrollWatcher(QWidget* root, std::function<void(int)> onScrolled)
    : QObject(root), onScrolled_(std::move(onScrolled)) {
    adopt(root);
}

void MyWorkScrollWatcher::adopt(QWidget* widget) {
    QList<QWidget*> all = widget->findChildren<QWidget*>();
    all.prepend(widget);
    for (QWidget* w : all) {
        // The sets let adopt pass over the same widgets again; without them a bar adopted twice
        // would report each change twice.
        if (!filtered_.contains(w)) {
            filtered_.insert(w);
            w->installEventFilter(this);
            // A dead widget's address may be reused, and a stale entry would leave the new widget
            // unheard.
            connect(w, &QObject::destroyed, this, [this](QObject* gone) {
                filtered_.remove(gone);
                watched_.remove(gone);
            });
        }
        auto* bar = qobject_cast<QScrollBar*>(w);
        if (bar == nullptr || bar->orientation() != Qt::Vertical || watched_.contains(bar)) continue;
        watched_.insert(bar);
        connect(bar, &QScrollBar::valueChanged, this, [this](int value) { onScrolled_(value); });
    }
}

bool MyWorkScrollWatcher::eventFilter(QObject* watched, QEvent* event) {
    // A child is polished once it is whole, so its kind and orientation are known.
    if (event->type() == QEvent::ChildPolished) {
        if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) adopt(child);
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace nuvra
