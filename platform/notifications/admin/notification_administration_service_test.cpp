/*
 * Runs the notification administration client against a loopback back end and checks what goes
 * over the wire: method, path, tenant header, body, and the exception a bad reply or input raises.
 * The fixture signs in a tenant and installs a catch-all success reply; tests then register
 * narrower replies for the endpoints whose data they read. Calls are coroutines run to their end
 * by runTask, except in the first test, which must look at the requests while a load is still
 * waiting. Bodies are largely compared as dumped text, so the order of the keys is part of the
 * expectation.
 */
#include "platform/notifications/admin/notification_administration_service.h"

#include "platform/common/api_path.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/notifications/admin/notification_admin_errors.h"
#include "platform/notifications/notification_endpoints.h"
#include "platform/notifications/notification_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

// Taken from the shared endpoint constants, so the tests check which endpoint a call uses rather
// than its literal path. Item paths below are built by appending an id, which relies on the
// constants for templates, routes, dispatches and versions ending in a slash.
const QString kSummary = QString::fromLatin1(NotificationEndpoints::kOperationsSummary);
const QString kTemplates = QString::fromLatin1(NotificationEndpoints::kTemplates);
const QString kRoutes = QString::fromLatin1(NotificationEndpoints::kProviderRoutes);
const QString kDispatches = QString::fromLatin1(NotificationEndpoints::kDispatches);
const QString kVersions = QString::fromLatin1(NotificationEndpoints::kVersions);

// The success shape of a reply. The client unwraps it, so the tests assert on what was passed in
// as `data`.
Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// Stores the result through a reference so the caller can poll `out` while the load is suspended.
// The coroutine holds both arguments by reference, so they must outlive it.
QCoro::Task<> loadInto(NotificationAdministrationService& calls, std::optional<NotificationAdministrationSnapshot>& out) {
    out = co_await calls.loadSnapshot();
}

// A signed-in loopback whose tenant context is set before each test and cleared after it.
class NotificationAdministrationCalls : public ::testing::Test, protected notifications_test::SignedInLoopback {
protected:
    void SetUp() override {
        // An organization is set next to the tenant so that the snapshot test can show it is not
        // sent as a header.
        notifications_test::setContext("tenant-1", "org-1");
        // The default for any method below the notifications path: an empty object as data, enough
        // for writes whose result is not read. Tests that need other data register their reply
        // after this one.
        backend.onMatch("*", QRegularExpression(QStringLiteral("/api/v1/notifications/.*"))).reply(200, envelope(Json::object()));
    }
    // Keeps the tenant from leaking into the next test.
    void TearDown() override { notifications_test::setContext(nullptr, nullptr); }

    NotificationAdministrationService service() {
        return NotificationAdministrationService(notifications_test::clientOn(backend.baseUrl(), session));
    }
    // Registers the replies for the four reads of one snapshot. Calling it again replaces the
    // earlier answers, which lets SnapshotFailures run several loads in a row.
    void answerLists(Json summary, Json templates, Json routes, Json dispatches) {
        backend.on("GET", kSummary).reply(200, envelope(std::move(summary)));
        backend.on("GET", kTemplates).reply(200, envelope(std::move(templates)));
        backend.on("GET", kRoutes).reply(200, envelope(std::move(routes)));
        backend.on("GET", kDispatches).reply(200, envelope(std::move(dispatches)));
    }
    // For use while the test has made a single call. Recorded requests accumulate, so later checks
    // in a test read requests().back() instead.
    const testing::RecordedRequest& only() {
        EXPECT_EQ(backend.requests().size(), 1u);
        return backend.requests().back();
    }
};

