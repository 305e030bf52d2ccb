#pragma once

#include "platform/network/endpoint_descriptor.h"

#include <QString>

namespace nuvra {

// The saved-query and semantic catalog calls of the reporting service. Ids
// enter paths as encoded segments (a refused id throws InvalidPathSegment)
// and codes enter queries encoded, so "&..." adds no parameter.
namespace StatisticalReportEndpoints {

// The list, with "?application=<code>" only when the code is not empty.
EndpointDescriptor queriesList(const QString& applicationCode);
EndpointDescriptor queryDetail(const QString& queryUuid);
EndpointDescriptor queryParameters(const QString& queryUuid);
EndpointDescriptor previewQuery(const QString& queryUuid);
EndpointDescriptor updateQuery(const QString& queryUuid);
EndpointDescriptor duplicateQuery(const QString& queryUuid);
EndpointDescriptor deleteQuery(const QString& queryUuid);
EndpointDescriptor applicationCatalog(const QString& applicationCode, const QString& semanticModelCode);

// Fixed paths.
EndpointDescriptor createQuery();
EndpointDescriptor previewUnsavedQuery();
EndpointDescriptor validateQuery();
// Its `application` goes in as a query parameter.
EndpointDescriptor dataSources();

}  // namespace StatisticalReportEndpoints
}  // namespace nuvra
