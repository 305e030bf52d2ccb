/*
 * Drives the task service's write calls against a loopback backend and checks the requests it
 * recorded: method, path, tenant header and JSON body. Many cases are tables of rows, where a
 * callable makes the call and the row holds the expected request. The task cache is shared static
 * state, so it decides whether reassigning or routing sends a revision, and tests clear or seed it
 * before the calls that depend on it. Bad arguments must throw before anything reaches the
 * backend. The last test checks endpoint descriptors alone, with no backend.
 */
#include "platform/tasks/service/platform_task_service.h"

#include "platform/errors/nuvra_api_exception.h"
#include "platform/tasks/service/assignment_endpoints.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTimeZone>

#include <functional>

namespace nuvra {
namespace {

using tasks_test::envelope;
using tasks_test::kTasks;
using tasks_test::taskJson;

using testing::runTask;

// Adds a catch-all answer to the shared fixture: a request without a reply of its own gets task t1
// of tenant ten-1 at revision 8. That is why revision 8 turns up in later bodies, and why calls
// that don't return a task still receive one here. Tests needing another answer register it with
// on(), and rely on that taking precedence over the pattern.
class TaskWrites : public tasks_test::TaskServiceFixture {
protected:
    void SetUp() override {
        TaskServiceFixture::SetUp();
        backend.onMatch("*", QRegularExpression(".*")).reply(200, envelope(taskJson("t1", 8)));
    }
};

// Uses tenant ten-9 while the fixture's context has ten-1, so a header taken from the wrong place
// shows up. It names neither a policy nor an assignee, so a row has to add one of them before the
// request can be sent.
TaskCreateRequest baseCreate() {
    TaskCreateRequest r;
    r.tenantId = QStringLiteral("ten-9");
    r.taskKind = QStringLiteral("MANUAL");
    return r;
}

// Rows with an error text must throw exactly that text and send nothing; rows with a null error
// must send exactly the given body. A WORK_GROUP assignee needs a uuid, whereas USER_ACCOUNT goes
// out without one and the assignee_uuid key is then left out.
TEST_F(TaskWrites, CreateTaskArgumentSets) {
    struct Row {
        const char* name;
        // Applied to a fresh baseCreate() in each round, so fields set by one row can't leak into
        // the next.
        std::function<void(TaskCreateRequest&)> fill;
        const char* error;  // null: sent
        Json body;
    };
    const std::vector<Row> rows{
        {"resource without uuid",
         [](auto& r) { r.sourceResource = "laboratory.request"; },
         "sourceResource and sourceUuid must either both be provided or both omitted.",
         {}},
        {"uuid without resource",
         [](auto& r) { r.sourceUuid = "s1"; },
         "sourceResource and sourceUuid must either both be provided or both omitted.",
         {}},
        {"policy and assignee uuid",
         [](auto& r) {
             r.routingPolicyUuid = "p1";
             r.assigneeUuid = "u1";
         },
         "Use either routingPolicyUuid or explicit assignee fields, not both.",
         {}},
        {"no assignee type",
         [](auto& r) { r.routingPolicyUuid = "  "; },
         "assigneeType is required without routingPolicyUuid.",
         {}},
        {"work group without uuid",
         [](auto& r) { r.assigneeType = "WORK_GROUP"; },
         "assigneeUuid is required for assigneeType WORK_GROUP.",
         {}},
        {"user without uuid", [](auto& r) { r.assigneeType = "USER_ACCOUNT"; }, nullptr,
         Json{{"tenant_id", "ten-9"}, {"task_kind", "MANUAL"}, {"assignee_type", "USER_ACCOUNT"}}},
        {"policy",
         [](auto& r) {
             r.routingPolicyUuid = "p1";
             // Empty description and notes are dropped from a create body: only title joins the
             // policy uuid in the expected JSON. Updates differ, as they send empty strings.
             r.description = "";
             r.notes = "";
             r.title = "T";
         },
         nullptr, Json{{"tenant_id", "ten-9"}, {"task_kind", "MANUAL"}, {"routing_policy_uuid", "p1"}, {"title", "T"}}},
        {"everything",
         [](auto& r) {
             // Fields are filled in a different order from the expected JSON, whose key order is
             // fixed by how the service builds the body.
             r.assigneeType = "QUEUE";
             r.assigneeUuid = "q1";
             r.scopeType = "FACILITY";
             r.scopeUuid = "f1";
             r.sourceResource = "laboratory.request";
             r.sourceUuid = "s1";
             r.dueAt = "2026-12-20T10:00:00Z";
             r.description = "d";
             r.notes = "n";
             r.priority = "HIGH";
             r.taskKind = "RESOURCE";
             r.title = "T";
         },
         nullptr,
         Json{{"tenant_id", "ten-9"},
              {"task_kind", "RESOURCE"},
              {"scope_type", "FACILITY"},
              {"scope_uuid", "f1"},
              {"source_resource", "laboratory.request"},
              {"source_uuid", "s1"},
              {"assignee_type", "QUEUE"},
              {"assignee_uuid", "q1"},
              {"title", "T"},
              {"description", "d"},
              {"priority", "HIGH"},
              {"due_at", "2026-12-20T10:00:00Z"},
              {"notes", "n"}}},
    };
    auto calls = service();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this, the check for no requests in an error row would see those of earlier rows.
        backend.clearRequests();
        TaskCreateRequest request = baseCreate();
        row.fill(request);
        if (row.error) {
            try {
                runTask(calls.createTask(request));
                // Reached only when the call returns normally; it records the failure and lets the
                // remaining rows run.
                ADD_FAILURE() << "no error";
            } catch (const std::invalid_argument& e) {
                EXPECT_STREQ(e.what(), row.error);
            }
            EXPECT_TRUE(backend.requests().empty());
            continue;
        }
        runTask(calls.createTask(request));
        const auto& sent = backend.lastRequest();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.path, kTasks);
        // The request's own tenant, not the context's.
        EXPECT_EQ(sent.header("X-Tenant-Id"), "ten-9");
        EXPECT_EQ(sent.json(), row.body);
        // Key order as the body is built.
        EXPECT_EQ(sent.json().dump(), row.body.dump());
    }
    // The answers describe t1 of ten-1, yet creating a task must not leave that copy in the cache.
    EXPECT_FALSE(PlatformTaskService::findCachedTask("ten-1", "t1"));
}

