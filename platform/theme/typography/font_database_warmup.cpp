#include "platform/theme/typography/font_database_warmup.h"

#include "platform/theme/typography/font_availability.h"

#include <QGuiApplication>
#include <QThread>

namespace nuvra::theme {

QThread* startFontDatabaseWarmup() {
    static bool started = false;
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (started || app == nullptr) return nullptr;
    started = true;
    // Asking for any family fills Qt's font database and the known-family set.
    QThread* thread = QThread::create([] { FontAvailability::isAvailable(QStringLiteral("Roboto")); });
    thread->setObjectName(QStringLiteral("font database warm-up"));
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // The database belongs to the application object, which must outlive the reader.
    QObject::connect(app, &QCoreApplication::aboutToQuit, thread, [thread] { thread->wait(); });
    thread->start();
    return thread;
}

}  // namespace nuvra::theme
