// The demo laboratory administrator reaches the collection visits hub from
// the laboratory navigation against the in-process stand-in and books an
// unscheduled visit through the schedule dialog; screenshots of every
// layout in Arabic and English.
#include "modules/laboratory/presentation/collection_visits/collection_visit_presentation_helpers.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_list_views.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_side_panels.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_timeline_panel.h"
#include "modules/laboratory/presentation/collection_visits/collection_visits_toolbar.h"
#include "modules/laboratory/presentation/collection_visits/lab_collection_visits_hub_page.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/people/people_endpoints.h"
#include "sandbox/work_groups/work_group_endpoints.h"
#include "testing/demo_account_ids.h"
#include "testing/screenshots.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

namespace nuvra::lab {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// A reference that is first read inside the test bodies, after static initialisation has finished.
const QString& kTwoTests = nuvra::testing::demo_ids::unscheduledVisit;

class CollectionVisitsHubStandInTest : public LabStandInShellTest {
protected:
    // The extra endpoints are registered before the base set-up, so they are in place for whatever
    // the shell requests once it opens.
    void SetUp() override {
        sandbox::registerAccountLookupEndpoints(server);
        sandbox::registerPeopleEndpoints(server);
        sandbox::registerWorkGroupEndpoints(server);
        LabStandInShellTest::SetUp();
    }

    void TearDown() override {
        // Answers still in flight resume against nothing.
        QTest::qWait(50);
        // Stays last, because the wait above runs the event loop while the fixture's objects must
        // still exist.
        LabStandInShellTest::TearDown();
    }

    // Both conditions are needed: a failed load also ends with isLoading() false but leaves the
    // list empty. The tests check the result for null before using it.
    LabCollectionVisitsHubPage* settledHub() {
        return settledPage<LabCollectionVisitsHubPage>(
            [](LabCollectionVisitsHubPage& page) {
                return !page.controller().isLoading() && !page.controller().visits().isEmpty();
            },
            60);
    }

    // Returns a copy, so a visit taken before a reload keeps its old state while the controller's
    // list moves on; an unknown uuid gives nullopt.
    static std::optional<CollectionVisitRequestDTO> visitOf(LabCollectionVisitsHubPage* page, const QString& uuid) {
        for (const auto& visit : page->controller().visits()) {
            if (visit.uuid == uuid) return visit;
        }
        return std::nullopt;
    }

public:
    // Public because a test body calls it through a pointer to this base class, and C++ grants a
    // derived class protected access only through its own type.
    void save(QWidget* widget, const QString& name) { saveAfterRepaints(widget, name); }
};

TEST_F(CollectionVisitsHubStandInTest, NavigationOpensTheHubAndTheDialogSchedulesAVisit) {
    LaboratoryShell& frame = openShell(1500, 900);
    // A fatal failure in a helper leaves just that helper; the macro stops the test here as well.
    ASSERT_NO_FATAL_FAILURE(openFromNavigation(frame, QStringLiteral("lab.collection_visits")));
    LabCollectionVisitsHubPage* page = settledHub();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->face(), LabCollectionVisitsHubPage::Face::desktop);
    EXPECT_FALSE(page->controller().errorCode().has_value());
    // A lower bound, like the team count below, so additional demo visits don't break the test.
    EXPECT_GE(page->controller().unscheduledVisits().size(), 3);
    // The archived demo team is not offered.
    for (const WorkGroupDTO& team : page->controller().teams()) EXPECT_NE(team.status, WorkGroupStatus::archived);
    EXPECT_GE(page->controller().teams().size(), 3u);
    const auto waiting = visitOf(page, kTwoTests);
    ASSERT_TRUE(waiting.has_value());
    // Fixes the starting state, so the SCHEDULED status checked later must come from this test's
    // booking.
    EXPECT_EQ(waiting->status, QStringLiteral("REQUESTED"));

    // The page and the visit are passed as parameters, which a coroutine copies into its frame;
    // captures would live in the temporary lambda instead.
    runTask([](LabCollectionVisitsHubPage* p, CollectionVisitRequestDTO visit) -> QCoro::Task<> {
        // The task is started but not awaited yet: it ends when the dialog closes, and the dialog
        // is operated by the lines below.
        auto scheduling = p->openScheduleDialog(visit);
        ScheduleVisitDialog* dialog = nullptr;
        // EXPECT is used because ASSERT contains a plain return, which a coroutine doesn't allow.
        // The condition looks the dialog up again on each poll and also waits until it is visible.
        EXPECT_TRUE(waitUntil([&] { return (dialog = p->findChild<ScheduleVisitDialog*>()) && dialog->isVisible(); }));
        if (dialog) {
            // The dialog must open ready to confirm, with 60 minutes and a team already chosen;
            // the test then changes the duration alone.
            EXPECT_EQ(dialog->form().durationMinutes, 60);
            EXPECT_TRUE(dialog->form().selectedTeamId.has_value());
            dialog->setDuration(90);
            dialog->confirmButton()->click();
        }
        // Awaited after the click, so the scheduling task has finished before runTask returns.
        co_await std::move(scheduling);
    }(page, *waiting));
    // The booking reaches the page through its visit list, so this polls a fresh copy until the
    // new status is there and loading has ended.
    ASSERT_TRUE(waitUntil([&] {
        const auto visit = visitOf(page, kTwoTests);
        return visit && visit->status == QLatin1String("SCHEDULED") && !page->controller().isLoading();
    }));
    const auto booked = visitOf(page, kTwoTests);
    // Has to be fatal, because front() on an empty list is undefined.
    ASSERT_FALSE(booked->appointments.empty());
    EXPECT_EQ(booked->appointments.front().status, QStringLiteral("CONFIRMED"));

