// The task detail page on the scripted loopback back end: polling, lifecycle,
// change detection, the mutation runner, the tabs' state and the header.

#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/destructive_entry_menu.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/screens/task_detail/task_composer_field.h"
#include "platform/tasks/screens/task_detail/task_detail_checklist.h"
#include "platform/tasks/screens/task_detail/task_detail_conversation.h"
#include "platform/tasks/screens/task_detail/task_detail_overview.h"
#include "platform/tasks/screens/task_detail/task_detail_reminders.h"
#include "platform/tasks/screens/task_detail/task_detail_test_support.h"
#include "platform/tasks/screens/task_detail/task_edit_dialog.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/widgets/task_advanced_assignment_panel.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <cmath>

namespace nuvra {
namespace {

using task_detail_test::kTask;
using tasks_test::envelope;
using tasks_test::tr;

using namespace std::chrono_literals;
using testing::runTask;
using testing::waitUntil;

// Builds the server's JSON for task t1. Only the revision must be given; every other default can
// be replaced through extra. taskJson(1, {{"title", "Other title"}}) keeps revision 1 and the
// three actions but carries the new title.
Json taskJson(int revision, Json extra = Json::object()) {
    Json task{{"uuid", "t1"},
              {"tenant_id", "ten-1"},
              {"task_number", "TSK-1"},
              {"title", "Receive the sample"},
              {"revision", revision},
              {"status", "OPEN"},
              {"available_actions", Json::array({"CLAIM", "COMPLETE", "START"})},
              {"comments", Json::array()}};
    // The merge is shallow: a key in extra replaces the whole default value. Passing
    // available_actions with UPDATE and VOID therefore drops CLAIM, COMPLETE and START instead of
    // adding to them.
    for (auto it = extra.begin(); it != extra.end(); ++it) task[it.key()] = it.value();
    return task;
}

// Fixture for the tests below. The page talks to the loopback back end over a real client, while
// its timers run on the manual clock, so polling intervals are stepped without waiting for them.
// Tests script a route again to change its next answer, and they do so before open() when the
// first load must see it.
class TaskDetailPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        tasks_test::startLocalization(QStringLiteral("en"));
        backend.start();
        tasks_test::resetTaskWorld("ten-1");
        // Default answers for a task that loads without trouble: revision 1 and no reminders. A
        // test that needs something else replaces the route later.
        backend.on("GET", kTask).reply(200, envelope(taskJson(1)));
        backend.on("GET", kTask + "reminders/").reply(200, envelope(Json::array()));
        // Many tests script failing answers on purpose. What reaches the task error handler is
        // dropped here, and TearDown puts an empty handler back because the setting outlives the
        // fixture.
        setTaskErrorHandler([](const QString&, std::exception_ptr) {});
    }
    void TearDown() override {
        // The page goes first: it holds a pointer to the clock and a service on the back end's
        // address, and its texts come from the localization engine that is reset below.
        page.reset();
        setTaskErrorHandler({});
        tasks_test::resetTaskWorld(nullptr);
        PlatformLocalizationEngine::resetForTesting();
    }

    std::shared_ptr<PlatformTaskService> service() {
        // Each call makes a separate service on the same back end, so requests from all of them
        // land in one record.
        return std::make_shared<PlatformTaskService>(
            PlatformTaskService::Options{tasks_test::clientOn(backend.baseUrl()), [] { return false; }});
    }

    // A page with its own service (it polls) or with a given one (it does not).
    void open(bool givenService = false, bool embedded = false) {
        // The manual clock is handed over by address and must outlive the page.
        TaskDetailPageParams params{.taskUuid = QStringLiteral("t1"), .embedded = embedded, .clock = &clock};
        if (givenService) {
            params.taskService = service();
        } else {
            // Here the page builds the service itself through the callback. This is the case in
            // which it polls; the tests rely on that difference.
            params.makeService = [this] { return service(); };
        }
        page = std::make_unique<TaskDetailPage>(std::move(params));
        // The page is the parent and deletes the host, so the fixture keeps only a QPointer, which
        // turns null when the page goes. The host shares the manual clock with the page.
        host = new design::NuvraToastHost(page.get(), &clock);
        page->resize(900, 640);
        page->show();
        // Either outcome ends this wait, so tests of load errors can use open() too. A failed
        // ASSERT here leaves only open(), not the calling test, which goes on to its next line.
        ASSERT_TRUE(waitUntil([&] { return page->task().has_value() || page->error().has_value(); }));
        // An outcome can be there while work is still running. Waiting for quiet makes the read
        // count taken right after open() a stable baseline.
        ASSERT_TRUE(waitUntil([&] { return !page->isBusy() && !page->isRefreshing(); }));
    }

    // Counts the reads recorded since the back end started, the first load included. Tests store a
    // baseline and compare against baseline plus n rather than against fixed numbers.
    int detailReads() const { return int(backend.requestsTo("GET", kTask).size()); }
    // Waits for at least this many reads and for the page to come to rest. Since the check is >=,
    // extra reads would pass; a test that needs an exact number compares detailReads() as well.
    bool settledAfter(int reads) {
        return waitUntil([&] { return detailReads() >= reads && !page->isRefreshing() && !page->isBusy(); });
    }
    // Empty both when no toast is showing and when the host is gone, so tests can check that
    // nothing was announced without a null check.
    QString toastText() const { return host && host->current() ? host->current()->message() : QString(); }
    template <typename T = QWidget>
    T* find(const char* name) const {
        // findChild matches the type as well as the object name. Null can mean that the widget is
        // absent or that it is of another class than T.
        return page->findChild<T*>(QString::fromLatin1(name));
    }

