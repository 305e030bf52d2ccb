/*
 * Maps each severity to its lower-case name.
 */
#include "platform/logging/log_entry.h"

namespace nuvra {

QString logLevelName(LogLevel level) {
    switch (level) {
    case LogLevel::trace: return QStringLiteral("trace");
    case LogLevel::debug: return QStringLiteral("debug");
    case LogLevel::info: return QStringLiteral("info");
    case LogLevel::warning: return QStringLiteral("warning");
    case LogLevel::error: return QStringLiteral("error");
    // Leaves the switch for the final return, so a value outside the enumerators also yields
    // "fatal".
    case LogLevel::fatal: break;
    }
    return QStringLiteral("fatal");
}

}  // namespace nuvra
