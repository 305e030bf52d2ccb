#pragma once

#include "platform/network/endpoint_descriptor.h"

namespace nuvra {

// Organization calls this module makes; ids enter paths through ApiPath::segment.
namespace OrganizationEndpoints {
EndpointDescriptor list();
EndpointDescriptor create();
// Throws InvalidPathSegment for an id that cannot be one segment.
EndpointDescriptor details(const QString& organizationId);
EndpointDescriptor tree();
}  // namespace OrganizationEndpoints

namespace DepartmentEndpoints {
// Departments and units share it.
EndpointDescriptor list();
}  // namespace DepartmentEndpoints

}  // namespace nuvra
