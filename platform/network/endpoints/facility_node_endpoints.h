#pragma once

#include "platform/common/api_query.h"
#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra {

// The calls on a facility's organizational units. Ids enter paths as encoded
// segments, so a bad id throws InvalidPathSegment before anything is sent.
namespace FacilityNodeEndpoints {

EndpointDescriptor registry(const ApiQuery& query);
EndpointDescriptor tree(const ApiQuery& query);
EndpointDescriptor create();
EndpointDescriptor update(const QString& id);
EndpointDescriptor move(const QString& id);
EndpointDescriptor remove(const QString& id);

}  // namespace FacilityNodeEndpoints
}  // namespace nuvra
