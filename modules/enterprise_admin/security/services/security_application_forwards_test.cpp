/*
 * Checks the applications registry calls of the security service against a scripted back end. Each
 * test registers a reply for a method and path, runs the service call to its end, and compares
 * both the result and the request that was recorded. The reply must be registered before the call
 * runs, and lastRequest() must be read before another call replaces it. Together the tests fix how
 * failures surface: reads fall back to empty values, while registrations and lifecycle calls pass
 * refusals on as exceptions.
 */
#include "modules/enterprise_admin/security/services/security_service.h"

#include "modules/enterprise_admin/security/services/security_service_test_support.h"
#include "platform/network/http_exception.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

const QString kApplicationsBase = QStringLiteral("/api/v1/organizations/applications/");

class ApplicationRegistryCalls : public enterprise_test::SecurityServiceTest {
protected:
    // The back end's envelope; the client hands its "data" on.
    static Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }
    // The code is derived from the id, so app("a") has code "code-a" and a result can be traced to
    // its record.
    static Json app(const char* id) { return Json{{"id", id}, {"code", std::string("code-") + id}}; }
};

// Comparing the entire raw query fixes the order and encoding of the parameters as well as their
// presence.
TEST_F(ApplicationRegistryCalls, TheListSendsOnlyTheFiltersThatNarrow) {
    backend.on("GET", kApplicationsBase).reply(200, Json{{"data", {{"results", Json::array({app("a")})}, {"count", 1}}}});
    struct Row {
        QString search;
        std::optional<QString> source, status;
        QString rawQuery;
    };
    // A missing, empty or "ALL" source or status adds no parameter. The search text is different:
    // three spaces are kept and go out as %20%20%20, and only an empty search is left out.
    const std::vector<Row> rows = {
        {"", std::nullopt, std::nullopt, "page=2&page_size=10"},
        {"", QStringLiteral("ALL"), QStringLiteral("ACTIVE"), "page=2&page_size=10&status=ACTIVE"},
        {"   ", QStringLiteral(""), QStringLiteral("ALL"), "page=2&page_size=10&search=%20%20%20"},
        {"lab x", QStringLiteral("APPLICATION_STUDIO"), std::nullopt,
         "page=2&page_size=10&search=lab%20x&source_type=APPLICATION_STUDIO"},
    };
    for (const Row& row : rows) {
        const ApplicationRegistryListResult result =
            runTask(service->queryApplications(2, 10, row.search, row.source, row.status));
        EXPECT_EQ(backend.lastRequest().rawQuery, row.rawQuery);
        ASSERT_EQ(result.items.size(), 1u);
        EXPECT_EQ(result.items[0].code, QStringLiteral("code-a"));
    }
}

// Shows which page shapes are understood and that one bad part empties the page instead of failing
// the call.
TEST_F(ApplicationRegistryCalls, PagePayloadsOfEveryShape) {
    // The REST client unwraps the envelope; these are the payloads after it.
    const Json three = Json::array({app("a"), app("b"), app("c")});
    struct Row {
        Json body;
        size_t items;
        qint64 total;
    };
    // A bare list supplies its own length as the total, while "count" or "total" wins when
    // present: 3 items with count 40 give a total of 40. A count sent as the text "40", "results"
    // that is an object, or an element that is not an object drops the items and the total alike.
    const std::vector<Row> rows = {
        {three, 3, 3},
        {Json{{"count", 40}, {"results", three}}, 3, 40},
        {Json{{"data", {{"results", three}, {"total", 7}}}}, 3, 7},
        {Json{{"data", three}}, 3, 3},
        {Json{{"count", "40"}, {"results", three}}, 0, 0},
        {Json{{"results", {{"x", 1}}}}, 0, 0},
        {Json{{"results", Json::array({1})}}, 0, 0},
        {Json("text"), 0, 0},
    };
    for (const Row& row : rows) {
        // Registering the path again replaces the previous row's reply.
        backend.on("GET", kApplicationsBase).reply(200, envelope(row.body));
        const auto result = runTask(service->queryApplications(1, 10, {}, std::nullopt, std::nullopt));
        EXPECT_EQ(result.items.size(), row.items) << row.body.dump();
        EXPECT_EQ(result.totalCount, row.total) << row.body.dump();
    }
    // A server error reads as an empty page and does not throw.
    backend.on("GET", kApplicationsBase).reply(500, Json{{"detail", "down"}});
    EXPECT_EQ(runTask(service->queryApplications(1, 10, {}, std::nullopt, std::nullopt)).totalCount, 0);
}

