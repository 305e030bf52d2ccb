/*
 * Turns task operations into tenant-scoped JSON requests and keeps a cached copy of task details,
 * keyed by tenant and task. Apart from file upload and download, requests go through send, which
 * adds the tenant and facility headers; sendForTask parses and optionally caches the answer, and
 * sendList unwraps lists. The cached copy supplies the expected revision for claims, reassignments
 * and policy routing, serves as fallback when a detail cannot be loaded, and is a precondition for
 * completing a task offline. Offline completions go to the SyncManager queue and are marked in the
 * cached task's metadata. A request with neither an explicit tenant nor an active identity context
 * fails with TaskServiceStateError.
 */
#include "platform/tasks/service/platform_task_service.h"

#include "platform/cache/platform_cache_manager.h"
#include "platform/connectivity/connectivity_monitor.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/json_request.h"
#include "platform/sync/sync_manager.h"
#include "platform/tasks/service/assignment_endpoints.h"
#include "platform/tasks/service/task_facility_scope.h"

#include <QDateTime>

#include <algorithm>

#include <stdexcept>

namespace nuvra {
namespace {

// Gives a non-owning pointer to the current context's execution location, or null when there is no
// context. Use it at once and do not hold it across a co_await, because the context may change
// while the coroutine is suspended.
const ExecutionLocationDTO* currentLocation() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    return context ? &context->execution : nullptr;
}

// Returns an empty string without a context instead of throwing; requireTenant is the variant that
// refuses an empty tenant.
QString contextTenant() {
    const ExecutionLocationDTO* location = currentLocation();
    return location ? location->tenantId : QString();
}

// The context is consulted only when no tenant was passed. An explicit empty string does not fall
// back to the context: it counts as given and throws.
QString requireTenant(const std::optional<QString>& given, const char* message = kTaskTenantRequired) {
    const QString tenant = given ? *given : contextTenant();
    if (tenant.isEmpty()) throw TaskServiceStateError(message);
    return tenant;
}

// Fills the body only. Headers set on these arguments would be lost, since send assigns its own.
RequestArgs withBody(Json body) {
    RequestArgs args;
    args.data = std::move(body);
    return args;
}

// Elements that are not objects are skipped silently, so the result can be shorter than the input:
// [{...}, null, 7] gives one item. getTaskReminders does its own strict reading instead.
template <typename T>
std::vector<T> readList(const Json& list) {
    std::vector<T> items;
    for (const Json& element : list) {
        if (element.is_object()) items.push_back(T::fromJson(element));
    }
    return items;
}

Json stringArray(const QStringList& texts) {
    // Starting from an explicit array makes an empty list serialize as [] and not as null.
    Json list = Json::array();
    for (const QString& text : texts) list.push_back(toStdString(text));
    return list;
}

// An unset optional and an empty string both count as absent. Whitespace does count as present,
// unlike in the trimmed check on routingPolicyUuid.
bool present(const std::optional<QString>& text) { return text && !text->isEmpty(); }
bool present(const QString& text) { return !text.isEmpty(); }

// Leaves the key out altogether instead of sending an empty string. Use it for fields where empty
// means not given; updateTask needs the distinction and therefore tests its optionals directly.
void putWhenPresent(Json& body, const char* key, const std::optional<QString>& text) {
    if (present(text)) body[key] = toStdString(*text);
}
void putWhenPresent(Json& body, const char* key, const QString& text) {
    if (present(text)) body[key] = toStdString(text);
}

// Runs before any request is built, so a contradictory request fails with std::invalid_argument
// without reaching the network. createTask relies on it: once this returns without a policy,
// assigneeType is known to hold a value.
void validateCreate(const TaskCreateRequest& r) {
    // Comparing the two flags rejects exactly the mixed cases: a resource without a uuid, or a
    // uuid without a resource.
    if (present(r.sourceResource) != present(r.sourceUuid)) {
        throw std::invalid_argument("sourceResource and sourceUuid must either both be provided or both omitted.");
    }
    // A policy uuid made of blanks, such as "  ", counts as no policy, so the explicit assignee
    // rules below apply. createTask repeats this condition and the two must stay the same.
    const bool policy = r.routingPolicyUuid && !r.routingPolicyUuid->trimmed().isEmpty();
    if (policy && (present(r.assigneeType) || present(r.assigneeUuid))) {
        throw std::invalid_argument("Use either routingPolicyUuid or explicit assignee fields, not both.");
    }
    if (policy) return;
    if (!present(r.assigneeType)) throw std::invalid_argument("assigneeType is required without routingPolicyUuid.");
    // USER_ACCOUNT is the one type accepted without a uuid; any other type must name its assignee.
    if (*r.assigneeType != QLatin1String("USER_ACCOUNT") && !present(r.assigneeUuid)) {
        throw std::invalid_argument(
            toStdString(QStringLiteral("assigneeUuid is required for assigneeType ") + *r.assigneeType + QLatin1Char('.')));
    }
}

// The path a download may take: one leading "/", so no scheme and no host.
bool isRelativeApiPath(const QString& path) {
    return path.startsWith(QLatin1Char('/')) && !path.startsWith(QLatin1String("//")) && !path.contains(QLatin1Char('\\'));
}

}  // namespace

