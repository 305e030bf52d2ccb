#pragma once

#include "platform/logging/log_entry.h"

namespace nuvra {

// An output for log entries.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(const LogEntry& entry) = 0;
    // False when write() would drop an entry of this level unread, so the
    // entry need not be built at all.
    virtual bool takes(LogLevel) const { return true; }
};

// A further output registered beside the sinks (none is registered by the
// application itself).
class LogAdapter {
public:
    virtual ~LogAdapter() = default;
    virtual void log(const LogEntry& entry) = 0;
};

// The delivered sink: log lines are diagnostics without an output, so it
// discards everything unless a developer switches it to standard error.
class ConsoleLogSink final : public LogSink {
public:
    explicit ConsoleLogSink(bool writeToStandardError = false) : writes_(writeToStandardError) {}
    void write(const LogEntry& entry) override;
    bool takes(LogLevel) const override { return writes_; }

private:
    bool writes_;
};

}  // namespace nuvra