// Covers URL, body and caching for each write. The id "t/1" holds a slash, which must be sent as
// %2F so that it stays a single path segment.
TEST_F(TaskWrites, BodiesOfTheTaskWrites) {
    struct Row {
        const char* name;
        std::function<QCoro::Task<>(PlatformTaskService&)> call;
        const char* method;
        QString path;
        Json body;
        // Whether a copy of t1 is in the cache after the call. Writes answered with the task store
        // it; delegation, reminders, policy and queue switches don't, even though the catch-all
        // hands them a task too.
        bool cached;
    };
    // Turns tasks with different result types into one void task, so that all rows fit the same
    // std::function. The task is taken by value and moved into co_await, which keeps it alive in
    // the coroutine until it finishes.
    auto ignore = [](auto task) -> QCoro::Task<> { co_await std::move(task); };
    const QString t = kTasks + "t%2F1/";
    // Shows unset against empty: title, description and dueAt are never assigned and stay out of
    // the body, while notes set to "" is sent as "".
    TaskUpdateRequest resourceEdit;
    resourceEdit.expectedRevision = 4;
    resourceEdit.priority = "LOW";
    resourceEdit.notes = "";
    // Starts from the resource edit, so revision 4, priority LOW and the empty notes carry over.
    // The empty title must be sent as well.
    TaskUpdateRequest fullEdit = resourceEdit;
    fullEdit.title = "";
    fullEdit.description = "d";
    fullEdit.dueAt = "2026-12-20T20:59:59Z";
    const std::vector<Row> rows{
        {"update of a resource task", [&](auto& s) { return ignore(s.updateTask("t/1", resourceEdit)); }, "PATCH", t,
         Json{{"expected_revision", 4}, {"priority", "LOW"}, {"notes", ""}}, true},
        {"update with title and due", [&](auto& s) { return ignore(s.updateTask("t/1", fullEdit)); }, "PATCH", t,
         Json{{"expected_revision", 4},
              {"title", ""},
              {"description", "d"},
              {"priority", "LOW"},
              {"due_at", "2026-12-20T20:59:59Z"},
              {"notes", ""}},
         true},
        {"void", [&](auto& s) { return ignore(s.voidTask("t/1", 2, "dup")); }, "POST", t + "void/",
         Json{{"reason", "dup"}, {"expected_revision", 2}}, true},
        {"route", [&](auto& s) { return ignore(s.routeTaskByPolicy("t/1", "p1")); }, "POST", t + "route-by-policy/",
         Json{{"routing_policy_uuid", "p1"}}, true},
        {"route with reason", [&](auto& s) { return ignore(s.routeTaskByPolicy("t/1", "p1", "r", "n")); }, "POST",
         t + "route-by-policy/", Json{{"routing_policy_uuid", "p1"}, {"reason", "r"}, {"notes", "n"}}, true},
        {"delegate", [&](auto& s) { return ignore(s.delegateTask("t/1", "u2")); }, "POST", t + "delegate/",
         Json{{"delegatee_uuid", "u2"}}, false},
        {"delegate until", [&](auto& s) { return ignore(s.delegateTask("t/1", "u2", "2026-12-21T20:59:59Z", "away")); }, "POST",
         t + "delegate/", Json{{"delegatee_uuid", "u2"}, {"expires_at", "2026-12-21T20:59:59Z"}, {"reason", "away"}}, false},
        {"advanced assignment",
         [&](auto& s) {
             // The participant's values come out as assignee_type, assignee_uuid, sequence_order
             // and is_required, so {"QUEUE", "q1", 2, false} gives sequence_order 2 and
             // is_required false.
             return ignore(s.configureAdvancedAssignment("t/1", "SEQUENTIAL", {{"QUEUE", "q1", 2, false}}));
         },
         "POST", t + "assignment-policy/",
         Json{{"mode", "SEQUENTIAL"},
              {"participants",
               Json::array(
                   {{{"assignee_type", "QUEUE"}, {"assignee_uuid", "q1"}, {"sequence_order", 2}, {"is_required", false}}})}},
         true},
        {"reminder offset", [&](auto& s) { return ignore(s.createTaskReminder("t/1", 30)); }, "POST", t + "reminders/",
         Json{{"offset_minutes", 30}}, false},
        {"reminder nothing", [&](auto& s) { return ignore(s.createTaskReminder("t/1", std::nullopt)); }, "POST", t + "reminders/",
         Json::object(), false},
        {"policy switch", [&](auto& s) { return ignore(s.updateRoutingPolicy("p/1", false)); }, "PATCH",
         "/api/v1/assignments/routing-policies/p%2F1/", Json{{"is_active", false}}, false},
        {"queue switch", [&](auto& s) { return ignore(s.updateTaskQueue("q1", true)); }, "PATCH",
         "/api/v1/assignments/queues/q1/", Json{{"is_active", true}}, false},
    };
    auto calls = service();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A copy of t1 stored by an earlier row would otherwise make the cached check pass or fail
        // for the wrong reason.
        PlatformCacheManager::instance().clear();
        runTask(row.call(calls));
        const auto& sent = backend.lastRequest();
        EXPECT_EQ(sent.method, row.method);
        EXPECT_EQ(sent.path, row.path);
        // These calls name no tenant, so the one from the platform context is used.
        EXPECT_EQ(sent.header("X-Tenant-Id"), "ten-1");
        EXPECT_EQ(sent.json().dump(), row.body.dump());
        // The call named "t/1" but the answer's uuid is "t1", so a stored copy is found under the
        // id the backend returned.
        EXPECT_EQ(PlatformTaskService::findCachedTask("ten-1", "t1").has_value(), row.cached);
    }
}

