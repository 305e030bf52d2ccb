// The hub page over a scripted repository: faces by state and width, the
// error view's retry, the toolbar's arrangement and the schedule guard.
#include "modules/laboratory/presentation/collection_visits/lab_collection_visits_hub_page.h"
#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_test_support.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_toolbar.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"

#include "platform/design_system/components/selection/nuvra_segmented_control.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using Face = LabCollectionVisitsHubPage::Face;
using nuvra::testing::waitUntil;
using test::scheduledAt;
using test::ScriptedVisitRepository;
using test::visitOf;

// Gives each test a page over a scripted repository and a fixed clock. The cache and identity
// runtime are process-wide, so both are reset before and after, which keeps tests independent of
// their order.
class LabCollectionVisitsHubPageTest : public ::testing::Test {
protected:
    LabCollectionVisitsHubPageTest() {
        PlatformCacheManager::instance().clear();
        PlatformIdentityRuntime::resetForTesting();
        repository = std::make_shared<ScriptedVisitRepository>();
    }
    ~LabCollectionVisitsHubPageTest() override {
        // The page goes first, while the services it uses are still in place; left to member
        // destruction, it would outlive the two resets below.
        page.reset();
        PlatformCacheManager::instance().clear();
        PlatformIdentityRuntime::resetForTesting();
    }

    // Shows a page and returns once its first load has ended, in success or in error. Answers must
    // be queued in the repository before this call. The default width of 1300 lies in the desktop
    // range, which starts at 1200.
    LabCollectionVisitsHubPage& open(std::optional<QString> tenant = QStringLiteral("t1"),
                                     std::optional<QString> facility = QStringLiteral("f1"), int width = 1300) {
        LabCollectionVisitsHubPageInputs inputs;
        inputs.tenantId = std::move(tenant);
        inputs.facilityId = std::move(facility);
        inputs.services.repository = repository;
        inputs.services.clock = &clock;
        inputs.services.loadWorkGroups = [](QString, QString) -> QCoro::Task<std::vector<WorkGroupDTO>> { co_return {}; };
        page = std::make_unique<LabCollectionVisitsHubPage>(std::move(inputs));
        page->resize(width, 800);
        page->show();
        // The load is started by a timer after the show, so the event loop has to run before the
        // face can change.
        EXPECT_TRUE(waitUntil([&] { return page->face() != Face::loading; }));
        return *page;
    }

    // Set to the same day as the scheduled visits in these tests. The page gets a pointer to it,
    // so it is declared before page and destroyed after it.
    ManualClock clock{QDateTime(QDate(2025, 3, 4), QTime(10, 0))};
    std::shared_ptr<ScriptedVisitRepository> repository;
    std::unique_ptr<LabCollectionVisitsHubPage> page;
};

// The fixture has reset the identity runtime, so there is no context to fall back on and both ids
// end up missing. Zero fetches shows that the load stops before it reaches the repository.
TEST_F(LabCollectionVisitsHubPageTest, PlaceholdersCountAsMissingContext) {
    LabCollectionVisitsHubPage& hub = open(QStringLiteral("tenant-default"), QStringLiteral("fac-default"));
    EXPECT_EQ(hub.face(), Face::error);
    EXPECT_EQ(repository->fetches, 0);
    const auto* state = hub.body()->findChild<design::NuvraEmptyState*>();
    ASSERT_NE(state, nullptr);
    QStringList labels;
    for (const QLabel* label : state->findChildren<QLabel*>()) labels.append(label->text());
    EXPECT_TRUE(labels.contains(nuvra::tr("msg_context_unavailable", {}, "laboratory")));
}

TEST_F(LabCollectionVisitsHubPageTest, RetryAfterAFailedLoad) {
    // The true flag makes the first fetch fail; the second answer is kept for the retry.
    repository->answers.push_back({{}, true});
    repository->answers.push_back({{scheduledAt("v1", "2025-03-04T09:00:00")}});
    LabCollectionVisitsHubPage& hub = open();
    ASSERT_EQ(hub.face(), Face::error);
    QAbstractButton* retry = nullptr;
    for (QAbstractButton* button : hub.body()->findChildren<QAbstractButton*>()) {
        // The button is found by its translated text, so the lookup holds in whichever language is
        // active.
        if (button->text() == nuvra::tr("btn_retry", {}, "laboratory")) retry = button;
    }
    ASSERT_NE(retry, nullptr);
    retry->click();
    ASSERT_TRUE(waitUntil([&] { return hub.face() == Face::desktop; }));
    // One fetch for the first load and one for the click: the error alone triggers no further
    // attempt.
    EXPECT_EQ(repository->fetches, 2);
}

