/*
 * Creates the notification tables before seeding the demo inboxes, then registers the inbox,
 * preference and push token endpoints on the same server.
 */
#include "sandbox/notifications/notification_endpoints.h"

#include "sandbox/notifications/notification_store.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::notifications {

void registerNotificationEndpoints(SandboxServer& server) {
    createNotificationTables(server.database());
    seedDemoNotifications(server);
    registerInboxEndpoints(server);
    registerPreferenceEndpoints(server);
    registerPushTokenEndpoints(server);
}

}  // namespace nuvra::sandbox::notifications
