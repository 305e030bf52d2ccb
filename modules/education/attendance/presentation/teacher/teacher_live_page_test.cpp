/*
 * Drives a real TeacherLivePage against a scripted HTTP backend and a hand-moved clock, and checks
 * what it shows, sends and stops. A test registers the routes the start needs, then calls open(),
 * which waits until the page has a frame and running timers, or an error. From there the page's
 * clock moves only through tick(), and most actions run through runTask() until their coroutine
 * ends. Assertions read the page's accessors, the requests the backend recorded and the current
 * toast. The fixture owns the clock and the window the page depends on, so TearDown() deletes the
 * page before they go.
 */
#include "modules/education/attendance/presentation/teacher/teacher_live_page.h"

#include "modules/education/attendance/methods/recording_ble_broadcaster.h"
#include "modules/education/attendance/presentation/attendance_qr_image.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/live_channel_controls_card.h"
#include "modules/education/attendance/presentation/live_roster_panel.h"
#include "modules/education/attendance/presentation/teacher/teacher_pages_test_support.h"
#include "platform/attendance_crypto/slot_challenge.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_banners.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/external/platform_file_environment.h"
#include "testing/backend/test_backend.h"
#include "testing/screenshots.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <QCoro/QCoroTimer>

namespace nuvra::attendance {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::ScriptedResponse;
using nuvra::testing::waitUntil;

// kBase is built from this value at static initialisation, so kSession must stay declared above
// it. open() puts the same id into the inputs, which is what makes the page's requests match the
// routes.
const QString kSession = QStringLiteral("11111111-2222-4333-8444-555555555555");
const QString kBase = QStringLiteral("/api/v1/education/attendance/sessions/") + kSession;
const QString kManualPath = QStringLiteral("/api/v1/education/attendance/records/manual/");
// A single mark made online goes to the manual path; marking all and flushing the offline queue go
// to this one.
const QString kBulkPath = QStringLiteral("/api/v1/education/attendance/records/manual-bulk/");
// Seven seconds into a 15-second slot.
const QDateTime kStart(QDate(2026, 12, 19), QTime(10, 0, 7), Qt::UTC);

using edutext::et;

// Wraps a payload in the success envelope, with the payload itself under "data".
Json ok(const Json& data) { return Json{{"success", true}, {"data", data}}; }

// The seed and key are fixed bytes, so frames depend only on the clock and the methods. A step of
// 15 seconds has to agree with the slotFor(kStart, 15) check below, and leaving "code" out of
// `methods` gives frames without a code.
Json kit(const QStringList& methods) {
    Json names = Json::array();
    for (const QString& m : methods) names.push_back(m.toStdString());
    return Json{{"session_id", kSession.toStdString()},
                {"seed", QByteArray(32, '\x22').toBase64().toStdString()},
                {"session_private_key", QByteArray(32, '\x11').toBase64().toStdString()},
                {"step_s", 15},
                {"methods", names}};
}

// Number and name derive from the id: "a" becomes "N-a" and "Student a".
Json liveStudentRow(const char* id, const char* status) {
    return Json{{"student_id", id},
                {"student_number", std::string("N-") + id},
                {"full_name", std::string("Student ") + id},
                {"status", status}};
}

// By default present, pending and rejected are 1, 2 and 3, all different, so a counts label that
// swapped two of them would fail its check.
Json roster(Json students, const char* status = "OPEN", int present = 1) {
    return ok(Json{{"session", {{"status", status}, {"section_id", "sec-1"}, {"methods", Json::array()}}},
                   {"summary", {{"present", present}, {"pending", 2}, {"rejected", 3}}},
                   {"students", std::move(students)}});
}

// Finds the first visible top-level widget of type T, or returns null when there is none yet, so
// callers can poll it while a coroutine is still opening the dialog.
template <typename T>
T* openDialog() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        // A hidden dialog that has not been deleted yet is still listed among the top-level
        // widgets, hence the visibility check.
        if (auto* dialog = qobject_cast<T*>(widget); dialog && dialog->isVisible()) return dialog;
    }
    return nullptr;
}

