#pragma once

#include <QString>

namespace nuvra::sandbox {

class SandboxServer;

// The support desk's ticket submission, the signed attachment addresses its
// tickets hand out, and the platform administrator's ticket administration
// (bare JSON, no envelope).
void registerSupportEndpoints(SandboxServer& server);

namespace support {
inline const QString ticketsPath = QStringLiteral("/api/v1/support/tickets/");
inline const QString adminTicketsPath = QStringLiteral("/api/v1/support/admin/tickets/");
inline const QString adminStatsPath = QStringLiteral("/api/v1/support/admin/stats/");
inline constexpr int maxAttachments = 10;
inline constexpr int viewUrlLifetimeSeconds = 15 * 60;
}  // namespace support

}  // namespace nuvra::sandbox
