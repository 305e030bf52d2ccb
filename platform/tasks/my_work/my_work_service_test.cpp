/*
 * Drives the inbox and saved-view services against a local test back end and checks the request
 * that went out, the value or exception that came back, or both. The fixture starts the back end
 * and sets a tenant; a test then scripts a route, runs the coroutine to its end with runTask and
 * reads the recorded request. Identity, cache and the application resolver are shared by the whole
 * process, so resetWorld puts them back around each test. Several tests script the same route
 * twice and rely on the later answer replacing the earlier one.
 */
#include "platform/tasks/my_work/my_work_service.h"

#include "platform/network/client_test_support.h"
#include "platform/tasks/my_work/my_work_endpoints.h"
#include "platform/tasks/my_work/my_work_errors.h"
#include "platform/tasks/my_work/my_work_test_support.h"
#include "platform/tasks/my_work/task_saved_view_service.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using my_work_test::envelope;
using my_work_test::kFingerprint;
using my_work_test::kList;
using my_work_test::kViews;
using testing::runTask;

class MyWorkCalls : public ::testing::Test {
protected:
    // The back end has to be running before a service is built, because the helpers below ask it
    // for its base URL.
    void SetUp() override {
        backend.start();
        my_work_test::resetWorld("ten-1", "user-1");
    }
    // A null tenant leaves no context behind. resetWorld also empties the application resolver, so
    // a test that stops before its own clean-up does not hand its resolver to the next one.
    void TearDown() override { my_work_test::resetWorld(nullptr); }

    // Builds a new service for each call. What carries over between two calls in a test is
    // therefore the back end and the global context, not the service object.
    MyWorkService service() { return MyWorkService(testing::clientOn(backend.baseUrl())); }
    TaskSavedViewService views() { return TaskSavedViewService(testing::clientOn(backend.baseUrl())); }

    testing::TestBackend backend;
};

// Sets just the provider and the id, the two parts of an item that the open-target and action
// paths are made from.
WorkItemModel item(const char* provider, const char* id) {
    WorkItemModel result;
    result.provider = QString::fromUtf8(provider);
    result.id = QString::fromUtf8(id);
    return result;
}

// Compares the raw query text, which pins the order of the parameters, their percent-encoding and
// which ones are left out.
TEST_F(MyWorkCalls, ListQueryOrderAndConditions) {
    backend.on("GET", kList).reply(200, envelope(Json{{"items", Json::array()}}));
    // Flags that are false and optionals that are unset do not appear in the query; page and
    // page_size do.
    MyWorkQuery minimal;
    minimal.scope = QStringLiteral("ALL");
    minimal.page = 2;
    minimal.pageSize = 50;
    MyWorkQuery full;
    full.provider = QStringLiteral("APPROVALS");
    // The search text keeps its outer blanks: two leading spaces and one trailing space arrive as
    // %20%20 and %20.
    full.search = QStringLiteral("  blood test ");
    full.scope = QStringLiteral("PERSONAL");
    full.overdueOnly = full.includeCompleted = full.includeVoided = full.includeUnscheduled = true;
    full.sort = QStringLiteral("due");
    // Midnight on 1 March at three hours ahead of UTC is 21:00 on 28 February in UTC, so even the
    // date changes in the expected text. The end of the range is in UTC already and keeps its 999
    // milliseconds.
    full.dueFrom = QDateTime(QDate(2026, 3, 1), QTime(0, 0), QTimeZone(3 * 3600));
    full.dueTo = QDateTime(QDate(2026, 3, 31), QTime(23, 59, 59, 999), QTimeZone::utc());
    full.page = 1;
    full.pageSize = 200;
    // An optional that holds a null string is treated like an unset one. The empty scope and
    // search are dropped too, which leaves the default page 1 and size 50.
    MyWorkQuery blanks;
    blanks.provider = QString();
    blanks.sort = QString();
    const std::vector<std::pair<MyWorkQuery, QString>> rows = {
        {minimal, "scope=ALL&page=2&page_size=50"},
        {full,
         "provider=APPROVALS&search=%20%20blood%20test%20&scope=PERSONAL&overdue_only=true&include_completed=true"
         "&include_voided=true&sort=due&due_from=2026-02-28T21%3A00%3A00.000Z&due_to=2026-03-31T23%3A59%3A59.999Z"
         "&include_unscheduled=true&page=1&page_size=200"},
        {blanks, "page=1&page_size=50"},
    };
    for (const auto& [query, raw] : rows) {
        // Keeps a row from being judged by the request of the row before it.
        backend.clearRequests();
        runTask(service().getMyWork(query));
        EXPECT_EQ(backend.lastRequest().rawQuery.toStdString(), raw.toStdString());
    }
}