class TeacherLivePageTest : public EducationWidgetTest {
protected:
    void SetUp() override {
        // The backend starts first because the runtime is given its base URL.
        backend.start();
        runtime = testing::teacherRuntimeAt(keychain, backend.baseUrl(), QStringLiteral("tok"), QStringLiteral("teacher-1"));
        // Student a is absent and b present, so exactly one student is left for mark-all, and the
        // first row is one that a quick mark changes.
        backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/roster-live/"))
            .reply(200, roster(Json::array({liveStudentRow("a", "ABSENT"), liveStudentRow("b", "PRESENT")})));
        window.resize(1200, 900);
        // isVisible() is true only when the ancestors are shown too, so the visibility checks need
        // the window on screen.
        window.show();
    }
    void TearDown() override {
        // The page goes first: it keeps a plain reference to the clock and may have calls under
        // way, which are ended next, before the runtime is dropped. If the page has already
        // deleted itself, the QPointer is null and the delete does nothing.
        delete page;
        endCallsInFlight(backend);
        TeacherRuntime::drop();
        PlatformFileEnvironment::resetForTesting();
        EducationWidgetTest::TearDown();
    }

    // Replaces any page opened before, so one test can open several in turn. The session id given
    // by the caller is overwritten, and an empty section label gets a default.
    TeacherLivePage* open(TeacherLiveInputs inputs = {}) {
        delete page;
        inputs.sessionId = kSession;
        if (inputs.sectionLabel.isEmpty()) inputs.sectionLabel = QStringLiteral("CE201-A");
        page = new TeacherLivePage(runtime, inputs, {&clock, {}}, &window);
        page->resize(window.size());
        page->show();
        // Nothing here calls start(): the page begins loading by itself. EXPECT is used because
        // ASSERT cannot return from a function that has a return value.
        EXPECT_TRUE(waitUntil([&] { return page->frame() || page->hasError(); }, std::chrono::seconds(10)));
        // A frame alone does not mean the timers are armed, and a tick before that would pass
        // unnoticed. After a failed start no timers come, so an error ends the wait as well.
        EXPECT_TRUE(waitUntil([&] { return page->timersRunning() || page->hasError(); }, std::chrono::seconds(10)));
        return page;
    }
    // Must be called before open(), since the page asks for the kit while starting.
    void serveKit(const QStringList& methods = {QStringLiteral("qr"), QStringLiteral("code")}) {
        backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/teacher-bundle/")).reply(200, ok(kit(methods)));
    }
    int hits(const char* method, const QString& path) const {
        return int(backend.requestsTo(QString::fromLatin1(method), path).size());
    }
    // Goes second by second and handles events in between, so a timer that is armed again after
    // firing can come due at each step, which one big jump would not guarantee.
    void tick(int seconds = 1) {
        for (int i = 0; i < seconds; ++i) {
            clock.advance(std::chrono::seconds(1));
            QCoreApplication::processEvents();
        }
    }
    // Empty when no toast is up. Tests that expect silence compare toasts.current() with null
    // instead.
    QString toast() const { return toasts.current() ? toasts.current()->message() : QString(); }

    nuvra::testing::TestBackend backend;
    MemorySecureStore keychain;
    std::shared_ptr<TeacherRuntime> runtime;
    ManualClock clock{kStart};
    QWidget window;
    design::NuvraToastHost toasts{&window};
    // Becomes null when the page deletes itself, which the closing test waits for.
    QPointer<TeacherLivePage> page;
};

