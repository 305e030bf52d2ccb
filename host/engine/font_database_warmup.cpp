#include "host/engine/font_database_warmup.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QThread>

namespace nuvra::engine {

QThread* startFontDatabaseReader() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (app == nullptr) return nullptr;
    // Any query fills the whole database.
    QThread* thread = QThread::create([] { QFontDatabase::families(); });
    thread->setObjectName(QStringLiteral("font database warm-up"));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The database belongs to the application object, which must outlive the reader.
    QObject::connect(app, &QCoreApplication::aboutToQuit, thread, [thread] { thread->wait(); });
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