    // A visit opens the detail page of the shell.
    page->openDetail(*booked);
    // Lets queued events run before the shell's active page is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame.state().activePageId(), QStringLiteral("lab.collection_visits.detail"));
}

// One pass per language. Each pass walks a wide shell through its modes, shrinks it to the tablet
// layout and then opens a second, narrow shell for the mobile layout.
TEST_F(CollectionVisitsHubStandInTest, ScreenshotsInArabicAndEnglish) {
    for (const char* language : {"en", "ar"}) {
        // Set before the shell is opened, so its widgets are built in this language.
        useLanguage(QString::fromLatin1(language));
        const QString suffix = QLatin1Char('_') + QLatin1String(language);
        LaboratoryShell& frame = openShell(1500, 900);
        frame.state().navigateTo(QStringLiteral("lab.collection_visits"));
        LabCollectionVisitsHubPage* page = settledHub();
        ASSERT_NE(page, nullptr);
        ASSERT_EQ(page->face(), LabCollectionVisitsHubPage::Face::desktop);
        save(shell.get(), QStringLiteral("collection_visits_desktop") + suffix);
        page->controller().setTimelineViewMode(CollectionVisitsTimelineViewMode::week);
        save(shell.get(), QStringLiteral("collection_visits_week") + suffix);
        // Returns to the day timeline, so the week choice doesn't carry over into the later
        // screenshots.
        page->controller().setTimelineViewMode(CollectionVisitsTimelineViewMode::day);
        page->controller().setViewMode(CollectionVisitsViewMode::table);
        // Checked without waiting: the face has to change inside the setViewMode call, unlike the
        // resize below, which is polled.
        ASSERT_EQ(page->face(), LabCollectionVisitsHubPage::Face::table);
        // isVisibleTo asks whether the navigator would show if the page did, so the result doesn't
        // depend on the window's own state.
        EXPECT_FALSE(page->toolbar()->dateNavigator()->isVisibleTo(page));
        save(shell.get(), QStringLiteral("collection_visits_table") + suffix);
        page->controller().setViewMode(CollectionVisitsViewMode::cards);
        ASSERT_EQ(page->face(), LabCollectionVisitsHubPage::Face::cards);
        save(shell.get(), QStringLiteral("collection_visits_cards") + suffix);
        // Back to calendar mode, under which the tablet face is expected further down.
        page->controller().setViewMode(CollectionVisitsViewMode::calendar);

        // The dialog over the hub.
        const auto waiting = visitOf(page, kTwoTests);
        ASSERT_TRUE(waiting.has_value());
        // The fixture is passed as a parameter too, for the same reason as the page: the coroutine
        // then holds its own copy of the pointer.
        runTask([](LabCollectionVisitsHubPage* p, CollectionVisitRequestDTO visit, QString name,
                   CollectionVisitsHubStandInTest* test) -> QCoro::Task<> {
            auto scheduling = p->openScheduleDialog(visit);
            ScheduleVisitDialog* dialog = nullptr;
            EXPECT_TRUE(waitUntil([&] { return (dialog = p->findChild<ScheduleVisitDialog*>()) && dialog->isVisible(); }));
            if (dialog) {
                test->save(dialog, name);
                // Closes the dialog without booking, so the visit is still unscheduled for the
                // other language and the awaited task can end.
                dialog->reject();
            }
            co_await std::move(scheduling);
        }(page, *waiting, QStringLiteral("collection_visits_dialog") + suffix, this));

        shell->resize(1000, 900);
        // The new size takes effect through the event loop, so the face is polled and not read at
        // once.
        ASSERT_TRUE(waitUntil([&] { return page->face() == LabCollectionVisitsHubPage::Face::tablet; }));
        save(shell.get(), QStringLiteral("collection_visits_tablet") + suffix);
        // Destroys the shell together with its page, so `frame` and `page` dangle from here on;
        // `page` is assigned again below.
        shell.reset();

        // A narrow window shows one panel under the panel tabs.
        openShell(640, 900).state().navigateTo(QStringLiteral("lab.collection_visits"));
        page = settledHub();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(waitUntil([&] { return page->face() == LabCollectionVisitsHubPage::Face::mobile; }));
        save(shell.get(), QStringLiteral("collection_visits_mobile") + suffix);
        // Leaves no shell open when the next language begins.
        shell.reset();
    }
}

