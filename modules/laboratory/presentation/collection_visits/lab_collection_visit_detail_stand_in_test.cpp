// The demo laboratory administrator opens a visit's detail from the hub in
// the laboratory shell against the in-process stand-in, moves its task,
// meets a refused skip and books a visit from the detail; outside a shell
// the hub opens the detail in a window of its own. Screenshots in Arabic
// and English.
#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_stage_stepper.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_collection_task_timeline_card.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_hero_header_card.h"
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_info_cards.h"
#include "modules/laboratory/presentation/collection_visits/lab_collection_visit_detail_screen.h"
#include "modules/laboratory/presentation/collection_visits/lab_collection_visits_hub_page.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/localization_extension.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/people/people_endpoints.h"
#include "sandbox/work_groups/work_group_endpoints.h"
#include "testing/demo_account_ids.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// A reference rather than a copy: binding it reads nothing from the other string, so it does not
// matter which of the two is initialised first.
const QString& kUnscheduled = nuvra::testing::demo_ids::unscheduledVisit;
const QString kNoTask = QStringLiteral("6f1c2a10-0000-4000-8000-000000007201");
// The tests that move stages count on this visit's task standing at ACCEPTED when they open it.
const QString kAccepted = QStringLiteral("6f1c2a10-0000-4000-8000-000000007204");

class CollectionVisitDetailStandInTest : public LabStandInShellTest {
protected:
    // The further endpoints are added before the base class sets up. The work groups are there for
    // the schedule dialog, which has to find a team before a booking can be confirmed.
    void SetUp() override {
        sandbox::registerAccountLookupEndpoints(server);
        sandbox::registerPeopleEndpoints(server);
        sandbox::registerWorkGroupEndpoints(server);
        // The hub shows its cached answer first: none from an earlier test.
        PlatformCacheManager::instance().clear();
        LabStandInShellTest::SetUp();
    }

    void TearDown() override {
        // Answers still in flight resume against nothing.
        QTest::qWait(50);
        // Runs after the wait, so late answers arrive while the base fixture is still in place.
        LabStandInShellTest::TearDown();
    }

    // Asks for the page again on every round, since the shell may still show another one; the cast
    // gives null until the hub is there. If time runs out the failure is recorded, and a hub that
    // was found but has not settled is still returned.
    static LabCollectionVisitsHubPage* settled(const std::function<QWidget*()>& page) {
        LabCollectionVisitsHubPage* hub = nullptr;
        EXPECT_TRUE(waitUntil(
            [&] {
                hub = qobject_cast<LabCollectionVisitsHubPage*>(page());
                return hub && !hub->controller().isLoading() && !hub->controller().visits().isEmpty();
            },
            std::chrono::seconds(10)));
        return hub;
    }

    // Returns a copy, so the visit stays valid when the hub reloads its list.
    static std::optional<CollectionVisitRequestDTO> find(LabCollectionVisitsHubPage* hub, const QString& uuid) {
        for (const auto& visit : hub->controller().visits()) {
            if (visit.uuid == uuid) return visit;
        }
        return std::nullopt;
    }

    // The shell at `width`, the hub, then the detail of `uuid` from its row.
    LabCollectionVisitDetailScreen* openDetail(const QString& uuid, int width = 1500) {
        // Each call opens the shell afresh and puts a new toast host on it, so a screen from an
        // earlier call must not be used any more.
        LaboratoryShell& frame = openShell(width, 900);
        toasts = new design::NuvraToastHost(&frame);  // owned by the window
        frame.state().navigateTo(QStringLiteral("lab.collection_visits"));
        LabCollectionVisitsHubPage* hub = settled([&] { return shell->currentPage(); });
        // Null is returned after a failed step, so callers assert on the result before they use
        // it.
        if (!hub) return nullptr;
        const auto visit = find(hub, uuid);
        EXPECT_TRUE(visit.has_value()) << uuid.toStdString();
        if (!visit) return nullptr;
        hub->openDetail(*visit);
        LabCollectionVisitDetailScreen* screen = nullptr;
        // The detail replaces the hub as the shell's current page, so the same question is
        // repeated until the cast succeeds.
        EXPECT_TRUE(waitUntil([&] { return (screen = qobject_cast<LabCollectionVisitDetailScreen*>(shell->currentPage())); }));
        // Gives the new page a moment to be laid out before a test measures or resizes it.
        QTest::qWait(60);
        return screen;
    }