    testing::TestBackend backend;
    ManualClock clock;
    // Declared after the back end and the clock, so it is destroyed before them even without the
    // reset in TearDown.
    std::unique_ptr<TaskDetailPage> page;
    QPointer<design::NuvraToastHost> host;  // owned by the page
};

// Follows one read count through the whole test: the first tab polls every 12 s, the conversation
// every 4 s, and nothing is read while the app is paused, inactive or hidden.
TEST_F(TaskDetailPageTest, PollsOnlyWithoutAServicePerTabAndLifecycle) {
    open();
    // The base interval stays at 4 s while the active one depends on the tab; the first tab waits
    // three times as long.
    EXPECT_EQ(page->baseLiveRefreshInterval(), 4000ms);
    EXPECT_EQ(page->activePollInterval(), 12000ms);
    ASSERT_TRUE(page->hasRefreshTimer());
    const int loaded = detailReads();
    // One millisecond short of the interval nothing may be read; the next step reaches exactly
    // 12000 ms and brings one poll.
    clock.advance(11999ms);
    EXPECT_EQ(detailReads(), loaded);
    clock.advance(1ms);
    ASSERT_TRUE(settledAfter(loaded + 1));

    page->tabs()->setCurrentIndex(1);  // the conversation polls at once, then every 4 s
    ASSERT_TRUE(settledAfter(loaded + 2));
    EXPECT_EQ(page->activePollInterval(), 4000ms);
    clock.advance(4000ms);
    ASSERT_TRUE(settledAfter(loaded + 3));

    // The second argument marks a tab change that is not finished. Neither the interval nor the
    // read count may react, or swiping past tabs would cause reads.
    page->onTabChanged(2, true);  // still settling: nothing changes
    EXPECT_EQ(page->activePollInterval(), 4000ms);
    EXPECT_EQ(detailReads(), loaded + 3);

    // Each of the three states must drop the timer by itself. The 30 s step would hold seven polls
    // of 4 s, so a timer left running would show up in the count.
    for (const AppLifecycleState pause : {AppLifecycleState::paused, AppLifecycleState::inactive, AppLifecycleState::hidden}) {
        AppLifecycle::instance().emitState(pause);
        EXPECT_FALSE(page->hasRefreshTimer());
        clock.advance(30000ms);
        QCoreApplication::processEvents();
        EXPECT_EQ(detailReads(), loaded + 3);
        // Detached after a pause is not a return to the foreground: it must not bring the timer
        // back.
        AppLifecycle::instance().emitState(AppLifecycleState::detached);
        EXPECT_FALSE(page->hasRefreshTimer());
    }
    // Resuming does two things: it reads at once, before the clock has moved, which gives loaded +
    // 4, and it starts the timer again, which gives loaded + 5 after 4 s.
    AppLifecycle::instance().emitState(AppLifecycleState::resumed);
    EXPECT_TRUE(page->hasRefreshTimer());
    ASSERT_TRUE(settledAfter(loaded + 4));
    clock.advance(4000ms);
    ASSERT_TRUE(settledAfter(loaded + 5));
}

// With a service from outside, the base interval is zero and no tab gets a timer. Reads then come
// only from events such as choosing the conversation or resuming the app.
TEST_F(TaskDetailPageTest, AGivenServiceNeverPollsButRefreshesOnResumeAndConversation) {
    open(true);
    EXPECT_EQ(page->baseLiveRefreshInterval(), 0ms);
    const int loaded = detailReads();
    // Visits all five tabs. Only index 1, the conversation, asks for a read, so the count rises by
    // one and not by five.
    for (int tab = 0; tab < 5; ++tab) {
        page->tabs()->setCurrentIndex(tab);
        EXPECT_FALSE(page->hasRefreshTimer()) << tab;
    }
    ASSERT_TRUE(settledAfter(loaded + 1));  // the conversation tab was selected once
    // A minute would hold five polls at 12 s or fifteen at 4 s, so a hidden timer on either
    // interval would be noticed.
    clock.advance(60000ms);
    QCoreApplication::processEvents();
    EXPECT_EQ(detailReads(), loaded + 1);
    AppLifecycle::instance().emitState(AppLifecycleState::resumed);
    EXPECT_FALSE(page->hasRefreshTimer());
    ASSERT_TRUE(settledAfter(loaded + 2));
}

TEST_F(TaskDetailPageTest, AnUnchangedPollDoesNotRebuild) {
    open(true);
    // Loading may already have rebuilt the page, so the test compares with the count after open()
    // rather than with zero.
    const int rebuilds = page->rebuildCount();
    // The answer differs in its title but keeps revision 1. The page goes by the revision: it
    // neither rebuilds nor takes over the new title.
    backend.on("GET", kTask).reply(200, envelope(taskJson(1, {{"title", "Other title"}})));
    runTask(page->silentRefresh());
    EXPECT_EQ(page->rebuildCount(), rebuilds);
    EXPECT_EQ(page->task()->title, QStringLiteral("Receive the sample"));
    // The same title with revision 2 counts as a change and costs exactly one rebuild.
    backend.on("GET", kTask).reply(200, envelope(taskJson(2, {{"title", "Other title"}})));
    runTask(page->silentRefresh());
    EXPECT_EQ(page->rebuildCount(), rebuilds + 1);
    EXPECT_EQ(page->task()->title, QStringLiteral("Other title"));
}

