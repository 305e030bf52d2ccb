#pragma once

#include "platform/network/endpoints/endpoint_template.h"

namespace nuvra {

// File attachments; the id enters the path as an encoded segment (a refused
// id throws InvalidPathSegment).
namespace FileEndpoints {

inline constexpr EndpointTemplate<1> download{HttpMethod::get, "/api/v1/files/attachments/", "{}/download/"};

}  // namespace FileEndpoints
}  // namespace nuvra