// Separates "no usable answer" from an answer the caller has to see. Status 503 is true, and so is
// status 0 with TIMEOUT_ERROR; status 404 or 409 is false, as is status 0 with any other code.
// getTaskDetail uses this to decide whether a cached copy may stand in.
bool isTransportFailure(const NuvraApiException& error) {
    const ApiError& e = error.error();
    if (e.statusCode >= 500) return true;
    return e.statusCode == 0 && (e.code == QLatin1String("TIMEOUT_ERROR") || e.code == QLatin1String("CONNECTION_FAILED"));
}

PlatformTaskService::PlatformTaskService(Options options)
    : client_(options.apiClient ? std::move(*options.apiClient) : PlatformApiClient()), isOffline_(std::move(options.isOffline)) {
    // completeTask calls the predicate without checking it, so it must be filled here. The default
    // asks the monitor on each call and so follows connectivity changes after construction.
    if (!isOffline_) {
        isOffline_ = [] { return ConnectivityMonitor::instance().status() == ConnectivityStatus::offline; };
    }
}

// Throws TaskServiceStateError when no tenant can be resolved, which stops the request before it
// is sent. The facility headers are merged in after the tenant header.
HttpHeaders PlatformTaskService::tenantHeaders(const std::optional<QString>& tenantId) {
    HttpHeaders headers{{QStringLiteral("X-Tenant-Id"), requireTenant(tenantId)}};
    headers.merge(TaskFacilityScope::headers());
    return headers;
}

// Tenant "t1" and task "42" give "taskhub:detail:t1:42". Having the tenant in the key keeps copies
// of different tenants apart. Reads, writes and invalidation must all build the key here.
QString PlatformTaskService::taskCacheKey(const QString& tenantId, const QString& taskId) {
    return QStringLiteral("taskhub:detail:") + tenantId + QLatin1Char(':') + taskId;
}

// Looks under the active tenant. Without a context the tenant part is empty, and the lookup goes
// ahead with that key instead of throwing.
std::optional<PlatformTaskModel> PlatformTaskService::findCachedTask(const QString& taskId) {
    return findCachedTask(contextTenant(), taskId);
}

std::optional<PlatformTaskModel> PlatformTaskService::findCachedTask(const QString& tenantId, const QString& taskId) {
    return PlatformCacheManager::instance().get<PlatformTaskModel>(taskCacheKey(tenantId, taskId));
}

// Produces one element of the participants array sent by configureAdvancedAssignment. The order is
// the caller's sequenceOrder and is not derived from the position in the list.
Json TaskParticipantEntry::toJson() const {
    return Json{{"assignee_type", toStdString(assigneeType)},
                {"assignee_uuid", toStdString(assigneeUuid)},
                {"sequence_order", sequenceOrder},
                {"is_required", isRequired}};
}

// The key comes from the task's own tenantId and uuid, not from the request. A later
// findCachedTask hits only if it asks with those same two values.
void PlatformTaskService::cacheTask(const PlatformTaskModel& task) {
    PlatformCacheManager::instance().put(taskCacheKey(task.tenantId, task.uuid), task);
}

// Common path for the JSON requests. Parameters are taken by value because a coroutine can outlive
// its caller's temporaries. A missing tenant surfaces as an exception when the returned task is
// awaited. Callers that expect an array, or can do without an object, pass false for
// objectRequired.
QCoro::Task<Json> PlatformTaskService::send(EndpointDescriptor endpoint, RequestArgs args, bool objectRequired,
                                            std::optional<QString> tenantId) {
    // Replaces whatever headers the caller put in the arguments, so tenant and facility are
    // decided here alone.
    args.headers = tenantHeaders(tenantId);
    return requestJson(client_, std::move(endpoint), std::move(args), objectRequired);
}

// For endpoints whose answer is the task itself. With cache set, the answer replaces the cached
// copy, so the next write can pick up the new revision; without it the cached copy stays as it
// was. A failed request or parse throws before the cache is touched.
QCoro::Task<PlatformTaskModel> PlatformTaskService::sendForTask(EndpointDescriptor endpoint, RequestArgs args, bool cache) {
    auto sending = send(std::move(endpoint), std::move(args));
    const Json data = co_await std::move(sending);
    PlatformTaskModel task = PlatformTaskModel::fromJson(data);
    if (cache) cacheTask(task);
    co_return task;
}

// Accepts either a bare array or an object holding the array under "results", so callers get an
// array in both cases. Any other shape yields an empty array and not an error. Further pages are
// not requested.
QCoro::Task<Json> PlatformTaskService::sendList(EndpointDescriptor endpoint, RequestArgs args) {
    auto sending = send(std::move(endpoint), std::move(args), false);
    const Json data = co_await std::move(sending);
    if (data.is_array()) co_return data;
    if (const Json* results = findMember(data, "results"); results != nullptr && results->is_array()) co_return *results;
    co_return Json::array();
}

