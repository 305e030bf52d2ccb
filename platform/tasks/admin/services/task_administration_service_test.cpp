/*
 * Checks the administration service against a scripted back end: what it sends, what it makes of
 * the answers and when it refuses to send. Two plain tests cover reading entities and list
 * payloads without any network; the others share a fixture that starts the back end and signs in a
 * tenant, an organization and a user, but no facility. Most of those script answers first, run a
 * service call to its end with `runTask`, then inspect the result and the recorded requests. Tests
 * that vary the context sign in again and set the facility selection after that.
 */
#include "platform/tasks/admin/services/task_administration_service.h"

#include "platform/errors/nuvra_api_exception.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <functional>

namespace nuvra {
namespace {

using tasks_test::envelope;
using testing::runTask;

const QString kBase = QStringLiteral("/api/v1/assignments/");

// The context's tenant, organization, facility and user (each left out when null).
void signIn(const char* tenant, const char* organization, const char* facility, const char* user) {
    tasks_test::resetTaskWorld(nullptr);
    Json execution = Json::object();
    if (tenant) execution["tenant_id"] = tenant;
    if (organization) execution["organization_id"] = organization;
    if (facility) execution["facility_id"] = facility;
    // Without a user the identity is still sent, as an empty object, so the tests can tell a
    // missing user from a missing tenant.
    Json identity = Json::object();
    if (user) identity["user_id"] = user;
    PlatformIdentityRuntime::instance().updateContextFromMap(
        Json{{"execution", execution}, {"identity", identity}, {"session", {{"status", "ACTIVE"}}}});
}

// The id doubles as the name; tests tell the records apart by uuid.
Json scoped(const char* id, const char* scopeType, const char* scopeUuid) {
    return Json{{"uuid", id}, {"name", id}, {"scope_type", scopeType}, {"scope_uuid", scopeUuid}};
}

class TaskAdministrationCalls : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        signIn("ten-1", "org-1", nullptr, "user-1");
    }
    void TearDown() override { tasks_test::resetTaskWorld(nullptr); }

    // Each call builds a new service as a temporary that lives until the end of the full
    // expression. The task uses that service, so `runTask` has to finish it within the same
    // expression.
    TaskAdministrationService service() { return TaskAdministrationService(tasks_test::clientOn(backend.baseUrl())); }

    // Every list answers an empty list, except the ones a test sets.
    void answerLists() {
        // Covers the seven paths loadSnapshot reads. Tests call this first and script their own
        // answers for single paths afterwards.
        for (const char* path : {"tasks/", "templates/", "sla-policies/", "recurrence-rules/", "escalation-rules/", "queues/",
                                 "routing-policies/"}) {
            backend.on("GET", kBase + path).reply(200, envelope(Json::array()));
        }
    }
    // Needs at least one recorded request: calling back() on an empty log is undefined, so use it
    // only after a call that has sent something.
    const testing::RecordedRequest& lastRequest() const { return backend.requests().back(); }

    testing::TestBackend backend;
};

