#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>
#include <QStringList>

namespace nuvra::sandbox {

// The support desk's ticket submission, the signed attachment addresses its
// tickets hand out, and the platform administrator's ticket administration
// (bare JSON, no envelope).
void registerSupportEndpoints(SandboxServer& server);

namespace support {
inline const QString ticketsPath = QStringLiteral("/api/v1/support/tickets/");
inline const QString adminTicketsPath = QStringLiteral("/api/v1/support/admin/tickets/");
inline const QString adminStatsPath = QStringLiteral("/api/v1/support/admin/stats/");
inline constexpr int maxAttachments = 10;
// The file types a ticket may carry, by extension: those the form's file dialog offers, and the
// voice notes the form names ".webm".
inline const QStringList allowedExtensions{QStringLiteral("png"),  QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                           QStringLiteral("webp"), QStringLiteral("pdf"), QStringLiteral("mp3"),
                                           QStringLiteral("m4a"),  QStringLiteral("wav"), QStringLiteral("webm")};
}  // namespace support

}  // namespace nuvra::sandbox
