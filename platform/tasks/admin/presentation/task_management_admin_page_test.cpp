/*
 * Runs a real console widget against a scripted HTTP backend and checks what it loads, sends and
 * shows. The fixture supplies a window, a toast host, a facility list and default replies for the
 * console's reads. A test sets `offered`, `slowFacility` or its own routes before calling
 * `page()`, because building the console already starts a load. Actions are then awaited with
 * `runTask` and background loads with `settle`, after which the snapshot, the load counter and the
 * recorded requests are compared. The last suite saves a picture of each tab in two languages.
 */
#include "platform/tasks/admin/presentation/task_management_admin_page.h"

#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/tasks/admin/presentation/task_admin_widget_test_support.h"
#include "platform/tasks/admin/presentation/task_management_task_tab.h"
#include "platform/tasks/admin/presentation/task_routing_admin_page.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/screenshots.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

namespace nuvra {
namespace {

using tasks_test::envelope;
using testing::runTask;

const QString kBase = QStringLiteral("/api/v1/assignments/");

// The facility goes into each uuid and title, so a test can tell whose answer the console kept:
// `tasksOf("fac-1", 3)` yields fac-1-0, fac-1-1 and fac-1-2.
Json tasksOf(const QString& facility, int count) {
    Json list = Json::array();
    for (int i = 0; i < count; ++i) {
        list.push_back(Json{{"uuid", QStringLiteral("%1-%2").arg(facility).arg(i).toStdString()},
                            {"title", QStringLiteral("Task %1 at %2").arg(i).arg(facility).toStdString()},
                            {"status", "OPEN"}});
    }
    return list;
}

class TaskConsole : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        tasks_test::resetTaskWorld("ten-1", "fac-ctx");
        // The loader reads `offered` when it is called, not here, so tests fill the list before
        // building the console. It never suspends, so its answer is there as soon as it is asked
        // for.
        design::NuvraFacilityDirectory::setLoader(
            [this]() -> QCoro::Task<std::optional<design::NuvraFacilityItems>> { co_return offered; });
        // Empty lists let a load succeed without further setup. A test that needs rows registers
        // the same route again, and the later reply is the one served.
        for (const char* path :
             {"templates/", "sla-policies/", "recurrence-rules/", "escalation-rules/", "queues/", "routing-policies/"})
            backend.on("GET", kBase + path).reply(200, envelope(Json::array()));
        // Each facility's tasks, the one named by the query.
        backend.on("GET", kBase + "tasks/").handle([this](const testing::RecordedRequest& request) {
            // A request without the query parameter gets tasks named none-0, so a lost facility
            // filter shows up in the uuids.
            const QString facility = request.queryValue("facility_id").value_or("none");
            // fac-1 has three tasks and any other facility one, so the size of the snapshot alone
            // shows which facility was loaded.
            auto answer = testing::ScriptedResponse::json(200, envelope(tasksOf(facility, facility == "fac-1" ? 3 : 1)));
            // The delay lets one facility's answer arrive after that of a load started later.
            if (facility == slowFacility) answer.withDelay(300);
            return answer;
        });
    }
    // The loader captures the fixture and is registered statically, so it must be replaced before
    // the fixture is destroyed.
    void TearDown() override {
        design::NuvraFacilityDirectory::setLoader({});
        tasks_test::resetTaskWorld(nullptr);
    }