    QString toast() const { return toasts && toasts->current() ? toasts->current()->message() : QString(); }

    // The stage looks settle first.
    void save(QWidget* widget, const QString& name) { saveAfterRepaints(widget, name, 250); }

    // A child of the shell window, which deletes it; openDetail() sets it again for each shell.
    design::NuvraToastHost* toasts = nullptr;
};

// Compares widget addresses before and after a move: the same pointer means that the card was
// kept, not rebuilt with equal content. This is what the look strings of the rows are for.
TEST_F(CollectionVisitDetailStandInTest, AStageChangeKeepsTheCardsItDoesNotTouchWithTheScrollAndTheFocus) {
    LabCollectionVisitDetailScreen* screen = openDetail(kAccepted);
    ASSERT_NE(screen, nullptr);
    // Only the height changes. The width stays at 1500, so the two-column layout is not rebuilt
    // and the pointers taken below remain comparable.
    screen->window()->resize(1500, 480);  // short: the detail scrolls
    QTest::qWait(60);
    auto* scroll = screen->findChild<QScrollArea*>(QStringLiteral("lab_visit_detail_scroll"));
    ASSERT_NE(scroll, nullptr);
    QScrollBar* bar = scroll->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    // Read back from the bar rather than computed, so the later comparison uses the value the bar
    // really took.
    const int scrolled = bar->value();
    QWidget* content = screen->content();
    auto* hero = content->findChild<LabVisitHeroHeaderCard*>();
    auto* site = content->findChild<LabVisitSiteLocationCard*>();
    auto* request = content->findChild<LabVisitRequestContextCard*>();
    auto* tests = content->findChild<LabVisitTargetTestsCard*>();
    // The hero card must exist, but it is not compared later: its look covers the whole visit, so
    // a new status may replace it.
    ASSERT_TRUE(hero && site && request && tests);
    // A control of a card the change does not touch, or else the scrolling page itself.
    QWidget* focused = scroll;
    for (QWidget* card : {static_cast<QWidget*>(tests), static_cast<QWidget*>(site), static_cast<QWidget*>(request)}) {
        for (QWidget* widget : card->findChildren<QWidget*>()) {
            // Only the first control reachable by Tab is taken: once focused is no longer the
            // scroll area, the condition fails for all the others.
            if (focused == scroll && (widget->focusPolicy() & Qt::TabFocus)) focused = widget;
        }
    }
    focused->setFocus();
    // The window's focusWidget() is asked because it names the chosen widget even while the window
    // is not active, where hasFocus() would be false.
    ASSERT_EQ(screen->window()->focusWidget(), focused);

    runTask(screen->handleStageSelected(QStringLiteral("EN_ROUTE")));
    QCoreApplication::processEvents();
    // Widgets given to deleteLater() can outlast processEvents(). Deleting them now keeps
    // findChild() from returning an old card that is only waiting to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(screen->controller().taskStatus(), QStringLiteral("EN_ROUTE"));
    // The same content widget shows that the page itself was not rebuilt, which would have lost
    // the scroll position.
    EXPECT_EQ(screen->content(), content);
    EXPECT_EQ(content->findChild<LabVisitSiteLocationCard*>(), site);
    EXPECT_EQ(content->findChild<LabVisitRequestContextCard*>(), request);
    EXPECT_EQ(content->findChild<LabVisitTargetTestsCard*>(), tests);
    EXPECT_EQ(screen->window()->focusWidget(), focused);
    EXPECT_EQ(bar->value(), scrolled);
    // The timeline shows the new stage.
    EXPECT_EQ(screen->timelineCard()->parentWidget(), content);
}

