#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra {

// The notification center's calls. Ids enter paths as one escaped segment;
// an empty, "." or ".." id throws InvalidPathSegment before anything is sent.
namespace NotificationEndpoints {

inline constexpr char kInbox[] = "/api/v1/notifications/inbox/";
inline constexpr char kSummary[] = "/api/v1/notifications/inbox/summary/";
inline constexpr char kUnreadCount[] = "/api/v1/notifications/inbox/unread-count/";
inline constexpr char kMarkAllRead[] = "/api/v1/notifications/inbox/mark-all-read/";
inline constexpr char kAppSettings[] = "/api/v1/notifications/preferences/app-settings/";

EndpointDescriptor inbox();
EndpointDescriptor summary();
EndpointDescriptor unreadCount();
EndpointDescriptor markAllRead();
EndpointDescriptor markRead(const QString& uuid);
EndpointDescriptor dismiss(const QString& uuid);
EndpointDescriptor loadAppSettings();
EndpointDescriptor saveAppSetting();

}  // namespace NotificationEndpoints
}  // namespace nuvra
