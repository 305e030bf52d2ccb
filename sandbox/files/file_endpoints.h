#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

// The file store: multipart uploads of task and branding attachments and
// their downloads, kept per tenant and organization. Seeds its demo files
// once per database.
void registerFileEndpoints(SandboxServer& server);

namespace demo_files {
// Stored files of the demo organization, for other demo data to point at.
inline const QString organizationLogo = QStringLiteral("6f1c2a10-0000-4000-8000-00000000f001");
inline const QString taskImage = QStringLiteral("6f1c2a10-0000-4000-8000-00000000f002");
inline const QString taskReport = QStringLiteral("6f1c2a10-0000-4000-8000-00000000f003");
inline const QString taskVoiceNote = QStringLiteral("6f1c2a10-0000-4000-8000-00000000f004");
inline const QString organizationFavicon = QStringLiteral("6f1c2a10-0000-4000-8000-000000007400");
// Branding images are public: sign-in pages and image tags show them
// without a session.
inline QString brandingPath(const QString& uuid) { return QStringLiteral("/api/v1/files/branding/") + uuid + u'/'; }
// A file of another organization and tenant: never visible to demo users.
inline const QString foreignFile = QStringLiteral("6f1c2a10-0000-4000-8000-00000000f0ff");
}  // namespace demo_files

}  // namespace nuvra::sandbox
