/*
 * Drives the registry service against a scripted HTTP backend and checks the queries it sends, the
 * pages it keeps and the order of its changed() signals. Each service test scripts the GET answer
 * first, because constructing the service already sends a request, then builds the service, waits
 * with settle and inspects the outcome. The fixture's log records the loading flag and error text
 * at each signal, which lets tests check transitions as well as end states. The last test needs no
 * backend and pins the layout's width limits.
 */
#include "modules/person/registry/person_registry_ui_service.h"
#include "modules/person/registry/person_registry_kpis.h"
#include "modules/person/registry/person_registry_layout.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace person_registry;
using nuvra::testing::runTask;
using nuvra::testing::TestBackend;
using nuvra::testing::waitUntil;

const QString kPeople = QStringLiteral("/api/v1/people/registry/");

Json personJson(int n, const char* status, bool linked) {
    return Json{{"id", QStringLiteral("p-%1").arg(n).toStdString()},
                {"first_name", QStringLiteral("Person %1").arg(n).toStdString()},
                {"status", status},
                {"has_user_account", linked}};
}

// The three persons stay the same whatever count and totalPages say: two are ACTIVE, one has an
// account.
Json pageJson(int page, int totalPages, int count = 3) {
    return Json{{"results",
                 Json::array({personJson(1, "ACTIVE", true), personJson(2, "ACTIVE", false), personJson(3, "INACTIVE", false)})},
                {"count", count},
                {"page", page},
                {"page_size", 20},
                {"total_pages", totalPages}};
}

class PersonRegistryUiServiceTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }

    std::unique_ptr<PersonRegistryUiService> makeService() {
        auto service = std::make_unique<PersonRegistryUiService>(
            std::make_shared<PersonApiClient>(nuvra::testing::clientOn(backend.baseUrl(), "tok", "org")));
        QObject::connect(service.get(), &PersonRegistryUiService::changed, [this, s = service.get()] {
            log.push_back(QStringLiteral("%1|%2").arg(s->isLoading() ? "loading" : "idle", s->errorMessage().value_or("")));
        });
        return service;
    }

    // Waits until the service is idle after `requests` requests in all.
    void settle(PersonRegistryUiService& service, int requests) {
        // The request count runs from the start of the test, not from the last call. Waiting for
        // idle alone could pass on a service that never started the expected load, and the count
        // alone could pass before the answer is stored.
        ASSERT_TRUE(backend.waitForRequests(requests));
        ASSERT_TRUE(waitUntil([&] { return !service.isLoading(); }));
    }

    std::optional<QString> lastQuery(const QString& name) { return backend.lastRequest().queryValue(name); }

    TestBackend backend;
    std::vector<QString> log;
};

TEST_F(PersonRegistryUiServiceTest, FirstLoadAsksForPageOneNewestFirst) {
    backend.on("GET", kPeople).reply(200, pageJson(1, 1));
    auto service = makeService();
    EXPECT_TRUE(service->isLoading());
    EXPECT_EQ(service->pagination().totalPages, 0);
    settle(*service, 1);
    const QList<QPair<QString, QString>> expected{
        {"page", "1"}, {"page_size", "20"}, {"sort_by", "created_at"}, {"sort_direction", "desc"}};
    EXPECT_EQ(backend.lastRequest().query, expected);
    EXPECT_EQ(service->persons().size(), 3u);
    EXPECT_EQ(service->pagination().totalCount, 3);
    EXPECT_EQ(log, std::vector<QString>{"idle|"});  // connected after the first "loading"
}

