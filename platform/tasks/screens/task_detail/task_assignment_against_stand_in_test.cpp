// The assignment form and the completion dialog against the stand-in back end
// run as its own process: the laboratory administrator opens the form as My
// Work's "New task" does, creates a task for themself, works it on its page
// and completes it; a record's task made without choosing an assignee is
// routed by a policy for every kind of record to a member who works it; the
// technician completes the contract task through the completion dialog and
// sees no assignee controls in the form.

#include "platform/cache/platform_cache_manager.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/contracts/task_launcher.h"
#include "platform/tasks/screens/task_detail/task_composer_field.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/tasks/screens/task_detail/task_detail_test_support.h"
#include "platform/tasks/screens/task_detail/task_stand_in_test_support.h"
#include "platform/tasks/service/task_facility_scope.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/widgets/task_completion_dialog.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "sandbox/work_groups/work_group_demo_data.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <algorithm>

namespace nuvra {
namespace {

// The demo world of the stand-in and the test's helpers.
using namespace task_detail_test;

// Each test calls signIn before it uses service, which is null until then. Pages opened by routing
// are held in pushed, and the record forms report through handedBack. Identity, language and
// routing are global state, so they are reset around the tests and not kept in the fixture.
class TaskAssignmentAgainstStandIn : public testing::StandInProcessFixture {
protected:
    TaskAssignmentAgainstStandIn() : StandInProcessFixture("Assign") {}
    // The in-memory store keeps a language chosen by a test out of the stored preferences and out
    // of the next test.
    void onStarted() override {
        PlatformLocalizationEngine::resetForTesting();
        PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        task_detail_test::catchPushedPages(pushed);
    }

    void TearDown() override {
        pushed.reset();
        PlatformRoutingService::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        tasks_test::resetTaskWorld(nullptr);
        standIn.stop();
    }

    // Signs in and publishes the person's laboratory context.
    void signIn(const QString& email, const QString& userId, std::vector<std::string> permissions) {
        token = standIn.signIn(email, password);
        ASSERT_FALSE(token.isEmpty());
        tasks_test::resetTaskWorld(kTenant, kLaboratory);
        // The permissions the client sees are the caller's list, not something read from the
        // sign-in reply. An empty list is how the technician's form comes to offer no assignee
        // controls.
        PlatformIdentityRuntime::instance().updateContextFromMap(
            Json{{"identity", {{"user_id", toStdString(userId)}}},
                 {"execution", {{"tenant_id", kTenant}, {"facility_id", kLaboratory}, {"organization_id", kOrganization}}},
                 {"authorization", {{"effective_permissions", permissions}}},
                 {"session", {{"status", "ACTIVE"}}}});
        // Built anew from the fresh token: after a second signIn in the same test, calls through
        // service act as the second person.
        service = task_detail_test::serviceFor(standIn, token);
    }

    void useLanguage(const QString& language) { tasks_test::speakForScreenshots(language); }

    TaskDetailPage* openRouted(const QString& taskId) {
        // The service is captured by value, so an open page keeps the sign-in it was made with
        // even when signIn replaces the member.
        auto* page = pushRoutedTaskPage(pushed, taskId, [service = service] { return service; });
        if (page == nullptr) return nullptr;
        new design::NuvraToastHost(page);
        page->resize(980, 680);
        page->show();
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The test
        // goes on only when the task is there and no load or action is still running.
        EXPECT_TRUE(waitUntil([&] { return page->task().has_value() && !page->isBusy() && !page->isLoading(); }));
        return page;
    }

    template <typename T>
    static T* visible(const char* name) {
        // Dialogs are windows of their own, so every top-level widget is searched. Hidden matches
        // are passed over, which lets a test wait for null to learn that a dialog has closed even
        // if the object still lives.
        for (QWidget* top : QApplication::topLevelWidgets()) {
            for (T* candidate : top->findChildren<T*>(QString::fromLatin1(name))) {
                if (candidate->isVisible()) return candidate;
            }
            // findChildren leaves out the widget it is called on, so a dialog that is itself the
            // top level needs this check.
            if (auto* self = qobject_cast<T*>(top); self && self->isVisible() && top->objectName() == QLatin1String(name)) {
                return self;
            }
        }
        return nullptr;
    }