// Asks the server first even when a copy is cached; the copy is a fallback and not a shortcut.
// With a cached task a 503 returns that copy, while a 404 is rethrown so that a refusal is not
// hidden behind old data.
QCoro::Task<PlatformTaskModel> PlatformTaskService::getTaskDetail(QString taskId) {
    const std::optional<PlatformTaskModel> cached = findCachedTask(taskId);
    std::optional<PlatformTaskModel> fresh;
    try {
        auto loading = sendForTask(AssignmentEndpoints::detail(taskId), {}, true);
        fresh = co_await std::move(loading);
    } catch (const NuvraApiException& error) {
        // Rethrow unless both conditions for the fallback hold: there is a copy, and the server
        // gave no usable answer.
        if (!cached || !isTransportFailure(error)) throw;
    } catch (const TaskServiceStateError&) {
        // Reached, for example, when the tenant cannot be resolved: no request was possible, so a
        // copy found earlier is still returned.
        if (!cached) throw;
    }
    // If fresh is empty here, cached is set, because both handlers rethrow without it. A new
    // handler has to keep that rule or the dereference is invalid.
    co_return fresh ? std::move(*fresh) : *cached;
}

// The revision comes from the argument first, then from the cached copy. With neither, the field
// is left out and the claim goes out without a revision.
QCoro::Task<PlatformTaskModel> PlatformTaskService::claimTask(QString taskId, std::optional<qint64> expectedRevision) {
    Json body = Json::object();
    if (!expectedRevision) {
        if (const auto cached = findCachedTask(taskId)) expectedRevision = cached->revision;
    }
    if (expectedRevision) body["expected_revision"] = *expectedRevision;
    auto sending = sendForTask(AssignmentEndpoints::claim(taskId), withBody(std::move(body)), true);
    co_return co_await std::move(sending);
}

QCoro::Task<PlatformTaskModel> PlatformTaskService::releaseClaim(QString taskId) {
    auto sending = sendForTask(AssignmentEndpoints::release(taskId), {}, false);
    co_return co_await std::move(sending);
}

// The caller has to supply the revision; unlike claimTask, there is no fallback to the cached one.
// The answer is cached, with the task's state after the start.
QCoro::Task<PlatformTaskModel> PlatformTaskService::startTask(QString taskId, qint64 expectedRevision) {
    auto sending = sendForTask(AssignmentEndpoints::start(taskId), withBody(Json{{"expected_revision", expectedRevision}}), true);
    co_return co_await std::move(sending);
}

QCoro::Task<PlatformTaskModel> PlatformTaskService::restoreTask(QString taskId, qint64 expectedRevision) {
    auto sending =
        sendForTask(AssignmentEndpoints::restore(taskId), withBody(Json{{"expected_revision", expectedRevision}}), true);
    co_return co_await std::move(sending);
}

// Sends the completion, or queues it when the device is offline or the connection could not be
// made. The tenant is resolved up front, so both routes use a known tenant and a missing one fails
// before anything is sent or queued.
QCoro::Task<PlatformTaskModel> PlatformTaskService::completeTask(QString taskId, std::optional<QString> remarks,
                                                                 std::optional<Json> completionData) {
    const QString tenant = requireTenant(std::nullopt);
    Json body = Json::object();
    if (remarks) body["remarks"] = toStdString(*remarks);
    // Completion data that is not an object, or is an empty one, is dropped. Remarks differ: once
    // set, they are sent even when empty.
    if (completionData && completionData->is_object() && !completionData->empty()) body["completion_data"] = *completionData;
    if (isOffline_()) co_return enqueueOfflineCompletion(taskId, tenant, body);
    try {
        // The body is copied and not moved, because the queueing path after the catch block still
        // needs it.
        auto sending = sendForTask(AssignmentEndpoints::complete(taskId), withBody(Json(body)), true);
        co_return co_await std::move(sending);
    } catch (const NuvraApiException& error) {
        // The server was never reached, so nothing was completed: a cached task is queued as when offline.
        if (error.error().code != QLatin1String("CONNECTION_FAILED") || !findCachedTask(tenant, taskId)) throw;
    }
    co_return enqueueOfflineCompletion(taskId, tenant, body);
}

