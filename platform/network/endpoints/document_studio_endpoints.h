#pragma once

#include "platform/network/endpoints/endpoint_template.h"

namespace nuvra {

// The document studio's template assets, their official issue and DOCX to
// PDF conversion, one row each. Ids enter paths as encoded segments (a
// refused id throws InvalidPathSegment).
namespace DocumentStudioEndpoints {

inline constexpr char kStudio[] = "/api/v1/reporting/document-studio/";

// Its `applicationCode` goes in as a query parameter.
inline constexpr EndpointTemplate<0> list{HttpMethod::get, kStudio, ""};
inline constexpr EndpointTemplate<0> create{HttpMethod::post, kStudio, ""};
inline constexpr EndpointTemplate<1> retrieve{HttpMethod::get, kStudio, "{}/"};
inline constexpr EndpointTemplate<1> update{HttpMethod::patch, kStudio, "{}/"};
// DELETE of the asset ("delete" is a keyword).
inline constexpr EndpointTemplate<1> remove{HttpMethod::delete_, kStudio, "{}/"};
inline constexpr EndpointTemplate<1> execute{HttpMethod::post, kStudio, "{}/execute/"};
inline constexpr EndpointTemplate<1> issueApprovers{HttpMethod::get, kStudio, "{}/issue-approvers/"};
inline constexpr EndpointTemplate<1> issueLatest{HttpMethod::get, kStudio, "{}/issue-latest/"};
// The report's id, then the execution's.
inline constexpr EndpointTemplate<2> issueStatus{HttpMethod::get, kStudio, "{}/executions/{}/issue/"};
inline constexpr EndpointTemplate<2> issueRequest{HttpMethod::post, kStudio, "{}/executions/{}/issue-request/"};
inline constexpr EndpointTemplate<2> issueDecision{HttpMethod::post, kStudio, "{}/executions/{}/issue-decision/"};
inline constexpr EndpointTemplate<0> convert{HttpMethod::post, kStudio, "convert/"};
inline constexpr EndpointTemplate<1> taskStatus{HttpMethod::get, kStudio, "tasks/{}/"};

}  // namespace DocumentStudioEndpoints
}  // namespace nuvra
