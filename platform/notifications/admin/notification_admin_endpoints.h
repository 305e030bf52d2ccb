/*
 * Declares the collection paths of notification administration and one function per call that
 * returns the matching endpoint descriptor. The functions only describe a call; the descriptor
 * still has to be handed to a client to be sent.
 */
#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra {

// The administration calls of the notification family. Ids enter paths as one
// escaped segment; an empty, "." or ".." id throws InvalidPathSegment.
namespace NotificationEndpoints {

// Like the paths below, it is relative to the API base.
inline constexpr char kOperationsSummary[] = "/api/v1/notifications/operations/summary/";
// The closing slash matters here and in the paths below: record calls append the escaped id
// directly to it.
inline constexpr char kTemplates[] = "/api/v1/notifications/templates/";
inline constexpr char kProviderRoutes[] = "/api/v1/notifications/provider-routes/";
inline constexpr char kDispatches[] = "/api/v1/notifications/dispatches/";
inline constexpr char kVersions[] = "/api/v1/notifications/versions/";

// The functions without an id address a whole collection or the summary, with GET to read and POST
// to create.
EndpointDescriptor operationsSummary();
EndpointDescriptor templates();
EndpointDescriptor providerRoutes();
EndpointDescriptor dispatches();
EndpointDescriptor createProviderRoute();
EndpointDescriptor createTemplate();
EndpointDescriptor createTemplateVersion();

// The functions with an id address one record, and the id goes in unescaped: escaping it
// beforehand would escape it twice.
EndpointDescriptor cancelDispatch(const QString& uuid);
EndpointDescriptor retryDispatch(const QString& uuid);
EndpointDescriptor updateProviderRoute(const QString& uuid);
EndpointDescriptor disableProviderRoute(const QString& uuid);
EndpointDescriptor updateTemplate(const QString& uuid);
EndpointDescriptor updateTemplateVersion(const QString& uuid);
EndpointDescriptor publishTemplateVersion(const QString& uuid);
EndpointDescriptor retireTemplateVersion(const QString& uuid);
EndpointDescriptor previewTemplateVersion(const QString& uuid);

}  // namespace NotificationEndpoints
}  // namespace nuvra
