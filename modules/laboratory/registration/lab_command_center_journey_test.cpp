// The laboratory director signs in to the stand-in run as its own process,
// opens the laboratory and reaches the command center from its sidebar.

#include "core/config/nuvra_app_config.h"
#include "modules/laboratory/infrastructure/repositories/api_lab_reporting_repository.h"
#include "modules/laboratory/presentation/command_center/lab_command_center_page.h"
#include "modules/laboratory/presentation/reporting/lab_analytics_cards.h"
#include "modules/laboratory/presentation/reporting/lab_reporting_dashboard_page.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "modules/laboratory/registration/laboratory_module_onboarding.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/design_system/components/dashboard/nuvra_kpi_card.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/http_client.h"
#include "platform/tasks/contracts/task_navigation_registry.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process_fixture.h"
#include "testing/time_zone_guard.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <optional>

namespace nuvra::lab {
namespace {

// Both names refer to the same demo account and have to stay a pair: the session below is
// established with the email and the id together.
const QString& kDirectorId = nuvra::testing::demo_ids::users::labDirector;
const QString& kDirectorEmail = nuvra::testing::demo_ids::emails::labDirector;

class LabCommandCenterJourney : public testing::StandInProcessFixture {
protected:
    LabCommandCenterJourney() : StandInProcessFixture("Lab", kDirectorEmail) {}

    void onStarted() override {
        apiOrigin.emplace(kApiOriginVariable);
        qputenv(kApiOriginVariable, standIn.origin().toUtf8());
        resetLabShellTestState();
        PlatformCacheManager::instance().clear();
        TaskNavigationRegistry::resetForTesting();
        MyWorkNavigationRegistry::resetForTesting();
        // The session has to exist before the runtime context is fetched for it. Both calls are
        // run to completion here, so no shell is built on a half-loaded identity.
        testing::runTask(PlatformIdentityRuntime::instance().establishAuthenticatedSession(
            token, 900, kDirectorEmail, std::nullopt, QStringLiteral("thisDeviceOnly"), kDirectorId));
        testing::runTask(PlatformIdentityRuntime::instance().fetchRuntimeContext());
        // Registered after the registries were reset, since a reset that followed would wipe out
        // what the module had entered.
        LaboratoryModuleOnboarding::registerModule();
    }

    void TearDown() override {
        // The shell goes first, so no page is left to start further requests or to observe the
        // resets below.
        shell.reset();
        // Requests may outlive the shell that sent them. Waiting until none is in flight keeps a
        // late answer from writing into singletons that have just been reset; after fifteen
        // seconds the teardown goes on regardless.
        testing::waitUntil(
            [] { return !PlatformIdentityRuntime::instance().isContextLoading() && HttpClient::callsInFlight() == 0; },
            std::chrono::seconds(15));
        TaskNavigationRegistry::resetForTesting();
        MyWorkNavigationRegistry::resetForTesting();
        PlatformCacheManager::instance().clear();
        PlatformIdentityRuntime::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        // The direction belongs to the application and not to the shell, so a right-to-left
        // setting would otherwise carry over into the next test.
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        apiOrigin.reset();
    }

    static void useLanguage(const QString& language) { useLabTestLanguage(language); }

    // The command center, reached from the sidebar once its entry shows.
    LabCommandCenterPage* openFromSidebar() {
        // The returned page is a child of this shell and is valid only until the shell is reset.
        // The assignment builds the new shell before it destroys a previous one, so a test that
        // opens it twice resets it in between.
        shell = std::make_unique<LaboratoryShell>();
        shell->resize(1400, 900);
        shell->show();
        QToolButton* entry = nullptr;
        // EXPECT is used because a fatal ASSERT cannot return from a function with a result. The
        // failure is recorded, null is returned, and the caller's ASSERT_NE ends the test.
        EXPECT_TRUE(testing::waitUntil([&] {
            entry = shell->findChild<QToolButton*>(QStringLiteral("labNavItem:lab.command_center"));
            return entry != nullptr && entry->isVisible();
        }));
        if (entry == nullptr) return nullptr;
        entry->click();
        LabCommandCenterPage* page = nullptr;
        // The search is repeated on each round because the page may not exist right after the
        // click. Finding it is not enough either: its figures can be compared only once it has
        // finished loading.
        EXPECT_TRUE(testing::waitUntil([&] {
            page = shell->findChild<LabCommandCenterPage*>();
            return page != nullptr && !page->isLoading();
        }));
        return page;
    }