// Shows that the reads overlap, then follows their data into the snapshot. Both list shapes occur:
// templates and dispatches arrive as bare arrays, routes as an object with `results`.
TEST_F(NotificationAdministrationCalls, SnapshotStartsItsFourReadsTogether) {
    answerLists(Json{{"requests", 3}, {"outbox_pending", 5}, {"oldest_pending_age_seconds", 420}},
                Json::array({Json{{"uuid", "t1"}, {"versions", Json::array({Json{{"version_number", 2}}})}}}),
                Json{{"count", 1}, {"results", Json::array({Json{{"uuid", "r1"}, {"scope", "PLATFORM"}}})}},
                Json::array({Json{{"uuid", "d1"}, {"status", "FAILED"}}, 5}));
    // Registers the summary once more, with the same data, to get hold of its reply: hold() keeps
    // it back until release(), so the load cannot finish in between.
    auto& summary = backend.on("GET", kSummary)
                        .reply(200, envelope(Json{{"requests", 3}, {"outbox_pending", 5}, {"oldest_pending_age_seconds", 420}}))
                        .hold();
    auto calls = service();
    std::optional<NotificationAdministrationSnapshot> snapshot;
    // A QCoro task starts running at the call, so the requests go out although nothing awaits
    // `loading`.
    auto loading = loadInto(calls, snapshot);
    // The summary is held, yet the other three reads reach the back end.
    ASSERT_TRUE(testing::waitUntil([&] { return backend.requests().size() == 4; }));
    // No partial snapshot is handed out while one read is outstanding.
    EXPECT_FALSE(snapshot.has_value());
    summary.release();
    ASSERT_TRUE(testing::waitUntil([&] { return snapshot.has_value(); }));

    QStringList paths;
    for (const auto& request : backend.requests()) {
        paths << request.path;
        EXPECT_EQ(request.header("x-tenant-id"), "tenant-1");
        // The context names an organization, yet the reads are scoped by tenant alone.
        EXPECT_FALSE(request.hasHeader("x-organization-id"));
        EXPECT_EQ(request.rawQuery, QString());
    }
    // Four connections at once reach the server in any order.
    QStringList expected{kSummary, kTemplates, kRoutes, kDispatches};
    paths.sort();
    expected.sort();
    EXPECT_EQ(paths, expected);
    EXPECT_EQ(snapshot->operations.requests, 3);
    // Five pending entries, the oldest waiting 420 seconds, make the pipeline unhealthy;
    // SnapshotFailures has the opposite case, an absent summary.
    EXPECT_FALSE(snapshot->operations.isPipelineHealthy);
    ASSERT_EQ(snapshot->templates.size(), 1u);
    // The one version present is number 2, so the next is 3; a count of the versions plus one
    // would give 2.
    EXPECT_EQ(snapshot->templates[0].nextVersionNumber(), 3);
    ASSERT_EQ(snapshot->providerRoutes.size(), 1u);
    EXPECT_EQ(snapshot->providerRoutes[0].scope, QStringLiteral("PLATFORM"));
    // The bare 5 in the dispatch list is not an object and is dropped, which leaves d1. Its FAILED
    // status permits a retry.
    ASSERT_EQ(snapshot->dispatches.size(), 1u);
    EXPECT_TRUE(snapshot->dispatches[0].canRetry());
}

// Separates a tolerated gap from hard failures: a null summary reads as zeros and a healthy
// pipeline, whereas a value of the wrong type or a failed read ends the whole load with an
// exception.
TEST_F(NotificationAdministrationCalls, SnapshotFailures) {
    auto calls = service();
    answerLists(nullptr, Json::array(), Json::array(), Json::array());
    const auto empty = runTask(calls.loadSnapshot());
    EXPECT_TRUE(empty.operations.isPipelineHealthy);
    EXPECT_EQ(empty.operations.requests, 0);

    answerLists("busy", Json::array(), Json::array(), Json::array());
    EXPECT_THROW(runTask(calls.loadSnapshot()), NotificationRecordTypeError);

    // The route's config_json is a text, not an object. It fails the load even though the text
    // itself would parse as {}.
    answerLists(Json::object(), Json::array(), Json::array({Json{{"config_json", "{}"}}}), Json::array());
    EXPECT_THROW(runTask(calls.loadSnapshot()), NotificationRecordTypeError);

    answerLists(Json::object(), Json::array(), Json::array(), Json::array());
    // Comes after answerLists so that it takes the place of the routes reply registered there.
    backend.on("GET", kRoutes).reply(500, Json{{"success", false}, {"message", "down"}});
    // The earlier loads are still recorded, hence the comparison by difference.
    const size_t before = backend.requests().size();
    EXPECT_THROW(runTask(calls.loadSnapshot()), NuvraApiException);
    EXPECT_EQ(backend.requests().size() - before, 4u);  // the others were still awaited
}

