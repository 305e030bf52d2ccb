/*
 * Formats an entry as one UTF-8 line for standard error, or does nothing when the sink is set to
 * discard.
 */
#include "platform/logging/log_sink.h"

#include <cstdio>

namespace nuvra {

void ConsoleLogSink::write(const LogEntry& entry) {
    if (!writes_) return;
    const QByteArray line =
        (entry.timestamp.toString(Qt::ISODateWithMs) + u' ' + logLevelName(entry.level).toUpper() + u' ' + entry.message + u'\n')
            .toUtf8();
    std::fwrite(line.constData(), 1, static_cast<size_t>(line.size()), stderr);
}

}  // namespace nuvra
