// The page's item actions against a scripted loopback back end: the call
// each action makes for each kind of item, what refuses before any call,
// the completion dialog's participant, the mutation frame around every
// action, opening tasks and source records, and polling in the background.

#include "platform/cache/platform_cache_manager.h"
#include "platform/common/app_lifecycle.h"
#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/my_work/my_work_controller.h"
#include "platform/tasks/my_work/my_work_endpoints.h"
#include "platform/tasks/my_work/my_work_test_support.h"
#include "platform/tasks/my_work_page/my_work_page.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/widgets/task_completion_dialog.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QCoro/QCoroTimer>
#include <QPlainTextEdit>
#include <QPointer>

#include <memory>
#include <optional>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using my_work_test::envelope;
using testing::RecordedRequest;
using testing::runTask;
using testing::waitUntil;

// The list path is also the prefix of other providers' item calls. The claim of approval apr-1033,
// for example, goes to this path followed by APPROVALS/apr-1033/actions/CLAIM/. Counts of list
// loads therefore have to match the path itself, not what lies below it.
const QString kList = QString::fromLatin1(MyWorkEndpoints::kList);
const QString kFingerprint = QString::fromLatin1(MyWorkEndpoints::kFingerprint);
const QString kViews = QStringLiteral("/api/v1/assignments/saved-views/");
const QString kTasks = QStringLiteral("/api/v1/assignments/tasks/");

// The three roads an action can take. An advanced and a plain native item share provider and type
// here; the metadata flag set in usualMetadata() tells them apart, while the third kind differs by
// provider.
enum class Kind { advanced, native, other };

const char* nameOf(Kind kind) {
    switch (kind) {
    case Kind::advanced: return "advanced native task";
    case Kind::native: return "native task";
    case Kind::other: return "approval";
    }
    // Reached only by a value outside the enum; it gives the function a result on every path.
    return "";
}

// Without metadata the item carries an empty object, so it has no revision, no participant and no
// completion contract. Tests use that for calls which need none of them, such as watching an
// approval.
WorkItemModel itemOf(Kind kind, Json metadata = Json::object()) {
    WorkItemModel item;
    item.title = QStringLiteral("Check the centrifuge log");
    if (kind == Kind::other) {
        item.provider = QStringLiteral("APPROVALS");
        item.type = QStringLiteral("APPROVAL");
        item.id = QStringLiteral("apr-1033");
    } else {
        item.provider = QStringLiteral("NATIVE_TASKS");
        item.type = QStringLiteral("TASK");
        // The id ends up in the request path, so the two native kinds get different ones and a
        // call to the wrong task shows in the path check.
        item.id = kind == Kind::advanced ? QStringLiteral("task-adv") : QStringLiteral("task-7");
    }
    item.metadata = std::move(metadata);
    return item;
}

// The metadata each kind of item carries unless a case says otherwise.
Json usualMetadata(Kind kind) {
    // Differs on purpose from the revision 8 that taskJson() answers with: a claim that sends 7
    // must have taken it from the item and not from a server reply.
    Json metadata{{"revision", 7}};
    if (kind == Kind::advanced) {
        metadata["advanced_assignment_enabled"] = true;
        metadata["participant_uuid"] = "part-9";
    }
    return metadata;
}

// The task as the back end returns it after a write, one revision ahead of the item the test
// handed in.
Json taskJson(const QString& uuid) {
    return Json{{"uuid", uuid.toStdString()}, {"revision", 8}, {"status", "IN_PROGRESS"}, {"title", "Check the centrifuge log"}};
}

// Looks the key up in the current language, which SetUp() fixes to English, so expected toasts
// follow the translations instead of repeating their wording.
QString text(const char* key) { return PlatformLocalizationEngine::translate(QString::fromLatin1(key), u"platform"); }

using Action = QCoro::Task<> (MyWorkPage::*)(WorkItemModel);

