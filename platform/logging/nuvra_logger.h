#pragma once

#include "platform/logging/log_entry.h"

#include <QString>

namespace nuvra {

// The system's one logging entry point. Never fails, never waits.
class NuvraLogger {
public:
    static void trace(const QString& message);
    static void info(const QString& message);
    static void warning(const QString& message);
    static void error(const QString& message);
    static void fatal(const QString& message);

    // Builds the entry with the current local time and hands it to LogService.
    static void log(LogLevel level, const QString& message);
    // Whether a message at `level` would be read by any output; lets callers
    // skip building costly messages.
    static bool isEnabled(LogLevel level);

    // Routes Qt's own messages (at level error for warnings and worse) and
    // failures of detached tasks (at level fatal, reported as handled) into
    // the logger. Called once at start-up.
    static void initErrorHandlers();
    // Puts back the handlers that were active before initErrorHandlers().
    static void restoreErrorHandlersForTesting();
};

inline constexpr char kToolkitErrorLabel[] = "Qt framework error: ";
inline constexpr char kUncaughtAsyncErrorLabel[] = "Uncaught Async Platform Dispatcher Error: ";

}  // namespace nuvra
