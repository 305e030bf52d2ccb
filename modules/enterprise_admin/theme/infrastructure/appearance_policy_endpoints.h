#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra {

// The appearance policies of one organization or facility. Ids enter the
// path as one encoded segment (InvalidPathSegment for "", "." and "..").
namespace AppearancePolicyEndpoints {

EndpointDescriptor getOrgPolicy(const QString& organizationId);
EndpointDescriptor patchOrgPolicy(const QString& organizationId);
EndpointDescriptor getFacilityPolicy(const QString& facilityId);
EndpointDescriptor patchFacilityPolicy(const QString& facilityId);

}  // namespace AppearancePolicyEndpoints
}  // namespace nuvra
