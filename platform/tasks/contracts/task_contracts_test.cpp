/*
 * Drives the task contracts as other modules would: navigating to a task's source, launching the
 * assignment form, looking up queues and registering the My Work screen. The code under test
 * consists of coroutines, which runTask runs to their end so that results and exceptions reach the
 * test body directly. Route handlers, the shell navigator, the facility selection and the
 * registered screens are shared state that outlives a test, so tests and fixtures reset what they
 * touch. Where a form has to be finished while its launcher waits, a zero timer queued beforehand
 * does it from the event loop.
 */
#include "platform/tasks/contracts/task_launcher.h"
#include "platform/tasks/contracts/task_navigation_registry.h"
#include "platform/tasks/contracts/task_queue_lookup_provider.h"
#include "platform/tasks/my_work_page/task_platform_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "platform/common/preference_store.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/module_route_registry.h"
#include "platform/tasks/my_work_page/my_work_page.h"
#include "platform/tasks/service/task_facility_scope.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;

PlatformTaskModel taskNamed(const char* id) { return PlatformTaskModel::fromJson(Json{{"uuid", id}}); }

// An empty route stands for a target without a route key, which sends navigation to the fallback
// route.
TaskOpenTargetModel target(bool allowed, const char* app, const char* key, const char* id, const char* route = "") {
    TaskOpenTargetModel t;
    t.allowed = allowed;
    t.applicationCode = QString::fromLatin1(app);
    t.resourceKey = QString::fromLatin1(key);
    t.resourceUuid = QString::fromLatin1(id);
    t.routeKey = QString::fromLatin1(route);
    return t;
}

// Both registries are cleared on either side of a test, so a handler left by one cannot answer in
// the next. Fallback routes land in `pushed` instead of reaching a real navigator.
class TaskNavigation : public ::testing::Test {
protected:
    void SetUp() override {
        TaskNavigationRegistry::resetForTesting();
        MyWorkNavigationRegistry::resetForTesting();
        setTaskRoutePusher([this](QWidget*, QString route) -> QCoro::Task<> {
            pushed << route;
            co_return;
        });
    }
    void TearDown() override {
        // The pusher captures the fixture, so it has to be dropped before the fixture is
        // destroyed.
        setTaskRoutePusher({});
        TaskNavigationRegistry::resetForTesting();
        MyWorkNavigationRegistry::resetForTesting();
    }
    QStringList pushed;
};

// The refused target names a route that has a handler, which shows that the permission is checked
// before the handler is looked up. The error is caught by hand because its text is checked too.
TEST_F(TaskNavigation, RefusedTargetsReachNeitherOpenerNorNavigator) {
    int opened = 0;
    TaskNavigationRegistry::registerHandler("lab.samples.detail", [&](QWidget*, auto&, auto&) -> QCoro::Task<> {
        ++opened;
        co_return;
    });
    try {
        runTask(TaskNavigationRegistry::navigateToResolvedTarget(
            nullptr, taskNamed("t1"), target(false, "laboratory", "laboratory.sample", "u1", "lab.samples.detail")));
        FAIL() << "no error";
    } catch (const TaskNavigationRefused& e) {
        EXPECT_STREQ(e.what(), "Task source navigation was not authorized.");
    }
    try {
        // The My Work registry refuses by itself, with its own message, and no handler is
        // registered there.
        runTask(MyWorkNavigationRegistry::navigate(nullptr, MyWorkOpenTargetModel{target(false, "a", "b", "c")}));
        FAIL() << "no error";
    } catch (const TaskNavigationRefused& e) {
        EXPECT_STREQ(e.what(), "My Work source navigation was not authorized.");
    }
    EXPECT_EQ(opened, 0);
    EXPECT_TRUE(pushed.isEmpty());
}

