#pragma once

#include <QDateTime>
#include <QString>

namespace nuvra {

// Severities in rising order; `debug` exists but nothing logs at it.
enum class LogLevel { trace, debug, info, warning, error, fatal };

QString logLevelName(LogLevel level);

struct LogEntry {
    LogLevel level = LogLevel::info;
    QDateTime timestamp;  // local time at which the entry was made
    QString message;
};

}  // namespace nuvra