// Follows one task through three calls: no copy yet, a copy at revision 8, then the same id asked
// for under another tenant.
TEST_F(TaskWrites, ReassignTakesTheRevisionOfACachedCopy) {
    auto calls = service();
    TaskReassignRequest request{"USER_ACCOUNT", "u2", "", "", std::nullopt};
    // The cache is empty here, so no expected_revision is sent. Empty reason and notes still go
    // out as empty strings.
    runTask(calls.reassignTask("t1", request));
    EXPECT_EQ(backend.lastRequest().json().dump(),
              Json({{"new_assignee_type", "USER_ACCOUNT"}, {"new_assignee_uuid", "u2"}, {"reason", ""}, {"notes", ""}}).dump());
    // The answer was cached; the next reassign sends its revision.
    runTask(calls.reassignTask("t1", request));
    EXPECT_EQ(backend.lastRequest().json()["expected_revision"], 8);
    EXPECT_EQ(backend.lastRequest().path, kTasks + "t1/reassign/");

    // The copy of another tenant does not count.
    request.tenantId = QStringLiteral("ten-2");
    runTask(calls.reassignTask("t1", request));
    EXPECT_FALSE(backend.lastRequest().json().contains("expected_revision"));
    EXPECT_EQ(backend.lastRequest().header("X-Tenant-Id"), "ten-2");

    // Leaves no platform context, hence no tenant to fall back on. The call below builds a new
    // request because the one above now names ten-2, which would supply a tenant.
    tasks_test::resetTaskWorld(nullptr);
    backend.clearRequests();
    EXPECT_THROW(runTask(calls.reassignTask("t1", {"USER_ACCOUNT", "u2", "", "", std::nullopt})), TaskServiceStateError);
    EXPECT_TRUE(backend.requests().empty());
}

