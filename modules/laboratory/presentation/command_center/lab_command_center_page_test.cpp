/*
 * Drives the real page against a scripted HTTP backend and checks access, tabs, figures, links,
 * failures and reloads from the outside. SetUp registers default answers for both endpoints, and a
 * test that needs another answer registers it before opening the page. Each test builds a shell
 * first and the page second, so that the page, which points to the shell, is destroyed first.
 * Loading is asynchronous, so tests wait for it to end before they read figures.
 */
#include "modules/laboratory/presentation/command_center/lab_command_center_page.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_reporting_repository.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTabBar>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using design::NuvraButton;
using design::NuvraCard;
using design::NuvraKpiCard;

const QString kSnapshotPath = QStringLiteral("/api/v1/laboratory/reports/command-center/");
const QString kAnalyticsPath = QStringLiteral("/api/v1/laboratory/reports/analytics-query/");
// The dashboard right opens the operations tab, the report right the KPI tab. They are
// independent: holding one leaves the other tab denied.
const char kDashboardRight[] = "laboratory.dashboard.view";
const char kReportRight[] = "laboratory.report.view";

// The parameters set two of the three counts behind the attention list; the third, results
// awaiting verification, is fixed at 1. The stages cover three display cases: INITIAL has a count,
// IDLE has none, and HEMA has a count but an empty name.
Json snapshot(int overdue = 4, int rejected = 2) {
    return Json{
        {"success", true},
        {"data",
         {{"operational_kpis",
           {{"approved_requests_pending_sample", 7},
            {"samples_awaiting_reception_count", 5},
            {"samples_rejected_count", rejected},
            {"pending_work_items_count", 3},
            {"in_progress_work_items_count", 6},
            {"overdue_work_items_count", overdue},
            {"results_awaiting_verification_count", 1}}},
          {"turnaround_times", {{"collection_to_reception_avg_hours", 2.5}, {"reception_to_acceptance_avg_hours", 0.05}}},
          {"stage_performance", Json::array({{{"stage_code", "INITIAL"}, {"stage_name_en", "Initial"}, {"pending_count", 2}},
                                             {{"stage_code", "IDLE"}, {"stage_name_en", "Idle"}},
                                             {{"stage_code", "HEMA"}, {"stage_name_en", ""}, {"overdue_count", 1}}})},
          {"trends", {{"current_period_value", 340}, {"change_percent", 12.5}, {"trend_direction", "UP"}}}}}};
}

// One summary count and no series are enough, because these tests check that the dashboard exists
// and not what it draws.
Json analytics() {
    return Json{{"success", true},
                {"data", {{"as_of", "2025-03-31T10:00:00Z"}, {"summary", {{"request_count", 3}}}, {"series", Json::array()}}}};
}

class LabCommandCenterPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetLabShellTestState();
        backend.start();
        backend.on("GET", kSnapshotPath).reply(200, snapshot());
        backend.on("POST", kAnalyticsPath).reply(200, analytics());
    }

    // Plain rights go in as shell capabilities, while `admin` sets the bypass in the identity
    // context and so works with an empty rights list. The caller owns the shell and must keep it
    // alive longer than the page.
    std::unique_ptr<LabShellState> shellWith(QStringList rights, bool admin = false, QVariantMap args = {}) {
        // The identity runtime is shared by the whole process, so the empty object matters too: in
        // the rights table "no rights" runs right after "administrator" and must not find the
        // bypass still set.
        PlatformIdentityRuntime::instance().updateContextFromMap(
            admin ? Json::parse(R"({"authorization":{"effective_permissions":[],"ui_access":{"bypass":true}}})")
                  : Json::object());
        LabShellStateOptions options;
        options.tenantId = "ten-1";
        options.facilityId = "fac-1";
        options.capabilities = std::move(rights);
        options.initialPageId = QStringLiteral("lab.command_center");
        // With an empty map the option keeps its default, so the shell starts on a route without
        // arguments.
        if (!args.isEmpty()) options.initialArgs = args;
        return std::make_unique<LabShellState>(options);
    }

    // On return the start tab and any denied panels are already in place; the snapshot is still on
    // its way.
    std::unique_ptr<LabCommandCenterPage> open(LabShellState* shell, std::optional<QString> initialTab = std::nullopt,
                                               std::optional<QString> organization = std::nullopt) {
        LabCommandCenterInputs inputs;
        inputs.repository = std::make_shared<ApiLabReportingRepository>(testing::clientOn(backend.baseUrl()));
        inputs.tenantId = "ten-1";
        inputs.facilityId = "fac-1";
        inputs.organizationId = std::move(organization);
        inputs.initialTab = std::move(initialTab);
        inputs.shell = shell;
        auto page = std::make_unique<LabCommandCenterPage>(std::move(inputs));
        page->resize(1200, 900);
        page->show();
        return page;
    }

    // A missing body counts as not denied.
    static bool denied(QWidget* body) { return body != nullptr && body->objectName() == QLatin1String("cc_access_denied"); }

    testing::TestBackend backend;
};