// Queues the request and returns the cached task marked as pending, so the caller gets a task back
// without any server answer. The queue entry is made first: if enqueueing throws, the cached copy
// is not marked.
PlatformTaskModel PlatformTaskService::enqueueOfflineCompletion(const QString& taskId, const QString& tenant, const Json& body) {
    const std::optional<PlatformTaskModel> cached = findCachedTask(taskId);
    if (!cached) throw TaskServiceStateError("Task must be cached before it can be completed offline.");
    const QDateTime now = QDateTime::currentDateTime();
    const QString operation = QStringLiteral("COMPLETE");
    SyncItem item;
    // The time part is milliseconds multiplied by 1000. Task "T1" at 1700000000000 ms gets the id
    // "task-COMPLETE-T1-1700000000000000".
    item.id = QStringList{QStringLiteral("task"), operation, taskId, QString::number(now.toMSecsSinceEpoch() * 1000)}.join(
        QLatin1Char('-'));
    item.endpoint = AssignmentEndpoints::complete(taskId);
    item.payload = body;
    item.createdAt = now;
    // The tenant is stored with the item, because the active context may be a different one by the
    // time the queue is worked off.
    item.headers = Json{{"X-Tenant-Id", toStdString(tenant)}};
    item.operationType = operation;
    // Kept in the stored queue: nothing has reached the server yet.
    item.persistLocally = true;
    item.metadata = Json{{"domain", "assignments"}, {"task_uuid", toStdString(taskId)}, {"tenant_id", toStdString(tenant)}};
    SyncManager::instance().enqueue(item);

    Json metadata = cached->metadata;
    // The marker list is rebuilt instead of appended to, so a missing or non-array value simply
    // starts a new list. Entries that are not strings are kept as their JSON text: 3 becomes "3".
    Json pending = Json::array();
    if (const Json* marked = findMember(metadata, kOfflinePendingActionsKey); marked != nullptr && marked->is_array()) {
        for (const Json& action : *marked) pending.push_back(action.is_string() ? action : Json(action.dump()));
    }
    // The marker is added once. Completing the same task offline again leaves ["COMPLETE"] as it
    // is, although another queue item has been added.
    if (std::find(pending.begin(), pending.end(), Json(toStdString(operation))) == pending.end()) {
        pending.push_back(toStdString(operation));
    }
    metadata[kOfflinePendingActionsKey] = std::move(pending);
    // Only the metadata is passed to copyWith. The completion shows up as a pending marker, not as
    // an answer from the server.
    PlatformTaskModel answer = cached->copyWith(std::nullopt, std::move(metadata));
    cacheTask(answer);
    return answer;
}

// The answer describes the participant and not the task, so it is returned without touching the
// task cache.
QCoro::Task<TaskParticipantModel> PlatformTaskService::claimTaskParticipant(QString taskId, QString participantId) {
    auto sending = send(AssignmentEndpoints::participantClaim(taskId, participantId), {});
    const Json data = co_await std::move(sending);
    co_return TaskParticipantModel::fromJson(data);
}

QCoro::Task<TaskParticipantModel> PlatformTaskService::releaseTaskParticipant(QString taskId, QString participantId) {
    auto sending = send(AssignmentEndpoints::participantRelease(taskId, participantId), {});
    const Json data = co_await std::move(sending);
    co_return TaskParticipantModel::fromJson(data);
}

// Completes one participant's share and returns the whole task, preferably from the same answer.
// When the answer has no "task" object, a second request loads the detail; an error in that
// request reaches the caller even though the completion went through.
QCoro::Task<PlatformTaskModel> PlatformTaskService::completeTaskParticipant(QString taskId, QString participantId,
                                                                            QString remarks, std::optional<Json> completionData) {
    Json body = Json::object();
    if (!remarks.isEmpty()) body["remarks"] = toStdString(remarks);
    if (completionData && completionData->is_object() && !completionData->empty()) body["completion_data"] = *completionData;
    auto sending = send(AssignmentEndpoints::participantComplete(taskId, participantId), withBody(std::move(body)));
    const Json data = co_await std::move(sending);
    if (const Json* task = findMember(data, "task"); task != nullptr && task->is_object()) {
        PlatformTaskModel model = PlatformTaskModel::fromJson(*task);
        cacheTask(model);
        co_return model;
    }
    // The completion was accepted; the answer only left the task out.
    auto reloading = sendForTask(AssignmentEndpoints::detail(taskId), {}, true);
    co_return co_await std::move(reloading);
}

QCoro::Task<TaskWatcherModel> PlatformTaskService::watchTask(QString taskId) {
    auto sending = send(AssignmentEndpoints::watch(taskId), withBody(Json::object()));
    const Json data = co_await std::move(sending);
    co_return TaskWatcherModel::fromJson(data);
}

// True only when the answer has "removed" as the boolean true. A missing field, or a value such as
// 1 or "true", gives false and no error.
QCoro::Task<bool> PlatformTaskService::unwatchTask(QString taskId) {
    auto sending = send(AssignmentEndpoints::unwatch(taskId), withBody(Json::object()));
    const Json data = co_await std::move(sending);
    const Json* removed = findMember(data, "removed");
    co_return removed != nullptr && removed->is_boolean() && removed->get<bool>();
}

QCoro::Task<TaskDelegationModel> PlatformTaskService::revokeDelegation(QString taskId, QString reason) {
    Json body = Json::object();
    if (!reason.isEmpty()) body["reason"] = toStdString(reason);
    auto sending = send(AssignmentEndpoints::revokeDelegation(taskId), withBody(std::move(body)));
    const Json data = co_await std::move(sending);
    co_return TaskDelegationModel::fromJson(data);
}

