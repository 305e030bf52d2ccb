/*
 * Checks what NotificationCenterService puts on the wire and how it reads the answers, against a
 * loopback backend. A test registers a reply for a method and path, runs the coroutine to its end
 * with runTask and then inspects the last request the backend received. Tables of rows cover the
 * variants of one call. The context, the application resolver and the language are process-wide
 * and read by the service at call time, so the fixture resets them before and after each test.
 */
#include "platform/notifications/notification_center_service.h"

#include "platform/common/api_path.h"
#include "platform/common/preference_store.h"
#include "platform/errors/nuvra_api_exception.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/notifications/notification_endpoints.h"
#include "platform/notifications/notification_test_support.h"
#include "platform/tasks/my_work/my_work_application_context.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

// The backend and the signed-in session come from SignedInLoopback. Tests may change the session's
// fields to see what the client does with them.
class NotificationCenterCalls : public ::testing::Test, protected notifications_test::SignedInLoopback {
protected:
    void SetUp() override {
        notifications_test::setContext(nullptr, nullptr);
        MyWorkApplicationContext::resolver = {};
        PlatformLocalizationEngine::resetForTesting();
        // A new store in memory for each test starts without a saved language, so the language one
        // test sets does not reach the next.
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    }
    void TearDown() override {
        // A test's resolver may hold a reference to its own table row, so it must be gone before
        // anything can call it again.
        MyWorkApplicationContext::resolver = {};
        notifications_test::setContext(nullptr, nullptr);
        PlatformLocalizationEngine::resetForTesting();
    }

    // Each call builds a separate service, but all of them share the fixture's session and
    // backend.
    NotificationCenterService service(std::optional<QString> defaultTenant = std::nullopt) {
        return NotificationCenterService({notifications_test::clientOn(backend.baseUrl(), session), defaultTenant});
    }
};

// Item paths below are made by appending the escaped id and the action to this one.
const QString kInbox = QString::fromLatin1(NotificationEndpoints::kInbox);
const QString kSettings = QString::fromLatin1(NotificationEndpoints::kAppSettings);

// The service's methods see only what lies under "data", so the tests pass the bare payload and
// wrap it here.
Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// Compares the raw query text, which pins the order of the keys and their escaping as well as
// their values.
TEST_F(NotificationCenterCalls, InboxQueryOrderTrimsSearchAndCarriesTheLanguage) {
    backend.on("GET", kInbox).reply(200, envelope(Json{{"results", Json::array()}, {"pagination", {{"total", 0}}}}));
    runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    struct Row {
        NotificationPageQuery query;
        QString rawQuery;
    };
    // The braces fill NotificationPageQuery by position: pageSize, unreadOnly, category, page,
    // priority, search. So {5, false, nullopt, 2, ...} asks for page 2 with 5 items, and
    // reordering the struct's fields would change what these rows mean.
    const std::vector<Row> rows = {
        {{}, "page=1&page_size=20&lang=en"},
        {{20, true, QStringLiteral("SECURITY"), 3, QStringLiteral("HIGH"), QStringLiteral("  lab result  ")},
         "unread=true&category=SECURITY&priority=HIGH&search=lab%20result&page=3&page_size=20&lang=en"},
        {{1, false, QStringLiteral(""), 1, QStringLiteral(""), QStringLiteral(" \t ")}, "page=1&page_size=1&lang=en"},
        {{5, false, std::nullopt, 2, std::nullopt, QStringLiteral("a+b&c")}, "search=a%2Bb%26c&page=2&page_size=5&lang=en"},
    };
    auto calls = service();
    for (const Row& row : rows) {
        runTask(calls.loadPage(row.query));
        EXPECT_EQ(backend.lastRequest().rawQuery, row.rawQuery);
    }
    // The payload may also be a bare array with no pagination beside it. One item then gives a
    // total of 1.
    backend.on("GET", kInbox).reply(200, envelope(Json::array({Json{{"uuid", "a"}}})));
    const NotificationPageModel page = runTask(calls.loadPage({}));
    ASSERT_EQ(page.items.size(), 1u);
    EXPECT_EQ(page.total, 1);
}