TEST_F(LabCollectionVisitsHubPageTest, WidthsPickTheLayoutAndTheToolbarArrangement) {
    repository->answers.push_back({{scheduledAt("v1", "2025-03-04T09:00:00")}});
    LabCollectionVisitsHubPage& hub = open();
    struct Row {
        int width;
        Face face;
        bool oneRow;
    };
    // The widths sit on both sides of each layout limit: 1200 and 1199, then 700 and 699. The
    // toolbar has a limit of its own, since 1199 and 1079 are both tablet but only the wider one
    // keeps a single row.
    for (const Row& row : {Row{1200, Face::desktop, true}, Row{1199, Face::tablet, true}, Row{1079, Face::tablet, false},
                           Row{700, Face::tablet, false}, Row{699, Face::mobile, false}}) {
        SCOPED_TRACE(row.width);
        hub.resize(row.width, 800);
        // Delivers the posted layout events, so the checks see the settled arrangement.
        QCoreApplication::processEvents();
        EXPECT_EQ(hub.face(), row.face);
        EXPECT_EQ(hub.toolbar()->inOneRow(), row.oneRow);
    }
    // The list modes hide the calendar controls and show every status.
    hub.controller().setViewMode(CollectionVisitsViewMode::table);
    // No event processing is needed here: the changed signal reaches render() within the
    // setViewMode() call.
    EXPECT_EQ(hub.face(), Face::table);
    // isVisibleTo() asks whether the control is hidden within the hub, whatever the state of the
    // hub's own window.
    EXPECT_FALSE(hub.toolbar()->dateNavigator()->isVisibleTo(&hub));
    EXPECT_FALSE(hub.toolbar()->dayWeekToggle()->isVisibleTo(&hub));
    EXPECT_FALSE(hub.toolbar()->customizeButton()->isVisibleTo(&hub));
    // The search field writes the controller's search as typed.
    QTest::keyClicks(hub.toolbar()->searchField(), QStringLiteral(" v1"));
    // The leading space must survive, so the controller holds the raw text and not a trimmed one.
    EXPECT_EQ(hub.controller().search(), QStringLiteral(" v1"));
}

TEST_F(LabCollectionVisitsHubPageTest, OutsideAShellTheDetailIsPushedAndClosingItReloads) {
    // The same visit is answered twice with different statuses, so the final status tells which
    // load the page is showing.
    repository->answers.push_back({{visitOf({{"uuid", "u1"}, {"status", "REQUESTED"}})}});
    repository->answers.push_back({{visitOf({{"uuid", "u1"}, {"status", "SCHEDULED"}})}});
    std::vector<QString> pushed;
    LabCollectionVisitsHubPageInputs inputs;
    inputs.tenantId = QStringLiteral("t1");
    inputs.facilityId = QStringLiteral("f1");
    inputs.services.repository = repository;
    inputs.services.clock = &clock;
    inputs.services.loadWorkGroups = [](QString, QString) -> QCoro::Task<std::vector<WorkGroupDTO>> { co_return {}; };
    // Completes at once, which stands for a detail closed immediately and lets the reload follow.
    inputs.pushDetail = [&pushed](CollectionVisitRequestDTO visit) -> QCoro::Task<> {
        pushed.push_back(visit.uuid);
        co_return;
    };
    page = std::make_unique<LabCollectionVisitsHubPage>(std::move(inputs));
    page->show();
    ASSERT_TRUE(waitUntil([&] { return page->face() != Face::loading; }));
    page->openDetail(page->controller().visits().front());
    // Can be checked without waiting because the pushed task runs up to its first suspension
    // inside openDetail().
    EXPECT_EQ(pushed, (std::vector<QString>{"u1"}));
    // The fetch count may rise before the result is stored, so the end of loading is awaited as
    // well.
    ASSERT_TRUE(waitUntil([&] { return repository->fetches == 2 && !page->controller().isLoading(); }));
    EXPECT_EQ(page->controller().visits().front().status, QStringLiteral("SCHEDULED"));
}

TEST_F(LabCollectionVisitsHubPageTest, LanguageChangeRetranslatesTheToolbarAndTheSearch) {
    repository->answers.push_back({{visitOf({{"uuid", "u1"}, {"status", "REQUESTED"}})}});
    // Whatever an earlier test left, the page starts in English.
    PlatformLocalizationEngine::resetForTesting();
    // The engine loads languages asynchronously; the placeholder must be read only after English
    // is in place.
    nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    LabCollectionVisitsHubPage& hub = open();
    const QString english = hub.toolbar()->searchField()->placeholderText();
    nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar")));
    QEvent change(QEvent::LanguageChange);
    // sendEvent() runs changeEvent() before it returns, so the new texts can be compared directly.
    QCoreApplication::sendEvent(&hub, &change);
    const QString arabic = nuvra::tr("lbl_search_visits_placeholder", {}, "laboratory");
    // If both languages gave the same text, the next check would pass even without a
    // retranslation.
    EXPECT_NE(arabic, english);
    EXPECT_EQ(hub.toolbar()->searchField()->placeholderText(), arabic);
    // The status label in the new language finds the visit.
    hub.controller().setSearch(visitStatusLabel(QStringLiteral("REQUESTED")));
    // A match needs search texts rebuilt with the new label; ones still holding the English label
    // would not contain it.
    EXPECT_EQ(hub.controller().filteredVisits().size(), 1);
    // The engine is shared by the whole process and is not covered by the fixture's resets, so
    // this test restores it itself.
    nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
    PlatformLocalizationEngine::resetForTesting();
}

// Tenant and facility are supplied, but the user can come only from the identity runtime, which
// the fixture has emptied. The guard therefore returns before a dialog is created.
TEST_F(LabCollectionVisitsHubPageTest, SchedulingWithoutAUserOpensNoDialog) {
    repository->answers.push_back({{visitOf({{"uuid", "u1"}, {"status", "REQUESTED"}})}});
    LabCollectionVisitsHubPage& hub = open();
    // runTask() can finish because the guard ends the coroutine; an open dialog would keep it
    // waiting for an answer.
    nuvra::testing::runTask(hub.openScheduleDialog(hub.controller().unscheduledVisits().front()));
    EXPECT_EQ(hub.findChild<ScheduleVisitDialog*>(), nullptr);
    // The single fetch is the first load, so the refused scheduling caused no reload.
    EXPECT_EQ(repository->fetches, 1);
}

}  // namespace
}  // namespace nuvra::lab