TEST_F(TeacherLivePageTest, KitFramesChangeOnlyAtTheFirstTickAfterASlotBoundary) {
    serveKit();
    open();
    ASSERT_TRUE(page->isKitMode());
    const ChallengeFrame first = *page->frame();
    EXPECT_EQ(first.slot, slotFor(kStart, 15));
    EXPECT_EQ(page->qrImage()->token(), first.qrToken);
    // The slot runs from 10:00:00 to 10:00:15, so at 10:00:07 there are 15 - 7 = 8 seconds left.
    EXPECT_EQ(page->changesLabel()->text(), et("edu_live_changes_in", {{"seconds", "8"}}));
    ASSERT_TRUE(first.code);
    EXPECT_TRUE(page->codeBox()->isVisible());
    EXPECT_EQ(page->codeLabel()->text(), et("edu_live_code", {{"code", *first.code}}));
    tick(7);  // 10:00:14, still the first slot
    EXPECT_EQ(*page->frame(), first);
    EXPECT_EQ(page->changesLabel()->text(), et("edu_live_changes_in", {{"seconds", "1"}}));
    tick();  // 10:00:15
    // The new frame may be applied by a coroutine that ends after the tick returns, so the test
    // waits for it.
    ASSERT_TRUE(waitUntil([&] { return page->frame()->slot == first.slot + 1; }));
    EXPECT_NE(page->frame()->qrToken, first.qrToken);
    EXPECT_EQ(page->qrImage()->token(), page->frame()->qrToken);
    // With a kit the frames are computed on the device, so the server is not asked for a
    // challenge.
    EXPECT_EQ(hits("GET", kBase + QStringLiteral("/challenge/")), 0);
}