// Runs each row twice: first through resolveTenant and tenantHeaders alone, then through a real
// request, to show that the headers survive the client.
TEST_F(NotificationCenterCalls, TenantOrderAndHeaders) {
    backend.on("GET", QString::fromLatin1(NotificationEndpoints::kUnreadCount)).reply(200, envelope(Json{{"unread_count", 1}}));
    backend.on("POST", QString::fromLatin1(NotificationEndpoints::kMarkAllRead)).reply(200, envelope(Json{{"updated", 1}}));
    struct Row {
        const char* name;
        // Two nulls mean no context at all, while "" means a context whose tenant is empty. The
        // row with "o2" needs that difference to reach the fallback to the organization.
        const char* contextTenant;
        const char* contextOrganization;
        std::optional<QString> defaultTenant;
        std::optional<QString> argument;
        std::optional<QString> app;
        QString resolved;
        // No value means the header must be missing, not empty.
        std::optional<QString> tenantHeader, organizationHeader, appHeader;
    };
    const std::vector<Row> rows = {
        {"no context, nothing given", nullptr, nullptr, std::nullopt, std::nullopt, std::nullopt, "", std::nullopt, std::nullopt,
         std::nullopt},
        {"argument wins", "t1", "o1", QStringLiteral("d"), QStringLiteral("arg"), QStringLiteral(" lab "), "arg", "arg", "o1",
         "lab"},
        {"empty argument falls to the default", "t1", "o1", QStringLiteral("d"), QStringLiteral(""), std::nullopt, "d", "d", "o1",
         std::nullopt},
        {"context tenant", "t1", "o1", QStringLiteral(""), std::nullopt, QStringLiteral("  "), "t1", "t1", "o1", std::nullopt},
        {"empty tenant with an organization", "", "o2", std::nullopt, std::nullopt, std::nullopt, "o2", "o2", "o2", std::nullopt},
        {"default without a context", nullptr, nullptr, QStringLiteral("d"), std::nullopt, QStringLiteral("x"), "d", "d",
         std::nullopt, "x"},
    };
    for (const Row& row : rows) {
        notifications_test::setContext(row.contextTenant, row.contextOrganization);
        // Captures the row by reference, which holds for this round; the next round replaces the
        // resolver and TearDown clears the last one. The rows show that " lab " is sent as "lab"
        // and a blank code sends no header.
        MyWorkApplicationContext::resolver = [&row] { return row.app; };
        auto calls = service(row.defaultTenant);
        EXPECT_EQ(calls.resolveTenant(row.argument), row.resolved) << row.name;
        const HttpHeaders headers = calls.tenantHeaders(row.argument);
        EXPECT_EQ(headers.value(QStringLiteral("X-Tenant-Id")), row.tenantHeader) << row.name;
        EXPECT_EQ(headers.value(QStringLiteral("X-Organization-Id")), row.organizationHeader) << row.name;
        EXPECT_EQ(headers.value(QStringLiteral("X-Application-Code")), row.appHeader) << row.name;

        runTask(calls.markAllRead(row.argument));
        const auto& sent = backend.lastRequest();
        // Presence is checked apart from the value, because the next line treats a missing header
        // and an empty one alike.
        EXPECT_EQ(sent.hasHeader("x-tenant-id"), row.tenantHeader.has_value()) << row.name;
        EXPECT_EQ(QString::fromUtf8(sent.header("x-tenant-id")), row.tenantHeader.value_or(QString())) << row.name;
        EXPECT_EQ(sent.header("x-application-code"), row.appHeader.value_or(QString()).toUtf8()) << row.name;
        EXPECT_EQ(sent.json(), Json::object()) << row.name;
        EXPECT_EQ(sent.header("authorization"), QByteArray("Bearer tok")) << row.name;
    }
}

// The session's values win over the context's "t1" and "o1", and even over the tenant passed as an
// argument: "given" leaves as "session-tenant".
TEST_F(NotificationCenterCalls, TheClientsAuthenticationStepWritesOverTheContextHeaders) {
    backend.on("POST", QString::fromLatin1(NotificationEndpoints::kMarkAllRead)).reply(200, envelope(Json::object()));
    notifications_test::setContext("t1", "o1");
    session->organization = QStringLiteral("session-org");
    session->tenant = QStringLiteral("session-tenant");
    runTask(service().markAllRead(QStringLiteral("given")));
    EXPECT_EQ(backend.lastRequest().header("x-organization-id"), QByteArray("session-org"));
    EXPECT_EQ(backend.lastRequest().header("x-tenant-id"), QByteArray("session-tenant"));
}

TEST_F(NotificationCenterCalls, UnreadCountForms) {
    const QString path = QString::fromLatin1(NotificationEndpoints::kUnreadCount);
    struct Row {
        Json data;
        int expected;
    };
    // A number in text form counts, so "7" gives 7, but 3.0 is not accepted as a whole number and
    // gives 0. An array gives 0 even when its element holds a count of 2.
    const std::vector<Row> rows = {
        {Json{{"unread_count", 4}}, 4},
        {Json{{"unread_count", "7"}}, 7},
        {Json{{"unread_count", nullptr}}, 0},
        {Json::object(), 0},
        {Json{{"unread_count", "seven"}}, 0},
        {Json{{"unread_count", 3.0}}, 0},
        {Json::array({Json{{"unread_count", 2}}}), 0},
        {Json(nullptr), 0},
    };
    auto calls = service();
    for (const Row& row : rows) {
        backend.on("GET", path).reply(200, envelope(row.data));
        EXPECT_EQ(runTask(calls.unreadCount()), row.expected) << row.data.dump();
        // Unlike the summary, the count sends neither a limit nor a language.
        EXPECT_EQ(backend.lastRequest().rawQuery, QString());
    }
    // The fallback to 0 covers odd data in a successful answer only; a failed request must stay an
    // error and not look like an empty inbox.
    backend.on("GET", path).reply(500, Json{{"code", "DOWN"}});
    EXPECT_THROW(runTask(calls.unreadCount()), NuvraApiException);
}