TEST_F(TaskDetailPageTest, LoadErrorsAndAPollThatClearsThem) {
    // Scripted before open(), so the very first load fails. The page shows its own translated text
    // for the status and not the server's detail.
    backend.on("GET", kTask).reply(404, Json{{"detail", "Task gone"}});
    open(true);
    EXPECT_EQ(page->error(), tr("taskDetailNotFound"));
    EXPECT_EQ(find<QLabel>("task_detail_error")->text(), tr("taskDetailNotFound"));
    // Without a task the header has only the refresh button and the title.
    EXPECT_EQ(page->titleText(), tr("taskDetailTitle"));
    // Actions depend on a loaded task, so the claim button does not exist at all, while refresh
    // stays available as a way out of the error.
    EXPECT_EQ(find("btn_task_detail_claim"), nullptr);
    EXPECT_NE(find("btn_task_detail_refresh"), nullptr);

    // A second failing load replaces the message: 404 and 403 have different texts.
    backend.on("GET", kTask).reply(403, Json{{"detail", "No access"}});
    runTask(page->load());
    EXPECT_EQ(page->error(), tr("taskDetailUnauthorized"));

    backend.on("GET", kTask).reply(200, envelope(taskJson(1)));
    // A quiet refresh is enough to leave the error state: it clears the message and brings the
    // tabs back without a full load.
    runTask(page->silentRefresh());
    EXPECT_FALSE(page->error());
    EXPECT_EQ(page->tabs()->isVisible(), true);
}

// Runs actions through success, a plain failure and a revision conflict. The read count shows
// which of them reload the task: success and conflict add one read each, the plain failure none.
TEST_F(TaskDetailPageTest, TheRunnerLocksSkipsPollsAndToastsOnlyOnSuccess) {
    open(true);
    // The held answer keeps the claim in flight, so the busy state can be examined for as long as
    // the test needs. The claim answers revision 2 while the task route still gives 1, which later
    // tells the two answers apart.
    testing::Route& claim = backend.on("POST", kTask + "claim/").reply(200, envelope(taskJson(2))).hold();
    backend.on("POST", kTask + "start/").reply(200, envelope(taskJson(2)));
    // Not run through runTask, which waits for the end of the task: the claim cannot finish before
    // the test releases its answer.
    fireAndForget(page->claimTask());
    // Once the back end holds the request, the page has surely started the action; checking the
    // lock earlier could be too soon.
    ASSERT_TRUE(waitUntil([&] { return claim.heldCount() == 1; }));
    EXPECT_TRUE(page->isBusy());
    // Both buttons are locked, not only the one whose action is running, so a second action cannot
    // start from the header.
    EXPECT_FALSE(find<design::NuvraButton>("btn_task_detail_claim")->params().isEnabled());
    EXPECT_FALSE(find<design::NuvraButton>("btn_task_detail_complete")->params().isEnabled());
    const int reads = detailReads();
    runTask(page->silentRefresh());  // skipped while busy
    runTask(page->startTask());      // ignored while busy, no toast
    EXPECT_EQ(detailReads(), reads);
    EXPECT_TRUE(backend.requestsTo("POST", kTask + "start/").empty());
    EXPECT_TRUE(toastText().isEmpty());

    // After the release the action ends with a reload. The page then shows revision 1 from the
    // task route and not revision 2 from the claim, so the reload has the last word.
    claim.release();
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
    EXPECT_EQ(detailReads(), reads + 1);  // the silent reload
    EXPECT_EQ(toastText(), tr("taskActionClaimSuccess"));
    EXPECT_EQ(page->task()->revision, 1);  // the reload answer

    // An ordinary rejection is reported by a toast only. The read count stays at reads + 1 and the
    // page is free for the next action.
    backend.on("POST", kTask + "start/").reply(400, Json{{"detail", "Not now"}, {"code", "INVALID"}});
    runTask(page->startTask());
    EXPECT_EQ(toastText(), tr("taskDetailActionFailed"));
    EXPECT_EQ(detailReads(), reads + 1);  // no reload after a plain failure
    EXPECT_FALSE(page->isBusy());

    // A stale revision: the task is fetched again quietly.
    backend.on("POST", kTask + "start/").reply(409, Json{{"detail", "Stale"}, {"code", "REVISION_CONFLICT"}});
    // The newer revision is put in place before the action runs, so the refetch after the conflict
    // finds 5. The user still sees the failure toast, because the action itself did not happen.
    backend.on("GET", kTask).reply(200, envelope(taskJson(5)));
    runTask(page->startTask());
    EXPECT_EQ(toastText(), tr("taskDetailActionFailed"));
    EXPECT_EQ(detailReads(), reads + 2);
    EXPECT_EQ(page->task()->revision, 5);
    EXPECT_FALSE(page->isLoading());
}