TEST_F(TeacherLivePageTest, StartTakesTheKitFirstThenTheServerChallengeAndOfflineShowsTheError) {
    struct Case {
        const char* name;
        bool kitServed;
        bool offline;
        bool expectKit;
        bool expectServer;
        bool expectError;
    };
    const Case cases[] = {
        {"kit online", true, false, true, false, false},
        {"no kit online", false, false, false, true, false},
        {"no kit offline", false, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This also removes the roster route from SetUp(), which is why it is registered again for
        // each case.
        backend.clearRoutes();
        backend.clearRequests();
        // A user of its own, so no kit stored by an earlier case is found.
        runtime = testing::teacherRuntimeAt(keychain, backend.baseUrl(), QStringLiteral("tok"), QString::fromLatin1(c.name));
        backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/roster-live/")).reply(200, roster(Json::array()));
        if (c.kitServed) {
            serveKit();
        } else {
            backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/teacher-bundle/"))
                .reply(404, Json{{"code", "NOT_FOUND"}, {"detail", "no kit"}});
        }
        // Served in every case, so zero hits in the offline case show that the page did not ask,
        // rather than that the answer was missing.
        backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/challenge/"))
            .reply(200, ok(Json{{"slot", 7}, {"qr", "server-token"}, {"code", "123456"}, {"expires_in_s", 15}}));
        open({.offlineMode = c.offline});
        EXPECT_EQ(page->isKitMode(), c.expectKit);
        EXPECT_EQ(page->isServerChallengeMode(), c.expectServer);
        EXPECT_EQ(page->hasError(), c.expectError);
        if (c.expectServer) {
            EXPECT_EQ(page->frame()->qrToken, QStringLiteral("server-token"));
        }
        if (c.expectError) {
            // A failed start shows the error view in place of the content and leaves no timer
            // running.
            EXPECT_EQ(page->bodyView(), page->errorView());
            EXPECT_EQ(hits("GET", kBase + QStringLiteral("/challenge/")), 0);
            EXPECT_FALSE(page->timersRunning());
        }
    }
}

TEST_F(TeacherLivePageTest, OneServerFrameFetchAtATimeAndAnOlderSlotIsDropped) {
    // A server error on the kit leads to server challenges just as a missing kit does.
    backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/teacher-bundle/")).reply(500, Json{{"code", "SERVER_ERROR"}});
    // The first frame lasts one second, so a second fetch soon follows. Its answer carries slot
    // 99, older than 100, and comes 500 ms late, which leaves room for ticks while it is under
    // way.
    backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/challenge/"))
        .replySequence({ScriptedResponse::json(200, ok(Json{{"slot", 100}, {"qr", "t100"}, {"expires_in_s", 1}})),
                        ScriptedResponse::json(200, ok(Json{{"slot", 99}, {"qr", "t99"}, {"expires_in_s", 15}})).withDelay(500)});
    open();
    ASSERT_TRUE(page->isServerChallengeMode());
    EXPECT_EQ(page->frame()->qrToken, QStringLiteral("t100"));
    // Each of the three ticks finds the frame expired or about to expire, yet only one fetch may
    // be open, so the total is two requests: the one from the start and this one.
    tick(3);  // the frame has expired; the second fetch is still on its way
    ASSERT_TRUE(
        waitUntil([&] { return backend.requestsTo(QStringLiteral("GET"), kBase + QStringLiteral("/challenge/")).size() == 2; }));
    // The backend's delay runs in real time, which the manual clock does not move. Waiting 800 ms
    // outlasts the 500 ms, so the late answer has arrived before the frame is checked.
    runTask([]() -> QCoro::Task<> { co_await QCoro::sleepFor(std::chrono::milliseconds(800)); }());
    EXPECT_EQ(page->frame()->qrToken, QStringLiteral("t100"));
}

TEST_F(TeacherLivePageTest, TheEndTimeEndsTheSessionHidingExtendAndIgnoringChannelChanges) {
    serveKit();
    open({.endsAt = kStart.addSecs(2)});
    EXPECT_EQ(page->remainingLabel()->text(), et("edu_session_remaining", {{"time", "00:02"}}));
    EXPECT_TRUE(page->extendButton()->isVisible());
    tick(2);
    EXPECT_TRUE(page->isEnded());
    EXPECT_EQ(page->remainingLabel()->text(), et("edu_session_auto_closed"));
    EXPECT_FALSE(page->extendButton()->isVisible());
    // After the end a channel change returns without sending anything.
    runTask(page->toggleChannel(QStringLiteral("ble")));
    EXPECT_EQ(hits("POST", kBase + QStringLiteral("/methods/")), 0);
    // The answer moves the end to an hour after kStart while the toast below still says 5 minutes,
    // so the toast's number does not come from the new end time.
    backend.on(QStringLiteral("POST"), kBase + QStringLiteral("/extend/"))
        .reply(200, ok(Json{{"ends_at", kStart.addSecs(3600).toString(Qt::ISODate).toStdString()}}));
    // Called directly because the button is hidden by now; a later end time brings the session and
    // the button back.
    runTask(page->extend());
    EXPECT_FALSE(page->isEnded());
    EXPECT_TRUE(page->extendButton()->isVisible());
    EXPECT_EQ(toast(), et("edu_session_extended", {{"minutes", "5"}}));
}

TEST_F(TeacherLivePageTest, ChannelChangesSendTheSortedListAndRebuildTheGenerator) {
    serveKit({QStringLiteral("qr")});
    // Echoes the list it receives, so the page ends up with exactly the methods it sent.
    backend.on(QStringLiteral("POST"), kBase + QStringLiteral("/methods/")).handle([](const nuvra::testing::RecordedRequest& r) {
        const Json body = Json::parse(r.body.toStdString());
        return ScriptedResponse::json(200, ok(Json{{"methods", body["methods"]}}));
    });
    open();
    EXPECT_EQ(page->methods(), QSet<QString>{QStringLiteral("qr")});
    EXPECT_FALSE(page->frame()->code);
    EXPECT_FALSE(page->codeBox()->isVisible());

    runTask(page->toggleChannel(QStringLiteral("qr")));  // the last channel stays
    EXPECT_EQ(toast(), et("edu_keep_one_channel"));
    EXPECT_EQ(hits("POST", kBase + QStringLiteral("/methods/")), 0);

    runTask(page->toggleChannel(QStringLiteral("code")));
    const auto sent = backend.requestsTo(QStringLiteral("POST"), kBase + QStringLiteral("/methods/"));
    ASSERT_EQ(sent.size(), 1u);
    // The page holds its methods in a QSet, which has no order. JSON arrays compare in order, so
    // this fixes the sorted form: "code" before "qr".
    EXPECT_EQ(Json::parse(sent[0].body.toStdString())["methods"], Json::array({"code", "qr"}));
    EXPECT_EQ(page->methods(), (QSet<QString>{QStringLiteral("code"), QStringLiteral("qr")}));
    ASSERT_TRUE(page->frame()->code);
    EXPECT_TRUE(page->codeBox()->isVisible());
    EXPECT_FALSE(page->isSwitching());
    // The stored kit was used; the kit was fetched once, at the start.
    EXPECT_EQ(hits("GET", kBase + QStringLiteral("/teacher-bundle/")), 1);
}

TEST_F(TeacherLivePageTest, EachMarkOutcomeHasItsToast) {
    serveKit();
    struct Case {
        const char* name;
        std::function<void(nuvra::testing::Route&)> answer;
        const char* toastKey;
        int pendingAfter;
    };
    // All cases share one page, so their order matters: the one without a network comes last
    // because it leaves a mark in the queue. pendingAfter counts marks waiting on the device; one
    // the server holds for review has been delivered and leaves it at 0.
    const Case cases[] = {
        {"applied",
         [](auto& r) {
             r.reply(200, ok(Json{{"applied", true}}));
         },
         "edu_manual_saved", 0},
        {"held for review",
         [](auto& r) {
             r.reply(200, ok(Json{{"applied", false}}));
         },
         "edu_manual_pending_head", 0},
        {"no network", [](auto& r) { r.closeWithoutAnswer(); }, "edu_queued_offline_badge", 1},
    };
    open();
    ASSERT_TRUE(page->roster());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Registers the same path again for each case, so the newest answer has to win.
        c.answer(backend.on(QStringLiteral("POST"), kManualPath));
        runTask(page->quickMark(page->roster()->students.first(), QStringLiteral("PRESENT")), std::chrono::seconds(20));
        EXPECT_EQ(toast(), et(c.toastKey));
        EXPECT_EQ(page->pendingCount(), c.pendingAfter);
        EXPECT_FALSE(page->isBusy());
    }
    // The mark queued by the last case is still waiting, so the sync button is offered.
    EXPECT_TRUE(page->syncButton()->isVisible());
}

