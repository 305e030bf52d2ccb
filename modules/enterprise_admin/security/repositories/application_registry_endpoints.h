#pragma once

#include "platform/network/endpoint_descriptor.h"

namespace nuvra {

// The applications registry paths under "/api/v1/organizations/applications/".
// Ids enter the paths through ApiPath::segment and throw InvalidPathSegment
// for one that cannot be a single segment.
namespace OrganizationEndpoints {
EndpointDescriptor applications();
EndpointDescriptor applicationSummary();
EndpointDescriptor applicationCatalog();
EndpointDescriptor applicationStudioCatalog();
EndpointDescriptor registerFromCatalog();
EndpointDescriptor registerFromStudio();
EndpointDescriptor applicationDetails(const QString& id);
EndpointDescriptor applicationActivate(const QString& id);
EndpointDescriptor applicationSuspend(const QString& id);
EndpointDescriptor applicationDeactivate(const QString& id);
EndpointDescriptor applicationEnable(const QString& id);
EndpointDescriptor applicationDisable(const QString& id);
EndpointDescriptor applicationUnregister(const QString& id);
}  // namespace OrganizationEndpoints

}  // namespace nuvra
