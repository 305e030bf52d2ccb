#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra {

// File attachments; the id enters the path as an encoded segment (a refused
// id throws InvalidPathSegment).
namespace FileEndpoints {

EndpointDescriptor download(const QString& fileUuid);

}  // namespace FileEndpoints
}  // namespace nuvra
