#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra {

// The runnable reports of the laboratory's reporting application. Ids enter
// paths as encoded segments (a refused id throws InvalidPathSegment).
namespace ReportExecutionEndpoints {

// The list with its fixed "?applicationCode=laboratory.construction".
EndpointDescriptor list();
EndpointDescriptor detail(const QString& reportUuid);
EndpointDescriptor generate(const QString& reportUuid);
EndpointDescriptor preview(const QString& reportUuid);

}  // namespace ReportExecutionEndpoints
}  // namespace nuvra