// The answer holds the new comment alone, so it is appended to the cached task by hand. Without a
// cached task there is nothing to update.
QCoro::Task<TaskCommentModel> PlatformTaskService::addComment(QString taskId, QString body) {
    auto sending = send(AssignmentEndpoints::comments(taskId), withBody(Json{{"body", toStdString(body)}}));
    const Json data = co_await std::move(sending);
    TaskCommentModel comment = TaskCommentModel::fromJson(data);
    // The cache is read after the await, so changes stored while the request was running are kept
    // in the new copy.
    if (const auto cached = findCachedTask(taskId)) {
        auto comments = cached->comments;
        comments.push_back(comment);
        cacheTask(cached->copyWith(std::nullopt, std::nullopt, std::move(comments)));
    }
    co_return comment;
}

QCoro::Task<> PlatformTaskService::deleteComments(QString taskId, QStringList commentIds) {
    // With no ids there is nothing to delete, and no request is sent.
    if (commentIds.isEmpty()) co_return;
    auto sending =
        send(AssignmentEndpoints::deleteComments(taskId), withBody(Json{{"comment_uuids", stringArray(commentIds)}}), false);
    co_await std::move(sending);
}

QCoro::Task<TaskChecklistItemModel> PlatformTaskService::addChecklistItem(QString taskId, QString title) {
    auto sending = send(AssignmentEndpoints::checklist(taskId), withBody(Json{{"title", toStdString(title)}}));
    const Json data = co_await std::move(sending);
    co_return TaskChecklistItemModel::fromJson(data);
}

// The server's version of the item, not the requested flag, is what goes into the cached
// checklist.
QCoro::Task<TaskChecklistItemModel> PlatformTaskService::setChecklistItemCompleted(QString taskId, QString itemId,
                                                                                   bool completed) {
    auto sending = send(AssignmentEndpoints::checklistState(taskId, itemId), withBody(Json{{"is_completed", completed}}));
    const Json data = co_await std::move(sending);
    TaskChecklistItemModel item = TaskChecklistItemModel::fromJson(data);
    if (const auto cached = findCachedTask(taskId)) {
        auto checklist = cached->checklist;
        for (auto& entry : checklist) {
            // Matches on the uuid from the answer. If the cached list has no such entry, it is
            // stored again unchanged; the item is not added.
            if (entry.uuid == item.uuid) entry = item;
        }
        cacheTask(cached->copyWith(std::nullopt, std::nullopt, std::nullopt, std::move(checklist)));
    }
    co_return item;
}

QCoro::Task<TaskChecklistItemModel> PlatformTaskService::removeChecklistItem(QString taskId, QString itemId) {
    auto sending = send(AssignmentEndpoints::removeChecklistItem(taskId, itemId), {});
    const Json data = co_await std::move(sending);
    co_return TaskChecklistItemModel::fromJson(data);
}

// Works in two steps: the bytes are uploaded as a file, then the returned uuid is attached to the
// task. The tenant is fixed before the upload and passed on, so both steps use the same one even
// if the active context changes in between.
QCoro::Task<TaskAttachmentModel> PlatformTaskService::uploadAndAttachFile(QString taskId, QByteArray bytes, QString fileName,
                                                                          QString role) {
    const QString tenant = requireTenant(std::nullopt, "Active tenant context is required for task attachments.");
    UploadArgs upload;
    // The upload does not pass through send, so the tenant and facility headers have to be set
    // here.
    upload.headers.set(QStringLiteral("X-Tenant-Id"), tenant);
    if (const ExecutionLocationDTO* location = currentLocation(); location && !location->facilityId.isEmpty()) {
        upload.headers.set(QStringLiteral("X-Facility-Id"), location->facilityId);
    }
    upload.extraFields.set(QStringLiteral("category"), "tasks");
    auto uploading = client_.uploadBytes<Json>(AssignmentEndpoints::fileUpload(), std::move(bytes), QStringLiteral("file"),
                                               fileName, std::move(upload));
    const ApiResponse<Json> answer = co_await std::move(uploading);
    const QString fileId = readText(answer.data, "uuid");
    // Without a uuid there is nothing to attach, so stop here instead of sending an empty
    // file_uuid.
    if (fileId.isEmpty()) throw TaskServiceStateError("Rorov Irozu upload did not return a file UUID.");
    auto attaching = attachFileReference(taskId, fileId, tenant, role);
    co_return co_await std::move(attaching);
}

// Attaches a file that is already uploaded. An unset tenantId means the active tenant;
// uploadAndAttachFile passes the tenant it used for the upload.
QCoro::Task<TaskAttachmentModel> PlatformTaskService::attachFileReference(QString taskId, QString fileId,
                                                                          std::optional<QString> tenantId, QString role) {
    auto sending = send(AssignmentEndpoints::attachments(taskId),
                        withBody(Json{{"file_uuid", toStdString(fileId)}, {"role", toStdString(role)}}), true, tenantId);
    const Json data = co_await std::move(sending);
    co_return TaskAttachmentModel::fromJson(data);
}

