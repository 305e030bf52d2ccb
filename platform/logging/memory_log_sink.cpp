/*
 * Filters the recorded messages, keeping the order of arrival.
 */
#include "platform/logging/memory_log_sink.h"

namespace nuvra {

// A missing level and an empty part each switch off their own test.
QStringList MemoryLogSink::messages(std::optional<LogLevel> level, const QString& part) const {
    QStringList found;
    for (const auto& entry : entries_) {
        if (level && entry.level != *level) continue;
        if (!part.isEmpty() && !entry.message.contains(part)) continue;
        found.append(entry.message);
    }
    return found;
}

}  // namespace nuvra