TEST_F(LabCommandCenterPageTest, RightsDecideTheTabsAndWhetherTheSnapshotIsAsked) {
    // `initialTab` is what the page's creator asks for, `args` is what the shell's route carries.
    // The last four fields are the expected outcome.
    struct Case {
        const char* name;
        bool inShell;
        QStringList rights;
        bool admin;
        std::optional<QString> initialTab;
        QVariantMap args;
        int tab;
        bool operationsDenied;
        bool kpisDenied;
        bool asksSnapshot;
    };
    // In "kpis without the right" the request is refused, so the page starts on 0 and the KPI tab
    // holds a denied panel. In "reports only" the start moves to 1 although nobody asked, and no
    // snapshot is requested. In "given tab wins" the value "ops" names no KPI tab, yet it still
    // keeps the route's "kpis" from being used.
    const Case cases[] = {
        {"both rights", true, {kDashboardRight, kReportRight}, false, std::nullopt, {}, 0, false, false, true},
        {"kpis asked", true, {kDashboardRight, kReportRight}, false, "kpis", {}, 1, false, false, true},
        {"kpi asked", true, {kDashboardRight, kReportRight}, false, "kpi", {}, 1, false, false, true},
        {"route tab", true, {kDashboardRight, kReportRight}, false, std::nullopt, {{"tab", "kpis"}}, 1, false, false, true},
        {"given tab wins", true, {kDashboardRight, kReportRight}, false, "ops", {{"tab", "kpis"}}, 0, false, false, true},
        {"kpis without the right", true, {kDashboardRight}, false, "kpis", {}, 0, false, true, true},
        {"reports only", true, {kReportRight}, false, std::nullopt, {}, 1, true, false, false},
        {"administrator", true, {}, true, std::nullopt, {}, 0, false, false, true},
        {"no rights", true, {}, false, "kpis", {}, 0, true, true, false},
        {"outside a shell", false, {}, true, "kpis", {}, 0, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests are counted per case, so those of the case before must be forgotten.
        backend.clearRequests();
        auto shell = shellWith(c.rights, c.admin, c.args);
        // Outside a shell the page gets null although the administrator bypass is active. Both
        // tabs are still denied, which shows that rights count only through a shell.
        auto page = open(c.inShell ? shell.get() : nullptr, c.initialTab);
        EXPECT_EQ(page->currentTab(), c.tab);
        EXPECT_EQ(denied(page->operationsBody()), c.operationsDenied);
        EXPECT_EQ(page->findChild<QWidget*>("cc_kpi_denied") != nullptr, c.kpisDenied);
        // The dashboard exists right after opening just when the KPI tab is the start tab.
        EXPECT_EQ(page->kpiDashboard() != nullptr, c.tab == 1);
        if (c.asksSnapshot) {
            ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
            EXPECT_TRUE(page->snapshot().has_value());
        }
        EXPECT_EQ(backend.requestsTo("GET", kSnapshotPath).size(), c.asksSnapshot ? 1u : 0u);
    }
}

// One page goes through all steps, so each step starts from the tab the step before left behind.
TEST_F(LabCommandCenterPageTest, LaterRouteArgumentsSelectOnlyKpisByTheirExactName) {
    auto shell = shellWith({kDashboardRight, kReportRight});
    auto page = open(shell.get());
    ASSERT_EQ(page->currentTab(), 0);
    // From 0, "kpis" gives 1 and a route without the argument keeps 1. "kpi", which is accepted at
    // start, counts here as any other value and returns to 0. "kpis" gives 1 again, "anything"
    // gives 0, and the last step stays there.
    const std::pair<std::optional<QString>, int> steps[] = {{"kpis", 1}, {std::nullopt, 1}, {"kpi", 0},
                                                            {"kpis", 1}, {"anything", 0},   {std::nullopt, 0}};
    for (const auto& [tab, expected] : steps) {
        shell->navigateTo("lab.command_center", tab ? std::optional<QVariantMap>(QVariantMap{{"tab", *tab}}) : std::nullopt);
        EXPECT_EQ(page->currentTab(), expected) << tab.value_or("-").toStdString();
    }
    // Hover changes notify too and leave the tab alone.
    shell->setSidebarHovered(true);
    EXPECT_EQ(page->currentTab(), 0);
    EXPECT_NE(page->kpiDashboard(), nullptr) << "once built, the dashboard stays";
}

TEST_F(LabCommandCenterPageTest, FiguresShowAndEveryLinkOpensItsHub) {
    auto shell = shellWith({kDashboardRight});
    auto page = open(shell.get());
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    const auto tile = [&](const char* key) { return page->findChild<NuvraKpiCard*>(QStringLiteral("cc_tile_") + key); };
    EXPECT_EQ(tile("kpi_pending_intake")->params().value, "7");
    EXPECT_EQ(tile("kpi_overdue_work_items")->params().value, "4");
    // Execution joins two counts of the snapshot: 3 pending and 6 in progress make 9.
    EXPECT_EQ(page->findChild<NuvraCard*>("cc_flow_execution")->findChild<QLabel*>("count")->text(), "9");
    EXPECT_EQ(page->findChild<QWidget*>("cc_tat_collection_reception")->findChild<QLabel*>("value")->text(), "2.5h");
    // 0.05 hours is under the 0.1 limit for showing hours, so it reads as 0.05 * 60 = 3 minutes.
    EXPECT_EQ(page->findChild<QWidget*>("cc_tat_reception_acceptance")->findChild<QLabel*>("value")->text(), "3m");
    EXPECT_EQ(page->findChild<QWidget*>("cc_lbl_workload_trend")->findChild<QLabel*>("value")->text(), "+12.5% (340)");
    ASSERT_NE(page->findChild<QWidget*>("cc_stage_INITIAL"), nullptr);
    // A stage whose counts are all missing adds up to 0 and gets no row.
    EXPECT_EQ(page->findChild<QWidget*>("cc_stage_IDLE"), nullptr);
    // The empty English name falls back to the stage code.
    EXPECT_EQ(page->findChild<QWidget*>("cc_stage_HEMA")->findChild<QLabel*>("name")->text(), "HEMA");
    // The body has no delay figure for this stage, and a dash keeps that apart from a real zero.
    EXPECT_EQ(page->findChild<QWidget*>("cc_stage_INITIAL")->findChild<QLabel*>("delay")->text(), "—");

    struct Link {
        std::function<void()> tap;
        const char* page;
        std::optional<QString> filter;
    };
    // Both helpers copy the callback out of the widget's parameters, so a link is followed by
    // calling it, without mouse events.
    const auto card = [&](const char* name) { return page->findChild<NuvraCard*>(QString::fromLatin1(name))->params().onTap; };
    const auto button = [&](const char* name) {
        return page->findChild<NuvraButton*>(QString::fromLatin1(name))->params().onPressed;
    };
    // The callbacks are all collected before the first one runs, so navigation cannot disturb the
    // lookups. A tile, an attention card and a flow card for the same figure must agree on page
    // and filter. The execution flow card has no filter, as its 9 mixes pending and in-progress
    // items.
    const std::vector<Link> links{
        {tile("kpi_pending_intake")->params().onTap, "lab.requests", "awaiting_samples"},
        {tile("kpi_samples_awaiting_reception")->params().onTap, "lab.samples", "collected"},
        {tile("kpi_in_progress_work_items")->params().onTap, "lab.execution", "in_progress"},
        {tile("kpi_results_awaiting_verification")->params().onTap, "lab.results", "ready_for_review"},
        {tile("kpi_overdue_work_items")->params().onTap, "lab.execution", "overdue"},
        {tile("kpi_samples_rejected")->params().onTap, "lab.samples", "rejected"},
        {card("cc_attention_kpi_overdue_work_items"), "lab.execution", "overdue"},
        {card("cc_attention_kpi_results_awaiting_verification"), "lab.results", "ready_for_review"},
        {card("cc_attention_kpi_samples_rejected"), "lab.samples", "rejected"},
        {card("cc_flow_requests"), "lab.requests", "awaiting_samples"},
        {card("cc_flow_samples"), "lab.samples", "collected"},
        {card("cc_flow_execution"), "lab.execution", std::nullopt},
        {card("cc_flow_results"), "lab.results", "ready_for_review"},
        {button("cc_btn_go_requests"), "lab.requests", std::nullopt},
        {button("cc_btn_go_samples"), "lab.samples", std::nullopt},
        {button("cc_btn_go_execution"), "lab.execution", std::nullopt},
        {button("cc_btn_go_results"), "lab.results", std::nullopt},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.page);
        ASSERT_TRUE(link.tap);
        // Navigation takes effect before the callback returns, so the history can be read at once.
        link.tap();
        const auto& current = shell->history().current();
        ASSERT_TRUE(current.has_value());
        EXPECT_EQ(current->pageId, link.page);
        if (link.filter) {
            ASSERT_TRUE(current->args.has_value());
            EXPECT_EQ(*current->args, (QVariantMap{{"filter", *link.filter}}));
        } else {
            // Absent arguments and an empty map both count as no filter.
            EXPECT_FALSE(current->args.has_value() && !current->args->isEmpty());
        }
    }
}

