#pragma once

#include "platform/network/endpoint_descriptor.h"

namespace nuvra {

// The people registry's endpoints, all authenticated. Ids go in as one
// encoded path segment.
namespace PeopleEndpoints {
inline constexpr char kRegistryPath[] = "/api/v1/people/registry/";
EndpointDescriptor list();
EndpointDescriptor create();
EndpointDescriptor details(const QString& id);
EndpointDescriptor update(const QString& id);
}  // namespace PeopleEndpoints

// The identity registry's user-account endpoints, all authenticated.
namespace IdentityUserEndpoints {
inline constexpr char kRegistryPath[] = "/api/v1/identity/users/registry/";
EndpointDescriptor list();
EndpointDescriptor details(const QString& id);
}  // namespace IdentityUserEndpoints

}  // namespace nuvra