// Pairs a member function of the page with a label, so that a table row can name the action to
// run. The code appears in failure traces; the expected paths are spelled out in the tables and
// not built from it.
struct NamedAction {
    const char* code;
    Action run;
};

const NamedAction kClaim{"CLAIM", &MyWorkPage::claim};
const NamedAction kRelease{"RELEASE", &MyWorkPage::release};
const NamedAction kComplete{"COMPLETE", &MyWorkPage::complete};
const NamedAction kWatch{"WATCH", &MyWorkPage::watch};
const NamedAction kUnwatch{"UNWATCH", &MyWorkPage::unwatch};

// Runs a real page against the loopback back end. SetUp() scripts default answers, open() builds
// the page and waits out its first load, and a test then overrides single routes where it needs a
// failure or a held reply.
class MyWorkPageActions : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        // Tenant ten-1 set here is what the x-tenant-id header of each write is later compared
        // with.
        my_work_test::resetWorld("ten-1", "user-1");
        // The cache belongs to the class and not to one page, so it is emptied here to keep an
        // earlier test's answers out of this one's first load.
        MyWorkController::invalidateCache();
        runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
        backend.on("GET", kList).reply(200, envelope(Json{{"items", Json::array()}, {"pagination", {{"page", 1}}}}));
        backend.on("GET", kFingerprint).reply(200, envelope(Json{{"etag", "e-1"}, {"unread_notifications_count", 0}}));
        backend.on("GET", kViews).reply(200, envelope(Json::array()));
        // Every write succeeds with what its caller reads back.
        backend.onMatch("POST", QRegularExpression(QStringLiteral(".*"))).handle([](const RecordedRequest& request) {
            const QString path = request.decodedPath;
            // This test has to stand before the general participant one below, which would match
            // the same path and answer with a participant. Completing for a participant is
            // answered with the task, wrapped under "task".
            if (path.contains(QLatin1String("/participants/")) && path.endsWith(QLatin1String("/complete/")))
                return testing::ScriptedResponse::json(200, envelope(Json{{"task", taskJson(QStringLiteral("task-adv"))}}));
            if (path.contains(QLatin1String("/participants/")))
                return testing::ScriptedResponse::json(200, envelope(Json{{"uuid", "part-9"}, {"status", "CLAIMED"}}));
            if (path.endsWith(QLatin1String("/unwatch/")))
                return testing::ScriptedResponse::json(200, envelope(Json{{"removed", true}}));
            // Catches the actions on other providers' items, since their paths start with the list
            // path.
            if (path.startsWith(kList)) return testing::ScriptedResponse::json(200, envelope(Json{{"status", "OK"}}));
            // What is left are the calls on a task itself: claim, release, complete and watch. The
            // reply names task-7 even when the call was for task-adv.
            return testing::ScriptedResponse::json(200, envelope(taskJson(QStringLiteral("task-7"))));
        });
    }

    void TearDown() override {
        // A pusher set by a test may hold references to that test's locals, which are gone by now,
        // so it is cleared before anything else is taken down.
        PlatformRoutingService::setFullPagePusher({});
        // The toast host goes before the page it was built on, the same order open() keeps. The
        // back end is stopped after both, so the page never runs without its server.
        toasts.reset();
        page.reset();
        backend.stop();
        // Lets events still queued by the page and the server run out before the localization and
        // the signed-in state they may read are reset.
        QCoreApplication::processEvents();
        PlatformLocalizationEngine::resetForTesting();
        my_work_test::resetWorld(nullptr);
    }

    // Replaces any earlier page, so a test may call it twice with different parameters. On return
    // the first load is over and the request record is empty, which is why tests can count from
    // zero.
    MyWorkPage& open(const std::function<void(MyWorkPageParams&)>& adjust = {}) {
        // The toast host belongs to the page it shows on.
        toasts.reset();
        page.reset();
        const QUrl base = backend.baseUrl();
        MyWorkPageParams params;
        params.config = MyWorkConfig{QStringLiteral("my_work"), {}};
        params.controllerOptions = MyWorkControllerOptions{&clock, std::make_shared<MemoryPreferenceStore>()};
        // The factories move into the page along with the parameters and outlive this call, so
        // they capture the address by value.
        params.makeMyWorkService = [base] { return MyWorkService(testing::clientOn(base)); };
        params.makeSavedViewService = [base] { return TaskSavedViewService(testing::clientOn(base)); };
        params.makeTaskService = [base] {
            PlatformTaskService::Options options;
            options.apiClient = testing::clientOn(base);
            // Pins the task service to online, so that the result does not depend on the network
            // state of the machine running the tests.
            options.isOffline = [] { return false; };
            return std::make_shared<PlatformTaskService>(std::move(options));
        };
        // Runs after the defaults are filled in and before the parameters are moved away, so a
        // test can change any of them.
        if (adjust) adjust(params);
        page = std::make_unique<MyWorkPage>(std::move(params));
        toasts = std::make_unique<design::NuvraToastHost>(page.get());
        page->resize(1200, 800);
        page->show();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns a reference.
        EXPECT_TRUE(waitUntil([this] { return page->controller()->hasLoaded() && !page->controller()->isLoading(); }));
        // Drops the requests of the first load. Without this, checks such as "no reload" or
        // "nothing sent" would count them.
        backend.clearRequests();
        return *page;
    }

    // Blocks until the action has settled, reload included. An action that waits on a held reply
    // or an open dialog has to be started with fireAndForget instead, or the test would never get
    // to release it. The outer parentheses are needed because a call binds tighter than the member
    // pointer operator.
    void run(const NamedAction& action, WorkItemModel item) { runTask(((*page).*action.run)(std::move(item))); }

    // Everything but GET, in the order recorded. Reloads and fingerprint checks are left out, so
    // the size is the number of changes the page asked for.
    std::vector<RecordedRequest> writes() const {
        std::vector<RecordedRequest> out;
        for (const RecordedRequest& request : backend.requests()) {
            if (request.method != QLatin1String("GET")) out.push_back(request);
        }
        return out;
    }
    int listLoads() const { return int(backend.requestsTo("GET", kList).size()); }

    // The completion dialog once it is on screen; null when it never came.
    static TaskCompletionDialog* shownCompletionDialog() {
        // The dialog is a window of its own, hence the search through the top-level widgets. The
        // visibility test passes over a dialog from an earlier case that is closed but not yet
        // deleted. When the wait runs out the pointer stays null, and callers must assert on it
        // before use.
        TaskCompletionDialog* dialog = nullptr;
        waitUntil([&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (auto* found = qobject_cast<TaskCompletionDialog*>(top); found && found->isVisible()) dialog = found;
            }
            return dialog != nullptr;
        });
        return dialog;
    }

    // Empty both when no toast is up and when the current one is of another type, so comparing it
    // with an expected text fails in either case.
    std::optional<QString> toast(design::NuvraSnackBarType type) const {
        const design::NuvraToast* current = toasts->current();
        if (current == nullptr || current->type() != type) return std::nullopt;
        return current->message();
    }

    // Members are destroyed in reverse order, and the order here matters: the page's controller
    // holds a pointer to the clock, so the clock is declared before the page and outlives it.
    testing::TestBackend backend;
    ManualClock clock{QDateTime::currentDateTimeUtc()};
    std::unique_ptr<MyWorkPage> page;
    std::unique_ptr<design::NuvraToastHost> toasts;
};