// The two comment calls fail in different ways: addLocationComment hands the exception to its
// caller, while addComment handles it, shows a toast and leaves the text in the field.
TEST_F(TaskDetailPageTest, ConversationCallsPassFailuresBackAndKeepTheText) {
    open(true);
    backend.on("POST", kTask + "comments/").reply(500, Json{{"detail", "Down"}});
    EXPECT_THROW(runTask(page->addLocationComment(33.3, 44.4)), std::exception);
    // The lock must be released on the way out of the exception too, or every later action would
    // be ignored as busy.
    EXPECT_FALSE(page->isBusy());
    // Coordinates are written with six decimals whatever was passed in: 33.3 becomes 33.300000 and
    // 44.4 becomes 44.400000.
    EXPECT_EQ(backend.lastRequest().json()["body"], "\xF0\x9F\x93\x8D [loc:33.300000,44.400000]");

    // Text of spaces only counts as empty. The total over all routes is compared, so neither a
    // post nor a reload may happen.
    page->commentField()->setPlainText(QStringLiteral("   "));
    const int before = int(backend.requests().size());
    runTask(page->addComment());
    EXPECT_EQ(int(backend.requests().size()), before);
    // The comments route still answers 500 here. The field keeps the text exactly as typed, with
    // its outer spaces, so nothing has to be written again.
    page->commentField()->setPlainText(QStringLiteral(" Received "));
    runTask(page->addComment());
    EXPECT_EQ(page->commentField()->toPlainText(), QStringLiteral(" Received "));
    EXPECT_EQ(toastText(), tr("taskDetailActionFailed"));
    backend.on("POST", kTask + "comments/").reply(200, envelope(Json{{"uuid", "c1"}, {"body", "Received"}}));
    runTask(page->addComment());
    // The post goes to the comments path, so a last request to the task itself proves that the
    // reload came after it. The field is cleared only on this successful path.
    EXPECT_EQ(backend.lastRequest().path == kTask, true);  // the reload followed
    EXPECT_TRUE(page->commentField()->toPlainText().isEmpty());

    // An empty list deletes nothing but still reloads.
    const int reads = detailReads();
    runTask(page->deleteTaskComments({}));
    EXPECT_TRUE(backend.requestsTo("POST", kTask + "comments/bulk-delete/").empty());
    EXPECT_EQ(detailReads(), reads + 1);
}

// Rebuilding the composer on every keystroke would be wasteful, so the rebuild count may rise only
// when the field changes between empty and filled.
TEST_F(TaskDetailPageTest, TheComposerFlagFlipsOnlyBetweenEmptyAndText) {
    open(true);
    EXPECT_EQ(page->conversation(), nullptr);  // made only while its tab shows
    page->tabs()->setCurrentIndex(1);
    TaskDetailConversation* conversation = page->conversation();
    ASSERT_NE(conversation, nullptr);
    EXPECT_FALSE(conversation->hasText());
    // Two changes but one rebuild: the first letter fills the field and the second leaves it
    // filled. Spaces alone then count as empty again and cause the second rebuild.
    page->commentField()->setPlainText(QStringLiteral("a"));
    page->commentField()->setPlainText(QStringLiteral("ab"));
    EXPECT_TRUE(conversation->hasText());
    EXPECT_EQ(conversation->composerRebuilds(), 1);
    page->commentField()->setPlainText(QStringLiteral("   "));
    EXPECT_FALSE(conversation->hasText());
    EXPECT_EQ(conversation->composerRebuilds(), 2);

    page->commentField()->setPlainText(QStringLiteral("Hello world"));
    // Selects characters 6 to 11, the word "world" in "Hello world". Pasting must replace the
    // selection and leave the rest alone.
    QTextCursor range = page->commentField()->textCursor();
    range.setPosition(6);
    range.setPosition(11, QTextCursor::KeepAnchor);
    page->commentField()->setTextCursor(range);
    conversation->insertPastedText(QStringLiteral("there"));
    EXPECT_EQ(page->commentField()->toPlainText(), QStringLiteral("Hello there"));
    // The cursor is moved to the start with nothing selected, yet the pasted text goes to the end.
    // The 11 characters of "Hello there" and the "!" put the cursor at 12.
    QTextCursor start = page->commentField()->textCursor();
    start.setPosition(0);
    page->commentField()->setTextCursor(start);
    conversation->insertPastedText(QStringLiteral("!"));
    EXPECT_EQ(page->commentField()->toPlainText(), QStringLiteral("Hello there!"));
    EXPECT_EQ(page->commentField()->textCursor().position(), 12);
}