TEST_F(LabCommandCenterPageTest, NothingUrgentShowsTheCalmLine) {
    // All three attention counts must be 0 for the calm line: overdue and rejected come from the
    // parameters, verification is overwritten here. Dropping `trends` as well covers a snapshot
    // without a trend.
    backend.on("GET", kSnapshotPath).reply(200, [] {
        Json body = snapshot(0, 0);
        body["data"]["operational_kpis"]["results_awaiting_verification_count"] = 0;
        body["data"].erase("trends");
        return body;
    }());
    auto shell = shellWith({kDashboardRight});
    auto page = open(shell.get());
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    EXPECT_NE(page->findChild<QWidget*>("cc_no_urgent"), nullptr);
    EXPECT_EQ(page->findChild<QWidget*>("cc_attention_kpi_overdue_work_items"), nullptr);
    // A missing trend leaves both numbers at 0, and 0 takes the plus sign.
    EXPECT_EQ(page->findChild<QWidget*>("cc_lbl_workload_trend")->findChild<QLabel*>("value")->text(), "+0.0% (0)");
}

TEST_F(LabCommandCenterPageTest, AFailureShowsItsCodeAndRetryRecovers) {
    // The first request gets the 403 and the second the good snapshot, so opening fails and the
    // retry succeeds.
    backend.on("GET", kSnapshotPath)
        .replySequence({testing::ScriptedResponse::json(403, Json{{"code", "PERMISSION_DENIED"}, {"detail", "Missing right."}}),
                        testing::ScriptedResponse::json(200, snapshot())});
    auto shell = shellWith({kDashboardRight});
    auto page = open(shell.get());
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    ASSERT_TRUE(page->errorText().has_value());
    const QString shown = page->findChild<QLabel*>("cc_error_text")->text();
    // The text opens with the bracketed code and carries the server's detail; the internal word
    // LabDomain must not reach the user.
    EXPECT_TRUE(shown.startsWith('[')) << shown.toStdString();
    EXPECT_FALSE(shown.contains("LabDomain")) << shown.toStdString();
    EXPECT_TRUE(shown.contains("Missing right.")) << shown.toStdString();
    // The callback must mark the page as loading before it returns. Otherwise the wait below would
    // end at once, with the old error still in place.
    page->findChild<NuvraButton*>("cc_retry")->params().onPressed();
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    EXPECT_FALSE(page->errorText().has_value());
    EXPECT_EQ(page->findChild<NuvraKpiCard*>("cc_tile_kpi_pending_intake")->params().value, "7");
}