// Five actions for three kinds of item. For an advanced task, claim, release and complete go
// through the participant, while watch and unwatch address the task. No row has a completion
// contract in its metadata, so complete sends at once and opens no dialog.
TEST_F(MyWorkPageActions, EachActionCallsItsRoadForEachKindOfItem) {
    struct Case {
        Kind kind;
        NamedAction action;
        QString path;
        std::optional<Json> body;  // none: the request carries no body
        const char* successKey;
    };
    const QString advanced = kTasks + QStringLiteral("task-adv/");
    const QString native = kTasks + QStringLiteral("task-7/");
    const QString other = kList + QStringLiteral("APPROVALS/apr-1033/actions/");
    // Despite its name this is a body, the empty object {}. A request that must carry no body at
    // all is written as std::nullopt in the table.
    const Json none = Json::object();
    const std::vector<Case> cases{
        {Kind::advanced, kClaim, advanced + "participants/part-9/claim/", std::nullopt, "taskActionClaimSuccess"},
        {Kind::advanced, kRelease, advanced + "participants/part-9/release/", std::nullopt, "taskActionReleaseSuccess"},
        {Kind::advanced, kComplete, advanced + "participants/part-9/complete/", none, "taskActionCompleteSuccess"},
        {Kind::advanced, kWatch, advanced + "watch/", none, "myWorkWatchStarted"},
        {Kind::advanced, kUnwatch, advanced + "unwatch/", none, "myWorkWatchStopped"},
        // The expected revision is the item's own.
        {Kind::native, kClaim, native + "claim/", Json{{"expected_revision", 7}}, "taskActionClaimSuccess"},
        {Kind::native, kRelease, native + "release/", std::nullopt, "taskActionReleaseSuccess"},
        {Kind::native, kComplete, native + "complete/", none, "taskActionCompleteSuccess"},
        {Kind::native, kWatch, native + "watch/", none, "myWorkWatchStarted"},
        {Kind::native, kUnwatch, native + "unwatch/", none, "myWorkWatchStopped"},
        // Other providers: the inbox's action with the code in upper case.
        {Kind::other, kClaim, other + "CLAIM/", none, "taskActionClaimSuccess"},
        {Kind::other, kRelease, other + "RELEASE/", none, "taskActionReleaseSuccess"},
        {Kind::other, kComplete, other + "COMPLETE/", Json{{"variables", Json::object()}}, "taskActionCompleteSuccess"},
        {Kind::other, kWatch, other + "WATCH/", none, "myWorkWatchStarted"},
        {Kind::other, kUnwatch, other + "UNWATCH/", none, "myWorkWatchStopped"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(nameOf(c.kind)) + " " + c.action.code);
        // The same page serves all rows, so the record is emptied each time and exactly one write
        // may follow.
        backend.clearRequests();
        run(c.action, itemOf(c.kind, usualMetadata(c.kind)));
        const std::vector<RecordedRequest> sent = writes();
        // Fatal, because the lines below read the first element and an empty vector has none.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().method, "POST");
        EXPECT_EQ(sent.front().decodedPath, c.path);
        if (c.body) {
            EXPECT_EQ(sent.front().json(), *c.body);
        } else {
            EXPECT_TRUE(sent.front().body.isEmpty()) << sent.front().body.toStdString();
        }
        EXPECT_EQ(sent.front().header("x-tenant-id"), "ten-1");
        EXPECT_EQ(toast(design::NuvraSnackBarType::success), text(c.successKey));
        // The page came back from a fresh list after the write.
        const auto lists = backend.requestsTo("GET", kList);
        ASSERT_FALSE(lists.empty());
        // Equal times are allowed, as the write and the reload can arrive within the same
        // millisecond.
        EXPECT_GE(lists.back().receivedMs, sent.front().receivedMs);
        EXPECT_FALSE(page->isBusy());
    }
}