TEST_F(TaskDetailPageTest, RemindersLoadForOpenTasksAndReloadOnChanges) {
    // A completed task has no use for reminders, so its load must not ask for them.
    backend.on("GET", kTask).reply(200, envelope(taskJson(1, {{"status", "COMPLETED"}})));
    open(true);
    EXPECT_TRUE(backend.requestsTo("GET", kTask + "reminders/").empty());

    backend.on("GET", kTask + "reminders/").reply(500, Json{{"detail", "Reminders down"}});
    // Without the extra status the task is OPEN again, and this change of status starts the first
    // reminder load.
    backend.on("GET", kTask).reply(200, envelope(taskJson(2)));
    runTask(page->load());
    TaskDetailReminders* reminders = page->overview()->reminders();
    // The reminders load on their own, so the end of the page's load does not mean that they are
    // done. The test waits for the request count and for the loading flag together.
    ASSERT_TRUE(
        waitUntil([&] { return backend.requestsTo("GET", kTask + "reminders/").size() == 1 && !reminders->isLoading(); }));
    EXPECT_FALSE(reminders->errorText().isEmpty());

    backend.on("GET", kTask + "reminders/")
        .reply(200, envelope(Json::array({Json{{"uuid", "r1"}, {"task_uuid", "t1"}, {"status", "SENT"}}})));
    // The status stays OPEN and only the due time is new. That alone must trigger the second load,
    // which also clears the earlier error.
    backend.on("GET", kTask).reply(200, envelope(taskJson(3, {{"due_at", "2026-12-31T12:00:00Z"}})));
    runTask(page->load());
    ASSERT_TRUE(
        waitUntil([&] { return backend.requestsTo("GET", kTask + "reminders/").size() == 2 && !reminders->isLoading(); }));
    EXPECT_TRUE(reminders->errorText().isEmpty());
    ASSERT_EQ(reminders->reminders().size(), 1u);
    // Same uuid, due time and status: no new load.
    backend.on("GET", kTask).reply(200, envelope(taskJson(4, {{"due_at", "2026-12-31T12:00:00Z"}})));
    // The revision moves from 3 to 4, which by itself must not reload the reminders. Pending
    // events are run before the count, so a load waiting in the queue would be seen.
    runTask(page->load());
    QCoreApplication::processEvents();
    EXPECT_EQ(backend.requestsTo("GET", kTask + "reminders/").size(), 2u);
}

// A language change relabels the open page in place: tabs, hints, buttons and the texts of the tabs.
TEST_F(TaskDetailPageTest, ALanguageChangeRetranslatesTheOpenPage) {
    open(true, true);
    page->tabs()->setCurrentIndex(1);  // the conversation, made when its tab shows
    ASSERT_NE(page->conversation(), nullptr);
    page->commentField()->setPlainText(QStringLiteral("half written"));
    // Collects the labels afresh on each call, since labels may be replaced when the language
    // changes and stored pointers could be stale.
    const auto shownLabels = [&] {
        QStringList texts;
        for (const QLabel* label : page->findChildren<QLabel*>()) texts << label->text();
        return texts;
    };
    ASSERT_TRUE(shownLabels().contains(tr("taskDetailNotSet")));
    // Kept before the switch because tr() answers in the current language; afterwards the English
    // text could no longer be looked up.
    const QString englishNotSet = tr("taskDetailNotSet");

    runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar")));
    // Guards the checks below: if the Arabic text equalled the English one, a page that never
    // changed its labels would pass.
    ASSERT_NE(tr("taskDetailOverview"), QStringLiteral("Overview"));
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers the change before it returns; processEvents then runs whatever the page
    // has queued in response.
    QCoreApplication::sendEvent(page.get(), &change);
    QCoreApplication::processEvents();

    const char* const tabKeys[] = {"taskDetailOverview", "taskDetailConversation", "taskDetailChecklist", "taskDetailFiles",
                                   "taskDetailActivity"};
    ASSERT_EQ(page->tabs()->count(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(page->tabs()->tabText(i), tr(tabKeys[i])) << tabKeys[i];
    EXPECT_EQ(page->checklistField()->placeholderText(), tr("taskDetailChecklistHint"));
    EXPECT_EQ(page->checklist()->addButton()->iconParams().tooltip, tr("taskDetailAdd"));
    EXPECT_EQ(find<design::NuvraButton>("btn_task_files_upload")->params().label, tr("taskDetailAddFile"));
    EXPECT_EQ(find<design::NuvraButton>("btn_task_detail_claim")->params().label, tr("taskHubClaim"));
    EXPECT_EQ(find<design::NuvraButton>("btn_task_detail_retry")->params().label, tr("taskHubRefresh"));
    EXPECT_EQ(find<design::NuvraIconButton>("btn_task_detail_back")->iconParams().tooltip, tr("tooltip_navigate_back"));
    // The conversation has to survive the change, and the unsent text with it: new labels must not
    // cost the user a half-written comment.
    ASSERT_NE(page->conversation(), nullptr);
    EXPECT_EQ(page->commentField()->placeholderText(), tr("taskDetailCommentHint"));
    EXPECT_EQ(page->commentField()->toPlainText(), QStringLiteral("half written"));
    EXPECT_TRUE(shownLabels().contains(tr("taskDetailNotSet")));
    // Both checks are needed: the new text must be present and the old one gone, or a single label
    // left in English would go unnoticed.
    EXPECT_FALSE(shownLabels().contains(englishNotSet));
}

// Starts at 900, shrinks to 500 and grows to 800, so the header is checked in both directions.
TEST_F(TaskDetailPageTest, ClaimAndCompleteBecomeIconButtonsBelow560) {
    open(true);
    auto* claim = find<design::NuvraButton>("btn_task_detail_claim");
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->params().showsIconOnly());
    // On its own the page is titled with the task number; embedded, it shows the task's title
    // instead.
    EXPECT_EQ(page->titleText(), QStringLiteral("TSK-1"));
    page->resize(500, 640);
    ASSERT_TRUE(waitUntil([&] { return page->isCompactHeader(); }));
    // The button is looked up again after the resize, because the header may have been rebuilt and
    // the earlier pointer may no longer be valid.
    claim = find<design::NuvraButton>("btn_task_detail_claim");
    auto* complete = find<design::NuvraButton>("btn_task_detail_complete");
    ASSERT_TRUE(claim && complete);
    EXPECT_TRUE(claim->params().showsIconOnly());
    EXPECT_TRUE(complete->params().showsIconOnly());
    // Without a visible label the tooltip has to carry the action's name.
    EXPECT_EQ(claim->params().effectiveTooltip(), tr("taskHubClaim"));
    page->resize(800, 640);
    ASSERT_TRUE(waitUntil([&] { return !page->isCompactHeader(); }));
    EXPECT_FALSE(find<design::NuvraButton>("btn_task_detail_claim")->params().showsIconOnly());
}

TEST_F(TaskDetailPageTest, TheEmbeddedTitleIsTheTaskTitleAndBackCallsBack) {
    int backs = 0;
    // Built by hand instead of through open(), which has no way to pass a back callback.
    TaskDetailPageParams params{.taskUuid = QStringLiteral("t1"),
                                .taskService = service(),
                                .embedded = true,
                                .onBack = [&backs] { ++backs; },
                                .clock = &clock};
    page = std::make_unique<TaskDetailPage>(std::move(params));
    host = new design::NuvraToastHost(page.get(), &clock);
    page->show();
    ASSERT_TRUE(waitUntil([&] { return page->task().has_value(); }));
    EXPECT_EQ(page->titleText(), QStringLiteral("Receive the sample"));
    find<design::NuvraIconButton>("btn_task_detail_back")->click();
    EXPECT_EQ(backs, 1);
}

TEST_F(TaskDetailPageTest, ARecordTheServerDoesNotAllowShowsTheFailure) {
    // The primary link is what makes the button for the linked record appear.
    backend.on("GET", kTask)
        .reply(200, envelope(taskJson(1, {{"object_links", Json::array({Json{{"relation_type", "PRIMARY"}}})}})));
    // The refusal comes as a normal 200 answer with allowed set to false. The page must read the
    // body, not only the status, and treat it as a failed action.
    backend.on("GET", kTask + "open-target/")
        .reply(200, envelope(Json{{"allowed", false}, {"resource_key", "laboratory.sample"}}));
    open(true);
    ASSERT_NE(find("btn_task_detail_open_record"), nullptr);
    runTask(page->openLinkedRecord());
    EXPECT_EQ(toastText(), tr("taskDetailActionFailed"));
    EXPECT_FALSE(page->isBusy());
}

}  // namespace
}  // namespace nuvra

