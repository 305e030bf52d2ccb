#pragma once

#include "platform/network/endpoints/endpoint_template.h"

namespace nuvra {

// The work-group calls, one row each. Ids enter paths as encoded segments, so
// a bad id throws InvalidPathSegment before anything is sent.
namespace WorkGroupEndpoints {

inline constexpr char kGroups[] = "/api/v1/work-groups/";

inline constexpr EndpointTemplate<0> list{HttpMethod::get, kGroups, ""};
inline constexpr EndpointTemplate<0> create{HttpMethod::post, kGroups, ""};
inline constexpr EndpointTemplate<1> members{HttpMethod::get, kGroups, "{}/members/"};
inline constexpr EndpointTemplate<1> activate{HttpMethod::post, kGroups, "{}/activate/"};
inline constexpr EndpointTemplate<1> suspend{HttpMethod::post, kGroups, "{}/suspend/"};
inline constexpr EndpointTemplate<1> archive{HttpMethod::post, kGroups, "{}/archive/"};
// DELETE of the group ("delete" is a keyword).
inline constexpr EndpointTemplate<1> remove{HttpMethod::delete_, kGroups, "{}/"};
inline constexpr EndpointTemplate<1> addMember{HttpMethod::post, kGroups, "{}/add_member/"};
inline constexpr EndpointTemplate<1> endMembership{HttpMethod::post, kGroups, "memberships/{}/end/"};
inline constexpr EndpointTemplate<1> suspendMembership{HttpMethod::post, kGroups, "memberships/{}/suspend/"};
inline constexpr EndpointTemplate<1> reactivateMembership{HttpMethod::post, kGroups, "memberships/{}/reactivate/"};
inline constexpr EndpointTemplate<1> assignPosition{HttpMethod::post, kGroups, "memberships/{}/assign_position/"};
inline constexpr EndpointTemplate<1> revokePosition{HttpMethod::post, kGroups, "memberships/{}/revoke_position/"};

}  // namespace WorkGroupEndpoints
}  // namespace nuvra
