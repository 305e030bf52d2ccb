#pragma once

// The people and routes the notification stand-in's tests share.

#include <QString>

namespace nuvra::sandbox::notifications::notificationtest {

// The demo administrator and technician.
inline const QString kAdmin = QStringLiteral("6f1c2a10-0000-4000-8000-000000001001");
inline const QString kTechnician = QStringLiteral("6f1c2a10-0000-4000-8000-000000001003");

inline const QString kInbox = QStringLiteral("/api/v1/notifications/inbox/");

}  // namespace nuvra::sandbox::notifications::notificationtest