namespace nuvra {
namespace {

TEST_F(TaskDetailPageTest, TheEditButtonAndTheDialogMenuEntries) {
    backend.on("GET", kTask)
        .reply(200, envelope(taskJson(3, {{"task_kind", "MANUAL"}, {"available_actions", Json::array({"UPDATE", "VOID"})}})));
    open(true);
    ASSERT_NE(find("btn_task_detail_edit"), nullptr);
    auto* menu = find<QToolButton>("btn_task_detail_menu");
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    // Separators and unnamed entries would add empty names to the list, so the comparison fixes
    // the order and also rules out extra entries.
    for (QAction* action : menu->menu()->actions()) entries << action->objectName();
    EXPECT_EQ(entries, QStringList({"task_menu_participants", "task_menu_delegate", "task_menu_route", "task_menu_void"}));
    // An icon button, every entry with its icon, and void in the error colour.
    EXPECT_TRUE(menu->text().isEmpty());
    EXPECT_FALSE(menu->icon().isNull());
    const QColor error = design::controlThemeFor(menu).error;
    // Looks for at least one pixel in exactly the given ink. Nearly transparent edge pixels are
    // skipped by the alpha limit, and rgb() leaves alpha out of the comparison.
    const auto drawsIn = [](const QIcon& icon, const QColor& ink) {
        const QImage image = icon.pixmap(20).toImage();
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                if (pixel.alpha() > 200 && pixel.rgb() == ink.rgb()) return true;
            }
        }
        return false;
    };
    for (QAction* action : menu->menu()->actions()) {
        const bool isVoid = action->objectName() == QLatin1String("task_menu_void");
        EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
        // Checked both ways: void must be drawn in the error colour and no other entry may be. The
        // same holds for the destructive mark.
        EXPECT_EQ(drawsIn(action->icon(), error), isVoid) << action->objectName().toStdString();
        EXPECT_EQ(design::DestructiveEntryMenu::isDestructive(action), isVoid) << action->objectName().toStdString();
    }
    auto* drawn = dynamic_cast<design::DestructiveEntryMenu*>(menu->menu());
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->destructiveColor(), error);

    // The edit dialog's conflict: the page reloads, the dialog takes the new revision.
    backend.on("PATCH", kTask).reply(409, Json{{"code", "REVISION_CONFLICT"}, {"detail", "changed"}});
    find<design::NuvraIconButton>("btn_task_detail_edit")->click();
    TaskEditDialog* dialog = nullptr;
    // The dialog is a child of the page and may appear only after the click has been processed, so
    // the test waits for it.
    ASSERT_TRUE(waitUntil([&] { return (dialog = page->findChild<TaskEditDialog*>()) != nullptr; }));
    EXPECT_EQ(dialog->expectedRevision(), 3);
    // Changed only after the dialog has taken revision 3, as if someone else had saved meanwhile.
    // The conflict makes the page read revision 7, and the open dialog must follow it.
    backend.on("GET", kTask)
        .reply(200, envelope(taskJson(7, {{"task_kind", "MANUAL"}, {"available_actions", Json::array({"UPDATE", "VOID"})}})));
    dialog->titleInput()->setText(QStringLiteral("Receive both samples"));
    dialog->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !dialog->isSaving() && dialog->expectedRevision() == 7; }));
    EXPECT_EQ(dialog->errorText(), tr("taskEditConflict"));
    // The conflict refreshes the revision but not the input: the typed title stays, so the user
    // can simply submit again.
    EXPECT_EQ(dialog->titleInput()->text(), QStringLiteral("Receive both samples"));
    EXPECT_EQ(page->task()->revision, 7);

    backend.on("PATCH", kTask).reply(200, envelope(taskJson(8, {{"title", "Receive both samples"}})));
    dialog->submitButton()->click();
    // Success removes the dialog from the page, so the dialog pointer must not be used after this
    // line.
    ASSERT_TRUE(waitUntil([&] { return page->findChild<TaskEditDialog*>() == nullptr; }));
    // The second attempt sends the revision learned from the conflict; with 3 it would be stale
    // again.
    EXPECT_EQ(backend.requestsTo("PATCH", kTask).back().json()["expected_revision"], 7);
    ASSERT_TRUE(waitUntil([&] { return toastText() == tr("taskEditSuccess"); }));
}