TEST_F(LabCommandCenterPageTest, AnOlderSnapshotArrivingLastIsDropped) {
    backend.on("GET", kSnapshotPath).handle([](const testing::RecordedRequest& request) {
        // The facility header tells the two loads apart. The fac-1 answer has 11 overdue items and
        // is held back 300 ms, so the fac-2 answer with 22 overtakes it.
        const bool first = request.header("x-facility-id") == "fac-1";
        auto answer = testing::ScriptedResponse::json(200, snapshot(first ? 11 : 22));
        if (first) answer.withDelay(300);
        return answer;
    });
    auto shell = shellWith({kDashboardRight});
    auto page = open(shell.get(), std::nullopt, QStringLiteral("org-1"));
    QSignalSpy finished(page.get(), &LabCommandCenterPage::loadFinished);
    // The first request must have reached the backend before the ids change; this also fixes the
    // request order that the index 1 below relies on.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kSnapshotPath, 1));
    page->setIds("ten-1", "fac-2", QStringLiteral("org-1"));
    // A dropped load reports its end as well, so two signals mean that both answers have been
    // dealt with.
    ASSERT_TRUE(testing::waitUntil([&] { return finished.size() == 2; }));
    EXPECT_EQ(finished.at(0).at(0).toBool(), true) << "the newer answer came first";
    EXPECT_EQ(finished.at(1).at(0).toBool(), false);
    // 11 here would mean that the late answer had overwritten the newer one.
    EXPECT_EQ(page->snapshot()->operationalKpis.overdueWorkItemsCount, 22);
    EXPECT_EQ(backend.requestsTo("GET", kSnapshotPath).at(1).queryValue("organization_id"), std::optional<QString>("org-1"));
}