// Every row is read as an SLA entity, even those with a template or rule code, which shows that
// the lookup of the code does not depend on the kind.
TEST(TaskAdminEntityReading, NameCodeAndActiveFlagFollowTheStoredObject) {
    struct Row {
        const char* name;
        Json json;
        QString code;
        QString shownName;
        bool active;
    };
    // The name falls back to the code only when it is missing or null, so "" stays empty. For
    // codes an empty string is skipped as well: "" in template_code with "P-1" in policy_code
    // gives "P-1". Of the flag values tried, only the boolean false makes an entity inactive; null
    // and the word "false" leave it active.
    const std::vector<Row> rows{
        {"no name shows the code", {{"uuid", "u"}, {"template_code", "T-1"}}, "T-1", "T-1", true},
        {"null name shows the code", {{"uuid", "u"}, {"rule_code", "R"}, {"name", nullptr}}, "R", "R", true},
        {"empty name stays empty", {{"uuid", "u"}, {"policy_code", "P"}, {"name", ""}}, "P", "", true},
        {"empty template code falls to the policy code", {{"template_code", ""}, {"policy_code", "P-1"}}, "P-1", "P-1", true},
        {"no code key gives the uuid", {{"uuid", "u-9"}, {"name", "N"}}, "u-9", "N", true},
        {"nothing gives the empty code", {{"name", "N"}}, "", "N", true},
        {"a number is its text", {{"rule_code", 12}}, "12", "12", true},
        {"is_active false", {{"is_active", false}}, "", "", false},
        {"is_active null", {{"is_active", nullptr}}, "", "", true},
        {"is_active the word false", {{"is_active", "false"}}, "", "", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const TaskAdminEntityModel entity = TaskAdminEntityModel::fromJson(TaskAdminEntityKind::sla, row.json);
        EXPECT_EQ(entity.code, row.code);
        EXPECT_EQ(entity.name, row.shownName);
        EXPECT_EQ(entity.isActive, row.active);
        EXPECT_EQ(entity.kind, TaskAdminEntityKind::sla);
        // `raw` has to equal the input, including keys the model did not use.
        EXPECT_EQ(entity.raw, row.json);
    }
}

TEST(TaskAdminListPayload, TakesAListOrResultsAndKeepsOnlyObjects) {
    // The number 1 is dropped and the object stays, so one of two elements remains.
    EXPECT_EQ(TaskAdministrationService::listPayload(Json::array({1, Json{{"uuid", "a"}}})).size(), 1u);
    EXPECT_EQ(TaskAdministrationService::listPayload(Json{{"results", Json::array({Json::object(), Json::object()})}}).size(),
              2u);
    // A "results" that is no list, a bare text and null each give an empty list instead of an
    // error.
    EXPECT_TRUE(TaskAdministrationService::listPayload(Json{{"results", "x"}}).empty());
    EXPECT_TRUE(TaskAdministrationService::listPayload(Json("text")).empty());
    EXPECT_TRUE(TaskAdministrationService::listPayload(Json()).empty());
}

TEST_F(TaskAdministrationCalls, ListsCarryTheTenantAndOnlyTheSelectedFacilityInHeaders) {
    struct Row {
        const char* name;
        const char* contextFacility;
        std::optional<QString> selection;
        std::optional<QString> facilityQuery;
        // An empty array stands for an absent header, whereas an absent query value is nullopt.
        QByteArray facilityHeader;
    };
    // Separates the two sources of the facility: "fac-ctx" from the context reaches the query
    // alone, while a selected "fac-sel" replaces it there and also appears in the header.
    const std::vector<Row> rows{
        {"nothing", nullptr, std::nullopt, std::nullopt, {}},
        {"context facility only in the query", "fac-ctx", std::nullopt, QStringLiteral("fac-ctx"), {}},
        {"selection in both", "fac-ctx", QStringLiteral("fac-sel"), QStringLiteral("fac-sel"), "fac-sel"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        signIn("ten-1", "org-1", row.contextFacility, "user-1");
        // Has to follow signIn, which resets the task world; nullopt means that no facility is
        // selected.
        TaskFacilityScope::selection().setValue(row.selection);
        // Clears the log for each row, so the count of seven below covers a single load.
        backend.clearRequests();
        answerLists();
        runTask(service().loadSnapshot());
        // An ASSERT, because the loop below would pass without checking anything if no request had
        // been recorded.
        ASSERT_EQ(backend.requests().size(), 7u);
        for (const testing::RecordedRequest& request : backend.requests()) {
            EXPECT_EQ(request.header("x-tenant-id"), "ten-1");
            EXPECT_EQ(request.header("x-facility-id"), row.facilityHeader);
            EXPECT_EQ(request.queryValue("tenant_id"), QStringLiteral("ten-1"));
            EXPECT_EQ(request.queryValue("facility_id"), row.facilityQuery);
        }
    }
}

TEST_F(TaskAdministrationCalls, SnapshotKeepsOnlyQueuesAndPoliciesOfTheActiveFacility) {
    answerLists();
    // Two of the five belong to fac-1, one of them with its scope type in lower case, so the
    // comparison has to ignore case. The other three cover a foreign facility, an organization and
    // a tenant.
    const Json mixed =
        Json::array({scoped("a", "FACILITY", "fac-1"), scoped("b", "facility", "fac-1"), scoped("c", "FACILITY", "fac-2"),
                     scoped("d", "ORGANIZATION", "org-1"), scoped("e", "TENANT", "ten-1")});
    backend.on("GET", kBase + "queues/").reply(200, envelope(mixed));
    backend.on("GET", kBase + "routing-policies/").reply(200, envelope(Json{{"results", mixed}}));
    // The bare number in the results is dropped on reading, which leaves one template.
    backend.on("GET", kBase + "templates/").reply(200, envelope(Json{{"results", Json::array({Json{{"uuid", "t"}}, 1})}}));
    backend.on("GET", kBase + "tasks/")
        .reply(200, envelope(Json::array({Json{{"uuid", "k1"}, {"title", "One"}}, Json{{"uuid", "k2"}}})));

    // SetUp signs in without a facility and nothing is selected yet, so the scope filter keeps all
    // five records.
    const TaskAdministrationSnapshot all = runTask(service().loadSnapshot());
    EXPECT_EQ(all.queues.size(), 5u);
    EXPECT_EQ(all.routingPolicies.size(), 5u);
    EXPECT_EQ(all.tasks.size(), 2u);
    EXPECT_EQ(all.tasks[0].title, QStringLiteral("One"));
    ASSERT_EQ(all.templates.size(), 1u);
    EXPECT_EQ(all.templates[0].kind, TaskAdminEntityKind::template_);

    TaskFacilityScope::selection().setValue(QStringLiteral("fac-1"));
    const TaskAdministrationSnapshot narrowed = runTask(service().loadSnapshot());
    // With fac-1 selected only "a" and "b" remain, in the order of the answer.
    ASSERT_EQ(narrowed.queues.size(), 2u);
    EXPECT_EQ(narrowed.queues[0].uuid, QStringLiteral("a"));
    EXPECT_EQ(narrowed.queues[1].uuid, QStringLiteral("b"));
    ASSERT_EQ(narrowed.routingPolicies.size(), 2u);
    // Tasks do not go through the scope filter, so both are still there after the selection.
    EXPECT_EQ(narrowed.tasks.size(), 2u);
}

TEST_F(TaskAdministrationCalls, OneFailingListFailsTheLoadWithTheFirstFailureInListOrder) {
    answerLists();
    // The queues fail at once, the escalation rules later: the escalation
    // rules come first in the snapshot, so theirs is the error.
    backend.on("GET", kBase + "escalation-rules/")
        .reply(testing::ScriptedResponse::json(409, Json{{"code", "CONFLICT"}, {"message", "late"}}).withDelay(150));
    backend.on("GET", kBase + "queues/").reply(404, Json{{"code", "NOT_FOUND"}, {"message", "gone"}});
    try {
        runTask(service().loadSnapshot());
        FAIL() << "the load succeeded";
    } catch (const NuvraApiException& error) {
        // 409 belongs to the delayed escalation rules; 404 here would mean that the error was
        // picked by arrival time.
        EXPECT_EQ(error.error().statusCode, 409);
    }
    // A failing list does not hold back the others: all seven requests went out.
    EXPECT_EQ(backend.requests().size(), 7u);
}

TEST_F(TaskAdministrationCalls, EveryOperationFailsBeforeSendingWithoutATenant) {
    // The organization stays signed in, which shows that it does not stand in for the tenant.
    signIn(nullptr, "org-1", nullptr, "user-1");
    const TaskAdminEntityModel entity = TaskAdminEntityModel::fromJson(TaskAdminEntityKind::sla, Json{{"uuid", "s"}});
    // Each lambda is a coroutine that reads its captures through the closure object, so the
    // closures must outlive the run; the vector keeps them alive. Wrapping the calls also drops
    // their different results, so all seven fit one type.
    const std::vector<std::function<QCoro::Task<>()>> calls{
        [&]() -> QCoro::Task<> { co_await service().loadSnapshot(); },
        [&]() -> QCoro::Task<> { co_await service().listAllTasks(); },
        [&]() -> QCoro::Task<> { co_await service().createEntity(TaskAdminEntityKind::sla, Json::object()); },
        [&]() -> QCoro::Task<> { co_await service().updateEntity(entity, Json::object()); },
        [&]() -> QCoro::Task<> { co_await service().setEntityActive(entity, false); },
        [&]() -> QCoro::Task<> { co_await service().runDueRecurrence(); },
        [&]() -> QCoro::Task<> { co_await service().evaluateDueSla(); },
    };
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(i);
        try {
            runTask(calls[i]());
            // ADD_FAILURE records the failure and lets the loop go on to the remaining operations,
            // where FAIL would end the test.
            ADD_FAILURE() << "no error";
        } catch (const TaskServiceStateError& error) {
            EXPECT_STREQ(error.what(), kTaskAdminTenantRequired);
        }
    }
    // The error must come before any request, so the log is still empty after seven attempts.
    EXPECT_TRUE(backend.requests().empty());
}

TEST_F(TaskAdministrationCalls, CreateSetsTenantAndTheActiveScopeOverThePayload) {
    struct Row {
        const char* name;
        const char* organization;
        const char* contextFacility;
        std::optional<QString> selection;
        const char* scopeType;
        const char* scopeUuid;
    };
    // Each row takes away the scope the previous one used: selected facility, context facility,
    // organization and finally the tenant alone.
    const std::vector<Row> rows{
        {"selected facility", "org-1", "fac-ctx", QStringLiteral("fac-sel"), "FACILITY", "fac-sel"},
        {"context facility", "org-1", "fac-ctx", std::nullopt, "FACILITY", "fac-ctx"},
        {"organization", "org-1", nullptr, std::nullopt, "ORGANIZATION", "org-1"},
        {"tenant", nullptr, nullptr, std::nullopt, "TENANT", "ten-1"},
    };
    backend.on("POST", kBase + "templates/").reply(201, envelope(Json{{"uuid", "new"}, {"template_code", "T"}}));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        signIn("ten-1", row.organization, row.contextFacility, "user-1");
        TaskFacilityScope::selection().setValue(row.selection);
        // PLATFORM and "x" must not survive in the body, while template_code has to pass through
        // untouched.
        const Json payload{{"template_code", "T"}, {"scope_type", "PLATFORM"}, {"scope_uuid", "x"}};
        const TaskAdminEntityModel created = runTask(service().createEntity(TaskAdminEntityKind::template_, payload));
        EXPECT_EQ(created.code, QStringLiteral("T"));
        const Json body = lastRequest().json();
        EXPECT_EQ(body.at("tenant_id"), "ten-1");
        EXPECT_EQ(body.at("scope_type"), row.scopeType);
        EXPECT_EQ(body.at("scope_uuid"), row.scopeUuid);
        EXPECT_EQ(body.at("template_code"), "T");
        // The signed-in user is filled in for recurrence rules only, so a template carries no
        // actor.
        EXPECT_FALSE(body.contains("actor_user_uuid"));
        EXPECT_EQ(lastRequest().header("x-tenant-id"), "ten-1");
    }
}