TEST_F(PersonRegistryUiServiceTest, KpiTilesToggleTheQuickFilters) {
    backend.on("GET", kPeople).reply(200, pageJson(1, 1));
    auto service = makeService();
    settle(*service, 1);
    // Persons 1 and 2 of pageJson are ACTIVE, only 1 has an account, and 2 and 3 have none, hence
    // 2, 1 and 2 below.
    EXPECT_EQ(kpiValue(*service, KpiTile::total), 3);
    EXPECT_EQ(kpiValue(*service, KpiTile::active), 2);
    EXPECT_EQ(kpiValue(*service, KpiTile::linked), 1);
    EXPECT_EQ(kpiValue(*service, KpiTile::withoutAccount), 2);
    struct Step {
        KpiTile tap;
        std::optional<QString> status;
        std::optional<QString> hasAccount;
        KpiTile highlighted;
        int requests;
    };
    // The last column is what one tap costs: 2 requests when it turns a tile on, 1 when it taps
    // the highlighted tile again and falls back to total. Starting from the 1 first load, the
    // running count goes 3, 5, 7, 8, 10, 11.
    const std::vector<Step> steps{
        {KpiTile::active, "ACTIVE", std::nullopt, KpiTile::active, 2},
        {KpiTile::linked, std::nullopt, "true", KpiTile::linked, 2},
        {KpiTile::withoutAccount, std::nullopt, "false", KpiTile::withoutAccount, 2},
        {KpiTile::withoutAccount, std::nullopt, std::nullopt, KpiTile::total, 1},
        {KpiTile::active, "ACTIVE", std::nullopt, KpiTile::active, 2},
        {KpiTile::active, std::nullopt, std::nullopt, KpiTile::total, 1},
    };
    int requests = 1;
    for (const auto& step : steps) {
        tapKpi(*service, step.tap);
        requests += step.requests;
        settle(*service, requests);
        EXPECT_EQ(lastQuery("status"), step.status);
        EXPECT_EQ(lastQuery("has_account"), step.hasAccount);
        for (const KpiTile tile : {KpiTile::total, KpiTile::active, KpiTile::linked, KpiTile::withoutAccount}) {
            EXPECT_EQ(kpiHighlighted(service->filter(), tile), tile == step.highlighted);
        }
    }
    // The search must survive a tap on linked but not one on total, which drops it along with the
    // account filter. The count goes on from 11 to 12, 14 and 15.
    service->setSearchQuery("ra");
    settle(*service, ++requests);
    tapKpi(*service, KpiTile::linked);
    requests += 2;
    settle(*service, requests);
    EXPECT_EQ(lastQuery("search"), QString("ra"));
    tapKpi(*service, KpiTile::total);
    settle(*service, ++requests);
    EXPECT_EQ(lastQuery("search"), std::nullopt);
    EXPECT_EQ(lastQuery("has_account"), std::nullopt);
}

TEST_F(PersonRegistryUiServiceTest, SetPageRespectsTheKnownPageCount) {
    // A failed first load leaves the page count at 0, which opens the upper limit for setPage.
    backend.on("GET", kPeople).reply(500, Json{{"detail", "down"}});
    auto service = makeService();
    settle(*service, 1);
    service->setPage(0);
    service->setPage(4);  // no page count known yet
    settle(*service, 2);
    EXPECT_EQ(lastQuery("page"), QString("4"));
    // This answer reports 3 pages, which makes 4 too high below while 3 is still allowed.
    backend.on("GET", kPeople).reply(200, pageJson(2, 3));
    service->setPage(2);
    settle(*service, 3);
    service->setPage(4);
    service->setPage(-1);
    service->setPage(3);
    settle(*service, 4);
    EXPECT_EQ(lastQuery("page"), QString("3"));
    // Of six setPage calls three were sent; with the first load that makes 4 requests. A wrongly
    // accepted call would raise the number.
    EXPECT_EQ(backend.requestCount(), 4);
}

TEST_F(PersonRegistryUiServiceTest, SearchIsTrimmedByTheFilterAndClearedByEmptyText) {
    backend.on("GET", kPeople).reply(200, pageJson(1, 1));
    auto service = makeService();
    settle(*service, 1);
    service->setStatusFilter(QString("ACTIVE"));
    settle(*service, 2);
    // The blanks go in as they are; the query shows them gone while the status set before is kept.
    service->setSearchQuery("  rana ");
    settle(*service, 3);
    EXPECT_EQ(lastQuery("search"), QString("rana"));
    EXPECT_EQ(lastQuery("status"), QString("ACTIVE"));
    service->setSearchQuery("");
    settle(*service, 4);
    EXPECT_EQ(lastQuery("search"), std::nullopt);
    EXPECT_EQ(lastQuery("status"), QString("ACTIVE"));
}

TEST_F(PersonRegistryUiServiceTest, FailedLoadKeepsThePageAndFailedCreateSaysSo) {
    backend.on("GET", kPeople).reply(200, pageJson(1, 1));
    auto service = makeService();
    settle(*service, 1);
    backend.on("GET", kPeople).reply(503, Json{{"detail", "away"}});
    runTask(service->loadPersons());
    EXPECT_EQ(service->persons().size(), 3u);
    ASSERT_TRUE(service->errorMessage().has_value());
    EXPECT_TRUE(service->errorMessage()->startsWith("Failed to load persons: NuvraApiException ["));

    // Dropping the entries of the loads above leaves only the two signals of the create: one at
    // its start, one at its failure. A reload would add more.
    log.clear();
    backend.on("POST", kPeople).reply(400, Json{{"detail", "first_name is required"}});
    PersonCreateDTO create;
    EXPECT_FALSE(runTask(service->createPerson(create)));
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[0], "loading|");
    EXPECT_TRUE(log[1].startsWith("idle|Failed to create person: NuvraApiException [")) << log[1].toStdString();
    EXPECT_TRUE(log[1].contains("first_name is required"));
}

