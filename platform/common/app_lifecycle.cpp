/*
 * Translates Qt's application state changes into the lifecycle states that screens observe. The
 * constructor links the application's signal to a private slot, which maps the state and emits
 * stateChanged.
 */
#include "platform/common/app_lifecycle.h"

#include <QCoreApplication>
#include <QMetaMethod>

namespace nuvra {

AppLifecycle& AppLifecycle::instance() {
    // Never deleted, so observers can still reach it while other static objects are being
    // destroyed.
    static AppLifecycle* lifecycle = new AppLifecycle;
    return *lifecycle;
}

AppLifecycle::AppLifecycle() {
    // Joined by name: this library stays free of Qt GUI, and a console
    // application simply has no lifecycle to follow.
    QCoreApplication* app = QCoreApplication::instance();
    // The link is attempted only here, so the application object has to exist before the first
    // instance() call.
    if (app == nullptr) return;
    const int signal = app->metaObject()->indexOfSignal("applicationStateChanged(Qt::ApplicationState)");
    const int slot = metaObject()->indexOfMethod("onApplicationStateChanged(Qt::ApplicationState)");
    // A lookup gives -1 when the name is unknown, as it is for a plain QCoreApplication, whose
    // class lacks this signal.
    if (signal < 0 || slot < 0) return;
    QObject::connect(app, app->metaObject()->method(signal), this, metaObject()->method(slot));
}

AppLifecycleState AppLifecycle::fromApplicationState(Qt::ApplicationState state) {
    switch (state) {
    case Qt::ApplicationActive: return AppLifecycleState::resumed;
    case Qt::ApplicationInactive: return AppLifecycleState::inactive;
    case Qt::ApplicationHidden: return AppLifecycleState::hidden;
    case Qt::ApplicationSuspended: return AppLifecycleState::paused;
    }
    // Reached only for a value outside the four cases. No Qt state maps to detached, which
    // observers receive through emitState() alone.
    return AppLifecycleState::inactive;
}

void AppLifecycle::onApplicationStateChanged(Qt::ApplicationState state) { emit stateChanged(fromApplicationState(state)); }

}  // namespace nuvra
