#include "platform/network/endpoints/report_execution_endpoints.h"

#include "platform/common/api_query.h"
#include "platform/network/endpoints/reporting_endpoint_paths.h"

namespace nuvra::ReportExecutionEndpoints {

using reporting_paths::call;
using reporting_paths::under;

namespace {

const QString kReports = QStringLiteral("/api/v1/reporting/reports/");

}  // namespace

EndpointDescriptor list() {
    const ApiQuery query = ApiQuery().add(QStringLiteral("applicationCode"), "laboratory.construction");
    return call(kReports + u'?' + query.toString(), HttpMethod::get);
}
EndpointDescriptor detail(const QString& reportUuid) { return call(under(kReports, reportUuid), HttpMethod::get); }
EndpointDescriptor generate(const QString& reportUuid) {
    return call(under(kReports, reportUuid, QStringLiteral("generate/")), HttpMethod::post);
}
EndpointDescriptor preview(const QString& reportUuid) {
    return call(under(kReports, reportUuid, QStringLiteral("preview/")), HttpMethod::post);
}

}  // namespace nuvra::ReportExecutionEndpoints