TEST_F(TaskDetailPageTest, TheOverviewCardsByWidth) {
    // The task and its assignment carry the same notes, the assignment has no name, and the
    // watcher has only a uuid. Each gap is checked below.
    backend.on("GET", kTask)
        .reply(200, envelope(taskJson(2, {{"notes", "Bench 3"},
                                          {"active_assignment", {{"notes", "Bench 3"}}},
                                          {"watchers", Json::array({Json{{"user_uuid", "u9"}}})},
                                          {"object_links", Json::array({Json{{"resource_key", "laboratory.sample"},
                                                                             {"resource_uuid", "s1"},
                                                                             {"relation_type", "PRIMARY"}}})}})));
    open(true);
    TaskDetailOverview* overview = page->overview();
    // Resized directly, because the page is only 900 wide. Wide begins at exactly 1000: 999
    // already gives the narrow order, where info moves ahead of links and watchers ahead of
    // reminders.
    overview->resize(1000, 600);
    QCoreApplication::processEvents();
    EXPECT_TRUE(overview->isWide());
    EXPECT_EQ(overview->cardNames(), QStringList({"overview_description_card", "overview_links_card", "overview_info_card",
                                                  "overview_reminders_card", "overview_watchers_card"}));
    overview->resize(999, 600);
    QCoreApplication::processEvents();
    EXPECT_FALSE(overview->isWide());
    EXPECT_EQ(overview->cardNames(), QStringList({"overview_description_card", "overview_info_card", "overview_links_card",
                                                  "overview_watchers_card", "overview_reminders_card"}));
    // Equal notes show once; the assignment has no display name: empty, not "not set".
    EXPECT_EQ(overview->findChildren<QLabel*>(QStringLiteral("overview_notes")).size(), 1);
    EXPECT_EQ(overview->findChild<QLabel*>(QStringLiteral("info_value_taskDetailAssignee"))->text(), QString());
    auto* watcher = overview->findChild<QAbstractButton*>(QStringLiteral("overview_watcher"));
    ASSERT_NE(watcher, nullptr);
    // With no name to show, the watcher falls back to the user's uuid.
    EXPECT_EQ(watcher->text(), QStringLiteral("u9"));
}

}  // namespace
}  // namespace nuvra

namespace nuvra {
namespace {

TEST_F(TaskDetailPageTest, TheParticipantsPanelReplacesHeaderAndTabsUntilClosedOrSaved) {
    backend.on("GET", kTask)
        .reply(200, envelope(taskJson(2, {{"advanced_assignment_enabled", true},
                                          {"assignment_mode", "ALL"},
                                          {"participants", Json::array({Json{{"uuid", "p1"}, {"assignee_uuid", "u1"}}})}})));
    // The queue list is scripted as empty before the panel opens.
    backend.on("GET", "/api/v1/assignments/queues/").reply(200, envelope(Json::array()));
    open(true);
    page->manageAdvancedAssignment();
    auto* panel = page->findChild<TaskAdvancedAssignmentPanel*>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FALSE(find("task_detail_app_bar")->isVisible());
    // The draft starts from the task's own assignment mode and not from a blank form.
    EXPECT_EQ(panel->draft().mode, QStringLiteral("ALL"));

    // Closing shows the task again without reading it.
    const int reads = detailReads();
    page->findChild<design::NuvraButton*>(QStringLiteral("advanced_cancel"))->click();
    EXPECT_FALSE(page->showsAdvancedAssignment());
    EXPECT_TRUE(find("task_detail_app_bar")->isVisible());
    EXPECT_EQ(detailReads(), reads);

    // Saving hides the panel and loads the task in full.
    backend.on("POST", kTask + "assignment-policy/").reply(200, envelope(taskJson(3)));
    page->manageAdvancedAssignment();
    // Cleared first, or the old pointer would end the wait at once. The closed panel may still be
    // a child of the page, so the loop takes the visible one, which findChild could miss.
    panel = nullptr;
    ASSERT_TRUE(waitUntil([&] {
        for (auto* candidate : page->findChildren<TaskAdvancedAssignmentPanel*>()) {
            if (candidate->isVisible()) panel = candidate;
        }
        return panel != nullptr;
    }));
    // The page reads the task again; the panel's answer is not shown.
    backend.on("GET", kTask).reply(200, envelope(taskJson(4)));
    // The save answers revision 3 and the task route 4. Ending at 4 shows that the page took its
    // own read and not the panel's answer.
    runTask(panel->save());
    EXPECT_FALSE(page->showsAdvancedAssignment());
    ASSERT_TRUE(waitUntil([&] { return detailReads() > reads && !page->isLoading(); }));
    EXPECT_EQ(page->task()->revision, 4);
    EXPECT_TRUE(page->tabs()->isVisible());
    EXPECT_EQ(backend.requestsTo("POST", kTask + "assignment-policy/").front().json()["mode"], "ALL");
}

}  // namespace
}  // namespace nuvra

