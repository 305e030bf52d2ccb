#pragma once

#include "platform/network/endpoints/endpoint_template.h"

#include <QString>

namespace nuvra {

// The saved-query and semantic catalog calls of the reporting service. Ids
// enter paths as encoded segments (a refused id throws InvalidPathSegment)
// and codes enter queries encoded, so "&..." adds no parameter.
namespace StatisticalReportEndpoints {

inline constexpr char kQueries[] = "/api/v1/reporting/queries/";
inline constexpr char kSemantic[] = "/api/v1/reporting/semantic/";

// The list, with "?application=<code>" only when the code is not empty.
EndpointDescriptor queriesList(const QString& applicationCode);
inline constexpr EndpointTemplate<1> queryDetail{HttpMethod::get, kQueries, "{}/"};
inline constexpr EndpointTemplate<1> queryParameters{HttpMethod::get, kQueries, "{}/parameters/"};
inline constexpr EndpointTemplate<1> previewQuery{HttpMethod::post, kQueries, "{}/preview/"};
inline constexpr EndpointTemplate<1> updateQuery{HttpMethod::put, kQueries, "{}/"};
inline constexpr EndpointTemplate<1> duplicateQuery{HttpMethod::post, kQueries, "{}/duplicate/"};
inline constexpr EndpointTemplate<1> deleteQuery{HttpMethod::delete_, kQueries, "{}/"};
EndpointDescriptor applicationCatalog(const QString& applicationCode, const QString& semanticModelCode);

// Fixed paths.
inline constexpr EndpointTemplate<0> createQuery{HttpMethod::post, kQueries, ""};
inline constexpr EndpointTemplate<0> previewUnsavedQuery{HttpMethod::post, kQueries, "preview/"};
inline constexpr EndpointTemplate<0> validateQuery{HttpMethod::post, kQueries, "validate/"};
// Its `application` goes in as a query parameter.
inline constexpr EndpointTemplate<0> dataSources{HttpMethod::get, kSemantic, "data-sources/"};

}  // namespace StatisticalReportEndpoints
}  // namespace nuvra
