/*
 * Builds the reporting calls whose query string depends on arguments; both functions hand a path
 * and an ApiQuery to getWithQuery.
 */
#include "platform/network/endpoints/statistical_report_endpoints.h"

#include "platform/common/api_query.h"

namespace nuvra::StatisticalReportEndpoints {
EndpointDescriptor queriesList(const QString& applicationCode) {
    return getWithQuery(QLatin1String(kQueries), ApiQuery().addIfNotEmpty(QStringLiteral("application"), applicationCode));
}

EndpointDescriptor applicationCatalog(const QString& applicationCode, const QString& semanticModelCode) {
    // Unlike in queriesList, neither code is tested for being empty here.
    const ApiQuery query =
        ApiQuery().add(QStringLiteral("application"), applicationCode).add(QStringLiteral("semantic_model"), semanticModelCode);
    // The path comes to "/api/v1/reporting/semantic/catalog/".
    return getWithQuery(QLatin1String(kSemantic) + QStringLiteral("catalog/"), query);
}

}  // namespace nuvra::StatisticalReportEndpoints
