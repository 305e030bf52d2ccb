#pragma once

#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::notifications {

// The person's inbox and delivery preferences, per user and tenant; the
// tenant and organization headers must be the caller's own.
void registerNotificationEndpoints(SandboxServer& server);

void registerInboxEndpoints(SandboxServer& server);
void registerPreferenceEndpoints(SandboxServer& server);
// PUT and DELETE of a device's push token (204; 400 without device_id).
void registerPushTokenEndpoints(SandboxServer& server);
// The demo inboxes of the administrator and the laboratory technician.
void seedDemoNotifications(SandboxServer& server);

}  // namespace nuvra::sandbox::notifications

namespace nuvra::sandbox {
using notifications::registerNotificationEndpoints;
}
