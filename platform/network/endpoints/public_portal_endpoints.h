#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra {

// The public portal calls of the portal studio. Ids enter paths as encoded
// segments, so a bad id throws InvalidPathSegment before anything is sent.
namespace PublicPortalEndpoints {

EndpointDescriptor byFacility(const QString& facilityId);
EndpointDescriptor services(const QString& portalId);
EndpointDescriptor saveServices(const QString& portalId);
EndpointDescriptor saveDraft(const QString& portalId);
EndpointDescriptor preview(const QString& portalId);

}  // namespace PublicPortalEndpoints
}  // namespace nuvra
