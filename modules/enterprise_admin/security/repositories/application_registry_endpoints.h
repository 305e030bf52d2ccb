#pragma once

#include "platform/network/endpoint_descriptor.h"

namespace nuvra {

// The applications registry paths under "/api/v1/organizations/applications/".
namespace OrganizationEndpoints {

// "<base><suffix>" ("summary/", "catalog/", ...; none: the list).
EndpointDescriptor applicationsPath(const char* suffix = "", HttpMethod method = HttpMethod::get);
// "<base><id><action>" of one application ("/details/", "/activate/", ...).
// The id enters through ApiPath::segment and throws InvalidPathSegment for
// one that cannot be a single segment.
EndpointDescriptor applicationPath(const QString& id, const char* action, HttpMethod method = HttpMethod::post);

}  // namespace OrganizationEndpoints

}  // namespace nuvra