// Covers the order of choice: a handler registered for the route key wins, otherwise a route is
// built from the target and pushed.
TEST_F(TaskNavigation, OpenerOfTheRouteKeyElseTheFallbackRoute) {
    QStringList opened;
    TaskNavigationRegistry::registerHandler("lab.samples.detail", [&](QWidget*, auto&, auto&) -> QCoro::Task<> {
        opened << "first";
        co_return;
    });
    // Registering the same key again replaces the handler. Had the first stayed in place, `opened`
    // would contain "first".
    TaskNavigationRegistry::registerHandler(
        "lab.samples.detail", [&](QWidget*, const PlatformTaskModel& task, const TaskOpenTargetModel& t) -> QCoro::Task<> {
            opened << task.uuid + ":" + t.resourceUuid;
            co_return;
        });
    runTask(TaskNavigationRegistry::navigateToResolvedTarget(
        nullptr, taskNamed("t1"), target(true, "laboratory", "laboratory.sample", "u1", "lab.samples.detail")));
    EXPECT_EQ(opened, QStringList{"t1:u1"});

    // The fallback route is the application code, the last dotted part of the resource key and the
    // resource id. "a.b.result_set" gives "/laboratory/result_set/u1", with the underscore kept,
    // and a key without a dot is used whole. An empty key leaves its segment empty, hence the
    // double slash.
    struct Row {
        const char* key;
        const char* route;
    };
    for (const Row& row : std::vector<Row>{{"laboratory.sample", "/laboratory/sample/u1"},
                                           {"sample", "/laboratory/sample/u1"},
                                           {"", "/laboratory//u1"},
                                           {"a.b.result_set", "/laboratory/result_set/u1"}}) {
        SCOPED_TRACE(row.key);
        pushed.clear();
        // "other" has no handler, so a route key that nobody registered falls back just like a
        // missing one.
        runTask(TaskNavigationRegistry::navigateToResolvedTarget(nullptr, taskNamed("t1"),
                                                                 target(true, "laboratory", row.key, "u1", "other")));
        EXPECT_EQ(pushed, QStringList{QString::fromLatin1(row.route)});
    }
    pushed.clear();
    MyWorkNavigationRegistry::registerHandler("lab.requests.detail", [&](QWidget*, auto& t) -> QCoro::Task<> {
        opened << "mywork:" + t.resourceUuid;
        co_return;
    });
    runTask(MyWorkNavigationRegistry::navigate(
        nullptr, MyWorkOpenTargetModel{target(true, "laboratory", "x.request", "r1", "lab.requests.detail")}));
    // No route key this time, so r2 goes to the pusher. The last entry in `opened` stays r1, which
    // shows that the handler was not called again.
    runTask(MyWorkNavigationRegistry::navigate(nullptr, MyWorkOpenTargetModel{target(true, "laboratory", "x.request", "r2")}));
    EXPECT_EQ(opened.last(), "mywork:r1");
    EXPECT_EQ(pushed, QStringList{"/laboratory/request/r2"});
}

// The navigators registered below can hold references to a test's locals, so the registry must be
// emptied before another test launches anything.
class TaskLaunching : public ::testing::Test {
protected:
    void SetUp() override { ModuleRouteRegistry::resetForTesting(); }
    void TearDown() override { ModuleRouteRegistry::resetForTesting(); }
};

TEST_F(TaskLaunching, AssignResourceNeedsKeyAndId) {
    // One row has a blank id and the other an empty key. The id is three spaces, so a plain
    // isEmpty check would let it through.
    for (const auto& [key, id] : std::vector<std::pair<QString, QString>>{{"laboratory.sample", "   "}, {"", "u1"}}) {
        try {
            runTask(TaskLauncher::assignResource(nullptr, "T", key, id));
            FAIL() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "resourceKey and resourceUuid are required to assign a resource task.");
        }
    }
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty() ||
                std::none_of(QApplication::topLevelWidgets().begin(), QApplication::topLevelWidgets().end(),
                             [](QWidget* w) { return qobject_cast<QDialog*>(w) && w->isVisible(); }));
}

// Plays the shell: the navigator takes the page, and the form is finished later from the event
// loop. Of three completions, "created" must win.
TEST_F(TaskLaunching, ShellPageCompletesTheLauncherOnce) {
    QVariantMap seen;
    QPointer<TaskAssignmentDialog> page;
    std::vector<std::optional<PlatformTaskModel>> closed;
    ModuleRouteRegistry::registerShellNavigator(
        [&](QWidget*, const QString& pageId, const std::optional<QVariantMap>& args, const std::optional<QString>&) {
            // Returning false declines the page, which would send the launcher to its dialog
            // instead.
            if (pageId != QLatin1String(TaskLauncher::kShellPageId)) return false;
            seen = *args;
            page = TaskLauncher::buildShellPage(*args, [&](const auto& task) { closed.push_back(task); });
            // The timer fires after the navigator has returned, when the launcher is already
            // waiting. "again" tests that the page finishes once, while "late" calls the
            // launcher's callback directly, past the page's own guard.
            QTimer::singleShot(0, [&] {
                page->finish(taskNamed("created"));
                page->finish(taskNamed("again"));
                const auto onFinished = seen.value("onFinished").value<TaskFinishedCallback>();
                onFinished(taskNamed("late"));
            });
            return true;
        });
    const auto task = runTask(TaskLauncher::assignResource(nullptr, "Check", "laboratory.sample", " s1 "));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->uuid, "created");
    EXPECT_EQ(seen.value("sourceResource").toString(), "laboratory.sample");
    // The spaces survive: trimming serves the blank check, and the id is handed on as given.
    EXPECT_EQ(seen.value("sourceUuid").toString(), " s1 ");
    EXPECT_EQ(seen.value("defaultTitle").toString(), "Check");
    EXPECT_TRUE(seen.value("canAssign").isNull());
    // One entry means that the second finish did not reach the close callback.
    ASSERT_EQ(closed.size(), 1u);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->inputs().asPage);
    // Destroying a page that has already finished must not report a second close.
    delete page;
    EXPECT_EQ(closed.size(), 1u);
}

