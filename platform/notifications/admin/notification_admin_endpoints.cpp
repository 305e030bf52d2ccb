/*
 * Builds the endpoint descriptors of the notification administration calls; nothing is sent from
 * here. Calls on a whole collection go through fixed(), calls on one record through onRecord(),
 * and both end in call(), which marks the endpoint as needing a session.
 */
#include "platform/notifications/admin/notification_admin_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::NotificationEndpoints {
namespace {

// The one place where a descriptor is filled in, so a setting meant for the whole family belongs
// here. Members not set here, such as the time-out, keep their defaults.
EndpointDescriptor call(const QString& path, HttpMethod method) {
    EndpointDescriptor endpoint;
    endpoint.path = path;
    endpoint.method = method;
    endpoint.requiresAuth = true;
    return endpoint;
}

EndpointDescriptor fixed(const char* path, HttpMethod method) { return call(QLatin1String(path), method); }

// base + id + "/" + verb + "/", or base + id + "/" without a verb.
EndpointDescriptor onRecord(const char* base, const QString& uuid, HttpMethod method, const char* verb = nullptr) {
    // The id is escaped before it is joined, so it cannot add segments of its own.
    // cancelDispatch("42") gives "/api/v1/notifications/dispatches/42/cancel/", and
    // updateTemplate("42") gives "/api/v1/notifications/templates/42/".
    QString path = QLatin1String(base) + ApiPath::segment(uuid) + QLatin1Char('/');
    if (verb != nullptr) path += QLatin1String(verb) + QLatin1Char('/');
    return call(path, method);
}

}  // namespace

EndpointDescriptor operationsSummary() { return fixed(kOperationsSummary, HttpMethod::get); }
EndpointDescriptor templates() { return fixed(kTemplates, HttpMethod::get); }
EndpointDescriptor providerRoutes() { return fixed(kProviderRoutes, HttpMethod::get); }
EndpointDescriptor dispatches() { return fixed(kDispatches, HttpMethod::get); }
// The same path as providerRoutes(); the POST alone makes it a creation.
EndpointDescriptor createProviderRoute() { return fixed(kProviderRoutes, HttpMethod::post); }
EndpointDescriptor createTemplate() { return fixed(kTemplates, HttpMethod::post); }
// Posts to the versions collection itself; the path names no template.
EndpointDescriptor createTemplateVersion() { return fixed(kVersions, HttpMethod::post); }

// State changes are POSTs to a verb below the record, whereas edits are a PATCH on the record's
// own path.
EndpointDescriptor cancelDispatch(const QString& uuid) { return onRecord(kDispatches, uuid, HttpMethod::post, "cancel"); }
EndpointDescriptor retryDispatch(const QString& uuid) { return onRecord(kDispatches, uuid, HttpMethod::post, "retry"); }
EndpointDescriptor updateProviderRoute(const QString& uuid) { return onRecord(kProviderRoutes, uuid, HttpMethod::patch); }
// Disabling is a DELETE on the route's own path, not a verb below it like "cancel" or "retire".
EndpointDescriptor disableProviderRoute(const QString& uuid) { return onRecord(kProviderRoutes, uuid, HttpMethod::delete_); }
EndpointDescriptor updateTemplate(const QString& uuid) { return onRecord(kTemplates, uuid, HttpMethod::patch); }
EndpointDescriptor updateTemplateVersion(const QString& uuid) { return onRecord(kVersions, uuid, HttpMethod::patch); }
EndpointDescriptor publishTemplateVersion(const QString& uuid) { return onRecord(kVersions, uuid, HttpMethod::post, "publish"); }
EndpointDescriptor retireTemplateVersion(const QString& uuid) { return onRecord(kVersions, uuid, HttpMethod::post, "retire"); }
// A POST like "publish" and "retire", so by its method alone the retry interceptor does not send
// it again.
EndpointDescriptor previewTemplateVersion(const QString& uuid) { return onRecord(kVersions, uuid, HttpMethod::post, "preview"); }

}  // namespace nuvra::NotificationEndpoints
