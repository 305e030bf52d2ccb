#pragma once

#include <QByteArray>
#include <QStringList>

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::laboratory {

// Tests (page, start, runtime schema, drafts, review chain), result sets,
// report generation and the report documents; seeds the demo result sets once.
void registerResultEndpoints(SandboxServer& server);

// A one-page PDF holding the lines (ASCII; other characters become "?").
QByteArray onePagePdf(const QStringList& lines);

}  // namespace nuvra::sandbox::laboratory
