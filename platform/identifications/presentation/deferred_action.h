#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>

namespace nuvra::identifications {

// A button action that runs on the next event loop turn. The actions here
// re-render the very button that calls them, which replaces the running
// action; deferring lets the button's call return first.
inline std::function<void()> deferred(QObject* owner, std::function<void()> action) {
    return [owner = QPointer<QObject>(owner), action = std::move(action)] {
        if (!owner) return;
        QMetaObject::invokeMethod(
            owner.data(),
            [owner, action] {
                if (owner) action();
            },
            Qt::QueuedConnection);
    };
}

}  // namespace nuvra::identifications