    // The demo request's task form as its hub opens it; what it hands back lands in `handedBack`.
    std::unique_ptr<TaskAssignmentDialog> requestTaskForm(std::optional<QString> defaultTitle = std::nullopt) {
        // The form's callback writes through this, so the form must not outlive the fixture; the
        // tests keep the returned pointer as a local.
        auto form = std::make_unique<TaskAssignmentDialog>(
            TaskAssignmentInputs{.sourceResource = QStringLiteral("laboratory.request"),
                                 .sourceUuid = kRequest,
                                 .defaultTitle = std::move(defaultTitle),
                                 .taskService = service,
                                 .asPage = true,
                                 .onFinished = [this](const std::optional<PlatformTaskModel>& task) { handedBack = task; }});
        form->resize(560, 720);
        form->show();
        return form;
    }

    const QString kRequest = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a001");
    testing::ScreenshotLook look;
    std::shared_ptr<PlatformTaskService> service;
    // Two layers: the outer one is empty until the form finishes, the inner one is empty if it
    // finished without a task. Tests wait for the outer and then check the inner.
    std::optional<std::optional<PlatformTaskModel>> handedBack;
    std::unique_ptr<QWidget> pushed;
};

// Each language round creates its own task, so the second does not meet the completed one from the
// first.
TEST_F(TaskAssignmentAgainstStandIn, TheAdministratorCreatesWorksAndCompletesATaskForThemself) {
    for (const char* language : {"en", "ar"}) {
        const QString lang = QString::fromLatin1(language);
        SCOPED_TRACE(language);
        signIn(QStringLiteral("lab.admin@demo.nuvra.local"), testing::demo_ids::users::labAdministrator,
               {"assignments.task.assign", "assignments.task.create"});
        useLanguage(lang);
        QWidget context;
        context.resize(900, 700);
        context.show();
        std::optional<std::optional<PlatformTaskModel>> created;
        // The coroutine's captures live in this lambda, so it has a name and outlives the wait
        // below; a temporary would be gone while the coroutine is suspended. The launch is not
        // awaited here, since it ends only after the form is submitted further down.
        auto launching = [&]() -> QCoro::Task<> { created = co_await TaskLauncher::createManual(&context, {}, service); };
        fireAndForget(launching());
        TaskAssignmentDialog* form = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (form = visible<TaskAssignmentDialog>("taskAssignmentDialog")) != nullptr; }));
        EXPECT_TRUE(form->canAssign());
        // Without a source record the form starts on the person themself; the record's form in the
        // next test starts with this off.
        EXPECT_TRUE(form->choice().assignToSelf);
        form->titleField()->setText(QStringLiteral("Order new centrifuge tubes"));
        form->setDueDate(QDate::currentDate().addDays(3));
        // 1440 minutes are 24 hours. The same number is expected back from the service below,
        // which shows that the reminder was stored with the task.
        form->setReminderOffset(1440);
        testing::saveScreenshot(form->window(), QStringLiteral("tasks"), QStringLiteral("stand_in_01_new_task_") + lang);
        form->submitButton()->click();
        ASSERT_TRUE(waitUntil([&] { return created.has_value(); }, std::chrono::seconds(10)));
        ASSERT_TRUE(created->has_value());
        const QString uuid = (*created)->uuid;
        ASSERT_FALSE(uuid.isEmpty());

