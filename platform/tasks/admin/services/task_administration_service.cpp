/*
 * Turns the console's operations into HTTP calls and the answers into task, entity, queue and
 * policy records. Each operation first settles the tenant, failing before a request is sent if
 * there is none, then builds headers from it and the facility scope and awaits one JSON request; a
 * snapshot runs seven list requests side by side. The operations are QCoro coroutines that start
 * running when called, so context and facility are read at call time, and errors reach the caller
 * through the awaited task. The tasks use the service's own client, so the service has to outlive
 * them.
 */
#include "platform/tasks/admin/services/task_administration_service.h"

#include "platform/common/numbers.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/json_request.h"
#include "platform/tasks/service/assignment_endpoints.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/service/task_facility_scope.h"

#include <exception>
#include <stdexcept>

namespace nuvra {
namespace {

// The optional may be empty when nobody is signed in; callers test it before reading through it.
const std::optional<RuntimeContext>& context() { return PlatformIdentityRuntime::instance().currentContext(); }

EndpointDescriptor endpoint(HttpMethod method, const QString& path) { return EndpointDescriptor{path, method, true, {}}; }

EndpointDescriptor updateEndpoint(const TaskAdminEntityModel& entity) {
    switch (entity.kind) {
    case TaskAdminEntityKind::template_: return AssignmentEndpoints::taskTemplateUpdate(entity.uuid);
    case TaskAdminEntityKind::sla: return AssignmentEndpoints::taskSlaPolicyUpdate(entity.uuid);
    case TaskAdminEntityKind::recurrence: return AssignmentEndpoints::taskRecurrenceRuleUpdate(entity.uuid);
    case TaskAdminEntityKind::escalation: return AssignmentEndpoints::taskEscalationRuleUpdate(entity.uuid);
    }
    // Reached only with a value outside the four cases. With no default label, a compiler can warn
    // when a new kind is not handled above.
    throw std::logic_error("Unknown entity kind");
}

// FACILITY with the active facility, else ORGANIZATION, else TENANT.
std::pair<QString, QString> activeScope(const QString& tenant) {
    // The first non-empty id wins. With facility "fac-1" and organization "org-1" the result is
    // FACILITY and "fac-1"; without the facility it is ORGANIZATION and "org-1".
    const QString facility = TaskFacilityScope::activeFacilityId();
    if (!facility.isEmpty()) return {QStringLiteral("FACILITY"), facility};
    const QString organization = context() ? context()->execution.organizationId : QString();
    if (!organization.isEmpty()) return {QStringLiteral("ORGANIZATION"), organization};
    return {QStringLiteral("TENANT"), tenant};
}

// An empty string counts as no text, so a field that is present but blank is treated like a
// missing one.
bool hasText(const Json& payload, const char* key) { return !taskAdminText(payload, key).isEmpty(); }

RequestArgs withBody(Json body) {
    RequestArgs args;
    args.data = std::move(body);
    return args;
}

// Keeps the order of the answer. If one object cannot be read and fromJson throws, the whole list
// fails.
template <typename T>
std::vector<T> mapped(const std::vector<Json>& objects) {
    std::vector<T> records;
    records.reserve(objects.size());
    for (const Json& object : objects) records.push_back(T::fromJson(object));
    return records;
}

// Filters on this side, after the answer has arrived, even though the query already names the
// facility. A record without a scope uuid is checked with an empty one. Only queues and routing
// policies pass through here; tasks and automation entities are kept as delivered.
template <typename T>
std::vector<T> owned(std::vector<T> records) {
    std::erase_if(records, [](const T& r) { return !TaskFacilityScope::owns(r.scopeType, r.scopeUuid.value_or(QString())); });
    return records;
}

// Awaits a started request and keeps its failure for later.
template <typename T>
QCoro::Task<std::optional<T>> settle(QCoro::Task<T>& running, std::exception_ptr& failure) {
    // Both parameters are references into the caller's coroutine frame, so the caller must await
    // this task before those variables go away.
    try {
        co_return co_await std::move(running);
    } catch (...) {
        // A later failure is dropped. As loadSnapshot settles its lists one by one, "first" means
        // first in that order, whichever request failed earlier in time.
        if (!failure) failure = std::current_exception();
    }
    co_return std::nullopt;
}

}  // namespace

TaskAdministrationService::TaskAdministrationService(PlatformApiClient client) : client_(std::move(client)) {}

// Serves both as the path lists are read from and as the path new entities are posted to.
QString TaskAdministrationService::collectionPath(TaskAdminEntityKind kind) {
    switch (kind) {
    case TaskAdminEntityKind::template_: return QStringLiteral("/api/v1/assignments/templates/");
    case TaskAdminEntityKind::sla: return QStringLiteral("/api/v1/assignments/sla-policies/");
    case TaskAdminEntityKind::recurrence: return QStringLiteral("/api/v1/assignments/recurrence-rules/");
    case TaskAdminEntityKind::escalation: return QStringLiteral("/api/v1/assignments/escalation-rules/");
    }
    return {};
}

std::vector<Json> TaskAdministrationService::listPayload(const Json& data) {
    const Json* list = &data;
    if (data.is_object()) list = findMember(data, "results");
    std::vector<Json> objects;
    // `list` is null when the object has no "results" member, so the null check must come before
    // is_array.
    if (list == nullptr || !list->is_array()) return objects;
    for (const Json& element : *list) {
        if (element.is_object()) objects.push_back(element);
    }
    return objects;
}

// A given tenant wins over the context, and an empty one counts as not given. With "ten-1" in the
// context, both nullopt and "" give "ten-1".
QString TaskAdministrationService::tenantId(const std::optional<QString>& given) {
    QString tenant = given.value_or(QString());
    if (tenant.isEmpty() && context()) tenant = context()->execution.tenantId;
    if (tenant.isEmpty()) throw TaskServiceStateError(kTaskAdminTenantRequired);
    return tenant;
}

HttpHeaders TaskAdministrationService::headers(const QString& tenant) {
    HttpHeaders headers{{QStringLiteral("X-Tenant-Id"), tenant}};
    // The facility header comes from TaskFacilityScope::headers, not from activeFacilityId as in
    // listQuery, so the two can differ: a facility known only from the context goes into the query
    // but not into the headers.
    headers.merge(TaskFacilityScope::headers());
    return headers;
}

QueryParameters TaskAdministrationService::listQuery(const QString& tenant) {
    QueryParameters query{{QStringLiteral("tenant_id"), toStdString(tenant)}};
    const QString facility = TaskFacilityScope::activeFacilityId();
    if (!facility.isEmpty()) query.set(QStringLiteral("facility_id"), toStdString(facility));
    return query;
}

// Path and tenant are taken by value because a coroutine keeps copies of its parameters across the
// wait, while references could dangle. Headers and query are complete before the first suspension.
QCoro::Task<std::vector<Json>> TaskAdministrationService::list(QString path, QString tenant) {
    RequestArgs args;
    args.headers = headers(tenant);
    args.queryParameters = listQuery(tenant);
    auto sending = requestJson(client_, endpoint(HttpMethod::get, path), std::move(args), false);
    const Json data = co_await std::move(sending);
    co_return listPayload(data);
}

QCoro::Task<std::vector<PlatformTaskModel>> TaskAdministrationService::listAllTasks(std::optional<QString> given) {
    const QString tenant = tenantId(given);
    auto listing = list(QStringLiteral("/api/v1/assignments/tasks/"), tenant);
    co_return mapped<PlatformTaskModel>(co_await std::move(listing));
}

QCoro::Task<std::vector<TaskAdminEntityModel>> TaskAdministrationService::listEntities(TaskAdminEntityKind kind, QString tenant) {
    auto listing = list(collectionPath(kind), tenant);
    const std::vector<Json> objects = co_await std::move(listing);
    std::vector<TaskAdminEntityModel> entities;
    entities.reserve(objects.size());
    for (const Json& object : objects) entities.push_back(TaskAdminEntityModel::fromJson(kind, object));
    co_return entities;
}

QCoro::Task<std::vector<TaskQueueModel>> TaskAdministrationService::listQueues(QString tenant) {
    auto listing = list(AssignmentEndpoints::queues().path, tenant);
    co_return owned(mapped<TaskQueueModel>(co_await std::move(listing)));
}

QCoro::Task<std::vector<TaskRoutingPolicyModel>> TaskAdministrationService::listRoutingPolicies(QString tenant) {
    auto listing = list(AssignmentEndpoints::routingPolicies().path, tenant);
    co_return owned(mapped<TaskRoutingPolicyModel>(co_await std::move(listing)));
}

QCoro::Task<TaskAdministrationSnapshot> TaskAdministrationService::loadSnapshot() {
    // Resolved once and passed on, so all seven lists ask for the same tenant even if the context
    // changes while they load.
    const QString tenant = tenantId(std::nullopt);
    // All seven are built (and so read the facility) before the first wait.
    auto tasks = listAllTasks(tenant);
    auto templates = listEntities(TaskAdminEntityKind::template_, tenant);
    auto slaPolicies = listEntities(TaskAdminEntityKind::sla, tenant);
    auto recurrenceRules = listEntities(TaskAdminEntityKind::recurrence, tenant);
    auto escalationRules = listEntities(TaskAdminEntityKind::escalation, tenant);
    auto queues = listQueues(tenant);
    auto routingPolicies = listRoutingPolicies(tenant);
    std::exception_ptr failure;
    TaskAdministrationSnapshot snapshot;
    // Awaiting in turn does not make the requests wait for each other, since all were started
    // above. The remaining lists are awaited even after a failure, so none is still using the
    // client when the load ends.
    auto a = settle(tasks, failure);
    auto taskList = co_await std::move(a);
    auto b = settle(templates, failure);
    auto templateList = co_await std::move(b);
    auto c = settle(slaPolicies, failure);
    auto slaList = co_await std::move(c);
    auto d = settle(recurrenceRules, failure);
    auto recurrenceList = co_await std::move(d);
    auto e = settle(escalationRules, failure);
    auto escalationList = co_await std::move(e);
    auto f = settle(queues, failure);
    auto queueList = co_await std::move(f);
    auto g = settle(routingPolicies, failure);
    auto policyList = co_await std::move(g);
    // Must stay ahead of the dereferences below: settle returns nullopt only after setting
    // `failure`, so past this line each optional holds a value.
    if (failure) std::rethrow_exception(failure);
    snapshot.tasks = std::move(*taskList);
    snapshot.templates = std::move(*templateList);
    snapshot.slaPolicies = std::move(*slaList);
    snapshot.recurrenceRules = std::move(*recurrenceList);
    snapshot.escalationRules = std::move(*escalationList);
    snapshot.queues = std::move(*queueList);
    snapshot.routingPolicies = std::move(*policyList);
    co_return snapshot;
}

QCoro::Task<TaskAdminEntityModel> TaskAdministrationService::createEntity(TaskAdminEntityKind kind, Json payload) {
    const QString tenant = tenantId(std::nullopt);
    // A payload that is no object is replaced by an empty one, because the keys below need an
    // object to go into.
    Json body = payload.is_object() ? payload : Json::object();
    body["tenant_id"] = toStdString(tenant);
    const auto [scopeType, scopeUuid] = activeScope(tenant);
    // Tenant and scope are written over whatever the payload holds: a payload scope of PLATFORM is
    // sent as FACILITY while a facility is active.
    body["scope_type"] = toStdString(scopeType);
    body["scope_uuid"] = toStdString(scopeUuid);
    // Only recurrence rules need an actor. One given in the payload is kept; otherwise the
    // signed-in user is filled in, and without a user the call fails before sending.
    if (kind == TaskAdminEntityKind::recurrence && !hasText(body, "actor_user_uuid")) {
        const QString user = context() ? context()->identity.userId : QString();
        if (user.isEmpty()) throw TaskServiceStateError(kTaskAdminUserRequired);
        body["actor_user_uuid"] = toStdString(user);
    }
    RequestArgs args = withBody(std::move(body));
    args.headers = headers(tenant);
    auto sending = requestJson(client_, endpoint(HttpMethod::post, collectionPath(kind)), std::move(args), true);
    const Json data = co_await std::move(sending);
    co_return TaskAdminEntityModel::fromJson(kind, data);
}

QCoro::Task<TaskAdminEntityModel> TaskAdministrationService::updateEntity(TaskAdminEntityModel entity, Json payload) {
    const QString tenant = tenantId(std::nullopt);
    // Unlike on creation, nothing is added to the payload; the tenant travels in the headers
    // alone.
    RequestArgs args = withBody(std::move(payload));
    args.headers = headers(tenant);
    auto sending = requestJson(client_, updateEndpoint(entity), std::move(args), true);
    const Json data = co_await std::move(sending);
    // The kind comes from the entity passed in, not from the answer. It is read after the wait,
    // which is why `entity` is held by value.
    co_return TaskAdminEntityModel::fromJson(entity.kind, data);
}

QCoro::Task<> TaskAdministrationService::setEntityActive(TaskAdminEntityModel entity, bool active) {
    const QString tenant = tenantId(std::nullopt);
    RequestArgs args = withBody(Json{{"is_active", active}});
    args.headers = headers(tenant);
    auto sending = requestJson(client_, updateEndpoint(entity), std::move(args), false);
    // The answer is dropped, but the wait is still needed for a failed request to reach the
    // caller.
    co_await std::move(sending);
}

// `countKey` is a bare pointer read after the wait, so the text must outlive the request; both
// callers pass string literals.
QCoro::Task<int> TaskAdministrationService::runPass(QString path, const char* countKey) {
    const QString tenant = tenantId(std::nullopt);
    RequestArgs args = withBody(Json::object());
    args.headers = headers(tenant);
    auto sending = requestJson(client_, endpoint(HttpMethod::post, path), std::move(args), false);
    const Json data = co_await std::move(sending);
    // An answer without a usable count is no error: a list, an empty body or the text "x" gives 0,
    // while 3 and "4" give 3 and 4.
    if (!data.is_object()) co_return 0;
    const QString count = taskAdminText(data, countKey);
    co_return static_cast<int>(parseStrictInteger(count.isEmpty() ? QStringLiteral("0") : count).value_or(0));
}

QCoro::Task<int> TaskAdministrationService::runDueRecurrence() {
    // Not a coroutine itself: it hands on runPass's task, so a missing tenant still shows up when
    // the caller awaits.
    return runPass(QStringLiteral("/api/v1/assignments/recurrence-rules/run-due/"), "created_count");
}

QCoro::Task<int> TaskAdministrationService::evaluateDueSla() {
    return runPass(QStringLiteral("/api/v1/assignments/sla-policies/evaluate-due/"), "evaluated_count");
}

}  // namespace nuvra