TEST_F(ApplicationRegistryCalls, SummaryAndDetailsNeverFail) {
    backend.on("GET", kApplicationsBase + "summary/").reply(200, Json{{"data", {{"total", 6}, {"studio_count", 2}}}});
    // The summary fields are positional here: "total" fills the first and "studio_count" the
    // third, and members absent from the answer stay 0.
    EXPECT_EQ(runTask(service->getApplicationSummary()), (ApplicationRegistrySummaryDTO{6, 0, 2, 0, 0}));
    // A number sent as text is not converted; the whole summary falls back to its defaults.
    backend.on("GET", kApplicationsBase + "summary/").reply(200, Json{{"data", {{"total", "6"}}}});
    EXPECT_EQ(runTask(service->getApplicationSummary()), ApplicationRegistrySummaryDTO{});
    backend.on("GET", kApplicationsBase + "summary/").reply(403, Json{{"detail", "no"}});
    EXPECT_EQ(runTask(service->getApplicationSummary()), ApplicationRegistrySummaryDTO{});

    // Ids are one encoded path segment.
    backend.on("GET", kApplicationsBase + "a%2Fb/details/").reply(200, Json{{"data", {{"facilities", Json::array()}}}});
    const auto details = runTask(service->getApplicationDetails(QStringLiteral("a/b")));
    ASSERT_TRUE(details.has_value());
    EXPECT_TRUE(details->contains("facilities"));
    EXPECT_EQ(backend.lastRequest().path, kApplicationsBase + "a%2Fb/details/");
    backend.on("GET", kApplicationsBase + "x/details/").reply(404, Json{{"detail", "gone"}});
    EXPECT_FALSE(runTask(service->getApplicationDetails(QStringLiteral("x"))).has_value());
    // The request count is taken first to show that ".." is turned down before anything is sent.
    // As a path segment it would mean the parent level and so address a different endpoint.
    const size_t before = backend.requests().size();
    EXPECT_FALSE(runTask(service->getApplicationDetails(QStringLiteral(".."))).has_value());
    EXPECT_EQ(backend.requests().size(), before);
}

// Covers the platform families, the platform apps and the studio apps, whose readers accept a list
// in several places.
TEST_F(ApplicationRegistryCalls, CataloguesReadEveryListShape) {
    const QString catalog = kApplicationsBase + "catalog/";
    // The two records name their code differently, and either key must fill familyCode.
    backend.on("GET", catalog).reply(200, Json{{"data", Json::array({{{"code", "f1"}}, {{"family_code", "f2"}}})}});
    // No type, "ALL" and a null string must all leave the query empty.
    for (const std::optional<QString>& type :
         {std::optional<QString>(), std::optional<QString>(QStringLiteral("ALL")), std::optional<QString>(QString())}) {
        const auto families = runTask(service->getPlatformCatalogFamilies(type));
        ASSERT_EQ(families.size(), 2u);
        EXPECT_EQ(families[1].familyCode, QStringLiteral("f2"));
        EXPECT_TRUE(backend.lastRequest().rawQuery.isEmpty());
    }
    runTask(service->getPlatformCatalogFamilies(QStringLiteral("PLATFORM_CORE")));
    EXPECT_EQ(backend.lastRequest().rawQuery, QStringLiteral("composition_type=PLATFORM_CORE"));

    struct Row {
        Json body;
        size_t entries;
    };
    // A null "data" lets "results" take over. A single object under "data" is not taken as a list
    // of one, and a list element that is not an object leaves no entries. A bare list works as it
    // stands.
    const std::vector<Row> rows = {
        {Json{{"data", nullptr}, {"results", Json::array({{{"code", "x"}}})}}, 1},
        {Json{{"data", {{"code", "x"}}}}, 0},
        {Json{{"results", Json::array({1})}}, 0},
        {Json::array({{{"code", "x"}}, {{"code", "y"}}}), 2},
    };
    for (const Row& row : rows) {
        // The client removes the envelope's own "data", so the row's body is what the reader sees.
        backend.on("GET", catalog).reply(200, envelope(row.body));
        EXPECT_EQ(runTask(service->getPlatformCatalog()).size(), row.entries) << row.body.dump();
    }
    backend.on("GET", kApplicationsBase + "studio-catalog/").reply(200, Json{{"data", Json::array({{{"studio_id", "s1"}}})}});
    const auto studio = runTask(service->getStudioCatalog());
    ASSERT_EQ(studio.size(), 1u);
    EXPECT_EQ(studio[0].studioId, QStringLiteral("s1"));
    backend.on("GET", kApplicationsBase + "studio-catalog/").reply(500, Json::object());
    EXPECT_TRUE(runTask(service->getStudioCatalog()).empty());
}

