#pragma once

// The people and routes the notification stand-in's tests share.

#include "sandbox/sandbox_endpoint_test.h"

#include <QString>

namespace nuvra::sandbox::notifications::notificationtest {

// The demo administrator and technician.
inline const QString& kAdmin = sandbox::demo::users::admin;
inline const QString& kTechnician = sandbox::demo::users::technician;

inline const QString kInbox = QStringLiteral("/api/v1/notifications/inbox/");

}  // namespace nuvra::sandbox::notifications::notificationtest
