/*
 * Checks the tab rules on their own and then the whole page against a scripted backend, once in
 * Arabic and once in English. The page tests share a fixture that answers the query list, opens a
 * page inside a visible window and waits for the list to arrive. Tests that need further routes
 * register them before the step that requests them. Recorded requests then show what was sent, and
 * the page's accessors show which tab and which stack page came up.
 */
#include "platform/reporting/presentation/hub/data_and_reports_hub_page.h"

#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/reporting/document_studio/builder_panel/document_studio_query_builder_panel.h"
#include "platform/reporting/document_studio/query_management/document_studio_query_management_screen.h"
#include "platform/reporting/document_studio/query_management/query_card_list.h"
#include "platform/reporting/document_studio/query_management/query_management_controller.h"
#include "platform/reporting/presentation/archive/dms_document_detail_dialog.h"
#include "platform/reporting/presentation/archive/dms_documents_archive_tab.h"
#include "platform/reporting/presentation/execution_hub/report_execution_hub_page.h"
#include "platform/reporting/presentation/hub/hub_tab_rules.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/ui_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabWidget>

#include <gtest/gtest.h>

using namespace nuvra;
using namespace nuvra::reporting;
using nuvra::testing::runTask;
using nuvra::testing::TestBackend;
using nuvra::testing::waitUntil;

namespace {

// Ends in a slash and is compared whole in listRequests, so a detail request such as
// ".../queries/q1/" is not counted as a list load.
const QString kHubQueries = QStringLiteral("/api/v1/reporting/queries/");

// A list reply with the single query q1, matching the one card that listed() waits for.
Json hubList() {
    Json row = Json::object();
    row["id"] = "q1";
    row["code"] = "REQ_COUNT";
    row["name"] = Json{{"ar", "عدد الطلبات"}, {"en", "Request count"}};
    row["applicationCode"] = "laboratory.construction";
    row["semanticModelCode"] = "laboratory";
    row["revision"] = 2;
    row["allowedActions"] = Json{{"canEdit", true}, {"canPreview", true}, {"canDuplicate", true}, {"canDelete", true}};
    Json data = Json::object();
    data["workspaceActions"] = Json{{"canCreateQuery", true}};
    data["queries"] = Json::array({row});
    return Json{{"success", true}, {"data", data}};
}

}  // namespace

// The cases take both edges, the middle and a value beyond each end: -1 gives 0 and 5 gives 2.
TEST(HubTabRules, ClampsTheFirstTab) {
    const std::pair<int, int> cases[] = {{-1, 0}, {0, 0}, {1, 1}, {2, 2}, {5, 2}};
    for (auto [requested, expected] : cases) EXPECT_EQ(HubTabRules::clampedTab(requested), expected) << requested;
}

// Each translation is passed as a function so that the throwing case runs inside tabTitle, which
// must turn the exception into the fallback.
TEST(HubTabRules, TitleFallsBackOnlyForUnusableTranslations) {
    const QString key = "data_hub_tab_queries";
    const QString fallback = "الاستعلامات";
    struct Case {
        std::function<QString()> translate;
        QString expected;
    } cases[] = {
        {[] { return QStringLiteral("Queries"); }, "Queries"},
        {[] { return QString(); }, fallback},
        {[] { return QStringLiteral("data_hub_tab_queries"); }, fallback},
        {[] { return QStringLiteral("see data_hub here"); }, fallback},
        {[]() -> QString { throw std::runtime_error("no catalog"); }, fallback},
        // The engine's humanised key passes and is shown.
        {[] { return QStringLiteral("Data hub tab queries"); }, "Data hub tab queries"},
    };
    for (const Case& c : cases) EXPECT_EQ(HubTabRules::tabTitle(c.translate, key, fallback), c.expected);
}

