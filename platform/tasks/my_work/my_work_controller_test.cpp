/*
 * Drives the controller over HTTP against a scripted backend, with a manual clock for the debounce
 * and the polling. The default list handler echoes the query into the item id, so shownId() tells
 * which request's answer is on the page. The signed-in user, the tenant and the snapshot cache are
 * global, which is why the fixture resets the world before and after each test. Tests that call
 * load() or a setter directly skip init(), so no polling runs in them. runTask() waits for a task
 * to end, while waitUntil() covers loads that go on after the task that started them.
 */
#include "platform/tasks/my_work/my_work_controller.h"

#include "platform/cache/platform_cache_manager.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "platform/services/workbench_preference_service.h"
#include "platform/tasks/my_work/my_work_endpoints.h"
#include "platform/tasks/my_work/my_work_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using my_work_test::envelope;
using my_work_test::kFingerprint;
using my_work_test::kList;
using my_work_test::kViews;
using testing::runTask;
using testing::waitUntil;

// One item named after the scope, search and page asked for.
testing::ScriptedResponse pageFor(const testing::RecordedRequest& request) {
    // "ALL//1" reads as scope ALL, no search and page 1. A missing scope shows as "-" and a
    // missing page as "?", so a parameter that was not sent is visible in the id.
    const QString name = request.queryValue("scope").value_or("-") + "/" + request.queryValue("search").value_or("") + "/" +
                         request.queryValue("page").value_or("?");
    const int page = request.queryValue("page").value_or("1").toInt();
    return testing::ScriptedResponse::json(
        200, envelope(Json{{"items", Json::array({Json{{"id", toStdString(name)}}})}, {"pagination", {{"page", page}}}}));
}

// The controller holds a raw pointer to the clock, so it is declared after it and destroyed before
// it.
class MyWorkControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        my_work_test::resetWorld("ten-1", "user-1");
        backend.on("GET", kList).handle(pageFor);
        backend.on("GET", kViews).reply(200, envelope(Json::array()));
    }
    void TearDown() override {
        // The controller goes first, so it never lives on in a world without a tenant.
        controller.reset();
        my_work_test::resetWorld(nullptr);
    }

    // Builds a controller in its default state; it sends nothing until a test calls it. The
    // counter sees every changed() from construction on.
    MyWorkController& make(const char* workspace = "my_work") {
        controller = std::make_unique<MyWorkController>(
            MyWorkConfig{QString::fromUtf8(workspace), {}}, TaskSavedViewService(testing::clientOn(backend.baseUrl())),
            MyWorkService(testing::clientOn(backend.baseUrl())), MyWorkControllerOptions{&clock, preferences});
        QObject::connect(controller.get(), &MyWorkController::changed, [this] { ++notifications; });
        return *controller;
    }
    // Empty when the page has no items, so a comparison fails cleanly instead of reading past the
    // end.
    QString shownId() const {
        const auto& items = controller->pageModel().items;
        return items.empty() ? QString() : items.front().id;
    }
    std::vector<testing::RecordedRequest> lists() const { return backend.requestsTo("GET", kList); }

    testing::TestBackend backend;
    // Time moves only through advance(), so no debounce or poll fires unless a test asks for it.
    ManualClock clock{QDateTime(QDate(2026, 3, 15), QTime(9, 0), Qt::UTC)};
    std::shared_ptr<MemoryPreferenceStore> preferences = std::make_shared<MemoryPreferenceStore>();
    std::unique_ptr<MyWorkController> controller;
    int notifications = 0;
};

