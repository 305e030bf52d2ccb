/*
 * Declares the notification calls as compile-time constants, each joining an HTTP method, a base
 * path and a suffix. The number in EndpointTemplate matches the count of {} in the suffix, and so
 * the ids the call takes. Several calls share a base path and differ only in method or suffix, so
 * editing one path constant moves all of them.
 */
#pragma once

#include "platform/network/endpoints/endpoint_template.h"

namespace nuvra {

// The notification family's calls, one row each (`dismiss(uuid)` gives the
// descriptor). Ids enter paths as one escaped segment; an empty, "." or ".."
// id throws InvalidPathSegment before anything is sent.
namespace NotificationEndpoints {

// The paths the calls start from: the center's first, then the console's.
inline constexpr char kInbox[] = "/api/v1/notifications/inbox/";
// The fixed names under the inbox stand where an id would, but a per-item call adds a verb after
// the id, so inbox/summary/ and inbox/<id>/read/ cannot coincide.
inline constexpr char kSummary[] = "/api/v1/notifications/inbox/summary/";
inline constexpr char kUnreadCount[] = "/api/v1/notifications/inbox/unread-count/";
inline constexpr char kMarkAllRead[] = "/api/v1/notifications/inbox/mark-all-read/";
inline constexpr char kAppSettings[] = "/api/v1/notifications/preferences/app-settings/";
inline constexpr char kOperationsSummary[] = "/api/v1/notifications/operations/summary/";
inline constexpr char kTemplates[] = "/api/v1/notifications/templates/";
inline constexpr char kProviderRoutes[] = "/api/v1/notifications/provider-routes/";
inline constexpr char kDispatches[] = "/api/v1/notifications/dispatches/";
inline constexpr char kVersions[] = "/api/v1/notifications/versions/";

// The notification center.
inline constexpr EndpointTemplate<0> inbox{HttpMethod::get, kInbox, ""};
inline constexpr EndpointTemplate<0> summary{HttpMethod::get, kSummary, ""};
inline constexpr EndpointTemplate<0> unreadCount{HttpMethod::get, kUnreadCount, ""};
inline constexpr EndpointTemplate<0> markAllRead{HttpMethod::post, kMarkAllRead, ""};
// The suffix starts without a slash because the base path ends in one: id "42" gives
// /api/v1/notifications/inbox/42/read/.
inline constexpr EndpointTemplate<1> markRead{HttpMethod::post, kInbox, "{}/read/"};
inline constexpr EndpointTemplate<1> dismiss{HttpMethod::post, kInbox, "{}/dismiss/"};
inline constexpr EndpointTemplate<0> loadAppSettings{HttpMethod::get, kAppSettings, ""};
inline constexpr EndpointTemplate<0> saveAppSetting{HttpMethod::post, kAppSettings, ""};

// The administration console.
inline constexpr EndpointTemplate<0> operationsSummary{HttpMethod::get, kOperationsSummary, ""};
inline constexpr EndpointTemplate<0> templates{HttpMethod::get, kTemplates, ""};
inline constexpr EndpointTemplate<0> providerRoutes{HttpMethod::get, kProviderRoutes, ""};
inline constexpr EndpointTemplate<0> dispatches{HttpMethod::get, kDispatches, ""};
// Posts to the same path that providerRoutes reads; only the method tells the two calls apart.
inline constexpr EndpointTemplate<0> createProviderRoute{HttpMethod::post, kProviderRoutes, ""};
inline constexpr EndpointTemplate<0> createTemplate{HttpMethod::post, kTemplates, ""};
inline constexpr EndpointTemplate<0> createTemplateVersion{HttpMethod::post, kVersions, ""};
inline constexpr EndpointTemplate<1> cancelDispatch{HttpMethod::post, kDispatches, "{}/cancel/"};
inline constexpr EndpointTemplate<1> retryDispatch{HttpMethod::post, kDispatches, "{}/retry/"};
inline constexpr EndpointTemplate<1> updateProviderRoute{HttpMethod::patch, kProviderRoutes, "{}/"};
// Shares its path with updateProviderRoute, so the method alone decides between changing and
// disabling. The enumerator ends in an underscore because delete is a C++ keyword.
inline constexpr EndpointTemplate<1> disableProviderRoute{HttpMethod::delete_, kProviderRoutes, "{}/"};
inline constexpr EndpointTemplate<1> updateTemplate{HttpMethod::patch, kTemplates, "{}/"};
inline constexpr EndpointTemplate<1> updateTemplateVersion{HttpMethod::patch, kVersions, "{}/"};
// Publish, retire and preview post to a verb below the version, while updateTemplateVersion
// patches the version itself.
inline constexpr EndpointTemplate<1> publishTemplateVersion{HttpMethod::post, kVersions, "{}/publish/"};
inline constexpr EndpointTemplate<1> retireTemplateVersion{HttpMethod::post, kVersions, "{}/retire/"};
inline constexpr EndpointTemplate<1> previewTemplateVersion{HttpMethod::post, kVersions, "{}/preview/"};

}  // namespace NotificationEndpoints
}  // namespace nuvra