        TaskDetailPage* page = openRouted(uuid);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->task()->title, QStringLiteral("Order new centrifuge tubes"));
        EXPECT_TRUE(page->task()->dueAt.has_value());
        EXPECT_EQ(page->task()->availableActions, QStringList({"CLAIM", "START", "UPDATE", "VOID"}));
        const auto reminders = runTask(service->getTaskReminders(uuid));
        ASSERT_EQ(reminders.size(), 1u);
        EXPECT_EQ(reminders.front().offsetMinutes, 1440);

        page->checklistField()->setText(QStringLiteral("Count the racks"));
        // runTask returns only when the call has ended, so the next line can read the page's
        // updated task.
        runTask(page->addChecklistItem());
        ASSERT_EQ(page->task()->checklist.size(), 1u);
        runTask(page->toggleChecklist(page->task()->checklist.front(), true));
        EXPECT_TRUE(page->task()->checklist.front().isCompleted);
        page->tabs()->setCurrentIndex(1);
        page->commentField()->setPlainText(QStringLiteral("Supplier called"));
        runTask(page->addComment());
        EXPECT_EQ(page->task()->comments.back().body, QStringLiteral("Supplier called"));
        runTask(page->startTask());
        ASSERT_EQ(page->task()->status, QStringLiteral("IN_PROGRESS"));
        testing::saveScreenshot(page, QStringLiteral("tasks"), QStringLiteral("stand_in_02_task_started_") + lang);

        // The value is only a marker. Completing the task has to drop this cache entry, or My Work
        // could keep listing a task that is done.
        PlatformCacheManager::instance().put(kMyWorkKey, 1);
        // This task was created without a completion contract, so a plain notes prompt opens
        // instead of the completion dialog. The call is left running because it waits for the
        // prompt that the next lines confirm.
        fireAndForget(page->completeTask());
        QPlainTextEdit* notes = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (notes = visible<QPlainTextEdit>("task_text_prompt_field")) != nullptr; }));
        notes->setPlainText(QStringLiteral("  Delivered  "));
        testing::saveScreenshot(notes->window(), QStringLiteral("tasks"), QStringLiteral("stand_in_03_completion_notes_") + lang);
        visible<design::NuvraButton>("task_text_prompt_confirm")->click();
        // The status can turn before the page has finished, so the idle page is awaited as well;
        // the cache check below needs the whole action done.
        ASSERT_TRUE(waitUntil([&] { return page->task()->status == QLatin1String("COMPLETED") && !page->isBusy(); },
                              std::chrono::seconds(10)));
        EXPECT_FALSE(PlatformCacheManager::instance().contains(kMyWorkKey));
        pushed.reset();
    }
}

TEST_F(TaskAssignmentAgainstStandIn, ARecordsTaskIsRoutedByAPolicyForEveryRecordWithoutChoosingAnAssignee) {
    // The administrator sets up a policy that hands the laboratory's tasks of any record to the collection team in turn.
    signIn(testing::demo_ids::emails::administrator, testing::demo_ids::users::administrator,
           {"assignments.task.assign", "assignments.task.create"});
    // No kind of record is named, which is what makes the policy fit the request below. It is
    // created before the routing switch is turned on, because the form's list is awaited right
    // after that.
    const TaskRoutingPolicyModel policy =
        runTask(service->createRoutingPolicy({.autoApply = true,
                                              .name = QStringLiteral("Any record in turn"),
                                              .policyCode = QStringLiteral("ANY-RECORD-TURNS"),
                                              .scopeType = QStringLiteral("FACILITY"),
                                              .scopeUuid = kLaboratory,
                                              .strategy = QStringLiteral("ROUND_ROBIN"),
                                              .targetAssigneeType = QStringLiteral("WORK_GROUP"),
                                              .targetAssigneeUuid = sandbox::workgroupdemo::collectionTeamId,
                                              .tenantId = kTenant}));
    ASSERT_FALSE(policy.uuid.isEmpty());

    // The record's page works at the laboratory.
    TaskFacilityScope::selection().setValue(QString::fromLatin1(kLaboratory));
    useLanguage(QStringLiteral("en"));
    const std::unique_ptr<TaskAssignmentDialog> shown = requestTaskForm();
    TaskAssignmentDialog& form = *shown;
    EXPECT_FALSE(form.choice().assignToSelf);
    ASSERT_TRUE(form.routingSwitch()->isVisibleTo(&form));
    form.onUseRoutingPolicyChanged(true);
    ASSERT_TRUE(waitUntil([&] { return form.choice().useRoutingPolicy && !form.isLoadingPolicies(); }));
    // The request's list offers the policy, though it names no kind of record.
    const auto& offered = form.routingPolicies();
    ASSERT_TRUE(std::any_of(offered.begin(), offered.end(), [&](const auto& p) { return p.uuid == policy.uuid; }));
    form.selectRoutingPolicy(policy.uuid);
    form.titleField()->setText(QStringLiteral("Check the request's consent form"));
    testing::saveScreenshot(&form, QStringLiteral("tasks"), QStringLiteral("stand_in_07_routed_record_task_en"));
    form.submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return handedBack.has_value(); }, std::chrono::seconds(10)))
        << form.errorText().toStdString() << form.titleError().toStdString();
    const std::optional<PlatformTaskModel> created = *handedBack;
    ASSERT_TRUE(created.has_value());

    // Read again as the one it went to: the technician, the team's active member who works at the laboratory.
    signIn(testing::demo_ids::emails::technician, testing::demo_ids::users::technician, {});
    const PlatformTaskModel task = runTask(service->getTaskDetail(created->uuid));
    ASSERT_FALSE(task.activity.empty());
    EXPECT_EQ(task.activity.back().action, QStringLiteral("ROUTED"));
    ASSERT_TRUE(task.activeAssignment.has_value());
    // The name is taken from the task itself, so the check covers the wording, the policy name and
    // the strategy without fixing which name the demo data gives the technician.
    EXPECT_EQ(task.activity.back().summary, QStringLiteral("Assigned to ") + task.activeAssignment->assigneeDisplayName +
                                                QStringLiteral(" by routing policy Any record in turn (ROUND_ROBIN)"));
    // The actions are those offered to the person reading, so START here shows that the task
    // really reached the technician.
    EXPECT_TRUE(task.availableActions.contains(QStringLiteral("START"))) << task.availableActions.join(u',').toStdString();
}