// The tenant check has to come before any request. An empty tenant id and a missing context both
// count as no tenant.
TEST_F(NotificationAdministrationCalls, NothingIsSentWithoutATenant) {
    notifications_test::setContext("", "org-1");
    auto calls = service();
    // The table holds tasks without a result, so the two calls that return a value are wrapped in
    // coroutine lambdas. Such a coroutine reads its captures from the lambda object, which stays
    // alive in `operations` until runTask returns.
    const std::vector<std::pair<const char*, std::function<QCoro::Task<>()>>> operations = {
        {"snapshot", [&]() -> QCoro::Task<> { co_await calls.loadSnapshot(); }},
        {"cancel", [&] { return calls.cancelDispatch(QStringLiteral("d1")); }},
        {"create route", [&] { return calls.createProviderRoute("EMAIL", "{}", false, 1, "SMTP", "c", ""); }},
        {"enable", [&] { return calls.enableProviderRoute(QStringLiteral("r1")); }},
        {"template", [&] { return calls.createTemplate("GLOBAL", "c", "ar", "n"); }},
        {"publish", [&] { return calls.publishTemplateVersion(QStringLiteral("v1")); }},
        {"preview", [&]() -> QCoro::Task<> { co_await calls.previewTemplateVersion(Json::object(), QStringLiteral("v1")); }},
    };
    for (const auto& [name, operation] : operations) {
        // A try block instead of EXPECT_THROW, because the message is compared as well.
        // ADD_FAILURE lets the loop go on, and `name` tells which operation went through.
        try {
            runTask(operation());
            ADD_FAILURE() << name;
        } catch (const NotificationAdministrationStateError& error) {
            EXPECT_STREQ(error.what(), "Active tenant context is required for notification administration.") << name;
        }
    }
    notifications_test::setContext(nullptr, nullptr);
    EXPECT_THROW(runTask(calls.retryDispatch(QStringLiteral("d1"))), NotificationAdministrationStateError);
    // The configuration is checked before the tenant.
    EXPECT_THROW(runTask(calls.createProviderRoute("EMAIL", "[]", false, 1, "SMTP", "c", "")), NotificationConfigurationError);
    // Checked last so that it covers the calls with an empty tenant, without a context and with a
    // bad configuration.
    EXPECT_TRUE(backend.requests().empty());
}