// Routing carries the revision of the copy it routes, as reassigning does.
TEST_F(TaskWrites, RouteTakesTheRevisionOfACachedCopy) {
    auto calls = service();
    // Sent without a revision as nothing is cached; its answer stores t1 at revision 8, which the
    // second call picks up.
    runTask(calls.routeTaskByPolicy("t1", "p1"));
    EXPECT_FALSE(backend.lastRequest().json().contains("expected_revision"));
    runTask(calls.routeTaskByPolicy("t1", "p1"));
    EXPECT_EQ(backend.lastRequest().json()["expected_revision"], 8);
    EXPECT_EQ(backend.lastRequest().path, kTasks + "t1/route-by-policy/");
    // The last argument is the tenant. The cached copy belongs to ten-1, so its revision must not
    // be sent for ten-2.
    runTask(calls.routeTaskByPolicy("t1", "p1", {}, {}, QStringLiteral("ten-2")));
    EXPECT_FALSE(backend.lastRequest().json().contains("expected_revision"));
}

// Reminder and delegation writes move the task's revision on the server
// without answering with the task: a later reassign must not send the old one.
TEST_F(TaskWrites, RemindersAndDelegationsRefreshTheCachedRevision) {
    backend.on("DELETE", kTasks + "t1/reminders/r1/").reply(200, envelope(Json{{"cancelled", true}}));
    struct Row {
        const char* name;
        std::function<QCoro::Task<>(PlatformTaskService&)> write;
    };
    const auto ignore = [](auto task) -> QCoro::Task<> { co_await std::move(task); };
    const std::vector<Row> rows{
        {"reminder added", [&](auto& s) { return ignore(s.createTaskReminder("t1", 15)); }},
        {"reminder deleted", [&](auto& s) { return ignore(s.deleteTaskReminder("t1", "r1")); }},
        {"delegated", [&](auto& s) { return ignore(s.delegateTask("t1", "u7")); }},
    };
    auto calls = service();
    const TaskReassignRequest reassign{"USER_ACCOUNT", "u2", "", "", std::nullopt};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Puts the outdated copy back for each row, as the reassign and the failed read of the
        // round before have changed the cache.
        PlatformTaskService::cacheTask(PlatformTaskModel::fromJson(taskJson("t1", 8)));
        // The backend now holds revision 9 while the cache says 8. The write has to read the task
        // again, or the reassign below would send 8.
        backend.on("GET", kTasks + "t1/").reply(200, envelope(taskJson("t1", 9)));
        runTask(row.write(calls));
        runTask(calls.reassignTask("t1", reassign));
        EXPECT_EQ(backend.lastRequest().json()["expected_revision"], 9);

        // When the copy cannot be read again it is dropped, not kept stale.
        PlatformTaskService::cacheTask(PlatformTaskModel::fromJson(taskJson("t1", 8)));
        backend.on("GET", kTasks + "t1/").reply(500, Json{{"success", false}});
        // The write itself must still succeed: the 500 belongs to the read that follows it, and an
        // exception here would fail the test.
        runTask(row.write(calls));
        EXPECT_FALSE(PlatformTaskService::findCachedTask("ten-1", "t1").has_value());
    }
    // Without a cached copy nothing is read.
    PlatformCacheManager::instance().clear();
    backend.clearRequests();
    runTask(calls.createTaskReminder("t1", 15));
    // The one request is the reminder POST; a second would mean the service read a task nobody had
    // cached.
    EXPECT_EQ(backend.requestCount(), 1);
}