TEST_F(CollectionVisitDetailStandInTest, TheHubOpensTheDetailPageWhereTheTaskMovesStageByStage) {
    LabCollectionVisitDetailScreen* screen = openDetail(kAccepted);
    ASSERT_NE(screen, nullptr);
    // Inside the shell the screen's own bar stays hidden.
    EXPECT_FALSE(screen->appBar()->isVisible());
    EXPECT_EQ(screen->controller().taskStatus(), QStringLiteral("ACCEPTED"));

    runTask(screen->handleStageSelected(QStringLiteral("EN_ROUTE")));
    EXPECT_EQ(screen->controller().lastOutcome(), LabVisitTransitionOutcome::succeeded);
    EXPECT_EQ(screen->controller().taskStatus(), QStringLiteral("EN_ROUTE"));
    EXPECT_EQ(toast(), cvText("msg_collection_stage_updated") + QStringLiteral(": ") + cvText("task_en_route"));

    // A skip is the back end's to refuse.
    runTask(screen->handleStageSelected(QStringLiteral("COLLECTING")));
    EXPECT_EQ(screen->controller().lastOutcome(), LabVisitTransitionOutcome::failed);
    EXPECT_NE(screen->errorBanner(), nullptr);
    // The refusal names the stage that was asked for, so the toast is known to carry the back
    // end's text and not a general one.
    EXPECT_TRUE(toast().contains(QStringLiteral("COLLECTING"))) << toast().toStdString();
    // A refused move leaves the status where the last successful one put it.
    EXPECT_EQ(screen->controller().taskStatus(), QStringLiteral("EN_ROUTE"));

    // The next allowed stage succeeds, which removes the banner and brings the visit's own status
    // along from the reply.
    runTask(screen->handleStageSelected(QStringLiteral("ON_SITE")));
    EXPECT_EQ(screen->controller().visit().status, QStringLiteral("IN_PROGRESS"));
    EXPECT_EQ(screen->errorBanner(), nullptr);
}

TEST_F(CollectionVisitDetailStandInTest, BookingFromTheDetailReplacesTheVisit) {
    LabCollectionVisitDetailScreen* screen = openDetail(kUnscheduled);
    ASSERT_NE(screen, nullptr);
    // The visit starts without a task; the booking has to create one, as checked below.
    EXPECT_EQ(screen->controller().activeTask(), std::nullopt);
    // The screen is passed as an argument and not captured: arguments are copied into the
    // coroutine's frame, while captures live in the lambda object, which is only a temporary here.
    runTask([](LabCollectionVisitDetailScreen* s) -> QCoro::Task<> {
        auto scheduling = s->openScheduleDialog();
        ScheduleVisitDialog* dialog = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (dialog = s->findChild<ScheduleVisitDialog*>()) && dialog->isVisible(); }));
        if (dialog) {
            // The team is filled in only after the dialog has opened, so the click waits for it.
            EXPECT_TRUE(waitUntil([&] { return dialog->form().selectedTeamId.has_value(); }));
            dialog->confirmButton()->click();
        }
        co_await std::move(scheduling);
    }(screen));
    EXPECT_EQ(screen->controller().visit().status, QStringLiteral("SCHEDULED"));
    // The asserted optional comes first, so the status below is known to belong to the new task.
    ASSERT_TRUE(screen->controller().activeTask().has_value());
    EXPECT_EQ(screen->controller().taskStatus(), QStringLiteral("ASSIGNED"));
    EXPECT_EQ(toast(), cvText("msg_visit_scheduled"));
}

