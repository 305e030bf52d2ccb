/*
 * Builds the calls below one root path; each function returns a descriptor of path and verb and
 * sends nothing itself. Ids go through under(), which encodes them as one segment and closes them
 * with "/". Several calls share a path and differ only in the verb, such as retrieve(), update()
 * and remove().
 */
#include "platform/network/endpoints/document_studio_endpoints.h"

#include "platform/network/endpoints/reporting_endpoint_paths.h"

namespace nuvra::DocumentStudioEndpoints {

using reporting_paths::call;
using reporting_paths::under;

namespace {

// Has to end in "/", because under() and the "+" below put the next piece straight after it.
const QString kStudio = QStringLiteral("/api/v1/reporting/document-studio/");

// The inner under() makes ".../r1/executions/" and the outer one adds the second id and the tail,
// so "r1", "e/1" and "issue/" give ".../r1/executions/e%2F1/issue/". `tail` brings its own closing
// "/".
QString execution(const QString& reportUuid, const QString& executionUuid, const char* tail) {
    return under(under(kStudio, reportUuid, QStringLiteral("executions/")), executionUuid, QLatin1String(tail));
}

}  // namespace

EndpointDescriptor list() { return call(kStudio, HttpMethod::get); }
EndpointDescriptor create() { return call(kStudio, HttpMethod::post); }
EndpointDescriptor retrieve(const QString& reportUuid) { return call(under(kStudio, reportUuid), HttpMethod::get); }
EndpointDescriptor update(const QString& reportUuid) { return call(under(kStudio, reportUuid), HttpMethod::patch); }
EndpointDescriptor remove(const QString& reportUuid) { return call(under(kStudio, reportUuid), HttpMethod::delete_); }
EndpointDescriptor execute(const QString& reportUuid) {
    return call(under(kStudio, reportUuid, QStringLiteral("execute/")), HttpMethod::post);
}
EndpointDescriptor issueApprovers(const QString& reportUuid) {
    return call(under(kStudio, reportUuid, QStringLiteral("issue-approvers/")), HttpMethod::get);
}
EndpointDescriptor issueLatest(const QString& reportUuid) {
    return call(under(kStudio, reportUuid, QStringLiteral("issue-latest/")), HttpMethod::get);
}
EndpointDescriptor issueStatus(const QString& reportUuid, const QString& executionUuid) {
    return call(execution(reportUuid, executionUuid, "issue/"), HttpMethod::get);
}
EndpointDescriptor issueRequest(const QString& reportUuid, const QString& executionUuid) {
    return call(execution(reportUuid, executionUuid, "issue-request/"), HttpMethod::post);
}
EndpointDescriptor issueDecision(const QString& reportUuid, const QString& executionUuid) {
    return call(execution(reportUuid, executionUuid, "issue-decision/"), HttpMethod::post);
}
EndpointDescriptor convert() { return call(kStudio + QStringLiteral("convert/"), HttpMethod::post); }
// "tasks/" stands where other paths have the report id; the id taken here is the task's.
EndpointDescriptor taskStatus(const QString& taskId) {
    return call(under(kStudio + QStringLiteral("tasks/"), taskId), HttpMethod::get);
}

}  // namespace nuvra::DocumentStudioEndpoints