TEST_F(MyWorkControllerTest, SnapshotKeyHasFourteenPartsAndNeedsUserAndTenant) {
    MyWorkController& c = make();
    MyWorkApplicationContext::resolver = [] { return std::optional<QString>(QStringLiteral("lab")); };
    // Unset values leave an empty place between two bars, so later parts never shift into their
    // position. The sixth piece is the resolver's "lab" and the last is the page asked for, 3.
    EXPECT_EQ(c.snapshotKey(false, 3).value_or(QString()).toStdString(),
              "tasks.my_work|user-1|ten-1|org-1|fac-1|lab|my_work|||ALL|false|false|false|default|||false|false|3");
    // The resolver is global and would leak "lab" into later tests. The check above is an EXPECT,
    // so this line runs even when it fails.
    MyWorkApplicationContext::resolver = {};
    // Each half is removed in turn: first a tenant without a user, then a user without a tenant.
    // Either gap alone must leave no key, or answers could be shared between users or tenants.
    my_work_test::resetWorld("ten-1", nullptr);
    EXPECT_FALSE(c.snapshotKey(false, 1).has_value());
    my_work_test::resetWorld(nullptr, "user-1");
    EXPECT_FALSE(c.snapshotKey(false, 1).has_value());
}

TEST_F(MyWorkControllerTest, LoadShowsSnapshotThenAnswerAndHidesLaterFailures) {
    MyWorkController& c = make();
    runTask(c.load());
    EXPECT_EQ(shownId(), "ALL//1");
    EXPECT_FALSE(c.isLoading());
    EXPECT_TRUE(c.hasLoaded());

    backend.on("GET", kList).reply(500, Json{{"code", "DOWN"}, {"message", "down"}});
    // The key is the same as for the first load, so its snapshot covers the 500: the old item
    // stays and the error is not shown.
    runTask(c.load());
    EXPECT_EQ(shownId(), "ALL//1");
    EXPECT_FALSE(c.error());
    EXPECT_FALSE(c.isLoading());

    // Fresh drops the snapshot first, so the failure shows.
    runTask(c.load(true));
    EXPECT_TRUE(c.error());
    // The failed load must not put anything back under the key it had just emptied.
    EXPECT_FALSE(PlatformCacheManager::instance().contains(*c.snapshotKey(false, 1)));
}

TEST_F(MyWorkControllerTest, NoSnapshotsWithoutUserAndInvalidateForgetsThem) {
    my_work_test::resetWorld("ten-1", nullptr);
    MyWorkController& c = make();
    // Without a user there is no key to store under, so both loads have to reach the backend.
    runTask(c.load());
    runTask(c.load());
    EXPECT_EQ(lists().size(), 2u);
    // The same controller goes on with a user signed in, which shows that the key is built at each
    // load and not fixed at construction.
    my_work_test::resetWorld("ten-1", "user-1");
    runTask(c.load());
    // Proves the entry was there, so its absence below is the work of invalidateCache().
    ASSERT_TRUE(PlatformCacheManager::instance().contains(*c.snapshotKey(false, 1)));
    MyWorkController::invalidateCache();
    EXPECT_FALSE(PlatformCacheManager::instance().contains(*c.snapshotKey(false, 1)));
}

TEST_F(MyWorkControllerTest, MissingTenantIsALoadError) {
    my_work_test::resetWorld(nullptr, "user-1");
    MyWorkController& c = make();
    // The load is refused before anything is sent, hence the empty request list. It is a plain
    // error, kept apart from the missing application context that contextRequired() marks.
    runTask(c.load());
    ASSERT_TRUE(c.error());
    EXPECT_FALSE(c.contextRequired());
    EXPECT_TRUE(lists().empty());
}

TEST_F(MyWorkControllerTest, ContextRequiredIsMarked) {
    backend.on("GET", kList).reply(403, Json{{"code", "APPLICATION_CONTEXT_REQUIRED"}, {"message", "no"}});
    MyWorkController& c = make();
    runTask(c.load());
    // Both are set together: the flag lets a view tell this case apart, and the exception stays
    // readable in error().
    EXPECT_TRUE(c.contextRequired());
    EXPECT_TRUE(c.error());
}