TEST_F(TaskWrites, ReminderMomentsGoInUtc) {
    auto calls = service();
    // The zone offset is in seconds, 3 * 3600 = 10800, so 09:30 local time is 06:30 UTC, sent with
    // milliseconds and a Z.
    const QDateTime local(QDate(2026, 12, 20), QTime(9, 30), QTimeZone(3 * 3600));
    runTask(calls.createTaskReminder("t1", 15, local, QStringLiteral("ten-3")));
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.json().dump(), Json({{"offset_minutes", 15}, {"remind_at", "2026-12-20T06:30:00.000Z"}}).dump());
    EXPECT_EQ(sent.header("X-Tenant-Id"), "ten-3");
}

TEST_F(TaskWrites, DeletingAReminder) {
    backend.on("DELETE", kTasks + "t1/reminders/r1/").reply(200, envelope(Json{{"cancelled", true}}));
    // The string "true" is not the JSON boolean, so deleting r2 must report false although the
    // backend answered 200.
    backend.on("DELETE", kTasks + "t1/reminders/r2/").reply(200, envelope(Json{{"cancelled", "true"}}));
    auto calls = service();
    EXPECT_TRUE(runTask(calls.deleteTaskReminder("t1", "r1")));
    // The reminder's id is repeated in the body of the DELETE as well as in its path.
    EXPECT_EQ(backend.lastRequest().json(), Json({{"reminder_uuid", "r1"}}));
    EXPECT_FALSE(runTask(calls.deleteTaskReminder("t1", "r2")));

    // An empty id would address the whole collection: nothing is sent.
    backend.clearRequests();
    EXPECT_THROW(runTask(calls.deleteTaskReminder("t1", "")), std::invalid_argument);
    EXPECT_TRUE(backend.requests().empty());
}

// Creates each kind twice, first with optional fields unset to pin the defaults, then with them
// set to see their keys appear.
TEST_F(TaskWrites, PolicyAndQueueCreation) {
    auto calls = service();
    TaskRoutingPolicyCreateRequest policy;
    policy.tenantId = "ten-1";
    policy.policyCode = "P";
    policy.name = "N";
    policy.strategy = "ROUND_ROBIN";
    policy.scopeType = "FACILITY";
    policy.scopeUuid = "f1";
    policy.targetAssigneeType = "QUEUE";
    policy.targetAssigneeUuid = "q1";
    // Fields not set here are still sent with their defaults: an empty description, precedence 100
    // and auto_apply false. source_resource has no such default and is missing until it is set
    // below.
    runTask(calls.createRoutingPolicy(policy));
    EXPECT_EQ(backend.lastRequest().path, "/api/v1/assignments/routing-policies/");
    EXPECT_EQ(backend.lastRequest().json().dump(), Json({{"tenant_id", "ten-1"},
                                                         {"policy_code", "P"},
                                                         {"name", "N"},
                                                         {"description", ""},
                                                         {"strategy", "ROUND_ROBIN"},
                                                         {"scope_type", "FACILITY"},
                                                         {"scope_uuid", "f1"},
                                                         {"target_assignee_type", "QUEUE"},
                                                         {"target_assignee_uuid", "q1"},
                                                         {"precedence", 100},
                                                         {"auto_apply", false}})
                                                       .dump());
    policy.sourceResource = "laboratory.request";
    runTask(calls.createRoutingPolicy(policy));
    EXPECT_EQ(backend.lastRequest().json()["source_resource"], "laboratory.request");

    TaskQueueCreateRequest queue;
    queue.tenantId = "ten-1";
    queue.queueCode = "Q";
    queue.name = "N";
    queue.scopeType = "FACILITY";
    queue.scopeUuid = "f1";
    runTask(calls.createTaskQueue(queue));
    EXPECT_EQ(backend.lastRequest().path, "/api/v1/assignments/queues/");
    EXPECT_EQ(backend.lastRequest().json().dump(), Json({{"tenant_id", "ten-1"},
                                                         {"queue_code", "Q"},
                                                         {"name", "N"},
                                                         {"description", ""},
                                                         {"scope_type", "FACILITY"},
                                                         {"scope_uuid", "f1"}})
                                                       .dump());
    // Both keys were absent from the full body compared above; they are sent once they have a
    // value.
    queue.eligibilityWorkgroupUuid = "wg1";
    queue.requiredPermissionCode = "x.y";
    runTask(calls.createTaskQueue(queue));
    EXPECT_EQ(backend.lastRequest().json()["eligibility_workgroup_uuid"], "wg1");
    EXPECT_EQ(backend.lastRequest().json()["required_permission_code"], "x.y");
}