    void save(const QString& name) {
        // Keeps the event loop running briefly, so that pending layout and paint events are
        // handled before the picture is taken.
        QTest::qWait(50);
        EXPECT_FALSE(testing::saveScreenshot(shell.get(), QStringLiteral("laboratory"), name).isNull());
    }

    std::optional<testing::ScopedEnvironmentVariable> apiOrigin;
    testing::ScreenshotLook look;
    std::unique_ptr<LaboratoryShell> shell;
};

TEST_F(LabCommandCenterJourney, TheDirectorSeesTheStandInsFiguresOnBothTabs) {
    for (const char* code : {"en", "ar"}) {
        const QString language = QString::fromLatin1(code);
        // Names the language in each failure message, as both rounds run the same lines.
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        LabCommandCenterPage* page = openFromSidebar();
        ASSERT_NE(page, nullptr);
        ASSERT_FALSE(page->errorText().has_value()) << page->errorText()->toStdString();
        EXPECT_EQ(page->currentTab(), 0);

        // What the stand-in answers when asked directly, as the tiles must show it.
        ApiLabReportingRepository direct;
        // Asked with the facility and tenant of the shell's own state, so both answers cover the
        // same laboratory. The expected figures thus follow the demo data instead of being fixed
        // in the test.
        const LabCommandCenterSnapshotDTO figures = testing::runTask(
            direct.fetchCommandCenterSnapshot(shell->state().facilityId(), std::nullopt, shell->state().tenantId()));
        const auto tile = [&](const char* key) {
            return page->findChild<design::NuvraKpiCard*>(QStringLiteral("cc_tile_") + key)->params().value;
        };
        // The comparison is on text: a count of 12 must appear as "12", with the same digits in
        // the Arabic round.
        EXPECT_EQ(tile("kpi_pending_intake"), QString::number(figures.operationalKpis.approvedRequestsPendingSample));
        EXPECT_EQ(tile("kpi_samples_awaiting_reception"), QString::number(figures.operationalKpis.samplesAwaitingReceptionCount));
        EXPECT_EQ(tile("kpi_overdue_work_items"), QString::number(figures.operationalKpis.overdueWorkItemsCount));
        const qint64 shownTotal = figures.operationalKpis.approvedRequestsPendingSample +
                                  figures.operationalKpis.samplesAwaitingReceptionCount +
                                  figures.operationalKpis.resultsAwaitingVerificationCount;
        EXPECT_GT(shownTotal, 0) << "the demo laboratory has work waiting";
        save(QStringLiteral("command_center_operations_") + language);

        page->tabBar()->setCurrentIndex(1);
        ASSERT_NE(page->kpiDashboard(), nullptr);
        // The dashboard has its own snapshot, loaded apart from the operations figures, so it
        // needs its own wait. On a timeout its error text is printed.
        ASSERT_TRUE(testing::waitUntil([&] { return page->kpiDashboard()->snapshot().has_value(); }, std::chrono::seconds(10)))
            << page->kpiDashboard()->errorText().value_or("").toStdString();
        EXPECT_GT(page->kpiDashboard()->snapshot()->summary.requestCount, 0);
        EXPECT_EQ(page->kpiDashboard()->findChild<design::NuvraKpiCard*>("analytics_tile_request_count")->params().value,
                  QString::number(page->kpiDashboard()->snapshot()->summary.requestCount));
        save(QStringLiteral("command_center_kpis_") + language);

        // The reports entry opens the command center on its KPI tab.
        page->tabBar()->setCurrentIndex(0);
        // The first tab was selected just before, so finding the second one afterwards must be the
        // work of this navigation.
        shell->state().navigateTo(QStringLiteral("lab.reports"));
        // Looks the page up anew each time, since navigating may put another page in place; a page
        // of a different type gives null and the wait goes on.
        const auto shown = [&] { return qobject_cast<LabCommandCenterPage*>(shell->currentPage()); };
        ASSERT_TRUE(testing::waitUntil([&] { return shown() != nullptr && shown()->currentTab() == 1; }))
            << shell->state().activePageId().toStdString();
        // Ends this round's shell before the next language is set and a new shell is opened.
        shell.reset();
    }
}

TEST_F(LabCommandCenterJourney, AProjectOfNoRequestEmptiesEveryFigureOfThirtyDays) {
    // The client's days are the laboratory's, as for a user at the laboratory.
    const testing::TimeZoneGuard zone("Asia/Baghdad");
    useLanguage(QStringLiteral("en"));
    LabCommandCenterPage* page = openFromSidebar();
    ASSERT_NE(page, nullptr);
    page->tabBar()->setCurrentIndex(1);
    LabReportingDashboardPage* kpis = page->kpiDashboard();
    ASSERT_NE(kpis, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return kpis->snapshot().has_value(); }, std::chrono::seconds(10)));
    // The default period is the last 30 days, one bucket each, today the last.
    ASSERT_EQ(kpis->snapshot()->series.size(), 30u);
    // currentDate follows the local time zone, which is why the zone is set before the page is
    // opened. With 30 June as today, the thirty buckets would begin on 1 June.
    EXPECT_EQ(kpis->snapshot()->series.back().period.date(), QDate::currentDate());
    // Shows that there are figures before the filter is applied; without this, the zeros further
    // down could come from an empty laboratory.
    EXPECT_GT(kpis->snapshot()->summary.requestCount, 0);
    EXPECT_FALSE(kpis->snapshot()->statusDistribution.empty());