// The page checks the item's metadata itself and shows the action's failure text without asking
// the server. Revisions "7" and 7.5 are refused since neither is a whole number in JSON; a missing
// participant and an empty one count the same. A revision that is absent altogether does not stop
// an approval from being claimed, as other tests here show.
TEST_F(MyWorkPageActions, RefusedBeforeAnyCall) {
    Json noParticipant = usualMetadata(Kind::advanced);
    noParticipant.erase("participant_uuid");
    Json blankParticipant = usualMetadata(Kind::advanced);
    blankParticipant["participant_uuid"] = "";
    struct Case {
        const char* name;
        NamedAction action;
        WorkItemModel item;
        const char* failureKey;
    };
    const std::vector<Case> cases{
        {"revision as text", kClaim, itemOf(Kind::native, Json{{"revision", "7"}}), "taskActionClaimFailed"},
        {"fractional revision", kClaim, itemOf(Kind::native, Json{{"revision", 7.5}}), "taskActionClaimFailed"},
        {"revision read before the provider", kClaim, itemOf(Kind::other, Json{{"revision", "seven"}}), "taskActionClaimFailed"},
        {"claim without participant", kClaim, itemOf(Kind::advanced, noParticipant), "taskActionClaimFailed"},
        {"release without participant", kRelease, itemOf(Kind::advanced, noParticipant), "taskActionReleaseFailed"},
        {"complete without participant", kComplete, itemOf(Kind::advanced, blankParticipant), "taskActionCompleteFailed"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.clearRequests();
        run(c.action, c.item);
        // Counts GET requests too, so this rules out a reload as well as a write.
        EXPECT_EQ(backend.requestCount(), 0) << "nothing sent, nothing reloaded";
        EXPECT_EQ(toast(design::NuvraSnackBarType::error), text(c.failureKey));
        EXPECT_FALSE(page->isBusy());
    }
}

TEST_F(MyWorkPageActions, ASecondActionWhileOneRunsIsDropped) {
    open();
    // Takes this one path over from the catch-all POST handler of SetUp().
    testing::Route& claim = backend.on("POST", kTasks + QStringLiteral("task-7/claim/"));
    // The reply is held back until release(), which keeps the first action in flight for as long
    // as the test needs.
    claim.reply(200, envelope(taskJson(QStringLiteral("task-7")))).hold();
    fireAndForget(page->claim(itemOf(Kind::native, usualMetadata(Kind::native))));
    ASSERT_TRUE(waitUntil([&] { return claim.heldCount() == 1; }));
    EXPECT_TRUE(page->isBusy());

    // Dropped at once: nothing sent, nothing shown.
    run(kRelease, itemOf(Kind::native, usualMetadata(Kind::native)));
    // A different item from a different provider: the busy flag covers the whole page, not one
    // item.
    run(kWatch, itemOf(Kind::other));
    EXPECT_EQ(writes().size(), 1u);
    // The held claim has shown nothing yet either, so any toast here would have come from a
    // dropped action.
    EXPECT_EQ(toasts->current(), nullptr);
    EXPECT_TRUE(page->isBusy());

    claim.release();
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
    EXPECT_EQ(writes().size(), 1u);
    EXPECT_EQ(toast(design::NuvraSnackBarType::success), text("taskActionClaimSuccess"));
    run(kWatch, itemOf(Kind::other));
    // Two, because the record was not cleared: the first claim and this watch.
    EXPECT_EQ(writes().size(), 2u) << "free again once the first settled";
}

TEST_F(MyWorkPageActions, SuccessForgetsTheSnapshotsAndReloadsFreshBeforeBusyClears) {
    open();
    const std::optional<QString> snapshot = page->controller()->snapshotKey(false, 1);
    ASSERT_TRUE(snapshot.has_value());
    // Shows that the first load stored a snapshot; otherwise finding none later on would prove
    // nothing.
    ASSERT_TRUE(PlatformCacheManager::instance().contains(*snapshot));
    // Held only after open() has returned. With the list held earlier, the first load would never
    // finish and open() would wait in vain.
    testing::Route& list = backend.on("GET", kList);
    list.reply(200, envelope(Json{{"items", Json::array()}, {"pagination", {{"page", 1}}}})).hold();

    fireAndForget(page->claim(itemOf(Kind::other)));
    // A held list request means the write was answered and the reload is under way. The checks
    // below look at the page in exactly that gap: toast shown, old snapshot gone, still busy.
    ASSERT_TRUE(waitUntil([&] { return list.heldCount() == 1; }));
    EXPECT_EQ(toast(design::NuvraSnackBarType::success), text("taskActionClaimSuccess"));
    EXPECT_FALSE(PlatformCacheManager::instance().contains(*snapshot));
    EXPECT_TRUE(page->isBusy()) << "busy until the fresh list came back";
    EXPECT_TRUE(page->controller()->isLoading());

    list.release();
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
    EXPECT_FALSE(page->controller()->isLoading());
    EXPECT_TRUE(PlatformCacheManager::instance().contains(*snapshot)) << "the fresh answer is the new snapshot";
}

// A server that gives a "detail" has it shown word for word, here the name of who was faster; a
// bare 500 falls back to the action's translated failure text.
TEST_F(MyWorkPageActions, FailureShowsTheServerDetailOrTheKeyAndKeepsTheList) {
    struct Case {
        const char* name;
        int status;
        Json body;
        std::optional<QString> message;  // none: the translated failure key
    };
    const std::vector<Case> cases{
        {"detail", 409, Json{{"success", false}, {"code", "ALREADY_CLAIMED"}, {"detail", "Sam Reyes already claimed it"}},
         QStringLiteral("Sam Reyes already claimed it")},
        {"no detail", 500, Json{{"success", false}}, std::nullopt},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each round scripts the same route anew, with the status and body of its case.
        backend.on("POST", kList + QStringLiteral("APPROVALS/apr-1033/actions/CLAIM/")).reply(c.status, c.body);
        backend.clearRequests();
        run(kClaim, itemOf(Kind::other));
        // One write also means that the 500 was not sent a second time.
        EXPECT_EQ(writes().size(), 1u);
        EXPECT_EQ(toast(design::NuvraSnackBarType::error), c.message.value_or(text("taskActionClaimFailed")));
        EXPECT_EQ(listLoads(), 0) << "no reload after a failure";
        EXPECT_FALSE(page->isBusy());
    }
}

// Cancelling is neither success nor failure: no write, no reload and no toast, but the busy flag
// still has to clear.
TEST_F(MyWorkPageActions, ACancelledCompletionIsSilent) {
    Json metadata = usualMetadata(Kind::native);
    // The contract asks for nothing, yet its presence in the metadata is enough to bring up the
    // dialog.
    metadata["completion_contract"] = Json{{"requires_remarks", false}};
    backend.on("GET", kTasks + QStringLiteral("task-7/"))
        .reply(200, envelope(Json{{"uuid", "task-7"},
                                  {"revision", 7},
                                  {"status", "IN_PROGRESS"},
                                  {"title", "Check the centrifuge log"},
                                  {"completion_contract", {{"requires_remarks", false}}}}));
    open();
    // Not awaited, since the action stays open until the dialog is answered further down.
    fireAndForget(page->complete(itemOf(Kind::native, metadata)));
    TaskCompletionDialog* dialog = shownCompletionDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(page->isBusy()) << "busy while the dialog is open";
    dialog->cancelButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
    EXPECT_TRUE(writes().empty());
    EXPECT_EQ(listLoads(), 0);
    EXPECT_EQ(toasts->current(), nullptr);
}

// The item's participant counts if the task lists it. With part-9 in the list, an item naming
// part-9 completes for that participant, while part-x or none completes the whole task. This
// differs from completing without a dialog, where an advanced item with an empty participant is
// refused.
TEST_F(MyWorkPageActions, TheDialogCompletesForTheMatchingParticipantOrTheWholeTask) {
    struct Case {
        const char* name;
        Kind kind;
        std::optional<const char*> participant;  // the item's "participant_uuid"
        QString path;
    };
    const QString task = kTasks + QStringLiteral("task-7/");
    const std::vector<Case> cases{
        {"matching participant", Kind::advanced, "part-9", task + "participants/part-9/complete/"},
        {"no such participant", Kind::advanced, "part-x", task + "complete/"},
        {"advanced without participant", Kind::advanced, std::nullopt, task + "complete/"},
        {"native task", Kind::native, std::nullopt, task + "complete/"},
    };
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool advanced = c.kind == Kind::advanced;
        // Scripted per case because the advanced flag has to agree with the item. The list of
        // participants is the same each time, so what varies is the item's own claim to one.
        backend.on("GET", task)
            .reply(200, envelope(Json{{"uuid", "task-7"},
                                      {"revision", 7},
                                      {"status", "IN_PROGRESS"},
                                      {"title", "Check the centrifuge log"},
                                      {"advanced_assignment_enabled", advanced},
                                      {"participants", Json::array({Json{{"uuid", "part-9"}, {"status", "CLAIMED"}}})},
                                      {"completion_contract", {{"requires_remarks", false}}}}));
        Json metadata{{"revision", 7}, {"completion_contract", {{"requires_remarks", false}}}};
        if (advanced) metadata["advanced_assignment_enabled"] = true;
        if (c.participant) metadata["participant_uuid"] = *c.participant;
        WorkItemModel item = itemOf(c.kind, metadata);
        // Overrides the id task-adv of advanced items, so that all four cases read the one task
        // scripted above.
        item.id = QStringLiteral("task-7");
        backend.clearRequests();
        fireAndForget(page->complete(item));
        TaskCompletionDialog* dialog = shownCompletionDialog();
        ASSERT_NE(dialog, nullptr);
        // Remarks are not required by this contract; they are filled in to show that the text
        // reaches the request.
        dialog->remarksInput()->setPlainText(QStringLiteral("Checked twice"));
        dialog->submit();
        ASSERT_TRUE(waitUntil([&] { return !page->isBusy(); }));
        const std::vector<RecordedRequest> sent = writes();
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent.front().decodedPath, c.path);
        // A missing field reads as an empty string, so the comparison fails plainly instead of
        // throwing.
        EXPECT_EQ(sent.front().json().value("remarks", std::string()), "Checked twice");
        EXPECT_EQ(toast(design::NuvraSnackBarType::success), text("taskActionCompleteSuccess"));
    }
}