TEST_F(NotificationCenterCalls, SummaryAsksForEightInTheCurrentLanguage) {
    const QString path = QString::fromLatin1(NotificationEndpoints::kSummary);
    backend.on("GET", path).reply(200, envelope(Json{{"unread_count", 2}, {"results", Json::array({Json{{"uuid", "n"}}})}}));
    const NotificationSummaryModel summary = runTask(service().loadSummary());
    EXPECT_EQ(summary.unreadCount, 2);
    ASSERT_EQ(summary.items.size(), 1u);
    // No language is set in this test, so "ar" is what the engine gives after a reset with an
    // empty preference store.
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("limit=8&lang=ar"));
}

TEST_F(NotificationCenterCalls, ItemPathsEscapeTheIdAndRefuseDotSegments) {
    // The slashes of the id become %2F, so "n/../x" stays one segment. Unescaped, its dot segment
    // could lead the request to another path.
    backend.on("POST", kInbox + QStringLiteral("n%2F..%2Fx/read/")).reply(200, envelope(Json::object()));
    backend.on("POST", kInbox + QStringLiteral("abc/dismiss/")).reply(200, envelope(Json::object()));
    auto calls = service();
    runTask(calls.markRead(QStringLiteral("n/../x")));
    EXPECT_EQ(backend.lastRequest().path, kInbox + QStringLiteral("n%2F..%2Fx/read/"));
    runTask(calls.dismiss(QStringLiteral("abc")));
    EXPECT_EQ(backend.lastRequest().path, kInbox + QStringLiteral("abc/dismiss/"));
    EXPECT_EQ(backend.lastRequest().json(), Json::object());
    // Taken before the refused ids, so the equal count afterwards proves that none of them reached
    // the backend.
    const int before = backend.requestCount();
    // Escaping cannot help with these: dots are left as they are in a URL, and an empty id would
    // leave no segment at all.
    for (const QString& id : {QString(), QStringLiteral("."), QStringLiteral("..")}) {
        EXPECT_THROW(runTask(calls.markRead(id)), InvalidPathSegment);
        EXPECT_THROW(runTask(calls.dismiss(id)), InvalidPathSegment);
    }
    EXPECT_EQ(backend.requestCount(), before);
    // An id that is well formed but unknown is sent, and the 404 reaches the caller as an
    // exception.
    backend.on("POST", kInbox + QStringLiteral("gone/dismiss/")).reply(404, Json{{"code", "NOT_FOUND"}});
    EXPECT_THROW(runTask(calls.dismiss(QStringLiteral("gone"))), NuvraApiException);
}

TEST_F(NotificationCenterCalls, PreferenceCallsBodyOrderAndObjectAnswers) {
    const Json settings{{"application", "lab"},
                        {"channels", Json::array({Json{{"channel", "IN_APP"}, {"enabled", true}}})},
                        {"events", Json::array()}};
    backend.on("GET", kSettings).reply(200, envelope(settings));
    backend.on("POST", kSettings).reply(200, envelope(settings));
    auto calls = service();
    EXPECT_EQ(runTask(calls.loadAppSettings(QStringLiteral("lab"))).channels.size(), 1u);
    // The settings call carries the application only, without the language that the inbox and
    // summary send.
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("application=lab"));

    struct Row {
        std::optional<QString> event;
        std::string body;
    };
    for (const Row& row :
         std::vector<Row>{{std::nullopt, R"({"application":"lab","channel":"PUSH","enabled":false})"},
                          {QStringLiteral(""), R"({"application":"lab","channel":"PUSH","enabled":false})"},
                          {QStringLiteral("security.alert"),
                           R"({"application":"lab","channel":"PUSH","enabled":false,"event_type":"security.alert"})"}}) {
        runTask(calls.saveAppSetting(QStringLiteral("lab"), QStringLiteral("PUSH"), false, row.event));
        // The received body is parsed and dumped again, so spacing does not matter but an extra
        // key does. A missing and an empty event type must give the same body, without event_type.
        EXPECT_EQ(backend.lastRequest().json().dump(), row.body);
    }
    // The same kinds of answer that unreadCount reads as 0 must throw here, for loading and saving
    // alike, because both calls require an object.
    for (const Json& notObject : {Json::array(), Json("x"), Json(nullptr)}) {
        backend.on("GET", kSettings).reply(200, envelope(notObject));
        EXPECT_THROW(runTask(calls.loadAppSettings(QStringLiteral("*"))), NuvraApiException) << notObject.dump();
        backend.on("POST", kSettings).reply(200, envelope(notObject));
        EXPECT_THROW(runTask(calls.saveAppSetting(QStringLiteral("*"), QStringLiteral("IN_APP"), true)), NuvraApiException);
    }
}

}  // namespace
}  // namespace nuvra