// The parameter is the interface language code.
class DataAndReportsHubTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        nuvra::testing::useUiLanguage(QString::fromLatin1(GetParam()));
        backend.start();
        backend.on("GET", kHubQueries).reply(200, hubList());
        window.resize(1000, 640);
        window.show();
    }
    // The page goes while its window still exists, and the language returns to English because the
    // setting would otherwise carry over into later tests.
    void TearDown() override {
        hub.reset();
        nuvra::testing::useUiLanguage(QStringLiteral("en"));
    }

    // May be called again within a test. The new page is built before the assignment deletes the
    // previous one, so references from an earlier call end here.
    DataAndReportsHubPage& open(std::optional<QString> tenant = QStringLiteral("tenant-1"),
                                std::optional<QString> facility = QStringLiteral("fac-1"), int initialTab = 0) {
        DataAndReportsHubInputs inputs;
        inputs.tenantId = std::move(tenant);
        inputs.facilityId = std::move(facility);
        inputs.initialTab = initialTab;
        inputs.repository = std::make_shared<StatisticalReportRepository>(nuvra::testing::clientOn(backend.baseUrl()));
        hub = std::make_unique<DataAndReportsHubPage>(std::move(inputs), &window);
        hub->resize(window.size());
        // A child added to a window that is already visible stays hidden until it is shown
        // explicitly.
        hub->show();
        return *hub;
    }

    int listRequests() const {
        int n = 0;
        for (const auto& r : backend.requests()) n += r.method == "GET" && r.path == kHubQueries;
        return n;
    }

    // Waits for the card and for the controller to finish loading, so a reload counted later is
    // not confused with the first load.
    bool listed() {
        return waitUntil([&] { return hub->managementScreen()->list()->cards()->rowCount() == 1 && !hub->queries()->loading(); });
    }

    TestBackend backend;
    QWidget window;
    // Declared after the window, its parent, so it is destroyed first and the window never deletes
    // a page this pointer still owns.
    std::unique_ptr<DataAndReportsHubPage> hub;
};

// Reopens the page for each requested tab; the title checks after the loop look at the last page
// opened.
TEST_P(DataAndReportsHubTest, ShowsItsThreeTabsAndClampsTheFirstOne) {
    const bool arabic = QString::fromLatin1(GetParam()) == "ar";
    const std::pair<int, int> cases[] = {{-1, 0}, {1, 1}, {5, 2}};
    for (auto [requested, shown] : cases) {
        open(QStringLiteral("tenant-1"), QStringLiteral("fac-1"), requested);
        ASSERT_TRUE(listed());
        ASSERT_EQ(hub->tabs()->count(), 3);
        EXPECT_EQ(hub->tabs()->currentIndex(), shown) << requested;
        EXPECT_EQ(hub->tabs()->widget(1), static_cast<QWidget*>(hub->templatesTab()));
        EXPECT_EQ(hub->tabs()->widget(2), static_cast<QWidget*>(hub->documentsTab()));
    }
    EXPECT_EQ(hub->tabs()->tabText(0), arabic ? "الاستعلامات" : "Queries");
    EXPECT_EQ(hub->tabs()->tabText(1), HubTabRules::hubTabTitle(1));
    // A title still holding "data_hub" would be a raw key shown to the user.
    EXPECT_FALSE(hub->tabs()->tabText(2).contains("data_hub"));
    nuvra::testing::saveScreenshot(&window, "reporting", QStringLiteral("data_hub_%1").arg(GetParam()));
}

// The bound-query action opens the query the template is bound to by its id
// (no query's name or code holds the report's code).
TEST_P(DataAndReportsHubTest, TheTemplatesTabOpensTheBoundQueryAndTheDocumentsTabTheTemplates) {
    // The replies form a chain: the report list gives "ra", its studio asset binds "b1" to the
    // saved query "q1", and the detail of q1 gives the title the builder must show.
    backend.on("GET", "/api/v1/reporting/reports/")
        .reply(200, Json::array({Json{{"reportUuid", "ra"}, {"code", "LAB-MONTHLY"}, {"name", Json{{"en", "Requests"}}}}}));
    backend.on("GET", "/api/v1/reporting/reports/ra/").reply(200, Json{{"reportUuid", "ra"}, {"code", "LAB-MONTHLY"}});
    backend.on("GET", "/api/v1/reporting/document-studio/ra/")
        .reply(200, Json{{"success", true},
                         {"data",
                          {{"reportUuid", "ra"},
                           {"code", "LAB-MONTHLY"},
                           {"definitionJson", {{"bindings", Json::array({{{"id", "b1"}, {"savedQueryRef", "q1"}}})}}}}}});
    backend.on("GET", kHubQueries + "q1/")
        .reply(200, Json{{"success", true},
                         {"data",
                          {{"id", "q1"},
                           {"code", "REQ_COUNT"},
                           {"name", {{"en", "Request count"}}},
                           {"revision", 2},
                           {"queryBinding", Json::object()}}}});
    open(QStringLiteral("tenant-1"), QStringLiteral("fac-1"), 1);
    ASSERT_TRUE(listed());
    ASSERT_TRUE(waitUntil([&] { return !hub->templatesTab()->controller()->state().reports.isEmpty(); }));
    // Selects the report first, as the bound-query button is looked up for the selected one.
    nuvra::testing::runTask(
        hub->templatesTab()->controller()->selectReport(hub->templatesTab()->controller()->state().reports.at(0)));
    QApplication::processEvents();
    auto* bound = hub->templatesTab()->findChild<QAbstractButton*>("report-hub-bound-query");
    ASSERT_NE(bound, nullptr);
    bound->click();
    // Checked without waiting, since openBoundQuery switches the tab before its first request. The
    // builder appears only after two replies, hence the wait that follows.
    EXPECT_EQ(hub->tabs()->currentIndex(), 0);
    ASSERT_TRUE(waitUntil([&] { return hub->builderShowing(); })) << "the builder opens on the bound query";
    EXPECT_EQ(hub->builder()->title(), "Request count");
    EXPECT_EQ(hub->queries()->searchText(), "") << "the list is not filtered by the report's code";

    hub->tabs()->setCurrentIndex(2);
    const auto* documents = hub->documentsTab();
    EXPECT_EQ(documents->controller()->state().documents.size(), 0);
    // An empty item will do: the page's callback ignores which document it came from and just
    // opens tab 1.
    hub->documentsTab()->showDocumentDetail(DmsDocumentItem{})->viewTemplateButton()->click();
    EXPECT_EQ(hub->tabs()->currentIndex(), 1);
}