QCoro::Task<TaskAttachmentModel> PlatformTaskService::removeAttachment(QString taskId, QString attachmentId) {
    auto sending = send(AssignmentEndpoints::removeAttachment(taskId, attachmentId), {});
    const Json data = co_await std::move(sending);
    co_return TaskAttachmentModel::fromJson(data);
}

// The path is checked before the headers are built, because the request carries tenant headers and
// must stay on the API origin. A full URL or a "//host" path is refused with
// std::invalid_argument.
QCoro::Task<QByteArray> PlatformTaskService::downloadAttachmentBytes(QString path, std::optional<QString> tenantId) {
    if (!isRelativeApiPath(path)) {
        throw std::invalid_argument("An attachment download path must be a path on the API origin.");
    }
    HttpHeaders headers = tenantHeaders(tenantId);
    auto fetching = client_.requestBytes(EndpointDescriptor{path, HttpMethod::get, true, std::nullopt}, std::move(headers));
    co_return co_await std::move(fetching);
}

QCoro::Task<TaskOpenTargetModel> PlatformTaskService::resolveOpenTarget(QString taskId) {
    auto sending = send(AssignmentEndpoints::openTarget(taskId), {});
    const Json data = co_await std::move(sending);
    co_return TaskOpenTargetModel::fromJson(data);
}

// Stricter than the other list readers: an answer that is not an array, or a single element that
// is not an object, rejects the whole list. A malformed reminder is thus reported and not dropped
// from view.
QCoro::Task<std::vector<TaskReminderModel>> PlatformTaskService::getTaskReminders(QString taskId) {
    auto sending = send(AssignmentEndpoints::reminders(taskId), {}, false);
    const Json data = co_await std::move(sending);
    if (!data.is_array()) throw TaskReminderTypeError("data");
    std::vector<TaskReminderModel> reminders;
    for (const Json& element : data) {
        if (!element.is_object()) throw TaskReminderTypeError("data");
        reminders.push_back(TaskReminderModel::fromJson(element));
    }
    co_return reminders;
}

QCoro::Task<std::vector<TaskRoutingPolicyModel>> PlatformTaskService::getRoutingPolicies(std::optional<QString> sourceResource) {
    RequestArgs args;
    // An empty filter is treated like none, so the request then goes out without the
    // source_resource parameter.
    if (sourceResource && !sourceResource->isEmpty()) {
        args.queryParameters.set(QStringLiteral("source_resource"), toStdString(*sourceResource));
    }
    auto listing = sendList(AssignmentEndpoints::routingPolicies(), std::move(args));
    const Json list = co_await std::move(listing);
    co_return readList<TaskRoutingPolicyModel>(list);
}

QCoro::Task<std::vector<TaskQueueModel>> PlatformTaskService::getTaskQueues(bool eligibleOnly) {
    auto listing = sendList(eligibleOnly ? AssignmentEndpoints::eligibleQueues() : AssignmentEndpoints::queues(), {});
    const Json list = co_await std::move(listing);
    co_return readList<TaskQueueModel>(list);
}

// Validates first, then sends the tenant both in the body and as the header, taken from the
// request and not from the active context. The new task is returned but not cached.
QCoro::Task<PlatformTaskModel> PlatformTaskService::createTask(TaskCreateRequest r) {
    validateCreate(r);
    Json body{{"tenant_id", toStdString(r.tenantId)}, {"task_kind", toStdString(r.taskKind)}};
    putWhenPresent(body, "scope_type", r.scopeType);
    putWhenPresent(body, "scope_uuid", r.scopeUuid);
    putWhenPresent(body, "source_resource", r.sourceResource);
    putWhenPresent(body, "source_uuid", r.sourceUuid);
    if (r.routingPolicyUuid && !r.routingPolicyUuid->trimmed().isEmpty()) {
        body["routing_policy_uuid"] = toStdString(*r.routingPolicyUuid);
    } else {
        // The dereference depends on validateCreate, which throws when there is neither a policy
        // nor an assigneeType. The condition above must match the one used there.
        body["assignee_type"] = toStdString(*r.assigneeType);
        putWhenPresent(body, "assignee_uuid", r.assigneeUuid);
    }
    putWhenPresent(body, "title", r.title);
    putWhenPresent(body, "description", r.description);
    putWhenPresent(body, "priority", r.priority);
    putWhenPresent(body, "due_at", r.dueAt);
    putWhenPresent(body, "notes", r.notes);
    auto sending = send(AssignmentEndpoints::createTask(), withBody(std::move(body)), true, r.tenantId);
    const Json data = co_await std::move(sending);
    co_return PlatformTaskModel::fromJson(data);
}

// The tenant is resolved once and used for both the cache lookup and the header, so the revision
// belongs to the tenant the request is sent for. Without a cached copy no expected_revision is
// sent.
QCoro::Task<PlatformTaskModel> PlatformTaskService::reassignTask(QString taskId, TaskReassignRequest r) {
    const QString tenant = requireTenant(r.tenantId);
    Json body{{"new_assignee_type", toStdString(r.newAssigneeType)},
              {"new_assignee_uuid", toStdString(r.newAssigneeUuid)},
              {"reason", toStdString(r.reason)},
              {"notes", toStdString(r.notes)}};
    if (const auto cached = findCachedTask(tenant, taskId)) body["expected_revision"] = cached->revision;
    auto sending = send(AssignmentEndpoints::reassign(taskId), withBody(std::move(body)), true, tenant);
    const Json data = co_await std::move(sending);
    PlatformTaskModel task = PlatformTaskModel::fromJson(data);
    cacheTask(task);
    co_return task;
}

