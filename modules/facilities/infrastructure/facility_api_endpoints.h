#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra::facilities {

// The facility clients' own catalogue.
namespace FacilityEndpoints {

// GET "/api/v1/facilities/registry/{id}/"; the id as an encoded segment.
EndpointDescriptor details(const QString& id);

// The work-launch assignments of organization applications to a facility:
// POST "/api/v1/organizations/facilities/{facility}/applications/" and PATCH or
// DELETE ".../applications/{code}/". Ids and codes go in as encoded segments.
EndpointDescriptor assignApplication(const QString& facilityId);
EndpointDescriptor updateApplicationAssignment(const QString& facilityId, const QString& applicationCode);
EndpointDescriptor deleteApplicationAssignment(const QString& facilityId, const QString& applicationCode);

}  // namespace FacilityEndpoints
}  // namespace nuvra::facilities
