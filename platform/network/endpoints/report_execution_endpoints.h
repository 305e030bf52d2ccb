#pragma once

#include "platform/network/endpoints/endpoint_template.h"

namespace nuvra {

// The runnable reports of the laboratory's reporting application. Ids enter
// paths as encoded segments (a refused id throws InvalidPathSegment).
namespace ReportExecutionEndpoints {

inline constexpr char kReports[] = "/api/v1/reporting/reports/";

// The list with its fixed "?applicationCode=laboratory.construction".
EndpointDescriptor list();
inline constexpr EndpointTemplate<1> detail{HttpMethod::get, kReports, "{}/"};
inline constexpr EndpointTemplate<1> generate{HttpMethod::post, kReports, "{}/generate/"};
inline constexpr EndpointTemplate<1> preview{HttpMethod::post, kReports, "{}/preview/"};

}  // namespace ReportExecutionEndpoints
}  // namespace nuvra
