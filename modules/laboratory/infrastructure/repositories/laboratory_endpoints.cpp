#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

#include "platform/common/api_path.h"

namespace nuvra::lab::LaboratoryEndpoints {

namespace {

const QString kBase = QStringLiteral("/api/v1/laboratory");

EndpointDescriptor at(const QString& path, HttpMethod method = HttpMethod::get) {
    return {kBase + path, method, true, std::nullopt};
}

// "/<area>/<id>/<suffix>"
EndpointDescriptor withId(const char* area, const QString& id, const char* suffix, HttpMethod method) {
    return at(QLatin1String(area) + ApiPath::segment(id) + QLatin1Char('/') + QLatin1String(suffix), method);
}

}  // namespace

EndpointDescriptor listRequests() { return at(QStringLiteral("/requests/")); }
EndpointDescriptor lookupRequests() { return at(QStringLiteral("/requests/lookup/")); }
EndpointDescriptor myRequests() { return at(QStringLiteral("/requests/my-requests/")); }
EndpointDescriptor providerWorkbench() { return at(QStringLiteral("/requests/provider-workbench/")); }
EndpointDescriptor externalParties() { return at(QStringLiteral("/requests/external-parties/")); }
EndpointDescriptor createHybridRequest() { return at(QStringLiteral("/requests/create-hybrid/"), HttpMethod::post); }
EndpointDescriptor getLaboratoryRequest(const QString& id) { return withId("/requests/", id, "", HttpMethod::get); }
EndpointDescriptor updateRequest(const QString& id) { return withId("/requests/", id, "", HttpMethod::patch); }
EndpointDescriptor providerIntakeDecision(const QString& id) {
    return withId("/requests/", id, "intake-decision/", HttpMethod::post);
}
EndpointDescriptor deleteRequest(const QString& id) { return withId("/requests/", id, "", HttpMethod::delete_); }
EndpointDescriptor getLaboratoryRequestPrintData(const QString& id) {
    return withId("/requests/", id, "print-data/", HttpMethod::get);
}
EndpointDescriptor uploadAttachment() {
    return {QStringLiteral("/api/v1/files/attachments/"), HttpMethod::post, true, std::nullopt};
}

EndpointDescriptor listCollectionVisits() { return at(QStringLiteral("/collection-visits/")); }
EndpointDescriptor scheduleCollectionVisitAppointment(const QString& id) {
    return withId("/collection-visits/", id, "schedule-appointment/", HttpMethod::post);
}
EndpointDescriptor transitionCollectionVisitTask(const QString& id) {
    return withId("/collection-visits/", id, "transition-task/", HttpMethod::post);
}

}  // namespace nuvra::lab::LaboratoryEndpoints