TEST_F(TeacherLivePageTest, SwitchingBackOnlineFlushesTheQueue) {
    serveKit();
    backend.on(QStringLiteral("POST"), kBulkPath).reply(200, ok(Json{{"results", Json::array({Json::object()})}}));
    open();
    ASSERT_TRUE(page->tally());
    // Offline the roster comes from the copy the online read stored.
    runTask(page->toggleConnectionMode(true));
    ASSERT_TRUE(page->roster());
    // The tally is dropped offline, while the roster stays usable from its stored copy.
    EXPECT_FALSE(page->tally());
    EXPECT_TRUE(page->offlineBanner()->isVisible());
    EXPECT_FALSE(page->exportButton()->isVisible());
    runTask(page->quickMark(page->roster()->students.first(), QStringLiteral("EXCUSED")));
    EXPECT_EQ(toast(), et("edu_queued_offline_badge"));
    EXPECT_EQ(page->pendingCount(), 1);
    // Offline, a mark goes straight to the queue without trying either path first.
    EXPECT_EQ(hits("POST", kManualPath) + hits("POST", kBulkPath), 0);
    // Going online sends the queue within the same action: the single queued mark goes out through
    // the bulk path, and the tally is read again before the task ends.
    runTask(page->toggleConnectionMode(false), std::chrono::seconds(20));
    EXPECT_EQ(hits("POST", kBulkPath), 1);
    EXPECT_EQ(page->pendingCount(), 0);
    EXPECT_EQ(toast(), et("edu_sync_done"));
    ASSERT_TRUE(page->tally());
    EXPECT_EQ(page->countsLabel()->text(), et("edu_live_counts", {{"present", "1"}, {"pending", "2"}, {"rejected", "3"}}));
}