    auto* project = kpis->findChild<QLineEdit*>(QStringLiteral("analytics_project_filter"));
    ASSERT_NE(project, nullptr);
    project->setText(QStringLiteral("No such project"));
    // setText alone does not count as confirming the input; the Return key makes the field emit
    // returnPressed as it would for a user.
    QTest::keyClick(project, Qt::Key_Return);
    // The unfiltered snapshot was just shown to have requests, so a count of zero can only belong
    // to a newly loaded one.
    ASSERT_TRUE(testing::waitUntil([&] { return kpis->snapshot() && kpis->snapshot()->summary.requestCount == 0; },
                                   std::chrono::seconds(10)));
    const LabAnalyticsSnapshotDTO& none = *kpis->snapshot();
    EXPECT_EQ(none.summary.completedTestCount, 0);
    // A rate over no tests has no defined value, so both a missing value and zero are accepted.
    for (const std::optional<double>& rate : {none.summary.sampleRejectionRate, none.summary.slaComplianceRate,
                                              none.summary.medianTatHours, none.summary.p90TatHours})
        EXPECT_TRUE(!rate || *rate == 0) << *rate;
    EXPECT_TRUE(none.statusDistribution.empty()) << "no test of the project";
    EXPECT_TRUE(none.testPerformance.empty());
    // The filter empties the buckets but does not remove them: the series still spans thirty days,
    // each with zero counts.
    ASSERT_EQ(none.series.size(), 30u);
    for (const LabAnalyticsPointDTO& point : none.series) {
        EXPECT_EQ(point.requests, 0);
        EXPECT_EQ(point.receivedSamples, 0);
        EXPECT_EQ(point.completedTests, 0);
    }
    for (const char* tile : {"request_count", "completed_test_count"})
        EXPECT_EQ(kpis->findChild<design::NuvraKpiCard*>(QStringLiteral("analytics_tile_") + tile)->params().value, "0") << tile;
    save(QStringLiteral("command_center_kpis_no_project"));
    // Closes the shell while the time zone guard is still in force; the guard ends with the test
    // body, before TearDown runs.
    shell.reset();
}

}  // namespace
}  // namespace nuvra::lab
