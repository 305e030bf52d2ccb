#include "host/engine/font_database_warmup.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPointer>
#include <QThread>

namespace nuvra::engine {

namespace {

QPointer<QThread>& runningReader() {
    static QPointer<QThread> thread;
    return thread;
}

// Called as the application object is destroyed, before its font database goes.
void waitForRunningReader() {
    if (QThread* thread = runningReader()) thread->wait();
}

}  // namespace

QThread* startFontDatabaseReader() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) return nullptr;
    // Any query fills the whole database.
    QThread* thread = QThread::create([] { QFontDatabase::families(); });
    thread->setObjectName(QStringLiteral("font database warm-up"));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The database belongs to the application object, which must outlive the
    // reader even when the program ends without running its event loop.
    runningReader() = thread;
    qAddPostRoutine(waitForRunningReader);
    thread->start();
    return thread;
}

QThread* startFontDatabaseWarmup() {
    static bool started = false;
    if (started) return nullptr;
    QThread* thread = startFontDatabaseReader();
    started = thread != nullptr;
    return thread;
}

}  // namespace nuvra::engine