// The page is deleted without finish being called, as when the user navigates away. Its destroyed
// signal must end the wait with no task, or runTask would not return.
TEST_F(TaskLaunching, ShellPageDestroyedUnfinishedCompletesWithNone) {
    ModuleRouteRegistry::registerShellNavigator(
        [](QWidget*, const QString&, const std::optional<QVariantMap>& args, const std::optional<QString>&) {
            TaskAssignmentDialog* page = TaskLauncher::buildShellPage(*args, {});
            QTimer::singleShot(0, [page] { delete page; });
            return true;
        });
    EXPECT_FALSE(runTask(TaskLauncher::createManual(nullptr)));
}

TEST_F(TaskLaunching, PageArgumentsOfTheWrongTypeFailTheConstruction) {
    // The text "true" is refused and not converted, and so is the number 5 for a text argument.
    EXPECT_THROW(TaskLauncher::buildShellPage({{"canAssign", QStringLiteral("true")}}, {}), TaskPageArgumentError);
    EXPECT_THROW(TaskLauncher::buildShellPage({{"taskUuid", 5}}, {}), TaskPageArgumentError);
    // A null tenantId counts as not given, and an onFinished that is no callback is ignored,
    // unlike the typed arguments above. Having a taskUuid turns the form into a reassignment.
    std::unique_ptr<TaskAssignmentDialog> page(TaskLauncher::buildShellPage(
        {{"taskUuid", QStringLiteral("t1")}, {"canAssign", false}, {"tenantId", QVariant()}, {"onFinished", 3}}, {}));
    EXPECT_TRUE(page->isReassign());
    EXPECT_EQ(page->inputs().canAssign, false);
    EXPECT_FALSE(page->inputs().tenantId);
    // Neither callback is set here, so finishing has to cope with having nobody to tell.
    page->finish(std::nullopt);
}

// SetUp left no navigator registered, so the launcher falls back to its dialog. The timer is
// queued first because runTask does not return until that dialog has closed.
TEST_F(TaskLaunching, WithoutAShellTheFormIsAModalDialog) {
    QWidget host;
    QTimer::singleShot(0, [&] {
        // The dialog is parented to the context's window, which is `host` itself, so it can be
        // found among its children.
        QDialog* dialog = host.findChild<QDialog*>();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isModal());
        auto* form = dialog->findChild<TaskAssignmentDialog*>();
        ASSERT_NE(form, nullptr);
        EXPECT_FALSE(form->inputs().asPage);
        EXPECT_EQ(form->inputs().sourceUuid, QStringLiteral("u9"));
        form->finish(taskNamed("made"));
    });
    const auto task = runTask(TaskLauncher::assignResource(&host, "T", "laboratory.test", "u9"));
    ASSERT_TRUE(task);
    EXPECT_EQ(task->uuid, "made");
}

TaskQueueModel queue(const char* id, const char* code, const char* name, const char* scope, const char* scopeId,
                     bool active = true) {
    TaskQueueModel q;
    q.uuid = id;
    q.queueCode = code;
    q.name = name;
    q.scopeType = scope;
    q.scopeUuid = QString::fromLatin1(scopeId);
    q.isActive = active;
    return q;
}

// Keeps the order of the page, so the comparisons below check order as well as content.
QStringList idsOf(const design::NuvraLookupPage<TaskQueueModel>& page) {
    QStringList ids;
    for (const auto& q : page.items) ids << q.uuid;
    return ids;
}