// Create and update differ on a blank secret key: create sends secret_ref_key as null, update
// leaves the field out. Route codes and filled-in keys are trimmed, so "  mail-main " goes out as
// "mail-main". Create also adds an empty healthcheck_config_json and is_active true, which its
// caller does not pass.
TEST_F(NotificationAdministrationCalls, ProviderRouteBodies) {
    auto calls = service();
    runTask(calls.createProviderRoute("EMAIL", "  ", true, -5, "SMTP", "  mail-main ", "   "));
    EXPECT_EQ(only().method, QStringLiteral("POST"));
    EXPECT_EQ(only().path, kRoutes);
    EXPECT_EQ(only().json().dump(),
              R"({"route_code":"mail-main","channel":"EMAIL","provider_adapter":"SMTP","precedence":-5,"is_default":true,)"
              R"("secret_ref_key":null,"config_json":{},"healthcheck_config_json":{},"is_active":true})");

    // Drops the replies registered so far, the fixture's default included, so a new catch-all has
    // to follow before the next call.
    backend.clearRoutes();
    backend.onMatch("*", QRegularExpression(QStringLiteral(".*"))).reply(200, envelope(Json::object()));
    runTask(calls.createProviderRoute("SMS", R"({"port":25})", false, 100, "TWILIO", "sms", " vault/key "));
    EXPECT_EQ(backend.requests().back().json()["secret_ref_key"], "vault/key");
    EXPECT_EQ(backend.requests().back().json()["config_json"].dump(), R"({"port":25})");

    runTask(calls.updateProviderRoute("EMAIL", "{}", false, 20, "SMTP", " c ", "  ", false, QStringLiteral("r 1")));
    const auto& update = backend.requests().back();
    EXPECT_EQ(update.method, QStringLiteral("PATCH"));
    // The id "r 1" contains a space, so the expected path runs it through ApiPath::segment to get
    // the escaped form.
    EXPECT_EQ(update.path, kRoutes + ApiPath::segment(QStringLiteral("r 1")) + QLatin1Char('/'));
    EXPECT_EQ(update.json().dump(),
              R"({"route_code":"c","channel":"EMAIL","provider_adapter":"SMTP","precedence":20,"is_default":false,)"
              R"("config_json":{},"is_active":false})");
    // With a key given, update does send the field, trimmed from " k2 ".
    runTask(calls.updateProviderRoute("EMAIL", "{}", false, 20, "SMTP", "c", " k2 ", true, QStringLiteral("r1")));
    EXPECT_EQ(backend.requests().back().json()["secret_ref_key"], "k2");

    // The two switches are not symmetrical: enabling is a PATCH that carries is_active alone,
    // disabling is a DELETE on the route's own path without a body.
    runTask(calls.enableProviderRoute(QStringLiteral("r1")));
    EXPECT_EQ(backend.requests().back().method, QStringLiteral("PATCH"));
    EXPECT_EQ(backend.requests().back().json().dump(), R"({"is_active":true})");
    runTask(calls.disableProviderRoute(QStringLiteral("r1")));
    EXPECT_EQ(backend.requests().back().method, QStringLiteral("DELETE"));
    EXPECT_EQ(backend.requests().back().path, kRoutes + QStringLiteral("r1/"));
    EXPECT_TRUE(backend.requests().back().body.isEmpty());

    // Unparsable configuration and the id ".." are both refused before anything goes out, as the
    // unchanged request count shows. Put into a path, ".." would address the parent.
    const size_t sent = backend.requests().size();
    EXPECT_THROW(runTask(calls.updateProviderRoute("EMAIL", "not json", false, 1, "SMTP", "c", "", true, "r1")),
                 NotificationConfigurationError);
    EXPECT_THROW(runTask(calls.disableProviderRoute(QStringLiteral(".."))), InvalidPathSegment);
    EXPECT_EQ(backend.requests().size(), sent);
}

