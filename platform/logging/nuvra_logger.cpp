/*
 * Turns direct log calls, Qt messages and failures of detached tasks into entries for LogService.
 * Everything ends in NuvraLogger::log, which first asks isEnabled and swallows exceptions; Qt
 * messages are given a level and a label beforehand and, when raised on another thread, are queued
 * to the application's thread. The file-level handler variables record what
 * restoreErrorHandlersForTesting has to put back.
 */
#include "platform/logging/nuvra_logger.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/logging/log_service.h"

#include <QCoreApplication>
#include <QThread>

namespace nuvra {

namespace {

QtMessageHandler previousHandler = nullptr;
bool handlersInstalled = false;
// Kept per thread, so a message being handled on one thread does not suppress another thread's.
thread_local bool insideHandler = false;

// Qt's fatal messages become error too; LogLevel::fatal is what the task error handler below uses.
LogLevel levelOf(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
    case QtInfoMsg: return LogLevel::trace;
    case QtWarningMsg:
    case QtCriticalMsg:
    case QtFatalMsg: break;
    }
    return LogLevel::error;
}

void deliver(LogLevel level, const QString& message) {
    auto* app = QCoreApplication::instance();
    // Without an application object there is nothing to queue to, so the message is logged at once
    // on the current thread.
    if (app == nullptr || QThread::currentThread() == app->thread()) {
        NuvraLogger::log(level, message);
        return;
    }
    // The logging state belongs to the UI thread.
    QMetaObject::invokeMethod(
        app, [level, message] { NuvraLogger::log(level, message); }, Qt::QueuedConnection);
}

void toolkitMessageHandler(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (insideHandler) return;  // an output that itself reports through Qt must not recurse
    insideHandler = true;
    try {
        deliver(levelOf(type), QString::fromLatin1(kToolkitErrorLabel) + message);
    } catch (...) {
    }
    // Reached after an exception as well, since the catch swallows it; a flag left set would mute
    // this thread's Qt messages for good.
    insideHandler = false;
}

void uncaughtTaskErrorHandler(const QString&, std::exception_ptr error) {
    NuvraLogger::fatal(QString::fromLatin1(kUncaughtAsyncErrorLabel) + errorText(error));
}

}  // namespace

void NuvraLogger::trace(const QString& message) { log(LogLevel::trace, message); }
void NuvraLogger::info(const QString& message) { log(LogLevel::info, message); }
void NuvraLogger::warning(const QString& message) { log(LogLevel::warning, message); }
void NuvraLogger::error(const QString& message) { log(LogLevel::error, message); }
void NuvraLogger::fatal(const QString& message) { log(LogLevel::fatal, message); }

bool NuvraLogger::isEnabled(LogLevel level) {
    try {
        return LogService::wouldDeliver(level);
    } catch (...) {
        // When the question itself fails, the entry is attempted rather than skipped.
        return true;
    }
}

void NuvraLogger::log(LogLevel level, const QString& message) {
    // Reading the local time zone is the costly part of an entry: skip it when no output reads the entry.
    if (!isEnabled(level)) return;
    try {
        LogService::log(LogEntry{level, QDateTime::currentDateTime(), message});
    } catch (...) {
    }
}

void NuvraLogger::initErrorHandlers() {
    // Installing twice would save toolkitMessageHandler as its own predecessor and lose the
    // original handler.
    if (!handlersInstalled) {
        previousHandler = qInstallMessageHandler(toolkitMessageHandler);
        handlersInstalled = true;
    }
    setTaskErrorHandler(uncaughtTaskErrorHandler);
}

void NuvraLogger::restoreErrorHandlersForTesting() {
    if (handlersInstalled) {
        qInstallMessageHandler(previousHandler);
        previousHandler = nullptr;
        handlersInstalled = false;
    }
    setTaskErrorHandler({});
}

}  // namespace nuvra