TEST_F(TaskAdministrationCalls, RecurrenceRulesGetTheSignedInActorUnlessOneIsGiven) {
    backend.on("POST", kBase + "recurrence-rules/").reply(201, envelope(Json{{"uuid", "r"}}));
    // An empty actor counts as missing and is replaced by the signed-in "user-1"; "someone" below
    // is kept.
    runTask(service().createEntity(TaskAdminEntityKind::recurrence, Json{{"actor_user_uuid", ""}}));
    EXPECT_EQ(lastRequest().json().at("actor_user_uuid"), "user-1");
    runTask(service().createEntity(TaskAdminEntityKind::recurrence, Json{{"actor_user_uuid", "someone"}}));
    EXPECT_EQ(lastRequest().json().at("actor_user_uuid"), "someone");

    signIn("ten-1", "org-1", nullptr, nullptr);
    // Two requests have already been sent in this test, so the check compares against this count
    // instead of expecting an empty log.
    const std::size_t sent = backend.requests().size();
    try {
        runTask(service().createEntity(TaskAdminEntityKind::recurrence, Json::object()));
        FAIL() << "created without a user";
    } catch (const TaskServiceStateError& error) {
        EXPECT_STREQ(error.what(), kTaskAdminUserRequired);
    }
    EXPECT_EQ(backend.requests().size(), sent);
}

