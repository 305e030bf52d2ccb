#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra::facilities {

// The lookup client's own catalogue.
namespace FacilityEndpoints {

// GET "/api/v1/facilities/registry/{id}/"; the id as an encoded segment.
EndpointDescriptor details(const QString& id);

}  // namespace FacilityEndpoints
}  // namespace nuvra::facilities