TEST_F(MyWorkControllerTest, OnlyTheNewestLoadApplies) {
    backend.on("GET", kList).handle([](const testing::RecordedRequest& request) {
        testing::ScriptedResponse answer = pageFor(request);
        // Only the first scope is slow, so its answer arrives after the newer one has been shown.
        if (request.queryValue("scope") == QStringLiteral("PERSONAL")) answer.withDelay(300);
        return answer;
    });
    MyWorkController& c = make();
    // A QCoro task starts running when it is called, so this request is already under way when the
    // next scope is set.
    auto slow = c.setScope(QStringLiteral("PERSONAL"));
    runTask(c.setScope(QStringLiteral("SHARED")));
    EXPECT_EQ(shownId(), "SHARED//1");
    // Counted after SHARED is shown. When the PERSONAL answer comes in late, it may neither
    // replace the item nor raise this number.
    const int seen = notifications;
    runTask(std::move(slow));
    EXPECT_EQ(shownId(), "SHARED//1");
    EXPECT_EQ(notifications, seen);
}

TEST_F(MyWorkControllerTest, PageSizeFollowsTheView) {
    MyWorkController& c = make();
    runTask(c.load(false, 3));
    // Compares the whole query, so it also shows that unset filters and the default sort are left
    // out.
    EXPECT_EQ(lists().back().rawQuery, "scope=ALL&page=3&page_size=50");
    runTask(c.setViewMode(NuvraWorkbenchViewMode::kanban));
    EXPECT_EQ(lists().size(), 1u) << "switching to kanban does not load";
    runTask(c.load());
    EXPECT_EQ(lists().back().queryValue("page_size"), QStringLiteral("200"));
    runTask(c.setViewMode(NuvraWorkbenchViewMode::calendar));
    // The switch can return before its load has ended, so the test waits for the third request and
    // for loading to finish.
    ASSERT_TRUE(waitUntil([&] { return lists().size() == 3u && !c.isLoading(); }));
    const testing::RecordedRequest calendar = lists().back();
    EXPECT_EQ(calendar.queryValue("page"), QStringLiteral("1"));
    EXPECT_EQ(calendar.queryValue("page_size"), QStringLiteral("200"));
    EXPECT_EQ(calendar.queryValue("include_unscheduled"), QStringLiteral("true"));
    EXPECT_EQ(calendar.queryValue("due_from"), MyWorkService::utcText(*c.calendarRangeStart()));
    EXPECT_TRUE(calendar.queryValue("due_to").has_value());
    // Taken before the range moves. If the key ignored the range, one month's snapshot would be
    // shown for another.
    const std::optional<QString> before = c.snapshotKey(true, 1);
    runTask(c.setCalendarRange(QDateTime(QDate(2026, 4, 1), QTime(0, 0), Qt::UTC),
                               QDateTime(QDate(2026, 4, 30), QTime(0, 0), Qt::UTC), QDateTime(QDate(2026, 4, 10), QTime()),
                               design::NuvraCalendarRangeMode::month));
    EXPECT_NE(c.snapshotKey(true, 1), before);
    // Midnight UTC is sent with milliseconds and a Z, in the format utcText() gives.
    EXPECT_EQ(lists().back().queryValue("due_from"), QStringLiteral("2026-04-01T00:00:00.000Z"));
}

TEST_F(MyWorkControllerTest, FirstCalendarRangeUsesTheBoardsWeek) {
    MyWorkController& c = make();
    runTask(c.setViewMode(NuvraWorkbenchViewMode::calendar));
    ASSERT_TRUE(c.calendarRangeStart().has_value());
    // Weekday and midnight hold in local time; read in UTC, the same moment could fall on the day
    // before or after.
    const QDate first = c.calendarRangeStart()->toLocalTime().date();
    EXPECT_EQ(first.dayOfWeek(), design::calendar::resolveFirstDayOfWeek(QLocale(PlatformLocalizationEngine::currentLanguage())));
    EXPECT_EQ(c.calendarRangeStart()->toLocalTime().time(), QTime(0, 0));
    // The load started by the switch may still be running, and it should end before the fixture is
    // torn down.
    ASSERT_TRUE(waitUntil([&] { return !c.isLoading(); }));
}