TEST_F(TaskAdministrationCalls, CreateFailsWhenTheAnswerIsNoObject) {
    backend.on("POST", kBase + "sla-policies/").reply(201, envelope(Json::array()));
    // Fixes only that the call throws, not which type of error.
    EXPECT_ANY_THROW(runTask(service().createEntity(TaskAdminEntityKind::sla, Json::object())));
}

TEST_F(TaskAdministrationCalls, UpdatesPatchThePayloadUnchangedToTheKindsPath) {
    // Answers a PATCH to whatever path, so a wrong path would still succeed here; the comparison
    // with lastRequest below is what checks it.
    backend.onMatch("PATCH", QRegularExpression(".*")).reply(200, envelope(Json{{"uuid", "e/1"}, {"rule_code", "NEW"}}));
    struct Row {
        TaskAdminEntityKind kind;
        const char* path;
    };
    // The slash in the uuid "e/1" must arrive as %2F, otherwise it would split the path into one
    // more segment.
    for (const Row& row : std::vector<Row>{{TaskAdminEntityKind::template_, "templates/e%2F1/"},
                                           {TaskAdminEntityKind::sla, "sla-policies/e%2F1/"},
                                           {TaskAdminEntityKind::recurrence, "recurrence-rules/e%2F1/"},
                                           {TaskAdminEntityKind::escalation, "escalation-rules/e%2F1/"}}) {
        SCOPED_TRACE(row.path);
        const TaskAdminEntityModel entity = TaskAdminEntityModel::fromJson(row.kind, Json{{"uuid", "e/1"}});
        const TaskAdminEntityModel updated = runTask(service().updateEntity(entity, Json{{"name", "N"}}));
        EXPECT_EQ(updated.kind, row.kind);
        // The uuid-only entity has no such code, so "NEW" proves that the returned model was read
        // from the answer.
        EXPECT_EQ(updated.code, QStringLiteral("NEW"));
        EXPECT_EQ(lastRequest().path, kBase + row.path);
        // The inner parentheses are needed because the preprocessor does not treat braces as
        // grouping and would split macro arguments at commas inside them. Comparing the whole body
        // shows that no tenant or scope was added.
        EXPECT_EQ(lastRequest().json(), (Json{{"name", "N"}}));
        runTask(service().setEntityActive(entity, false));
        EXPECT_EQ(lastRequest().method, QStringLiteral("PATCH"));
        EXPECT_EQ(lastRequest().json(), (Json{{"is_active", false}}));
        EXPECT_EQ(lastRequest().header("x-tenant-id"), "ten-1");
    }
}