TEST_F(TaskAssignmentAgainstStandIn, ARecordsTaskMadeWithoutAChosenFacilityLivesWhereItsRecordDoes) {
    // The laboratory's administrator follows a request from its hub: no console has chosen a facility.
    signIn(QStringLiteral("lab.admin@demo.nuvra.local"), testing::demo_ids::users::labAdministrator,
           {"assignments.task.assign", "assignments.task.create"});
    // Checks the premise. The selection is shared state that the test before sets, and a leftover
    // facility would hide where the task's scope comes from.
    ASSERT_FALSE(TaskFacilityScope::selection().value().has_value());
    useLanguage(QStringLiteral("en"));
    const std::unique_ptr<TaskAssignmentDialog> shown = requestTaskForm(QStringLiteral("Follow request LAB-2026-0001"));
    TaskAssignmentDialog& form = *shown;
    form.onAssigneeTypeChanged(QStringLiteral("USER_ACCOUNT"));
    form.selectAssignee(testing::demo_ids::users::technician);
    form.submitButton()->click();
    // Also ends on an error text, so a refused submission is reported at once and not after ten
    // seconds.
    ASSERT_TRUE(waitUntil([&] { return handedBack.has_value() || !form.errorText().isEmpty(); }, std::chrono::seconds(10)));
    testing::saveScreenshot(&form, QStringLiteral("tasks"), QStringLiteral("stand_in_08_record_task_without_facility_en"));
    ASSERT_TRUE(handedBack.has_value()) << form.errorText().toStdString();
    const std::optional<PlatformTaskModel> created = *handedBack;
    ASSERT_TRUE(created.has_value());

    // Read again as the technician, who works at the laboratory only: the task and its record open.
    signIn(testing::demo_ids::emails::technician, testing::demo_ids::users::technician, {});
    const PlatformTaskModel task = runTask(service->getTaskDetail(created->uuid));
    EXPECT_EQ(task.title, QStringLiteral("Follow request LAB-2026-0001"));
    EXPECT_EQ(task.scopeType, QStringLiteral("FACILITY"));
    // No facility was selected, yet the task has to carry the laboratory as its scope, which is
    // where the technician works.
    EXPECT_EQ(task.scopeUuid, std::optional<QString>(testing::demo_ids::laboratory));
    EXPECT_EQ(task.sourceUuid, kRequest);
    EXPECT_TRUE(task.availableActions.contains(QStringLiteral("START"))) << task.availableActions.join(u',').toStdString();
}