TEST_F(MyWorkPageActions, OpeningATaskGoesToTheCallbackOrInPlace) {
    // The callback writes to this local by reference. The page holding it is replaced by the
    // second open() below, before the test ends.
    QStringList opened;
    open([&](MyWorkPageParams& params) { params.onOpenTask = [&](const QString& uuid) { opened << uuid; }; });
    runTask(page->openDetails(itemOf(Kind::native)));
    EXPECT_EQ(opened, QStringList{QStringLiteral("task-7")});
    // With a callback given, the page must not open the task itself as well.
    EXPECT_EQ(page->taskDetail(), nullptr);
    EXPECT_TRUE(writes().empty());

    // Embedded without a callback: the task takes the page's place.
    open([](MyWorkPageParams& params) { params.embedded = true; });
    runTask(page->openDetails(itemOf(Kind::native)));
    ASSERT_NE(page->taskDetail(), nullptr);
    EXPECT_TRUE(page->taskDetail()->isVisible());
    EXPECT_EQ(page->selectedTaskUuid(), QStringLiteral("task-7"));
}

TEST_F(MyWorkPageActions, APushedTaskReloadsTheListWhenItCloses) {
    // Becomes null when the widget is deleted, and so can be checked after the page is gone.
    QPointer<QWidget> pushed;
    // Stands in for navigation. The page waits for this coroutine to end and then reloads, so it
    // has to last exactly as long as the pushed widget. The captured reference is used before the
    // first suspension; after that the loop reads its own pointer, which lives in the coroutine.
    PlatformRoutingService::setFullPagePusher([&pushed](QWidget*, QWidget* shown) -> QCoro::Task<> {
        pushed = shown;
        // Open until it is closed.
        const QPointer<QWidget> open(shown);
        while (open) co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    });
    open();
    fireAndForget(page->openDetails(itemOf(Kind::native)));
    ASSERT_TRUE(waitUntil([&] { return !pushed.isNull(); }));
    auto* detail = qobject_cast<TaskDetailPage*>(pushed.data());
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(listLoads(), 0) << "nothing reloads while the task is open";

    // Deleting the widget closes the task: the pointer in the pusher turns null, its loop ends at
    // the next 10 ms check, and the page goes on to reload once.
    delete pushed.data();
    EXPECT_TRUE(waitUntil([&] { return listLoads() == 1 && !page->controller()->isLoading(); }));
}