TEST_F(TaskAdministrationCalls, AutomationPassesReadTheirCountLeniently) {
    struct Row {
        const char* name;
        testing::ScriptedResponse answer;
        int count;
    };
    // Both count keys are in each object answer, so a row can serve the two passes although each
    // reads its own key.
    const std::vector<Row> rows{
        {"number", testing::ScriptedResponse::json(200, envelope(Json{{"created_count", 3}, {"evaluated_count", 3}})), 3},
        {"text", testing::ScriptedResponse::json(200, envelope(Json{{"created_count", "4"}, {"evaluated_count", "4"}})), 4},
        {"null", testing::ScriptedResponse::json(200, envelope(Json{{"created_count", nullptr}, {"evaluated_count", nullptr}})),
         0},
        {"not a number", testing::ScriptedResponse::json(200, envelope(Json{{"created_count", "x"}, {"evaluated_count", "x"}})),
         0},
        {"a list", testing::ScriptedResponse::json(200, envelope(Json::array({1}))), 0},
        {"empty body", testing::ScriptedResponse::empty(200), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        backend.on("POST", kBase + "recurrence-rules/run-due/").reply(row.answer);
        backend.on("POST", kBase + "sla-policies/evaluate-due/").reply(row.answer);
        EXPECT_EQ(runTask(service().runDueRecurrence()), row.count);
        // The request carries an empty object as its body, and the tenant is not repeated in the
        // query as it is for lists.
        EXPECT_EQ(lastRequest().json(), Json::object());
        EXPECT_FALSE(lastRequest().rawQuery.contains("tenant_id"));
        EXPECT_EQ(runTask(service().evaluateDueSla()), row.count);
        EXPECT_EQ(lastRequest().path, kBase + "sla-policies/evaluate-due/");
    }
}

}  // namespace
}  // namespace nuvra