// Works like reassignTask, except that a policy is named instead of an assignee, and empty reason
// and notes are left out of the body instead of being sent as empty strings.
QCoro::Task<PlatformTaskModel> PlatformTaskService::routeTaskByPolicy(QString taskId, QString routingPolicyUuid, QString reason,
                                                                      QString notes, std::optional<QString> tenantId) {
    const QString tenant = requireTenant(tenantId);
    Json body{{"routing_policy_uuid", toStdString(routingPolicyUuid)}};
    putWhenPresent(body, "reason", reason);
    putWhenPresent(body, "notes", notes);
    // The task as the page read it: a change meanwhile is a conflict, not overwritten.
    if (const auto cached = findCachedTask(tenant, taskId)) body["expected_revision"] = cached->revision;
    auto sending = send(AssignmentEndpoints::routeByPolicy(taskId), withBody(std::move(body)), true, tenant);
    const Json data = co_await std::move(sending);
    PlatformTaskModel task = PlatformTaskModel::fromJson(data);
    cacheTask(task);
    co_return task;
}

// The answer is the delegation and not the task, so the cached task is read again afterwards. A
// failure of that extra read does not turn the successful delegation into an error.
QCoro::Task<TaskDelegationModel> PlatformTaskService::delegateTask(QString taskId, QString delegateeUuid,
                                                                   std::optional<QString> expiresAt, QString reason) {
    Json body{{"delegatee_uuid", toStdString(delegateeUuid)}};
    putWhenPresent(body, "expires_at", expiresAt);
    putWhenPresent(body, "reason", reason);
    auto sending = send(AssignmentEndpoints::delegate(taskId), withBody(std::move(body)));
    const Json data = co_await std::move(sending);
    TaskDelegationModel delegation = TaskDelegationModel::fromJson(data);
    auto refreshing = refreshCachedTask(taskId, std::nullopt);
    co_await std::move(refreshing);
    co_return delegation;
}

// For title, description and dueAt, unset and empty differ: an unset field is left out, while an
// empty string is sent. Priority and notes have no unset state here and go out with each update.
QCoro::Task<PlatformTaskModel> PlatformTaskService::updateTask(QString taskId, TaskUpdateRequest r) {
    Json body{{"expected_revision", r.expectedRevision}};
    if (r.title) body["title"] = toStdString(*r.title);
    if (r.description) body["description"] = toStdString(*r.description);
    body["priority"] = toStdString(r.priority);
    if (r.dueAt) body["due_at"] = toStdString(*r.dueAt);
    body["notes"] = toStdString(r.notes);
    auto sending = sendForTask(AssignmentEndpoints::update(taskId), withBody(std::move(body)), true);
    co_return co_await std::move(sending);
}

QCoro::Task<PlatformTaskModel> PlatformTaskService::voidTask(QString taskId, qint64 expectedRevision, QString reason) {
    Json body{{"reason", toStdString(reason)}, {"expected_revision", expectedRevision}};
    auto sending = sendForTask(AssignmentEndpoints::voidTask(taskId), withBody(std::move(body)), true);
    co_return co_await std::move(sending);
}

// Sends the complete participant list with the mode in one request. An empty vector is sent as an
// empty array, and the returned task replaces the cached copy.
QCoro::Task<PlatformTaskModel> PlatformTaskService::configureAdvancedAssignment(QString taskId, QString mode,
                                                                                std::vector<TaskParticipantEntry> participants) {
    Json list = Json::array();
    for (const TaskParticipantEntry& entry : participants) list.push_back(entry.toJson());
    Json body{{"mode", toStdString(mode)}, {"participants", std::move(list)}};
    auto sending = sendForTask(AssignmentEndpoints::assignmentPolicy(taskId), withBody(std::move(body)), true);
    co_return co_await std::move(sending);
}

QCoro::Task<TaskReminderModel> PlatformTaskService::createTaskReminder(QString taskId, std::optional<int> offsetMinutes,
                                                                       std::optional<QDateTime> remindAt,
                                                                       std::optional<QString> tenantId) {
    Json body = Json::object();
    if (offsetMinutes) body["offset_minutes"] = *offsetMinutes;
    // Converted to UTC with milliseconds, so the text does not depend on the device's time zone:
    // 10:00 at UTC+2 is sent with the time 08:00:00.000Z.
    if (remindAt) body["remind_at"] = toStdString(remindAt->toUTC().toString(Qt::ISODateWithMs));
    auto sending = send(AssignmentEndpoints::createReminder(taskId), withBody(std::move(body)), true, tenantId);
    const Json data = co_await std::move(sending);
    TaskReminderModel reminder = TaskReminderModel::fromJson(data);
    // The same tenant argument is used as for the write, so the refresh concerns the copy of the
    // tenant in which the reminder was created.
    auto refreshing = refreshCachedTask(taskId, tenantId);
    co_await std::move(refreshing);
    co_return reminder;
}