    // Both service factories are overwritten whatever the caller passed, while a given text is
    // kept. With the default key text a label reads as its key plus arguments, such as
    // `taskManagementAutomationResult(count=0)`. The window is the parent, but the returned
    // pointer owns the console; deleting it first also takes it out of the window's children.
    std::unique_ptr<TaskManagementAdminPage> page(TaskManagementAdminPageOptions options = {}) {
        // Copied into the factories, which are kept and called after this function has returned.
        const QUrl base = backend.baseUrl();
        options.makeService = [base] { return TaskAdministrationService(tasks_test::clientOn(base)); };
        options.makeTaskService = [base] { return PlatformTaskService({.apiClient = tasks_test::clientOn(base)}); };
        if (!options.text) options.text = task_admin_test::keyText();
        auto made = std::make_unique<TaskManagementAdminPage>(std::move(options), &window);
        return made;
    }
    // Idle is awaited twice because one load can be followed by another: the 50 ms between give a
    // follow-up time to start. A failed assertion here leaves only this function, and the calling
    // test goes on.
    static void settle(TaskManagementAdminPage& console) {
        const auto idle = [&] { return !console.isLoading() && !console.isBusy(); };
        ASSERT_TRUE(testing::waitUntil(idle));
        QTest::qWait(50);
        ASSERT_TRUE(testing::waitUntil(idle));
    }
    QString toastText() {
        design::NuvraToast* toast = host.current();
        return toast ? toast->message() : QString();
    }

    // Members are destroyed in reverse order, so the toast host goes before the window it was
    // given, and the window before the backend.
    testing::TestBackend backend;
    design::NuvraFacilityItems offered;
    QString slowFacility;
    QWidget window;
    design::NuvraToastHost host{&window};
};

TEST_F(TaskConsole, AFacilityNotOfferedGivesWayToTheFirstOfferedAndASecondLoad) {
    offered = {{"fac-1", "Central"}, {"fac-2", "North"}};
    slowFacility = "fac-ctx";  // the first load answers last and is dropped
    auto console = page();
    // Checked with no wait: the facility list is answered without suspending, so the selection has
    // already moved from fac-ctx to fac-1.
    EXPECT_EQ(TaskFacilityScope::selection().value(), std::optional<QString>("fac-1"));
    settle(*console);
    // Outlasts the 300 ms delay of the fac-ctx answer. Only after it has arrived do the three
    // fac-1 tasks prove that it did not replace the newer snapshot.
    QTest::qWait(400);
    EXPECT_EQ(console->loadsStarted(), 2);
    ASSERT_EQ(console->snapshot().tasks.size(), 3u);
    EXPECT_EQ(console->snapshot().tasks[0].uuid, QStringLiteral("fac-1-0"));
    EXPECT_EQ(console->taskTab()->rows().rowCount(), 3);
    EXPECT_EQ(backend.requests().back().header("x-facility-id"), "fac-1");
}

// The loading state is the program's progress indicator; the task list's search is a labelled
// field with a search icon.
TEST_F(TaskConsole, LoadingShowsASpinnerAndTheSearchFieldHasItsLabelAndIcon) {
    offered = {{"fac-ctx", "Central"}};
    // Keeps the load running long enough for the spinner to be seen.
    slowFacility = "fac-ctx";
    auto console = page();
    // `isVisible()` is true only when all ancestors are shown too, so the window has to be shown
    // before the wait.
    window.show();
    auto* loading = console->findChild<QWidget*>(QStringLiteral("task_management_loading"));
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(testing::waitUntil([&] { return loading->isVisible(); }));
    EXPECT_NE(loading->findChild<design::NuvraSpinner*>(), nullptr);
    EXPECT_EQ(loading->findChildren<QLabel*>().size(), 0) << "no text stands for the indicator";
    settle(*console);
    auto* search = console->findChild<design::NuvraTextField*>(QStringLiteral("task_management_search_field"));
    ASSERT_NE(search, nullptr);
    EXPECT_EQ(search->params().label, QStringLiteral("taskManagementSearch"));
    EXPECT_EQ(search->params().hint, std::optional<QString>(QStringLiteral("taskManagementSearchHint")));
    EXPECT_EQ(search->params().prefixIcon, QStringLiteral("search"));
    ASSERT_NE(search->captionLabel(), nullptr);
    EXPECT_EQ(search->captionLabel()->text(), QStringLiteral("taskManagementSearch"));
}