// Leaves out one id at a time while the other is present, so each is shown to be required by
// itself.
TEST_P(DataAndReportsHubTest, WithoutAUsableContextShowsTheUnavailableStateAndSendsNothing) {
    const std::pair<std::optional<QString>, std::optional<QString>> cases[] = {{std::nullopt, QStringLiteral("fac-1")},
                                                                               {QStringLiteral("tenant-1"), std::nullopt}};
    for (const auto& [tenant, facility] : cases) {
        open(tenant, facility);
        // Gives a request that was wrongly queued the chance to go out before the log is checked.
        QApplication::processEvents();
        EXPECT_TRUE(hub->contextUnavailable());
        EXPECT_NE(hub->findChild<design::NuvraEmptyState*>("hub-context-unavailable"), nullptr);
    }
    nuvra::testing::saveScreenshot(&window, "reporting", QStringLiteral("data_hub_no_context_%1").arg(GetParam()));
    EXPECT_TRUE(backend.requests().empty());
}

// Walks one page through new, close, edit and navigate, so the edit step reuses the panel built by
// the first step.
TEST_P(DataAndReportsHubTest, TheBuilderOpensForNewAndSavedQueriesAndClosingReloads) {
    Json detail = Json::object();
    detail["id"] = "q1";
    detail["code"] = "REQ_COUNT";
    detail["name"] = Json{{"en", "Request count"}};
    detail["queryBinding"] = Json::object();
    detail["revision"] = 2;
    backend.on("GET", kHubQueries + "q1/").reply(200, Json{{"success", true}, {"data", detail}});
    open();
    ASSERT_TRUE(listed());
    // Later loads are counted from here, so the test does not depend on how many the opening took.
    const int before = listRequests();

    hub->openNewQueryBuilder();
    ASSERT_TRUE(hub->builderShowing());
    EXPECT_EQ(hub->builder()->title(), QString::fromLatin1(GetParam()) == "ar" ? "منشئ الاستعلامات" : "Query builder");
    hub->closeQueryBuilder();
    EXPECT_FALSE(hub->builderShowing());
    // Closing starts the reload without waiting for it, so the request shows up a little later.
    ASSERT_TRUE(waitUntil([&] { return listRequests() == before + 1; }));

    // runTask returns once the coroutine has ended, so the builder can be checked straight away.
    runTask(hub->editQuery(hub->queries()->payload()->queries.front(), true));
    ASSERT_TRUE(hub->builderShowing());
    EXPECT_EQ(hub->builder()->title(), "Request count");  // the English name in every language

    // Leaves the builder without closing it: the list is shown again and filtered.
    hub->navigateToQuery("REQ");
    EXPECT_FALSE(hub->builderShowing());
    EXPECT_EQ(hub->queries()->searchText(), "REQ");
    EXPECT_EQ(hub->tabs()->currentIndex(), 0);
}

// editQuery handles the 404 itself, so runTask ends normally. The detail is fetched outside the
// list controller, which therefore keeps its card and reports no error.
TEST_P(DataAndReportsHubTest, AQueryWhoseDetailFailsLeavesTheList) {
    backend.on("GET", kHubQueries + "q1/").reply(404, Json{{"code", "NOT_FOUND"}});
    open();
    ASSERT_TRUE(listed());
    runTask(hub->editQuery(hub->queries()->payload()->queries.front(), true));
    EXPECT_FALSE(hub->builderShowing());
    EXPECT_EQ(hub->managementScreen()->list()->cards()->rowCount(), 1);
    EXPECT_FALSE(hub->queries()->errorCode().has_value());
}

INSTANTIATE_TEST_SUITE_P(Languages, DataAndReportsHubTest, ::testing::Values("ar", "en"));