// Two ways to be refused: the server has no target and answers 404 with a reason, or it answers
// 200 with "allowed" false and the page has to word the reason itself.
TEST_F(MyWorkPageActions, ARefusedSourceRecordSaysWhy) {
    const QString target = kList + QStringLiteral("APPROVALS/apr-1033/open-target/");
    struct Case {
        const char* name;
        int status;
        Json body;
        QString because;
    };
    const std::vector<Case> cases{
        {"no target", 404, Json{{"success", false}, {"detail", "No open target for this item"}},
         QStringLiteral("No open target for this item")},
        {"not allowed", 200,
         envelope(Json{{"allowed", false}, {"resource_key", "approvals.request"}, {"resource_uuid", "apr-1033"}}),
         QStringLiteral("not authorized")},
    };
    open();
    // The message with an empty error gives the fixed text in front of the reason. This works as
    // long as the error comes last in the English wording.
    const QString prefix = PlatformLocalizationEngine::translate(u"myWorkOpenFailed", u"platform", {{"error", QString()}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backend.on("GET", target).reply(c.status, c.body);
        // Details of another provider's item open its source record.
        runTask(page->openDetails(itemOf(Kind::other)));
        const std::optional<QString> shown = toast(design::NuvraSnackBarType::error);
        ASSERT_TRUE(shown.has_value());
        EXPECT_TRUE(shown->startsWith(prefix)) << shown->toStdString();
        EXPECT_TRUE(shown->contains(c.because)) << shown->toStdString();
        EXPECT_FALSE(page->isBusy());
        // Not cleared between the cases, so the zero covers both. The open-target request lies
        // below the list path and must not be counted as a list load.
        EXPECT_EQ(listLoads(), 0) << "the page stays as it was";
    }
}

TEST_F(MyWorkPageActions, PollingPausesInTheBackgroundAndChecksAtOnceOnReturn) {
    open();
    // Time is the manual clock's, so a pending call on it is the next poll waiting for its turn.
    ASSERT_TRUE(waitUntil([&] { return clock.pendingCalls() > 0; })) << "polling started";
    const auto fingerprints = [&] { return backend.requestsTo("GET", kFingerprint).size(); };
    AppLifecycle::instance().emitState(AppLifecycleState::hidden);
    // Checked without running the event loop: hiding the app has to cancel the timer at once.
    EXPECT_EQ(clock.pendingCalls(), 0);
    // Two full intervals, enough for a poll that was still scheduled to show up as a request.
    clock.advance(MyWorkController::kPollInterval * 2);
    QCoreApplication::processEvents();
    EXPECT_EQ(fingerprints(), 0u);
    AppLifecycle::instance().emitState(AppLifecycleState::detached);
    EXPECT_EQ(clock.pendingCalls(), 0) << "detached changes nothing";

    AppLifecycle::instance().emitState(AppLifecycleState::resumed);
    // The clock has not moved since the app came back, so this check cannot come from the timer.
    // The pending call tested next shows that regular polling has resumed too.
    EXPECT_TRUE(waitUntil([&] { return fingerprints() == 1u; }));
    EXPECT_GT(clock.pendingCalls(), 0);
}

}  // namespace
}  // namespace nuvra