TEST_F(MyWorkControllerTest, FingerprintPollRules) {
    struct Step {
        Json answer;  // null: 304
        bool reloads;
        std::optional<QString> etag;
        qint64 unread;
    };
    // The rows run in order on one controller, each starting from the state the last one left. The
    // first e1 has nothing to compare with, so it does not reload; 4.7 is cut to 4; a 304 changes
    // nothing. A count sent as the text "5" voids the whole answer, so e1 and 4 stay and the next
    // e2 still counts as new. That e2 reloads, and its missing count reads as 0. An answer without
    // an etag clears the known one, so e3 is again only remembered.
    const std::vector<Step> steps = {
        {Json{{"etag", "e1"}, {"unread_notifications_count", 2}}, false, "e1", 2},
        {Json{{"etag", "e1"}, {"unread_notifications_count", 4.7}}, false, "e1", 4},
        {Json(), false, "e1", 4},
        {Json{{"etag", "e2"}, {"unread_notifications_count", "5"}}, false, "e1", 4},
        {Json{{"etag", "e2"}}, true, "e2", 0},
        {Json{{"unread_notifications_count", 1}}, false, std::nullopt, 1},
        {Json{{"etag", "e3"}}, false, "e3", 0},
    };
    MyWorkController& c = make();
    for (const Step& step : steps) {
        if (step.answer.is_null()) {
            backend.on("GET", kFingerprint).replyEmpty(304);
        } else {
            backend.on("GET", kFingerprint).reply(200, envelope(step.answer));
        }
        // The count before and after the poll shows whether it loaded the list again.
        const std::size_t before = lists().size();
        runTask(c.checkFingerprint());
        EXPECT_EQ(lists().size() > before, step.reloads) << step.answer.dump();
        EXPECT_EQ(c.etag(), step.etag) << step.answer.dump();
        EXPECT_EQ(c.unreadNotificationsCount(), step.unread) << step.answer.dump();
    }
    // The second poll carries the e1 learned from the first. The last one follows the answer
    // without an etag, so it has none to send.
    const auto polls = backend.requestsTo("GET", kFingerprint);
    EXPECT_FALSE(polls.front().hasHeader("if-none-match"));
    EXPECT_EQ(polls[1].header("if-none-match"), "e1");
    EXPECT_FALSE(polls.back().hasHeader("if-none-match")) << "a missing etag sends none next time";
}

TEST_F(MyWorkControllerTest, SearchIsTrimmedAndDebounced) {
    MyWorkController& c = make();
    // The texts fall at 0, 60, 120, 180 and 240 ms, and the clock stands at 300 after the loop.
    // Each text restarts the 350 ms wait, so the load is due at 590.
    for (const char* text : {"b", "bl", "blo", "bloo", "  blood  "}) {
        c.setSearch(QString::fromUtf8(text));
        clock.advance(std::chrono::milliseconds(60));
    }
    EXPECT_EQ(c.search(), "blood");
    EXPECT_EQ(notifications, 0);
    // Moves the clock from 300 to 649 ms, past the 590 of the last text. Without the restart, the
    // earlier texts would have sent requests of their own and the count below would be above one.
    clock.advance(std::chrono::milliseconds(349));
    ASSERT_TRUE(waitUntil([&] { return !lists().empty(); }));
    ASSERT_TRUE(waitUntil([&] { return !c.isLoading(); }));
    ASSERT_EQ(lists().size(), 1u);
    EXPECT_EQ(lists().front().queryValue("search"), QStringLiteral("blood"));
}

