#pragma once

#include "platform/logging/log_sink.h"

#include <QStringList>

#include <optional>

#include <vector>

namespace nuvra {

// Keeps every entry it is given; for tests and diagnostics panels.
class MemoryLogSink final : public LogSink {
public:
    void write(const LogEntry& entry) override { entries_.push_back(entry); }

    const std::vector<LogEntry>& entries() const { return entries_; }
    void clear() { entries_.clear(); }

    // Messages at `level` (all levels when none is given) that contain `part`.
    QStringList messages(std::optional<LogLevel> level = std::nullopt, const QString& part = {}) const;
    int count(LogLevel level, const QString& part) const { return int(messages(level, part).size()); }

private:
    std::vector<LogEntry> entries_;
};

}  // namespace nuvra