// The context also holds an organization and a facility, yet no facility header goes out. The
// application header depends on the resolver alone: without one it is absent, and with one its
// text is trimmed.
TEST_F(MyWorkCalls, HeadersNameTenantAndApplication) {
    backend.on("GET", kList).reply(200, envelope(Json::object()));
    runTask(service().getMyWork({}));
    EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), "ten-1");
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-application-code"));
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-facility-id"));
    MyWorkApplicationContext::resolver = [] { return std::optional<QString>(QStringLiteral(" laboratory ")); };
    runTask(service().getMyWork({}));
    EXPECT_EQ(backend.lastRequest().header("x-application-code"), "laboratory");
    // The resolver is static, so it would outlive this test body if it stayed set.
    MyWorkApplicationContext::resolver = {};
}

TEST_F(MyWorkCalls, NoTenantSendsNothing) {
    // Drops the tenant that SetUp has just made current.
    my_work_test::resetWorld(nullptr);
    // The route is scripted although no call should reach it; a request sent by mistake would get
    // a normal answer and show up in the count at the end.
    backend.on("GET", kList).reply(200, envelope(Json::object()));
    try {
        runTask(service().getMyWork({}));
        FAIL() << "expected a refusal";
    } catch (const MyWorkStateError& error) {
        EXPECT_EQ(error.message(), kMyWorkTenantRequired);
    }
    EXPECT_THROW(runTask(service().getFingerprint(std::nullopt)), MyWorkStateError);
    try {
        runTask(views().list(QStringLiteral("my_work")));
        FAIL() << "expected a refusal";
    } catch (const MyWorkStateError& error) {
        // The two services refuse with different messages, so the saved views need their own
        // check.
        EXPECT_EQ(error.message(), kSavedViewsTenantRequired);
    }
    // One count covers all three refused calls.
    EXPECT_EQ(backend.requestCount(), 0);
}

// A refusal is mapped when both the status and the code fit: 403 with either context code. A 403
// with another code and a 401 with a context code stay plain API exceptions.
TEST_F(MyWorkCalls, GuardMapsOnlyContextRefusalsOfTheList) {
    struct Row {
        int status;
        const char* code;
        bool contextRequired;
    };
    const std::vector<Row> rows = {
        {403, "APPLICATION_CONTEXT_REQUIRED", true},
        {403, "CONTEXT_REQUIRED", true},
        {403, "FORBIDDEN", false},
        {401, "CONTEXT_REQUIRED", false},
    };
    for (const Row& row : rows) {
        backend.on("GET", kList).reply(row.status, Json{{"code", row.code}, {"message", "no"}});
        try {
            runTask(service().getMyWork({}));
            FAIL() << row.code;
        } catch (const MyWorkContextRequiredException& error) {
            // Either handler may be entered for any row, and each checks the row's flag, so a
            // wrong mapping fails in both directions.
            EXPECT_TRUE(row.contextRequired) << row.code;
            EXPECT_EQ(error.text(), QStringLiteral("MyWorkContextRequiredException(") + row.code + ")");
        } catch (const NuvraApiException& error) {
            EXPECT_FALSE(row.contextRequired) << row.code;
            EXPECT_EQ(error.error().statusCode, row.status);
        }
    }
    // The open target is not guarded.
    backend.onMatch("GET", QRegularExpression(".*/open-target/"))
        .reply(403, Json{{"code", "APPLICATION_CONTEXT_REQUIRED"}, {"message", "no"}});
    // The same status and code that the list call would map come through here as the plain API
    // exception.
    EXPECT_THROW(runTask(service().resolveOpenTarget(item("APPROVALS", "a1"))), NuvraApiException);
}

TEST_F(MyWorkCalls, FingerprintSendsEtagAndReadsNotModifiedAsNothing) {
    // Acts like a server whose current etag is "abc": a request that names it gets an empty 304,
    // any other gets the data.
    backend.on("GET", kFingerprint).handle([](const testing::RecordedRequest& request) {
        if (request.header("if-none-match") == "abc") return testing::ScriptedResponse::empty(304);
        return testing::ScriptedResponse::json(200, envelope(Json{{"etag", "abc"}, {"unread_notifications_count", 2}}));
    });
    // A null string inside the optional counts as having no etag, so the header is left out and
    // the full answer comes back.
    const std::optional<Json> first = runTask(service().getFingerprint(QString()));
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ((*first)["etag"], "abc");
    EXPECT_FALSE(backend.lastRequest().hasHeader("if-none-match"));
    EXPECT_FALSE(runTask(service().getFingerprint(QStringLiteral("abc"))).has_value());
    EXPECT_EQ(backend.lastRequest().header("if-none-match"), "abc");
    // A failing status throws even when an etag was sent, so an empty result stands for
    // "unchanged" and not for an error.
    backend.on("GET", kFingerprint).reply(500, Json{{"code", "BOOM"}, {"message", "x"}});
    EXPECT_THROW(runTask(service().getFingerprint(QStringLiteral("abc"))), NuvraApiException);
}