TEST_F(MyWorkControllerTest, InitAppliesTheDefaultViewAndDropsTheFirstAnswer) {
    backend.on("GET", kList).handle([](const testing::RecordedRequest& request) {
        testing::ScriptedResponse answer = pageFor(request);
        // Holds back the first, unfiltered load so that its answer comes after the default view
        // has been applied.
        if (request.queryValue("scope") == QStringLiteral("ALL")) answer.withDelay(300);
        return answer;
    });
    // Two views are marked as default; the first of them, v1, is the one applied.
    backend.on("GET", kViews)
        .reply(200, envelope(Json::array(
                        {Json{{"uuid", "v0"}, {"is_default", false}},
                         Json{{"uuid", "v1"}, {"is_default", true}, {"view_mode", "cards"}, {"filters", {{"scope", "PERSONAL"}}}},
                         Json{{"uuid", "v2"}, {"is_default", true}, {"filters", {{"scope", "SHARED"}}}}})));
    // Stored before init() so that the view's cards mode has something to override. The last check
    // shows that kanban is still what is stored.
    WorkbenchPreferenceService(*preferences).setViewMode(NuvraWorkbenchViewMode::kanban, QStringLiteral("my_work"));
    MyWorkController& c = make();
    runTask(c.init());
    EXPECT_EQ(shownId(), "PERSONAL//1");
    EXPECT_EQ(c.activeSavedViewUuid(), QStringLiteral("v1"));
    EXPECT_EQ(c.viewMode(), NuvraWorkbenchViewMode::cards);
    EXPECT_EQ(c.savedViews().size(), 3u);
    // One request for the unfiltered start and one for the view's scope; the answer to the first
    // is dropped.
    EXPECT_EQ(lists().size(), 2u);
    EXPECT_EQ(WorkbenchPreferenceService(*preferences).getViewMode(QStringLiteral("my_work")), NuvraWorkbenchViewMode::kanban);

    // Polling starts after init, every 45 seconds.
    backend.on("GET", kFingerprint).reply(200, envelope(Json{{"etag", "e1"}}));
    clock.advance(MyWorkController::kPollInterval);
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kFingerprint, 1));
    c.pausePolling();
    // Passes 90 seconds while paused. The clock does not move after resumePolling(), so the second
    // poll has to come without waiting for a new interval.
    clock.advance(MyWorkController::kPollInterval * 2);
    c.resumePolling();
    ASSERT_TRUE(backend.waitForRequestsTo("GET", kFingerprint, 2));
}

TEST_F(MyWorkControllerTest, StoredCalendarModeSwitchesAtStart) {
    WorkbenchPreferenceService(*preferences).setViewMode(NuvraWorkbenchViewMode::calendar, QStringLiteral("my_work"));
    MyWorkController& c = make();
    runTask(c.init());
    EXPECT_EQ(c.viewMode(), NuvraWorkbenchViewMode::calendar);
    // The calendar's own parameter in the last request shows that init() loads with the restored
    // mode, not just that it sets it.
    EXPECT_EQ(lists().back().queryValue("include_unscheduled"), QStringLiteral("true"));
}

TEST_F(MyWorkControllerTest, FiltersRoundTripThroughSavedViews) {
    MyWorkController& c = make();
    struct Row {
        Json filters;
        Json expected;
    };
    // Run one after another on the same controller. The second row sets every filter, so the third
    // also proves that they are reset: its unknown sort, empty provider and textual "true" all
    // fall back to defaults, which leaves an empty object.
    const std::vector<Row> rows = {
        {Json::object(), Json::object()},
        {Json{{"provider", "APPROVALS"},
              {"search", "x"},
              {"scope", "WATCHING"},
              {"sort", "due"},
              {"overdue_only", true},
              {"include_completed", true},
              {"include_voided", true}},
         Json{{"provider", "APPROVALS"},
              {"search", "x"},
              {"scope", "WATCHING"},
              {"sort", "due"},
              {"overdue_only", true},
              {"include_completed", true},
              {"include_voided", true}}},
        {Json{{"sort", "newest"}, {"provider", ""}, {"overdue_only", "true"}}, Json::object()},
    };
    for (const Row& row : rows) {
        // The empty third value is the view mode, so these rows change filters only.
        runTask(c.applySavedView(TaskSavedViewModel{"v", "n", {}, row.filters, false}));
        EXPECT_EQ(c.currentFilters(), row.expected) << row.filters.dump();
    }
    runTask(c.applySavedView(TaskSavedViewModel{"v", "n", "kanban", Json{{"scope", "SHARED"}}, false}));
    EXPECT_TRUE(c.hasActiveFilters());
    EXPECT_EQ(c.viewMode(), NuvraWorkbenchViewMode::kanban);
    // The kanban mode came with the view and is not stored. The cards mode set next is the user's
    // own choice, so it is.
    EXPECT_EQ(WorkbenchPreferenceService(*preferences).getViewMode(QStringLiteral("my_work")), NuvraWorkbenchViewMode::automatic);
    runTask(c.setViewMode(NuvraWorkbenchViewMode::cards));
    EXPECT_EQ(WorkbenchPreferenceService(*preferences).getViewMode(QStringLiteral("my_work")), NuvraWorkbenchViewMode::cards);
    runTask(c.clearFilters());
    EXPECT_FALSE(c.hasActiveFilters());
    EXPECT_FALSE(c.activeSavedViewUuid().has_value());
    // Clearing drops the filters and the active view but leaves the chosen mode alone.
    EXPECT_EQ(c.viewMode(), NuvraWorkbenchViewMode::cards);
    // An unknown sort must neither change the field nor cost a request.
    const std::size_t sent = lists().size();
    runTask(c.setSort(QStringLiteral("newest")));
    EXPECT_EQ(lists().size(), sent);
    EXPECT_EQ(c.sort(), "default");
}

