#pragma once

#include "platform/network/endpoints/endpoint_template.h"

namespace nuvra {

// The public portal calls of the portal studio, one row each. Ids enter paths
// as encoded segments, so a bad id throws InvalidPathSegment before anything
// is sent.
namespace PublicPortalEndpoints {

inline constexpr char kPortals[] = "/api/v1/public-portals/";

inline constexpr EndpointTemplate<1> byFacility{HttpMethod::get, kPortals, "portals/by-facility/{}/"};
inline constexpr EndpointTemplate<1> services{HttpMethod::get, kPortals, "{}/services/"};
inline constexpr EndpointTemplate<1> saveServices{HttpMethod::put, kPortals, "{}/services/"};
inline constexpr EndpointTemplate<1> saveDraft{HttpMethod::put, kPortals, "{}/draft/"};
inline constexpr EndpointTemplate<1> preview{HttpMethod::get, kPortals, "{}/preview/"};

}  // namespace PublicPortalEndpoints
}  // namespace nuvra