TEST_F(MyWorkCalls, ActionPathCodeAndBody) {
    backend.onMatch("POST", QRegularExpression("/api/v1/my-work/.*")).reply(200, envelope(Json{{"status", "OK"}}));
    // The slash in the id must be encoded as %2F to remain one path segment, and the code loses
    // its blanks and becomes COMPLETE.
    runTask(service().executeAction(item("APPROVALS", "ap/1"), QStringLiteral(" complete ")));
    EXPECT_EQ(backend.lastRequest().path, "/api/v1/my-work/APPROVALS/ap%2F1/actions/COMPLETE/");
    // Without a payload the body is an empty JSON object, not an empty body.
    EXPECT_EQ(backend.lastRequest().json(), Json::object());
    runTask(service().executeAction(item("WORKFLOW", "w1"), QStringLiteral("COMPLETE"), Json{{"variables", Json::object()}}));
    EXPECT_EQ(backend.lastRequest().json(), Json({{"variables", Json::object()}}));
    const int sent = backend.requestCount();
    // Upper-casing does not rescue these: the hyphen, the dots and slash, and the digit remain
    // outside A-Z and "_", and the empty code has no letter at all.
    for (const char* bad : {"claim-now", "", "../x", "CLAIM1"}) {
        EXPECT_THROW(runTask(service().executeAction(item("WORKFLOW", "w1"), QString::fromUtf8(bad))), MyWorkStateError) << bad;
    }
    EXPECT_EQ(backend.requestCount(), sent);
}

TEST_F(MyWorkCalls, OpenTargetReadsTheAnswer) {
    // The blank in the id "s 1" must reach the path as %20.
    backend.on("GET", "/api/v1/my-work/LABORATORY/s%201/open-target/")
        .reply(200, envelope(Json{{"allowed", true}, {"resource_key", "laboratory.sample"}, {"resource_uuid", "u"}}));
    const MyWorkOpenTargetModel target = runTask(service().resolveOpenTarget(item("LABORATORY", "s 1")));
    EXPECT_TRUE(target.allowed);
    EXPECT_EQ(target.resourceKey, "laboratory.sample");
}

TEST_F(MyWorkCalls, SavedViewCalls) {
    // The number 3 between the two objects is skipped without failing the list, hence two views
    // from three elements.
    backend.on("GET", kViews)
        .reply(200, envelope(Json::array({Json{{"uuid", "v1"}, {"is_default", true}}, 3, Json{{"uuid", "v2"}}})));
    const std::vector<TaskSavedViewModel> listed = runTask(views().list(QStringLiteral("my_work.laboratory")));
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_TRUE(listed[0].isDefault);
    EXPECT_EQ(backend.lastRequest().queryValue("workspace_key"), QStringLiteral("my_work.laboratory"));
    EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), "ten-1");

    // A resolver is set here so that the missing application header further down proves something:
    // saved-view calls leave it out even when an application is known.
    MyWorkApplicationContext::resolver = [] { return std::optional<QString>(QStringLiteral("lab")); };
    backend.on("POST", kViews).reply(201, envelope(Json{{"uuid", "v3"}, {"name", "Mine"}}));
    const TaskSavedViewModel created =
        runTask(views().create(Json{{"scope", "PERSONAL"}}, true, QStringLiteral("Mine"), QString(), QStringLiteral("my_work")));
    EXPECT_EQ(created.uuid, "v3");
    // Exact text is compared, so key order matters, and the empty view mode is sent as "" and not
    // dropped.
    EXPECT_EQ(backend.lastRequest().body,
              R"({"workspace_key":"my_work","name":"Mine","view_mode":"","filters":{"scope":"PERSONAL"},"is_default":true})");
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-application-code"));
    MyWorkApplicationContext::resolver = {};

    backend.on("DELETE", kViews + "a%2Fb/").replyEmpty(204);
    runTask(views().remove(QStringLiteral("a/b")));
    EXPECT_EQ(backend.lastRequest().method, "DELETE");

    // The same endpoint also takes the default mark away, by sending false.
    backend.on("POST", kViews + "v1/set-default/").reply(200, envelope(Json{{"uuid", "v1"}, {"is_default", false}}));
    EXPECT_FALSE(runTask(views().setDefault(QStringLiteral("v1"), false)).isDefault);
    EXPECT_EQ(backend.lastRequest().json(), Json({{"is_default", false}}));

    // A single bad element is skipped, but an answer that is no list at all is an error.
    backend.on("GET", kViews).reply(200, envelope(Json::object()));
    EXPECT_THROW(runTask(views().list(QStringLiteral("my_work"))), std::exception);
}

}  // namespace
}  // namespace nuvra