namespace nuvra {
namespace {

// The page's own colours follow the running theme, light and dark, in both languages.
TEST_F(TaskDetailPageTest, TheLoadErrorIconAndTheNewBadgeFollowTheTheme) {
    // Four rounds, light and dark in both languages, each with a new page. The route is set back
    // to 404 every time, because the round before left it answering with a task.
    for (const bool dark : {false, true}) {
        const design::ControlTheme theme = dark ? design::ControlTheme::builtInDark() : design::ControlTheme::builtInLight();
        // The theme is captured by value: the source stays installed after this round's local
        // variable is gone, until the next round or the end of the test replaces it.
        design::setControlThemeSource([theme](const QWidget*) { return theme; });
        for (const char* language : {"en", "ar"}) {
            SCOPED_TRACE(std::string(dark ? "dark " : "light ") + language);
            testing::ScreenshotLook look;
            testing::ScreenshotLook::useFontFor(QString::fromLatin1(language));
            runTask(PlatformLocalizationEngine::setLanguage(QString::fromLatin1(language)));
            QGuiApplication::setLayoutDirection(QLatin1String(language) == QLatin1String("ar") ? Qt::RightToLeft
                                                                                               : Qt::LeftToRight);
            const QString suffix = QString::fromLatin1(language) + (dark ? QStringLiteral("_dark") : QStringLiteral("_light"));

            backend.on("GET", kTask).reply(404, Json{{"detail", "Task gone"}});
            open(true);
            auto* icon = find<design::NuvraIconButton>("task_detail_error_icon");
            ASSERT_NE(icon, nullptr);
            EXPECT_TRUE(icon->isVisible());
            ASSERT_TRUE(icon->iconParams().color.has_value());
            EXPECT_EQ(icon->iconParams().color->rgb(), theme.error.rgb());
            testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_detail_load_error_") + suffix);

            // The viewer last looked at 10:00 and someone else commented at 11:00, so the entry
            // counts as new and gets the badge.
            backend.on("GET", kTask)
                .reply(200, envelope(taskJson(1, {{"viewer_last_seen_at", "2026-12-18T10:00:00Z"},
                                                  {"activity", Json::array({{{"type", "COMMENT"},
                                                                             {"action", "commented"},
                                                                             {"actor_user_uuid", "u-other"},
                                                                             {"summary", "Sample is on its way"},
                                                                             {"occurred_at", "2026-12-18T11:00:00Z"}}})}})));
            runTask(page->load());
            auto* activity = find<QWidget>("task_detail_activity");
            ASSERT_NE(activity, nullptr);
            // The activity view may be the tab itself or sit inside a wrapper, so the tab is found
            // by ancestry rather than by a fixed index. The badge must be on screen before it is
            // grabbed.
            for (int i = 0; i < page->tabs()->count(); ++i) {
                QWidget* tab = page->tabs()->widget(i);
                if (tab == activity || tab->isAncestorOf(activity)) page->tabs()->setCurrentIndex(i);
            }
            QCoreApplication::processEvents();
            auto* badge = find<QLabel>("activity_new_0");
            ASSERT_NE(badge, nullptr);
            ASSERT_TRUE(badge->isVisible());
            const QImage shot = badge->grab().toImage();
            // The grabbed image is measured in device pixels and the badge width in logical ones;
            // the ratio converts between them on scaled screens.
            const qreal ratio = shot.devicePixelRatio();
            // The top edge's middle is the badge's fill: the warning colour lightly over the surface.
            const QColor fill = shot.pixelColor(int(badge->width() / 2 * ratio), 0);
            // Expected channel value for 15 % ink over the surface. With ink 0.6 on a surface of
            // 1.0 this gives 0.85 + 0.09 = 0.94, or 240 of 255. The tolerance of 2 absorbs
            // rounding in the painting.
            const auto mixed = [](double ink, double under) { return int(std::lround((under * 0.85 + ink * 0.15) * 255)); };
            EXPECT_NEAR(fill.red(), mixed(theme.warning.redF(), theme.surface.redF()), 2);
            EXPECT_NEAR(fill.green(), mixed(theme.warning.greenF(), theme.surface.greenF()), 2);
            EXPECT_NEAR(fill.blue(), mixed(theme.warning.blueF(), theme.surface.blueF()), 2);
            EXPECT_EQ(badge->palette().color(QPalette::WindowText).rgb(), theme.warning.rgb());
            testing::saveScreenshot(page.get(), QStringLiteral("tasks"), QStringLiteral("task_detail_activity_") + suffix);
            // Destroyed before the next round changes the theme and language, so each page is
            // built wholly under its own settings.
            page.reset();
        }
    }
    // Theme source and layout direction belong to the whole process and not to the fixture, so
    // they are put back for the tests that follow.
    design::setControlThemeSource({});
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace nuvra