// Codes, names, descriptions and subjects are trimmed, but a version's body is sent exactly as
// given, including outer blanks and line breaks.
TEST_F(NotificationAdministrationCalls, TemplateAndVersionBodies) {
    auto calls = service();
    runTask(calls.createTemplate("SECURITY", " lab.ready ", "en", "  Lab ready  "));
    EXPECT_EQ(only().path, kTemplates);
    EXPECT_EQ(only().json().dump(),
              R"({"template_code":"lab.ready","name":"Lab ready","category":"SECURITY","description":"","status":"ACTIVE",)"
              R"("default_locale":"en","is_active":true})");

    // Unlike create, the update takes a description and sends neither status nor is_active.
    runTask(calls.updateTemplate("MEDICAL", "c", "ku", "  about  ", " n ", QStringLiteral("t1")));
    EXPECT_EQ(backend.requests().back().path, kTemplates + QStringLiteral("t1/"));
    EXPECT_EQ(backend.requests().back().json().dump(),
              R"({"template_code":"c","name":"n","category":"MEDICAL","description":"about","default_locale":"ku"})");

    // The subject of three blanks trims to nothing and goes out as null. In the raw string below,
    // \n is the two-character JSON escape for the line break in the body.
    runTask(calls.createTemplateVersion("  Hello {{ name }}\n ", "EMAIL", "ar", "   ", "t1", 4));
    EXPECT_EQ(backend.requests().back().path, kVersions);
    EXPECT_EQ(backend.requests().back().json().dump(),
              R"({"notification_template_uuid":"t1","version_number":4,"channel":"EMAIL","language_code":"ar",)"
              R"("subject_template":null,"body_template":"  Hello {{ name }}\n ","rendering_engine":"JINJA",)"
              R"("variables_schema_json":{}})");

    // An update names neither the template, the version number nor the rendering engine.
    runTask(calls.updateTemplateVersion(" b ", "SMS", "tr", " Subject ", QStringLiteral("v1")));
    EXPECT_EQ(backend.requests().back().method, QStringLiteral("PATCH"));
    EXPECT_EQ(backend.requests().back().path, kVersions + QStringLiteral("v1/"));
    EXPECT_EQ(backend.requests().back().json().dump(),
              R"({"channel":"SMS","language_code":"tr","subject_template":"Subject","body_template":" b "})");

    // Status changes share one shape: a POST to an action below the item, with {} as the body
    // rather than no body.
    struct Row {
        std::function<QCoro::Task<>()> call;
        QString path;
    };
    // The id "d/1" is escaped to d%2F1; left as it is, its slash would split the path into a
    // further segment.
    const std::vector<Row> rows = {
        {[&] { return calls.publishTemplateVersion(QStringLiteral("v1")); }, kVersions + QStringLiteral("v1/publish/")},
        {[&] { return calls.retireTemplateVersion(QStringLiteral("v1")); }, kVersions + QStringLiteral("v1/retire/")},
        {[&] { return calls.cancelDispatch(QStringLiteral("d/1")); }, kDispatches + QStringLiteral("d%2F1/cancel/")},
        {[&] { return calls.retryDispatch(QStringLiteral("d1")); }, kDispatches + QStringLiteral("d1/retry/")},
    };
    for (const Row& row : rows) {
        runTask(row.call());
        EXPECT_EQ(backend.requests().back().method, QStringLiteral("POST"));
        EXPECT_EQ(backend.requests().back().path, row.path);
        EXPECT_EQ(backend.requests().back().json(), Json::object());
    }
}

// The caller's data travels nested under template_data. A null subject in the reply compares equal
// to an empty string.
TEST_F(NotificationAdministrationCalls, PreviewSendsTheDataAndReadsTheResult) {
    auto calls = service();
    const QString path = kVersions + QStringLiteral("v1/preview/");
    backend.on("POST", path).reply(200, envelope(Json{{"subject", nullptr}, {"body", "Hi Sara"}, {"channel", "EMAIL"}}));
    const auto result = runTask(calls.previewTemplateVersion(Json{{"name", "Sara"}}, QStringLiteral("v1")));
    EXPECT_EQ(result.subject, QString());
    EXPECT_EQ(result.body, QStringLiteral("Hi Sara"));
    EXPECT_EQ(backend.requests().back().json().dump(), R"({"template_data":{"name":"Sara"}})");

    // A successful reply whose data is an array is not a preview, so it raises the same exception
    // type as the 409 below.
    backend.on("POST", path).reply(200, envelope(Json::array()));
    EXPECT_THROW(runTask(calls.previewTemplateVersion(Json::object(), QStringLiteral("v1"))), NuvraApiException);
    backend.on("POST", path).reply(409, Json{{"success", false}, {"message", "no"}});
    EXPECT_THROW(runTask(calls.previewTemplateVersion(Json::object(), QStringLiteral("v1"))), NuvraApiException);
}

}  // namespace
}  // namespace nuvra