// Returns true only if the answer has "cancelled" as the boolean true. The cached task is
// refreshed whatever the flag says, before the result is returned.
QCoro::Task<bool> PlatformTaskService::deleteTaskReminder(QString taskId, QString reminderId) {
    EndpointDescriptor endpoint = AssignmentEndpoints::deleteReminder(taskId, reminderId);
    auto sending = send(std::move(endpoint), withBody(Json{{"reminder_uuid", toStdString(reminderId)}}), false);
    const Json data = co_await std::move(sending);
    const Json* cancelled = findMember(data, "cancelled");
    const bool done = cancelled != nullptr && cancelled->is_boolean() && cancelled->get<bool>();
    auto refreshing = refreshCachedTask(taskId, std::nullopt);
    co_await std::move(refreshing);
    co_return done;
}

// Brings the cached task up to date after a write whose answer did not contain the task. A task
// that is not cached is left alone and costs no request.
QCoro::Task<> PlatformTaskService::refreshCachedTask(QString taskId, std::optional<QString> tenantId) {
    const QString tenant = requireTenant(tenantId);
    if (!findCachedTask(tenant, taskId)) co_return;
    try {
        auto reading = send(AssignmentEndpoints::detail(taskId), {}, true, tenant);
        const Json data = co_await std::move(reading);
        cacheTask(PlatformTaskModel::fromJson(data));
    } catch (const std::exception&) {
        // The write went through; a copy that is known to be stale must not
        // lend its revision to the next write.
        PlatformCacheManager::instance().invalidate(taskCacheKey(tenant, taskId));
    }
}

// The tenant from the request goes into both the body and the header. Apart from the source
// resource, empty strings are sent as they are.
QCoro::Task<TaskRoutingPolicyModel> PlatformTaskService::createRoutingPolicy(TaskRoutingPolicyCreateRequest r) {
    Json body{{"tenant_id", toStdString(r.tenantId)},
              {"policy_code", toStdString(r.policyCode)},
              {"name", toStdString(r.name)},
              {"description", toStdString(r.description)},
              {"strategy", toStdString(r.strategy)}};
    putWhenPresent(body, "source_resource", r.sourceResource);
    body["scope_type"] = toStdString(r.scopeType);
    body["scope_uuid"] = toStdString(r.scopeUuid);
    body["target_assignee_type"] = toStdString(r.targetAssigneeType);
    body["target_assignee_uuid"] = toStdString(r.targetAssigneeUuid);
    // The request type is not consulted for this value: policies created through this method are
    // sent with precedence 100.
    body["precedence"] = 100;
    body["auto_apply"] = r.autoApply;
    auto sending = send(AssignmentEndpoints::createRoutingPolicy(), withBody(std::move(body)), true, r.tenantId);
    const Json data = co_await std::move(sending);
    co_return TaskRoutingPolicyModel::fromJson(data);
}

// Changes nothing but the active flag, so a policy's other fields cannot be edited through this
// method. updateTaskQueue does the same for queues.
QCoro::Task<TaskRoutingPolicyModel> PlatformTaskService::updateRoutingPolicy(QString policyId, bool active) {
    auto sending = send(AssignmentEndpoints::routingPolicyUpdate(policyId), withBody(Json{{"is_active", active}}));
    const Json data = co_await std::move(sending);
    co_return TaskRoutingPolicyModel::fromJson(data);
}

// The workgroup and the permission code are optional limits and are left out when empty; the other
// fields are sent even if empty. An empty tenantId in the request throws before sending, with no
// fallback to the active context.
QCoro::Task<TaskQueueModel> PlatformTaskService::createTaskQueue(TaskQueueCreateRequest r) {
    Json body{{"tenant_id", toStdString(r.tenantId)},
              {"queue_code", toStdString(r.queueCode)},
              {"name", toStdString(r.name)},
              {"description", toStdString(r.description)},
              {"scope_type", toStdString(r.scopeType)},
              {"scope_uuid", toStdString(r.scopeUuid)}};
    putWhenPresent(body, "eligibility_workgroup_uuid", r.eligibilityWorkgroupUuid);
    putWhenPresent(body, "required_permission_code", r.requiredPermissionCode);
    auto sending = send(AssignmentEndpoints::createQueue(), withBody(std::move(body)), true, r.tenantId);
    const Json data = co_await std::move(sending);
    co_return TaskQueueModel::fromJson(data);
}

QCoro::Task<TaskQueueModel> PlatformTaskService::updateTaskQueue(QString queueId, bool active) {
    auto sending = send(AssignmentEndpoints::queueUpdate(queueId), withBody(Json{{"is_active", active}}));
    const Json data = co_await std::move(sending);
    co_return TaskQueueModel::fromJson(data);
}

}  // namespace nuvra
