#pragma once

#include "platform/common/api_query.h"
#include "platform/network/endpoints/endpoint_template.h"

namespace nuvra {

// The calls on a facility's organizational units. Ids enter paths as encoded
// segments, so a bad id throws InvalidPathSegment before anything is sent.
namespace FacilityNodeEndpoints {

inline constexpr char kRegistry[] = "/api/v1/facilities/nodes/registry/";

EndpointDescriptor registry(const ApiQuery& query);
EndpointDescriptor tree(const ApiQuery& query);
inline constexpr EndpointTemplate<0> create{HttpMethod::post, kRegistry, ""};
inline constexpr EndpointTemplate<1> update{HttpMethod::patch, kRegistry, "{}/"};
inline constexpr EndpointTemplate<1> move{HttpMethod::post, kRegistry, "{}/move/"};
inline constexpr EndpointTemplate<1> remove{HttpMethod::delete_, kRegistry, "{}/"};

}  // namespace FacilityNodeEndpoints
}  // namespace nuvra