// With no facility selected, the active queues come back whatever their scope, and q4 is dropped
// as inactive. Selecting f1 leaves q1 and q2: q3 belongs to a tenant, q5 to f2, and the lower-case
// "facility" of q2 still matches.
TEST(TaskQueueLookup, LoadsOnceAndFiltersByFacilityAndText) {
    TaskFacilityScope::selection().setValue(std::nullopt);
    int loads = 0;
    TaskQueueLookupProvider provider([&]() -> QCoro::Task<std::vector<TaskQueueModel>> {
        ++loads;
        co_return std::vector<TaskQueueModel>{
            queue("q1", "X-1", "Lab queue", "FACILITY", "f1"), queue("q2", "AB-1", "Desk", "facility", "f1"),
            queue("q3", "T", "Tenant", "TENANT", "t"), queue("q4", "AB-2", "Old", "FACILITY", "f1", false),
            queue("q5", "Z", "Other", "FACILITY", "f2")};
    });
    design::NuvraLookupQuery query;
    EXPECT_EQ(idsOf(runTask(provider.search(query))), (QStringList{"q1", "q2", "q3", "q5"}));
    TaskFacilityScope::selection().setValue(QStringLiteral("f1"));
    const auto page = runTask(provider.search(query));
    EXPECT_EQ(idsOf(page), (QStringList{"q1", "q2"}));
    EXPECT_EQ(page.total, 2);
    EXPECT_FALSE(page.hasMore);
    // The text is trimmed and compared without case against both name and code: "ab" finds q1
    // through "Lab queue" and q2 through "AB-1".
    for (const char* text : {"ab", " AB "}) {
        query.text = QString::fromLatin1(text);
        EXPECT_EQ(idsOf(runTask(provider.search(query))), (QStringList{"q1", "q2"}));
    }
    query.text = "desk";
    EXPECT_EQ(idsOf(runTask(provider.search(query))), QStringList{"q2"});
    // Looking up by id ignores the selected facility, so q5 of f2 is found while f1 is selected.
    // An inactive queue is still not found.
    EXPECT_EQ(runTask(provider.resolveById("q5"))->uuid, "q5");
    EXPECT_FALSE(runTask(provider.resolveById("q4")));
    EXPECT_EQ(loads, 1);
    // The selection is shared beyond this test, so it is put back to none.
    TaskFacilityScope::selection().setValue(std::nullopt);
}

// An empty id is answered without loading. Once the load has failed, search rethrows the stored
// error while resolveById answers none, and the loader is not tried again.
TEST(TaskQueueLookup, EmptyIdDoesNotLoadAndAFailedLoadStaysFailed) {
    int loads = 0;
    TaskQueueLookupProvider provider([&]() -> QCoro::Task<std::vector<TaskQueueModel>> {
        ++loads;
        throw std::runtime_error("queues down");
        // Not reached, but it makes the lambda a coroutine, so the error arrives when the task is
        // awaited and not from the call itself.
        co_return {};
    });
    EXPECT_FALSE(runTask(provider.resolveById("")));
    EXPECT_EQ(loads, 0);
    EXPECT_THROW(runTask(provider.search({})), std::runtime_error);
    EXPECT_FALSE(runTask(provider.resolveById("q1")));
    EXPECT_THROW(runTask(provider.search({})), std::runtime_error);
    EXPECT_EQ(loads, 1);
}

TEST(TaskPlatformOnboarding, RegistersTheMyWorkScreen) {
    // Arabic is started first because the page's title label is expected in Arabic below.
    tasks_test::startLocalization(QStringLiteral("ar"));
    NuvraApplicationSDK::resetForTesting();
    TaskPlatformOnboarding::registerScreen();
    const auto screen = NuvraApplicationSDK::registeredScreenContract("platform.my_work");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->appCode, "platform");
    EXPECT_EQ(screen->titleKey, "myWorkTitle");
    EXPECT_EQ(screen->titleAr, "أعمالي");
    EXPECT_EQ(screen->titleEn, "My Work");
    EXPECT_EQ(screen->route, "/my-work");
    // Built without a parent, so the test owns the page and must delete it.
    std::unique_ptr<QWidget> page(screen->builder(nullptr));
    auto* myWork = qobject_cast<MyWorkPage*>(page.get());
    ASSERT_NE(myWork, nullptr);
    EXPECT_EQ(myWork->config().workspaceKey, "my_work");
    EXPECT_TRUE(myWork->config().providers.isEmpty());
    page->setLayoutDirection(Qt::RightToLeft);
    page->resize(640, 420);
    page->show();
    EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("myWorkTitle"))->text(), "أعمالي");
    testing::saveScreenshot(page.get(), "tasks", "my_work_placeholder");
    NuvraApplicationSDK::resetForTesting();
    PlatformLocalizationEngine::resetForTesting();
}

}  // namespace
}  // namespace nuvra