TEST_F(TaskConsole, TheContextsFacilityAmongTheOfferedLoadsOnce) {
    offered = {{"fac-ctx", "Central"}};
    auto console = page();
    settle(*console);
    EXPECT_EQ(console->loadsStarted(), 1);
    // Picking the selected facility does nothing; another one reloads.
    console->selectFacility({"fac-ctx", "Central"});
    EXPECT_EQ(console->loadsStarted(), 1);
    console->selectFacility({"fac-1", "North"});
    settle(*console);
    EXPECT_EQ(console->loadsStarted(), 2);
    // Three tasks belong to fac-1; a snapshot left from fac-ctx would hold one.
    EXPECT_EQ(console->snapshot().tasks.size(), 3u);
    // Destroyed here and not at the end of the test, so that the selection can be checked before
    // the teardown resets the task world.
    console.reset();
    EXPECT_FALSE(TaskFacilityScope::selection().value().has_value());
}

// `offered` stays empty, so the directory answers with an empty list and not with `nullopt`. The
// selection has nothing to move to, and no second load follows.
TEST_F(TaskConsole, NoFacilitiesKeepTheContextsFacility) {
    auto console = page();
    settle(*console);
    EXPECT_EQ(TaskFacilityScope::selection().value(), std::optional<QString>("fac-ctx"));
    EXPECT_EQ(console->loadsStarted(), 1);
    EXPECT_TRUE(console->facilities().empty());
}

TEST_F(TaskConsole, ActionsRunOneAtATimeAndAPassReportsEvenZero) {
    auto console = page();
    settle(*console);
    testing::Route& pass =
        backend.on("POST", kBase + "recurrence-rules/run-due/").reply(200, envelope(Json{{"created_count", 0}}));
    // Holding the reply keeps the first pass in flight while the second is requested.
    pass.hold();
    // The coroutine starts at the call and runs to its first suspension, so the console is already
    // busy on the next line and the second pass is turned away.
    auto first = console->runDueRecurrence();
    auto second = console->evaluateDueSla();
    EXPECT_TRUE(console->isBusy());
    ASSERT_TRUE(testing::waitUntil([&] { return pass.heldCount() == 1; }));
    pass.release();
    runTask(std::move(first));
    runTask(std::move(second));
    EXPECT_EQ(toastText(), QStringLiteral("taskManagementAutomationResult(count=0)"));
    // One load from construction and one after the finished pass; the refused pass adds none.
    EXPECT_EQ(console->loadsStarted(), 2);
    EXPECT_FALSE(console->isBusy());
    // Counts requests and not replies, so an evaluation that was sent and then failed would also
    // be noticed.
    int evaluations = 0;
    for (const auto& request : backend.requests()) evaluations += request.path.endsWith("evaluate-due/") ? 1 : 0;
    EXPECT_EQ(evaluations, 0);
}

TEST_F(TaskConsole, AFailedActionToastsAndDoesNotReload) {
    auto console = page();
    settle(*console);
    backend.on("PATCH", kBase + "sla-policies/s1/").reply(409, Json{{"code", "CONFLICT"}, {"message", "taken"}});
    const TaskAdminEntityModel sla = TaskAdminEntityModel::fromJson(TaskAdminEntityKind::sla, Json{{"uuid", "s1"}});
    runTask(console->setEntityActive(sla, false));
    // Only the start is compared, which leaves the wording of the error itself open.
    EXPECT_TRUE(toastText().startsWith(QStringLiteral("taskHubActionFailed(error=")));
    EXPECT_EQ(console->loadsStarted(), 1);
    EXPECT_FALSE(console->isBusy());
}