// Typing in the search must update the widgets in place. The test keeps pointers and scroll
// positions from before the keystrokes and compares them afterwards, first with a search that
// changes nothing and then with one that leaves a single visit.
TEST_F(CollectionVisitsHubStandInTest, SearchKeystrokesKeepThePlannerCardsAndTheirScroll) {
    LaboratoryShell& frame = openShell(1500, 520);  // short: the unscheduled column scrolls
    frame.findChild<QToolButton*>(QStringLiteral("labNavItem:lab.collection_visits"))->click();
    LabCollectionVisitsHubPage* page = settledHub();
    ASSERT_NE(page, nullptr);
    UnscheduledVisitsPanel* panel = page->unscheduledPanel();
    ASSERT_NE(panel, nullptr);
    QScrollBar* bar = panel->column()->scrollArea()->verticalScrollBar();
    // Without a scroll range the position would be 0 before and after, and the comparison would
    // prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    bar->setValue(bar->maximum() / 2);
    // Read back from the bar, so the later check compares with the position it really took.
    const int scrolled = bar->value();
    // Holds pointers, so an equal list later means the same card objects in the same order, not
    // rebuilt ones that look alike.
    const QList<UnscheduledVisitCard*> before = panel->cards();
    ASSERT_GE(before.size(), 3);
    QLineEdit* search = page->toolbar()->searchField();
    search->setFocus();
    // A QPointer becomes null when its panel is deleted, so a replaced timeline shows up as a
    // failed check and not as a dangling pointer.
    QPointer<CollectionVisitsTimelinePanel> timeline = page->body()->findChild<CollectionVisitsTimelinePanel*>();
    ASSERT_FALSE(timeline.isNull());
    ASSERT_NE(timeline->day(), nullptr);
    QScrollBar* hours = timeline->day()->scrollArea()->verticalScrollBar();
    ASSERT_GT(hours->maximum(), 0);
    hours->setValue(hours->maximum() / 2);
    const int hoursScrolled = hours->value();
    const QList<TimelineAppointmentCard*> appointments = timeline->findChildren<TimelineAppointmentCard*>();

    // A keystroke that lets every visit through keeps the panel, its cards and the scroll.
    QTest::keyClicks(search, QStringLiteral(" "));
    QCoreApplication::processEvents();
    EXPECT_EQ(page->unscheduledPanel(), panel);
    EXPECT_EQ(panel->cards(), before);
    EXPECT_EQ(bar->value(), scrolled);
    // Focus has to stay in the field, or a user's next keystroke would go elsewhere.
    EXPECT_EQ(frame.window()->focusWidget(), search);
    // The timeline shows the new search in place: the same panel, cards and scroll.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Checked once deferred deletions have run, because a panel discarded with deleteLater() would
    // still exist before that.
    ASSERT_FALSE(timeline.isNull());
    EXPECT_EQ(page->body()->findChild<CollectionVisitsTimelinePanel*>(), timeline.data());
    EXPECT_TRUE(timeline->isVisibleTo(page));
    EXPECT_EQ(timeline->findChildren<TimelineAppointmentCard*>(), appointments);
    EXPECT_EQ(hours->value(), hoursScrolled);

    // Narrowing to one visit keeps that visit's card and the header counts it alone.
    const std::optional<CollectionVisitRequestDTO> waiting = visitOf(page, kTwoTests);
    ASSERT_TRUE(waiting.has_value());
    // Looked up before the search narrows, so the check below can tell a kept card from a newly
    // built one.
    UnscheduledVisitCard* kept = panel->findChild<UnscheduledVisitCard*>(QStringLiteral("cv_unscheduled_card:") + kTwoTests);
    ASSERT_NE(kept, nullptr);
    // Typed behind the space already in the field; outer spaces don't count in the search.
    QTest::keyClicks(search, waiting->laboratoryRequestNumber);
    QCoreApplication::processEvents();
    // Really removes cards given to deleteLater(), which findChildren could otherwise still
    // return.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(page->unscheduledPanel(), panel);
    EXPECT_EQ(panel->cards(), QList<UnscheduledVisitCard*>{kept});
    EXPECT_EQ(panel->findChild<CollectionVisitsColumnHeader*>()->count(), 1);
    EXPECT_EQ(frame.window()->focusWidget(), search);
    ASSERT_FALSE(timeline.isNull());
    EXPECT_EQ(page->body()->findChild<CollectionVisitsTimelinePanel*>(), timeline.data());
    // May run zero times: it demands that no other visit's card is left, not that a card exists.
    for (TimelineAppointmentCard* card : timeline->findChildren<TimelineAppointmentCard*>()) {
        EXPECT_EQ(card->objectName(), QStringLiteral("cv_appointment_card:") + waiting->uuid) << "only the found visit stays";
    }
}

}  // namespace
}  // namespace nuvra::lab