TEST_F(MyWorkControllerTest, SaveDeleteAndDefaultOfViews) {
    backend.on("POST", kViews).reply(201, envelope(Json{{"uuid", "v9"}, {"name", "Mine"}}));
    backend.on("DELETE", kViews + "v9/").replyEmpty(204);
    backend.on("POST", kViews + "v9/set-default/").reply(200, envelope(Json{{"uuid", "v9"}}));
    MyWorkController& c = make();
    EXPECT_EQ(runTask(c.saveCurrentView(QStringLiteral("Mine"), false)), std::nullopt);
    // Checks the whole body: default filters are stored as an empty object and the automatic mode
    // as an empty view_mode.
    EXPECT_EQ(backend.requestsTo("POST", kViews).back().json(), Json({{"workspace_key", "my_work"},
                                                                      {"name", "Mine"},
                                                                      {"view_mode", ""},
                                                                      {"filters", Json::object()},
                                                                      {"is_default", false}}));
    EXPECT_EQ(c.activeSavedViewUuid(), QStringLiteral("v9"));
    // The one GET is the refresh after saving; nothing had asked for the views before.
    EXPECT_EQ(backend.requestsTo("GET", kViews).size(), 1u);

    const TaskSavedViewModel view{"v9", "Mine", {}, Json::object(), true};
    EXPECT_EQ(runTask(c.setDefaultSavedView(view, false)), std::nullopt);
    // The last request is a GET, so the views are read again after the change.
    EXPECT_EQ(backend.lastRequest().method, "GET");
    EXPECT_EQ(runTask(c.deleteSavedView(view)), std::nullopt);
    // The deleted view was the active one, so no uuid may go on pointing to it.
    EXPECT_FALSE(c.activeSavedViewUuid().has_value());

    backend.on("DELETE", kViews + "v9/").reply(404, Json{{"code", "NOT_FOUND"}, {"message", "gone"}});
    // A failure comes back as text that holds the backend's code, and the task itself does not
    // throw.
    const std::optional<QString> failure = runTask(c.deleteSavedView(view));
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->contains("NOT_FOUND"));
}

TEST_F(MyWorkControllerTest, DisposedControllerStaysQuiet) {
    backend.on("GET", kList).handle([](const testing::RecordedRequest& request) { return pageFor(request).withDelay(200); });
    MyWorkController& c = make();
    auto loading = c.load();
    // Counted once the load is under way, so a changed() emitted at its start is not held against
    // dispose().
    const int seen = notifications;
    c.dispose();
    // Runs the load to its end after dispose(). The answer does arrive, but neither the page model
    // nor the counter may move.
    runTask(std::move(loading));
    EXPECT_EQ(notifications, seen);
    EXPECT_TRUE(c.pageModel().items.empty());
}

}  // namespace
}  // namespace nuvra