TEST_F(TaskConsole, SavingADialogPayloadCreatesAndReloadsAndCancellingSendsNothing) {
    std::optional<Json> answer;
    TaskManagementAdminPageOptions options;
    // Captures `answer` by reference, so one console can first meet a cancelled dialog (`nullopt`)
    // and then a saved one.
    options.editEntity = [&answer](QWidget*, std::optional<TaskAdminEntityModel>, TaskAdminEntityKind,
                                   TaskAdministrationSnapshot) -> QCoro::Task<std::optional<Json>> { co_return answer; };
    auto console = page(std::move(options));
    settle(*console);
    runTask(console->editEntity(TaskAdminEntityKind::sla, std::nullopt));
    EXPECT_EQ(console->loadsStarted(), 1);
    backend.on("POST", kBase + "sla-policies/").reply(201, envelope(Json{{"uuid", "new"}}));
    answer = Json{{"policy_code", "P"}};
    runTask(console->editEntity(TaskAdminEntityKind::sla, std::nullopt));
    // Counted over both rounds: a total of one shows that the cancelled dialog sent nothing and
    // the saved one sent a single request.
    int creates = 0;
    for (const auto& request : backend.requests()) creates += request.method == "POST" ? 1 : 0;
    EXPECT_EQ(creates, 1);
    EXPECT_EQ(console->loadsStarted(), 2);
}

TEST_F(TaskConsole, ReturningFromATaskReloads) {
    int opened = 0;
    TaskManagementAdminPageOptions options;
    options.openTask = [&opened](QWidget*, QString) -> QCoro::Task<> {
        ++opened;
        co_return;
    };
    auto console = page(std::move(options));
    settle(*console);
    // `front()` needs a loaded task; the default reply for fac-ctx holds exactly one.
    runTask(console->openTask(console->snapshot().tasks.front()));
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(console->loadsStarted(), 2);
}

TEST_F(TaskConsole, EntityRowsShowTheirCodeAndDetail) {
    // R-1 has no next run and its line ends after the frequency. R-2 has no frequency and is shown
    // as daily, followed by its run time.
    backend.on("GET", kBase + "recurrence-rules/")
        .reply(200,
               envelope(Json::array({Json{{"uuid", "r1"}, {"rule_code", "R-1"}, {"frequency", "WEEKLY"}},
                                     Json{{"uuid", "r2"}, {"rule_code", "R-2"}, {"next_run_at", "2027-01-01T08:00:00.000"}}})));
    // This list is wrapped in `results` while the recurrence rules come as a bare array; both
    // shapes have to be read.
    backend.on("GET", kBase + "sla-policies/")
        .reply(200, envelope(Json{{"results", Json::array({Json{{"uuid", "s"}, {"policy_code", "S"}}})}}));
    auto console = page();
    settle(*console);
    EXPECT_EQ(console->entityLines(TaskAdminEntityKind::recurrence),
              (QStringList{"R-1 • taskFrequencyWeekly", "R-2 • taskFrequencyDaily • 2027-01-01T08:00:00.000"}));
    EXPECT_EQ(console->entityLines(TaskAdminEntityKind::sla), (QStringList{"S • taskDurationMinutes(count=)"}));
    // Compared by position, so reordering the cards changes this list. The 2 is the pair of
    // recurrence rules.
    EXPECT_EQ(console->overviewCounts(), (QStringList{"1", "0", "0", "0", "1", "2", "0"}));
}

