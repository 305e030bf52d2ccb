/*
 * Sends the calls on field collection visits and turns their answers into DTOs. Each public call
 * builds headers from the scope, adds query values or a JSON body, and leaves sending and failure
 * translation to labCall. The two changing calls share visitCall, which reads one visit back. None
 * of these methods is a coroutine: they build their arguments at once and return labCall's task.
 */
#include "modules/laboratory/infrastructure/repositories/api_collection_visit_repository.h"

#include "modules/laboratory/contracts/common/lab_json_fields.h"
#include "modules/laboratory/infrastructure/repositories/lab_failure_mapping.h"
#include "modules/laboratory/infrastructure/repositories/lab_rest_call.h"
#include "modules/laboratory/infrastructure/repositories/laboratory_endpoints.h"

namespace nuvra::lab {

namespace {

// Accepts a bare array or an object holding it under "results"; {"count":2} has no such list and
// gives no visits. An entry that is no object fails the whole answer, where the DTO mappers would
// skip it.
std::vector<CollectionVisitRequestDTO> visitsOf(const Json& data) {
    const Json* list = &data;
    if (!data.is_array()) list = findMember(data, "results");
    std::vector<CollectionVisitRequestDTO> visits;
    if (list == nullptr || !list->is_array()) return visits;
    for (const Json& entry : *list) {
        if (!entry.is_object()) throw LabRecordReadError("collection visits must be objects");
        visits.push_back(CollectionVisitRequestDTO::fromJson(entry));
    }
    return visits;
}

// Refuses anything but an object, so an empty array in a successful answer becomes a failure, not
// a blank visit.
const ResponseMapper<CollectionVisitRequestDTO> kVisit = [](const Json& data) {
    if (!data.is_object()) throw LabRecordReadError("collection visit must be an object");
    return CollectionVisitRequestDTO::fromJson(data);
};

// A scope without a tenant passes an empty id, for which no X-Tenant-Id header goes out.
HttpHeaders headersOf(const LabVisitScope& scope) { return labHeaders(scope.tenantId.value_or(QString()), scope.facilityId); }

}  // namespace

ApiCollectionVisitRepository::ApiCollectionVisitRepository(PlatformApiClient client) : client_(std::move(client)) {}

QString ApiCollectionVisitRepository::wireDateTime(const QDateTime& time) {
    // The digits are written as the time holds them, with no conversion to UTC: 09:00:00.005 UTC
    // ends in "09:00:00.005Z", 11:30 local time in "11:30:00.000".
    QString text = time.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (time.timeSpec() == Qt::UTC) text += QLatin1Char('Z');
    return text;
}

QCoro::Task<std::vector<CollectionVisitRequestDTO>> ApiCollectionVisitRepository::fetchCollectionVisits(LabVisitScope scope,
                                                                                                        int closedWithinDays) {
    RequestArgs args;
    args.headers = headersOf(scope);
    args.queryParameters.set(QStringLiteral("facility_id"), textJson(scope.facilityId));
    args.queryParameters.set(QStringLiteral("facility_uuid"), textJson(scope.facilityId));
    args.queryParameters.set(QStringLiteral("closed_within_days"), closedWithinDays);
    return labCall<std::vector<CollectionVisitRequestDTO>>(client_, LaboratoryEndpoints::listCollectionVisits, std::move(args),
                                                           visitsOf, failedTo("Failed to fetch collection visits"));
}

QCoro::Task<CollectionVisitRequestDTO> ApiCollectionVisitRepository::scheduleAppointment(LabVisitScope scope,
                                                                                         LabAppointmentInput input) {
    Json body = Json::object();
    body["scheduled_start"] = textJson(wireDateTime(input.scheduledStart));
    body["scheduled_end"] = textJson(wireDateTime(input.scheduledEnd));
    body["duration_minutes"] = input.durationMinutes;
    // Without a team both keys are left out, not sent as null; absent notes, by contrast, go out
    // as an empty string.
    if (input.teamId) {
        body["assigned_team_id"] = textJson(*input.teamId);
        body["assigned_workgroup_id"] = textJson(*input.teamId);
    }
    body["notes"] = textJson(input.notes.value_or(QString()));
    body["expected_samples_count"] = input.expectedSamplesCount;
    body["assign_task"] = input.assignTask;
    body["members"] = Json::array();
    body["user_id"] = textJson(input.userId);
    return visitCall(LaboratoryEndpoints::scheduleCollectionVisitAppointment, input.visitId, scope, std::move(body),
                     "Failed to schedule appointment");
}

QCoro::Task<CollectionVisitRequestDTO> ApiCollectionVisitRepository::transitionTask(LabVisitScope scope,
                                                                                    LabTaskTransitionInput input) {
    Json body = Json::object();
    body["task_uuid"] = textJson(input.taskUuid);
    body["new_status"] = textJson(input.newStatus);
    body["user_id"] = textJson(input.userId);
    return visitCall(LaboratoryEndpoints::transitionCollectionVisitTask, input.visitId, scope, std::move(body),
                     "Failed to transition collection visit task");
}

// scope refers to the caller's parameter, which is gone once the caller has returned its task, so
// it must be read before this function returns.
QCoro::Task<CollectionVisitRequestDTO> ApiCollectionVisitRepository::visitCall(EndpointTemplate<1> endpoint, QString visitId,
                                                                               const LabVisitScope& scope, Json body,
                                                                               const char* failure) {
    RequestArgs args;
    args.headers = headersOf(scope);
    args.data = std::move(body);
    // The endpoint is filled in from visitId: "v/1" becomes "v%2F1", and ".." fails the task
    // before a request is sent.
    return labCall<CollectionVisitRequestDTO>(client_, labEndpointOn(endpoint, visitId), std::move(args), kVisit,
                                              failedTo(failure));
}

}  // namespace nuvra::lab