// A 409 must surface as an exception carrying the status. The single recorded request shows that
// the service neither sends the update again nor reads the task after the conflict.
TEST_F(TaskWrites, ConflictsReachTheCaller) {
    backend.on("PATCH", kTasks + "t1/")
        .reply(409, Json{{"success", false}, {"error", {{"code", "REVISION_CONFLICT"}, {"detail", "changed"}}}});
    auto calls = service();
    try {
        runTask(calls.updateTask("t1", TaskUpdateRequest{}));
        FAIL() << "no error";
    } catch (const NuvraApiException& e) {
        EXPECT_EQ(e.error().statusCode, 409);
    }
    EXPECT_EQ(backend.requests().size(), 1u);
}

// Pins descriptors as data: ids are percent-encoded, so "a b" becomes a%20b, each listed endpoint
// requires authentication, and none sets a timeout of its own.
TEST(AssignmentEndpointCatalogue, PathsAndMethods) {
    struct Row {
        EndpointDescriptor endpoint;
        HttpMethod method;
        const char* path;
    };
    namespace E = AssignmentEndpoints;
    const Row rows[] = {
        {E::taskTemplateUpdate("a b"), HttpMethod::patch, "/api/v1/assignments/templates/a%20b/"},
        {E::taskSlaPolicyUpdate("s"), HttpMethod::patch, "/api/v1/assignments/sla-policies/s/"},
        {E::taskEscalationRuleUpdate("e"), HttpMethod::patch, "/api/v1/assignments/escalation-rules/e/"},
        {E::taskRecurrenceRuleUpdate("r"), HttpMethod::patch, "/api/v1/assignments/recurrence-rules/r/"},
        {E::createSavedView(), HttpMethod::post, "/api/v1/assignments/saved-views/"},
        {E::deleteSavedView("v"), HttpMethod::delete_, "/api/v1/assignments/saved-views/v/"},
        {E::setDefaultSavedView("v"), HttpMethod::post, "/api/v1/assignments/saved-views/v/set-default/"},
        {E::deleteReminder("t", "r"), HttpMethod::delete_, "/api/v1/assignments/tasks/t/reminders/r/"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(row.endpoint.method, row.method);
        EXPECT_EQ(row.endpoint.path, QString::fromLatin1(row.path));
        EXPECT_TRUE(row.endpoint.requiresAuth);
        EXPECT_FALSE(row.endpoint.timeout);
    }
    EXPECT_THROW(E::deleteReminder("t", ""), std::invalid_argument);
    // In a URL ".." is a step to the parent path, so as an id it would address a different
    // resource; it is refused when the descriptor is built.
    EXPECT_THROW(E::update(".."), std::invalid_argument);
}

}  // namespace
}  // namespace nuvra
