#include "platform/network/endpoints/statistical_report_endpoints.h"

#include "platform/common/api_query.h"
#include "platform/network/endpoints/reporting_endpoint_paths.h"

namespace nuvra::StatisticalReportEndpoints {

using reporting_paths::call;
using reporting_paths::under;

namespace {

const QString kQueries = QStringLiteral("/api/v1/reporting/queries/");
const QString kSemantic = QStringLiteral("/api/v1/reporting/semantic/");

QString withQuery(const QString& path, const ApiQuery& query) { return query.isEmpty() ? path : path + u'?' + query.toString(); }

}  // namespace

EndpointDescriptor queriesList(const QString& applicationCode) {
    return call(withQuery(kQueries, ApiQuery().addIfNotEmpty(QStringLiteral("application"), applicationCode)), HttpMethod::get);
}
EndpointDescriptor queryDetail(const QString& queryUuid) { return call(under(kQueries, queryUuid), HttpMethod::get); }
EndpointDescriptor queryParameters(const QString& queryUuid) {
    return call(under(kQueries, queryUuid, QStringLiteral("parameters/")), HttpMethod::get);
}
EndpointDescriptor previewQuery(const QString& queryUuid) {
    return call(under(kQueries, queryUuid, QStringLiteral("preview/")), HttpMethod::post);
}
EndpointDescriptor updateQuery(const QString& queryUuid) { return call(under(kQueries, queryUuid), HttpMethod::put); }
EndpointDescriptor duplicateQuery(const QString& queryUuid) {
    return call(under(kQueries, queryUuid, QStringLiteral("duplicate/")), HttpMethod::post);
}
EndpointDescriptor deleteQuery(const QString& queryUuid) { return call(under(kQueries, queryUuid), HttpMethod::delete_); }
EndpointDescriptor applicationCatalog(const QString& applicationCode, const QString& semanticModelCode) {
    const ApiQuery query =
        ApiQuery().add(QStringLiteral("application"), applicationCode).add(QStringLiteral("semantic_model"), semanticModelCode);
    return call(withQuery(kSemantic + QStringLiteral("catalog/"), query), HttpMethod::get);
}

EndpointDescriptor createQuery() { return call(kQueries, HttpMethod::post); }
EndpointDescriptor previewUnsavedQuery() { return call(kQueries + QStringLiteral("preview/"), HttpMethod::post); }
EndpointDescriptor validateQuery() { return call(kQueries + QStringLiteral("validate/"), HttpMethod::post); }
EndpointDescriptor dataSources() { return call(kSemantic + QStringLiteral("data-sources/"), HttpMethod::get); }

}  // namespace nuvra::StatisticalReportEndpoints