TEST_F(TaskAssignmentAgainstStandIn, TheTechnicianCompletesTheContractTaskAndCannotAssignOthers) {
    signIn(testing::demo_ids::emails::technician, testing::demo_ids::users::technician, {});
    useLanguage(QStringLiteral("en"));
    TaskAssignmentDialog form({.sourceResource = QStringLiteral("laboratory.request"),
                               .sourceUuid = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a001"),
                               .taskService = service});
    form.resize(560, 640);
    form.show();
    EXPECT_FALSE(form.canAssign());
    // isVisibleTo asks whether the control would show with the form, so the answer does not hang
    // on the form being on screen.
    EXPECT_FALSE(form.routingSwitch()->isVisibleTo(&form));
    EXPECT_FALSE(form.typeSelector()->isVisibleTo(&form));
    testing::saveScreenshot(&form, QStringLiteral("tasks"), QStringLiteral("stand_in_04_technician_form_en"));

    // The order of the languages matters: the English round only cancels, and the Arabic round
    // completes the task, after which there would be nothing left to complete. The same contract
    // task serves both.
    for (const char* language : {"en", "ar"}) {
        const QString lang = QString::fromLatin1(language);
        useLanguage(lang);
        TaskDetailPage* page = openRouted(kContractTask);
        ASSERT_NE(page, nullptr);
        fireAndForget(page->completeTask());
        TaskCompletionDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = visible<TaskCompletionDialog>("taskCompletionDialog")) != nullptr; }));
        dialog->submitButton()->click();
        EXPECT_EQ(dialog->errorMessage(), tr("taskCompletionErrorChecklistIncomplete"));
        testing::saveScreenshot(dialog, QStringLiteral("tasks"), QStringLiteral("stand_in_05_contract_unsatisfied_") + lang);
        if (lang == QLatin1String("en")) {
            dialog->cancelButton()->click();
            // The pending completeTask has to see its dialog close before the page is dropped.
            ASSERT_TRUE(waitUntil([&] { return visible<TaskCompletionDialog>("taskCompletionDialog") == nullptr; }));
            pushed.reset();
            continue;
        }
        dialog->cancelButton()->click();
        ASSERT_TRUE(waitUntil([&] { return visible<TaskCompletionDialog>("taskCompletionDialog") == nullptr; }));
        runTask(page->toggleChecklist(page->task()->checklist.front(), true));
        // The cancelled dialog is gone, so a second completion is started and the pointer is set
        // again by the wait.
        fireAndForget(page->completeTask());
        ASSERT_TRUE(waitUntil([&] { return (dialog = visible<TaskCompletionDialog>("taskCompletionDialog")) != nullptr; }));
        dialog->textInput(QStringLiteral("summary"))->setText(QStringLiteral("All controls passed"));
        dialog->textInput(QStringLiteral("reading"))->setText(QStringLiteral("5.4"));
        dialog->inputs().booleans.insert(QStringLiteral("verified"), true);
        dialog->pickDateForTesting(QStringLiteral("checked_on"), QDate(2026, 12, 19));
        testing::saveScreenshot(dialog, QStringLiteral("tasks"), QStringLiteral("stand_in_06_contract_satisfied_") + lang);
        dialog->submitButton()->click();
        ASSERT_TRUE(waitUntil([&] { return page->task()->status == QLatin1String("COMPLETED") && !page->isBusy(); },
                              std::chrono::seconds(10)));
        // The text 5.4 typed into the field has to arrive as a number, and the remark, which the
        // test leaves alone, as an empty string and not as a missing key.
        EXPECT_EQ(page->task()->completionData["reading"], 5.4);
        EXPECT_EQ(page->task()->completionData["remark"], "");
    }
}

}  // namespace
}  // namespace nuvra
