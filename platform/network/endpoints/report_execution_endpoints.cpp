/*
 * Builds the report list call; its query is fixed and never empty, so the "?" is added without a
 * check.
 */
#include "platform/network/endpoints/report_execution_endpoints.h"

#include "platform/common/api_query.h"

namespace nuvra::ReportExecutionEndpoints {

EndpointDescriptor list() {
    const ApiQuery query = ApiQuery().add(QStringLiteral("applicationCode"), "laboratory.construction");
    return endpointAt(QLatin1String(kReports) + u'?' + query.toString(), HttpMethod::get);
}

}  // namespace nuvra::ReportExecutionEndpoints
