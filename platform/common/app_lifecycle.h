#pragma once

#include <QObject>

namespace nuvra {

enum class AppLifecycleState { resumed, inactive, hidden, paused, detached };

// The application's lifecycle as screens observe it: the GUI application's
// state changes, and states that tests emit by hand.
class AppLifecycle : public QObject {
    Q_OBJECT
public:
    static AppLifecycle& instance();

    // Tells every observer, as a real state change would.
    void emitState(AppLifecycleState state) { emit stateChanged(state); }

    static AppLifecycleState fromApplicationState(Qt::ApplicationState state);

signals:
    void stateChanged(nuvra::AppLifecycleState state);

private:
    AppLifecycle();
    Q_INVOKABLE void onApplicationStateChanged(Qt::ApplicationState state);
};

}  // namespace nuvra