// Without a shell nobody else draws a title bar or a way back, so the detail has to bring both and
// close by itself.
TEST_F(CollectionVisitDetailStandInTest, OutsideAShellTheHubOpensTheDetailInItsOwnWindow) {
    auto hubPage = std::make_unique<LabCollectionVisitsHubPage>();
    hubPage->resize(1400, 900);
    hubPage->show();
    LabCollectionVisitsHubPage* hub = settled([&] { return hubPage.get(); });
    ASSERT_NE(hub, nullptr);
    const auto visit = find(hub, kAccepted);
    ASSERT_TRUE(visit.has_value());
    hub->openDetail(*visit);
    LabCollectionVisitDetailScreen* screen = nullptr;
    // The detail is a window but still a child in the hub's object tree, so findChild() reaches it
    // from there.
    ASSERT_TRUE(waitUntil([&] { return (screen = hub->window()->findChild<LabCollectionVisitDetailScreen*>()); }));
    EXPECT_TRUE(screen->isWindow());
    EXPECT_TRUE(screen->appBar()->isVisible());
    runTask(screen->handleStageSelected(QStringLiteral("EN_ROUTE")));
    EXPECT_EQ(screen->controller().taskStatus(), QStringLiteral("EN_ROUTE"));
    // The hub reloads and sees the move.
    EXPECT_TRUE(waitUntil([&] {
        const auto seen = find(hub, kAccepted);
        return seen && !seen->collectionTasks.empty() && seen->collectionTasks.front().status == QLatin1String("EN_ROUTE");
    }));
    auto* back = screen->appBar()->findChild<QAbstractButton*>(QStringLiteral("lab_visit_detail_back"));
    ASSERT_NE(back, nullptr);
    // Closing a widget merely hides it by default. The pointer turns null only if the window is
    // really deleted, so the wait below checks that too.
    QPointer<LabCollectionVisitDetailScreen> alive(screen);
    back->click();
    EXPECT_TRUE(waitUntil([&] { return alive.isNull(); }));
}

// Runs the same five views in both languages. The order matters within a round: the move to
// EN_ROUTE comes before the skip that has to be refused.
TEST_F(CollectionVisitDetailStandInTest, ScreenshotsInArabicAndEnglish) {
    for (const char* language : {"en", "ar"}) {
        useLanguage(QString::fromLatin1(language));
        // The suffix keeps the pictures of the two rounds apart, as in
        // "collection_visit_detail_wide_en" and "collection_visit_detail_wide_ar".
        const QString suffix = QLatin1Char('_') + QLatin1String(language);
        LabCollectionVisitDetailScreen* screen = openDetail(kAccepted, 1500);
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(screen->isWide());
        save(shell.get(), QStringLiteral("collection_visit_detail_wide") + suffix);

        // In flight: the current stage spins and nothing can be chosen.
        auto moving = screen->handleStageSelected(QStringLiteral("EN_ROUTE"));
        // Holds without any wait, because the coroutine has already run up to its first suspension
        // when the call returns.
        EXPECT_TRUE(screen->timelineCard()->stepper()->input().isTransitioning);
        // Delivers nothing but the pending layout requests. A turn of the whole event loop could
        // let the answer in and end the state that is to be pictured.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        // Taken directly rather than through save(), whose 250 ms of repaints would give the
        // answer time to arrive.
        EXPECT_FALSE(nuvra::testing::saveScreenshot(shell.get(), QStringLiteral("laboratory"),
                                                    QStringLiteral("collection_visit_detail_transitioning") + suffix)
                         .isNull());
        runTask(std::move(moving));

        // Leaves out the stages between EN_ROUTE and HANDED_OVER, so the back end refuses it and
        // the banner appears for the picture.
        runTask(screen->handleStageSelected(QStringLiteral("HANDED_OVER")));
        ASSERT_NE(screen->errorBanner(), nullptr);
        save(shell.get(), QStringLiteral("collection_visit_detail_banner") + suffix);

        // A width of 900 lies below the bound of 1000, which gives the single column. The pointer
        // is set anew, since the screen of the shell before it is gone.
        screen = openDetail(kAccepted, 900);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->isWide());
        save(shell.get(), QStringLiteral("collection_visit_detail_narrow") + suffix);

        screen = openDetail(kNoTask, 1500);
        ASSERT_NE(screen, nullptr);
        EXPECT_FALSE(screen->controller().activeTask().has_value());
        save(shell.get(), QStringLiteral("collection_visit_detail_no_task") + suffix);
        // The shell is closed before the language changes, so the next round starts with no window
        // whose texts were built in the old one.
        shell.reset();
    }
}

}  // namespace
}  // namespace nuvra::lab