TEST_F(PersonRegistryUiServiceTest, SaveAnswersTrueAfterItsReloadEvenWhenItFails) {
    backend.on("GET", kPeople).reply(200, pageJson(1, 1));
    auto service = makeService();
    settle(*service, 1);
    backend.on("PATCH", kPeople + "p-2/").reply(200, personJson(2, "ACTIVE", false));
    backend.on("GET", kPeople).reply(500, Json{{"detail", "down"}});
    // Two loading entries follow, one from the save's start and one from the reload it triggers;
    // the save does not signal idle in between.
    log.clear();
    EXPECT_TRUE(runTask(service->updatePerson("p-2", PersonUpdateDTO{})));
    EXPECT_FALSE(service->isLoading());
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], "loading|");
    EXPECT_EQ(log[1], "loading|");
    EXPECT_TRUE(log[2].startsWith("idle|Failed to load persons: "));
    EXPECT_EQ(backend.requestsTo("GET", kPeople).size(), 2u);
}

TEST_F(PersonRegistryUiServiceTest, OverlappingLoadsEndOnTheNewestFilter) {
    backend.on("GET", kPeople).handle([](const nuvra::testing::RecordedRequest& request) {
        // The first filter's answer comes last.
        const bool slow = request.queryValue("status") == QString("ACTIVE");
        auto response = nuvra::testing::ScriptedResponse::json(
            200, Json{{"results", Json::array({personJson(slow ? 1 : 9, slow ? "ACTIVE" : "INACTIVE", false)})}, {"count", 1}});
        if (slow) response.withDelay(300);
        return response;
    });
    // The first load has no status, so it gets the fast p-9 answer.
    auto service = makeService();
    settle(*service, 1);
    service->setStatusFilter(QString("ACTIVE"));
    service->setStatusFilter(QString("INACTIVE"));
    ASSERT_TRUE(backend.waitForRequests(3));
    ASSERT_TRUE(waitUntil([&] { return !service->isLoading(); }));
    EXPECT_EQ(service->persons().front().id, "p-9");
    // The condition never holds, so this waits the full 450 ms, past the 300 ms delay of the
    // ACTIVE answer. Had that late answer been stored, p-1 would be in front.
    nuvra::testing::waitUntil([] { return false; }, std::chrono::milliseconds(450));
    EXPECT_EQ(service->persons().front().id, "p-9");
    EXPECT_EQ(service->filter().status, QString("INACTIVE"));
    EXPECT_FALSE(service->isLoading());
}

TEST(PersonRegistryLayoutTest, WidthRules) {
    struct Case {
        int width;
        int tile;
        bool headerStacks;
        bool toolbarStacks;
        bool autoTable;
    };
    // The widths come in pairs around the limits 1080, 900, 640, 580 and 560. The tile widths fit
    // gaps of 12, rounded down: four across at 1080 give (1080 - 36) / 4 = 261, two across at 1079
    // give (1079 - 12) / 2 = 533, and from 579 down a tile takes the full width.
    const std::vector<Case> cases{
        {1080, 261, false, false, true}, {1079, 533, false, false, true}, {900, 444, false, false, true},
        {899, 443, false, false, false}, {640, 314, false, false, false}, {639, 313, true, false, false},
        {580, 284, true, false, false},  {579, 579, true, false, false},  {560, 560, true, false, false},
        {559, 559, true, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(kpiTileWidth(c.width), c.tile) << c.width;
        EXPECT_EQ(headerStacksButtons(c.width), c.headerStacks) << c.width;
        EXPECT_EQ(toolbarStacksSelector(c.width), c.toolbarStacks) << c.width;
        EXPECT_EQ(showsTable(NuvraWorkbenchViewMode::automatic, c.width), c.autoTable) << c.width;
        // An explicit mode overrides the width, so these two hold for narrow and wide cases alike.
        EXPECT_TRUE(showsTable(NuvraWorkbenchViewMode::table, c.width));
        EXPECT_FALSE(showsTable(NuvraWorkbenchViewMode::cards, c.width));
    }
}

}  // namespace
}  // namespace nuvra