TEST_F(LabCommandCenterPageTest, RefreshActsOnTheShownTabOnly) {
    auto shell = shellWith({kDashboardRight, kReportRight});
    auto page = open(shell.get(), QStringLiteral("kpis"));
    // The snapshot is loaded even when the page starts on the KPI tab, because the user also holds
    // the operations right. That is the one request counted below.
    ASSERT_TRUE(testing::waitUntil([&] { return !page->isLoading(); }));
    // A QPointer is needed because refresh() gets rid of this object; it turns null when the
    // object is deleted, where a raw pointer would dangle.
    QPointer<LabReportingDashboardPage> first = page->kpiDashboard();
    ASSERT_TRUE(first);
    page->refresh();
    // The old dashboard may be deleted later from the event loop, hence the wait instead of a
    // direct check.
    EXPECT_TRUE(testing::waitUntil([&] { return first.isNull(); }));
    EXPECT_NE(page->kpiDashboard(), nullptr);
    EXPECT_EQ(backend.requestsTo("GET", kSnapshotPath).size(), 1u);
    page->tabBar()->setCurrentIndex(0);
    QPointer<LabReportingDashboardPage> kept = page->kpiDashboard();
    page->refresh();
    ASSERT_TRUE(testing::waitUntil([&] { return backend.requestsTo("GET", kSnapshotPath).size() == 2; }));
    // Refreshing the operations must leave the hidden dashboard as the same object.
    EXPECT_EQ(page->kpiDashboard(), kept.data());
}

}  // namespace
}  // namespace nuvra::lab