TEST_F(TaskConsole, TheRoutingTabIsMadeAfreshForEachFacilityAndKeptOtherwise) {
    offered = {{"fac-ctx", "Central"}, {"fac-1", "North"}};
    // Each facility's own queue, the one the header names.
    backend.on("GET", kBase + "queues/").handle([](const testing::RecordedRequest& request) {
        // The queue is named after the header's facility, so the rows show which facility the
        // routing page really asked for.
        const std::string facility = request.header("x-facility-id").toStdString();
        return testing::ScriptedResponse::json(200, envelope(Json::array({Json{{"uuid", "q-" + facility},
                                                                               {"queue_code", "Q-" + facility},
                                                                               {"scope_type", "FACILITY"},
                                                                               {"scope_uuid", facility}}})));
    });
    auto console = page();
    settle(*console);
    // A `QPointer` turns null when its object is deleted, which lets the test watch the old page
    // go without touching freed memory.
    QPointer<TaskRoutingAdminPage> first = console->routingPage();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->key(), QStringLiteral("routing_fac-ctx"));
    EXPECT_EQ(console->tabs()->widget(2), first.data());
    EXPECT_EQ(console->tabs()->tabText(2), QStringLiteral("taskManagementRoutingTab"));
    // The routing page loads on its own, so `settle` on the console does not cover it.
    ASSERT_TRUE(testing::waitUntil([&] { return !first->isLoading(); }));
    EXPECT_EQ(first->queueLines(), (QStringList{"Q-fac-ctx • taskScopeFacility"}));
    // A reload in the same facility keeps the page.
    console->tabs()->setCurrentIndex(2);
    runTask(console->load());
    EXPECT_EQ(console->routingPage(), first.data());
    console->selectFacility({"fac-1", "North"});
    settle(*console);
    TaskRoutingAdminPage* second = console->routingPage();
    EXPECT_EQ(second->key(), QStringLiteral("routing_fac-1"));
    EXPECT_EQ(console->tabs()->widget(2), second);
    // Replacing the page must not move the user to another tab.
    EXPECT_EQ(console->tabs()->currentIndex(), 2);
    ASSERT_TRUE(testing::waitUntil([&] { return first.isNull() && !second->isLoading(); }));
    EXPECT_EQ(second->queueLines(), (QStringList{"Q-fac-1 • taskScopeFacility"}));
}

// Each limit is checked at the value itself and one pixel below.
TEST(TaskConsoleOverview, ColumnsFollowTheWidth) {
    EXPECT_EQ(TaskManagementAdminPage::overviewColumns(1000), 4);
    EXPECT_EQ(TaskManagementAdminPage::overviewColumns(999), 2);
    EXPECT_EQ(TaskManagementAdminPage::overviewColumns(600), 2);
    EXPECT_EQ(TaskManagementAdminPage::overviewColumns(599), 1);
}

class TaskConsoleScreenshots : public TaskConsole, public ::testing::WithParamInterface<const char*> {
protected:
    // Puts the language back to English, so that the Arabic run does not carry over into later
    // tests.
    void TearDown() override {
        task_admin_test::useLanguage(QStringLiteral("en"));
        TaskConsole::TearDown();
    }
};

TEST_P(TaskConsoleScreenshots, EveryTab) {
    const QString language = QLatin1String(GetParam());
    task_admin_test::useLanguage(language);
    backend.on("GET", kBase + "templates/")
        .reply(200, envelope(Json::array({Json{{"uuid", "t"},
                                               {"template_code", "DAILY-QC"},
                                               {"name", "Daily quality control"},
                                               {"task_kind", "MANUAL"},
                                               {"priority", "HIGH"}}})));
    offered = {{"fac-ctx", "Central Laboratory"}};
    TaskManagementAdminPageOptions options;
    // Real texts are set before `page()`, which would otherwise fill in the key text.
    options.text = platformTaskAdminText();
    auto console = page(std::move(options));
    window.resize(1100, 760);
    // The window is given no layout here, so the console is sized by itself.
    console->resize(1100, 760);
    window.show();
    settle(*console);
    for (int i = 0; i < console->tabs()->count(); ++i) {
        console->tabs()->setCurrentIndex(i);
        // Lets the newly chosen tab be laid out and painted before its picture is taken.
        QApplication::processEvents();
        // A label starting with "task" would be an untranslated key, such as
        // `taskManagementRoutingTab`.
        EXPECT_FALSE(console->tabs()->tabText(i).startsWith(QLatin1String("task")));
        testing::saveScreenshot(console.get(), QStringLiteral("tasks/admin"),
                                QStringLiteral("console_%1_%2").arg(console->tabs()->widget(i)->objectName(), language));
    }
}

// Arabic adds the right-to-left layout. The language is part of the file name, so the two runs do
// not overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Languages, TaskConsoleScreenshots, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace nuvra