TEST_F(TeacherLivePageTest, MarkAllWithNobodyToMarkSendsNothing) {
    serveKit();
    // Takes the place of the roster from SetUp(), so that nobody is left to mark.
    backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/roster-live/"))
        .reply(200, roster(Json::array({liveStudentRow("a", "PRESENT"), liveStudentRow("b", "PRESENT")})));
    open();
    runTask(page->markAllPresent());
    EXPECT_EQ(hits("POST", kBulkPath), 0);
    EXPECT_EQ(toasts.current(), nullptr);
}

TEST_F(TeacherLivePageTest, MarkAllMarksTheOthersWithTheirCount) {
    serveKit();
    backend.on(QStringLiteral("POST"), kBulkPath).reply(200, ok(Json{{"results", Json::array({Json::object()})}}));
    open();
    runTask(page->markAllPresent());
    EXPECT_EQ(hits("POST", kBulkPath), 1);
    // Of a (absent) and b (present) only a needs the mark, so the count is 1.
    EXPECT_EQ(toast(), et("edu_bulk_marked_ok", {{"count", "1"}}));
}

TEST_F(TeacherLivePageTest, ACancelledExportSaysNothingAndTheNameIsSanitised) {
    serveKit();
    // The download succeeds, so the missing toast is due to the cancelled dialog and not to a
    // failed request.
    backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/export/"))
        .replyRaw(200, "PKbytes", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    testing::CancelledSaveEnvironment files;
    const std::shared_ptr<ScriptedFileDialogService>& dialog = files.dialog;
    open({.sectionLabel = QStringLiteral("../CE:201/A")});
    runTask(page->exportSessionExcel());
    ASSERT_EQ(dialog->saveRequests.size(), 1u);
    // Each slash and the colon become an underscore while the dots stay: "../CE:201/A" turns into
    // ".._CE_201_A". fileName() keeps only what follows the last slash, so a slash left in the
    // label would shorten the name and fail the check.
    EXPECT_EQ(QFileInfo(dialog->saveRequests[0].suggestedName).fileName(), QStringLiteral("session-.._CE_201_A.xlsx"));
    EXPECT_EQ(toasts.current(), nullptr);
    EXPECT_FALSE(page->isExporting());
}

TEST_F(TeacherLivePageTest, TheBeaconIsFedOncePerSlotAndStoppedWithTheChannelAndThePage) {
    serveKit({QStringLiteral("qr"), QStringLiteral("ble")});
    backend.on(QStringLiteral("POST"), kBase + QStringLiteral("/methods/"))
        .reply(200, ok(Json{{"methods", Json::array({"qr"})}}));
    open();
    EXPECT_FALSE(page->isAdvertising());  // this client starts no advertising itself
    auto broadcaster = std::make_shared<RecordingBleBroadcaster>();
    page->setBleBroadcaster(broadcaster, true);
    // The broadcaster arrives in the middle of a slot and is fed at the next tick, without waiting
    // for the slot to change.
    tick();
    ASSERT_EQ(broadcaster->updates().size(), 1);
    tick(6);  // 10:00:14, the same slot
    EXPECT_EQ(broadcaster->updates().size(), 1);
    tick();  // the next slot
    ASSERT_EQ(broadcaster->updates().size(), 2);
    EXPECT_NE(broadcaster->updates()[0], broadcaster->updates()[1]);
    // Switching the channel off stops the beacon as part of the action, so the count can be read
    // as soon as the task ends.
    runTask(page->toggleChannel(QStringLiteral("ble")));
    EXPECT_EQ(broadcaster->stops(), 1);
    EXPECT_FALSE(page->isAdvertising());
    // Fifteen seconds always cross a slot boundary, so a beacon still being fed would show a third
    // update.
    tick(15);
    EXPECT_EQ(broadcaster->updates().size(), 2);
    delete page;
    QCoreApplication::processEvents();
    // The page stops its broadcaster again when destroyed, although it was already stopped, so
    // stopping twice has to be harmless.
    EXPECT_EQ(broadcaster->stops(), 2);
}

TEST_F(TeacherLivePageTest, ClosingConfirmsLeavesThePageAndStopsItsTimers) {
    serveKit();
    backend.on(QStringLiteral("POST"), kBase + QStringLiteral("/close/")).reply(200, ok(Json::object()));
    open();
    EXPECT_GT(clock.pendingCalls(), 0);
    // closeSession() waits for the dialog's answer, so running it to its end here would block
    // before the button could be clicked.
    fireAndForget(page->closeSession());
    design::NuvraConfirmationDialog* ask = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (ask = openDialog<design::NuvraConfirmationDialog>()) != nullptr; }));
    ask->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] {
        // Deferred deletes are not handled by ordinary event processing inside a nested wait, so
        // they are sent explicitly; otherwise the page might never go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return page.isNull();
    }));
    EXPECT_EQ(hits("POST", kBase + QStringLiteral("/close/")), 1);
    // No timer may stay registered on the clock once the page is gone.
    EXPECT_EQ(clock.pendingCalls(), 0);
}