TEST_F(ApplicationRegistryCalls, RegistrationsReadTheRecordOrNoneAndPassErrorsOn) {
    const QString path = kApplicationsBase + "register-from-catalog/";
    // The record lies under a second "data": the client removes the outer one and the registration
    // reader the inner one. The studio reply further down has a single level, so both depths must
    // work.
    backend.on("POST", path).reply(201, Json{{"success", true}, {"data", {{"data", {{"id", "n1"}, {"code", "lab"}}}}}});
    const auto created = runTask(service->registerApplicationFromCatalog(QStringLiteral("lab")));
    ASSERT_TRUE(created.has_value());
    EXPECT_EQ(created->id, QStringLiteral("n1"));
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"code":"lab"})");
    // A successful status with a payload that is not a record gives no value, not an exception.
    backend.on("POST", path).reply(200, envelope(Json::array({1})));
    EXPECT_FALSE(runTask(service->registerApplicationFromCatalog(QStringLiteral("lab"))).has_value());
    backend.on("POST", path).reply(409, Json{{"detail", "Already registered."}});
    EXPECT_THROW(runTask(service->registerApplicationFromCatalog(QStringLiteral("lab"))), std::exception);
    backend.on("POST", kApplicationsBase + "register-from-studio/").reply(201, Json{{"data", {{"id", "s"}}}});
    EXPECT_TRUE(runTask(service->registerApplicationFromStudio(QStringLiteral("st-1"))).has_value());
    EXPECT_EQ(backend.lastRequest().json().dump(), R"({"studio_id":"st-1"})");
}

// Runs each lifecycle call three times, against a 200, a 202 and a 409, to separate true, false
// and an exception.
TEST_F(ApplicationRegistryCalls, LifecycleCallsCountOnlyTheSuccessStatus) {
    struct Row {
        const char* method;
        QString path;
        // Holds a function and not a task, because each row needs a fresh request for each of its
        // three replies, started after that reply is in place.
        std::function<QCoro::Task<bool>()> call;
        const char* body;
    };
    SecurityService& s = *service;
    // The rows also fix the details of the requests: the id "a b" is encoded as a%20b, the reason
    // " why " keeps its spaces, and a null reason is sent as an empty string. An empty expected
    // body means that nothing at all is sent.
    const std::vector<Row> rows = {
        {"POST", kApplicationsBase + "a%20b/activate/", [&] { return s.activateApplication(QStringLiteral("a b")); }, ""},
        {"POST", kApplicationsBase + "a1/suspend/",
         [&] { return s.suspendApplication(QStringLiteral("a1"), QStringLiteral(" why ")); }, R"({"reason":" why "})"},
        {"POST", kApplicationsBase + "a1/deactivate/", [&] { return s.deactivateApplication(QStringLiteral("a1"), QString()); },
         R"({"reason":""})"},
        {"POST", kApplicationsBase + "a1/enable/", [&] { return s.enableApplication(QStringLiteral("a1")); }, ""},
        {"POST", kApplicationsBase + "a1/disable/", [&] { return s.disableApplication(QStringLiteral("a1")); }, ""},
        {"DELETE", kApplicationsBase + "a1/", [&] { return s.unregisterApplication(QStringLiteral("a1")); }, ""},
    };
    for (const Row& row : rows) {
        backend.on(row.method, row.path).reply(200, Json{{"data", Json::object()}});
        EXPECT_TRUE(runTask(row.call())) << row.path.toStdString();
        EXPECT_EQ(QString::fromUtf8(backend.lastRequest().body), QString::fromUtf8(row.body)) << row.path.toStdString();
        // 202 lies within the success range, yet the call must report false because the change is
        // not confirmed as done.
        backend.on(row.method, row.path).reply(202, Json{{"data", Json::object()}});
        EXPECT_FALSE(runTask(row.call())) << row.path.toStdString();
        backend.on(row.method, row.path).reply(409, Json{{"detail", "Refused."}});
        EXPECT_THROW(runTask(row.call()), std::exception) << row.path.toStdString();
    }
    // An empty 204 is a common answer to DELETE, so this case pins down that it too counts as
    // false.
    backend.on("DELETE", kApplicationsBase + "a1/").replyEmpty(204);
    EXPECT_FALSE(runTask(service->unregisterApplication(QStringLiteral("a1"))));
}

}  // namespace
}  // namespace nuvra
