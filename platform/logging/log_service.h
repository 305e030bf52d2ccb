#pragma once

#include "platform/logging/log_sink.h"

#include <memory>
#include <vector>

namespace nuvra {

// Process-wide delivery of log entries to the sinks, then the adapters.
// Used from the UI event loop only.
class LogService {
public:
    static LogLevel minLogLevel();
    static void setMinLogLevel(LogLevel level);

    static void addSink(std::shared_ptr<LogSink> sink);
    static void removeSink(const std::shared_ptr<LogSink>& sink);
    static void addAdapter(std::shared_ptr<LogAdapter> adapter);
    static void removeAdapter(const std::shared_ptr<LogAdapter>& adapter);

    // Drops entries below the minimum level; a failing output never stops the others.
    static void log(const LogEntry& entry);
    // Whether an entry of this level would reach any output that reads it.
    static bool wouldDeliver(LogLevel level);

    // Back to the start-up state: level trace, one discarding console sink, no adapters.
    static void resetForTesting();
};

}  // namespace nuvra