TEST_F(TeacherLivePageTest, ProjectorModeHidesTheChromeAndTheRoster) {
    serveKit();
    open();
    ASSERT_TRUE(page->rosterPanel());
    EXPECT_TRUE(page->rosterPanel()->isVisible());
    EXPECT_TRUE(page->modeBar()->isVisible());
    // Taken before the switch, since the QR code grows in projector mode.
    const int normalSide = page->qrImage()->width();
    page->setProjector(true);
    EXPECT_FALSE(page->rosterPanel()->isVisible());
    EXPECT_FALSE(page->modeBar()->isVisible());
    EXPECT_FALSE(page->channelCard()->isVisible());
    EXPECT_FALSE(page->closeButton()->isVisible());
    EXPECT_GT(page->qrImage()->width(), normalSide);
}

TEST_F(TeacherLivePageTest, TheRosterShowsTenStudentsInAShortWindow) {
    Json students = Json::array();
    // The ids run from 10 to 23. The temporary byte array lives until the end of the statement, by
    // which time the row has copied the text.
    for (int i = 0; i < 14; ++i) students.push_back(liveStudentRow(QByteArray::number(i + 10).constData(), "ABSENT"));
    backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/roster-live/")).reply(200, roster(students));
    serveKit();
    // Two halves, then one column.
    for (int width : {1200, 800}) {
        // Resized before open(), which gives the page the window's size.
        window.resize(width, 720);
        open();
        // open() does not wait for the roster, which may arrive after the first frame.
        ASSERT_TRUE(waitUntil([&] { return page->roster().has_value(); }, std::chrono::seconds(10)));
        QCoreApplication::processEvents();
        QAbstractItemView* list = nullptr;
        // The panel may hold several item views, so the visible one is picked.
        for (auto* view : page->rosterPanel()->findChildren<QAbstractItemView*>()) {
            if (view->isVisible()) list = view;
        }
        ASSERT_NE(list, nullptr) << width;
        int whole = 0;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            // Only rows lying wholly inside the viewport count; one cut off at the edge does not.
            if (list->viewport()->rect().contains(list->visualRect(list->model()->index(row, 0)))) ++whole;
        }
        EXPECT_GE(whole, 10) << width;
        nuvra::testing::saveScreenshot(&window, "education", QStringLiteral("live_roster_720_%1").arg(width));
    }
}

TEST_F(TeacherLivePageTest, WithoutASectionIdNoStudentCanBeOpened) {
    serveKit();
    // This session has no section_id, unlike the default roster's "sec-1", so the id can only come
    // from the inputs: first none, then "given".
    backend.on(QStringLiteral("GET"), kBase + QStringLiteral("/roster-live/"))
        .reply(200, ok(Json{{"session", {{"status", "OPEN"}}}, {"students", Json::array({liveStudentRow("a", "ABSENT")})}}));
    open();
    ASSERT_TRUE(page->roster());
    EXPECT_EQ(page->resolvedSectionId(), QString());
    open({.sectionId = QStringLiteral("given")});
    EXPECT_EQ(page->resolvedSectionId(), QStringLiteral("given"));
}

}  // namespace
}  // namespace nuvra::attendance
