/*
 * Builds the request descriptors for the inbox and app-settings calls. Each one goes through
 * call(), which sets the path, the method and the need for authentication; the two calls that act
 * on one notification first pass through onItem().
 */
#include "platform/notifications/notification_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::NotificationEndpoints {
namespace {

EndpointDescriptor call(const QString& path, HttpMethod method) {
    EndpointDescriptor endpoint;
    endpoint.path = path;
    endpoint.method = method;
    endpoint.requiresAuth = true;
    return endpoint;
}

// kInbox already ends in a slash, so the escaped id follows it directly: "n 1/x" with "read" gives
// /api/v1/notifications/inbox/n%201%2Fx/read/.
EndpointDescriptor onItem(const QString& uuid, const char* verb) {
    return call(QLatin1String(kInbox) + ApiPath::segment(uuid) + QLatin1Char('/') + QLatin1String(verb) + QLatin1Char('/'),
                HttpMethod::post);
}

}  // namespace

EndpointDescriptor inbox() { return call(QLatin1String(kInbox), HttpMethod::get); }
EndpointDescriptor summary() { return call(QLatin1String(kSummary), HttpMethod::get); }
EndpointDescriptor unreadCount() { return call(QLatin1String(kUnreadCount), HttpMethod::get); }
EndpointDescriptor markAllRead() { return call(QLatin1String(kMarkAllRead), HttpMethod::post); }
EndpointDescriptor markRead(const QString& uuid) { return onItem(uuid, "read"); }
EndpointDescriptor dismiss(const QString& uuid) { return onItem(uuid, "dismiss"); }
EndpointDescriptor loadAppSettings() { return call(QLatin1String(kAppSettings), HttpMethod::get); }
EndpointDescriptor saveAppSetting() { return call(QLatin1String(kAppSettings), HttpMethod::post); }

}  // namespace nuvra::NotificationEndpoints
