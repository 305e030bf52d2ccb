// A task's road through the compiled application against the stand-in back
// end: the laboratory administrator creates a task for themself from My Work,
// works it on its page and completes it; the technician, whose form offers no
// assignee controls, completes the contract task through the completion dialog.

#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/contracts/task_launcher.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/tasks/widgets/task_completion_dialog.h"
#include "testing/demo_account_ids.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QToolButton>

namespace {

using namespace nuvra::e2e;
using nuvra::PlatformTaskModel;
using nuvra::TaskCompletionDialog;
using nuvra::TaskDetailPage;
using nuvra::TaskLauncher;

// The technician's half of the test opens this task, is refused completion while its checklist is
// open, and then completes it.
const QString& kContractTask = nuvra::testing::demo_ids::tasks::withContract;

using LaunchOutcome = std::optional<std::optional<PlatformTaskModel>>;

// What My Work's "New task" does: the launcher, from the My Work page.
QCoro::Task<> createFromMyWork(QPointer<QWidget> myWork, std::shared_ptr<LaunchOutcome> outcome) {
    // The outer optional in `outcome` stays empty while the launcher runs and is filled once it
    // finishes. The inner one then tells how it ended: a task if one was created, empty if the
    // form was cancelled. Both parameters are taken by value, so the coroutine keeps its own page
    // pointer and its share of the outcome while it is suspended.
    auto launching = TaskLauncher::createManual(myWork.data());
    *outcome = co_await std::move(launching);
}

// Several helpers here are void because they use ASSERT macros, and a failed ASSERT returns from
// the helper only. A test that calls one has to look at HasFatalFailure() before it goes on. The
// helpers that return pointers give null instead, and the test asserts on that.
class TaskRoad : public RoadFixture {
protected:
    TaskRoad() : RoadFixture("tasks/e2e") {}

    // Picks `day` in the date dialog that has just opened, as a double click on it would.
    void pickDay(const QDate& day) {
        QCalendarWidget* calendar = nullptr;
        waitUntil(
            [&] {
                // The date dialog is a window of its own, so the search covers the application's
                // top-level widgets and not just the shell. Hidden calendars are skipped, as a
                // closed dialog may still exist.
                for (QWidget* top : QApplication::topLevelWidgets()) {
                    if (!top->isVisible()) continue;
                    for (auto* candidate : top->findChildren<QCalendarWidget*>()) {
                        if (candidate->isVisible()) calendar = candidate;
                    }
                }
                return calendar != nullptr;
            },
            10s);
        // The result of the wait is not used: after the time limit `calendar` is simply still
        // null, and this line reports it.
        ASSERT_NE(calendar, nullptr) << "the date dialog opens";
        calendar->setSelectedDate(day);
        // Selecting a date only marks it. The `activated` signal is what a double click or Enter
        // sends, and the wait below shows that the dialog closes on it.
        emit calendar->activated(day);
        ASSERT_TRUE(waitUntil([&] { return !calendar->isVisible(); }, 5s));
    }

    // The page the laboratory shell shows now.
    QWidget* shownLabPage() {
        QWidget* content = waitFor("labShellContent");
        if (content == nullptr) return nullptr;
        // Only direct children count as pages. A recursive search would also return visible
        // widgets from inside a page. The first visible child is returned, or null when there is
        // none.
        for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) return child;
        }
        return nullptr;
    }

    // Opens the laboratory from home on its My Work page.
    QPointer<QWidget> openMyWork() {
        auto* open = waitFor<QAbstractButton>("btnOpenApp:6f1c2a10-0000-4000-8000-000000002001");
        if (open == nullptr) return nullptr;
        open->click();
        if (waitFor("LaboratoryShell") == nullptr || !laboratoryShows(QStringLiteral("platform.my_work"))) return nullptr;
        // Returned as a QPointer, so it turns null if the shell destroys the page while a test
        // still holds it.
        return shownLabPage();
    }

    // The task page the shell shows once its task has loaded.
    TaskDetailPage* openTaskByRoute(const QString& uuid) {
        // The navigation is started but not awaited. The checks below watch the shell and the page
        // instead, so they see what a user would see.
        auto opening = nuvra::PlatformRoutingService::navigateTo(shownLabPage(), QStringLiteral("/my-work/tasks/") + uuid);
        if (!laboratoryShows(QStringLiteral("platform.task_detail"))) return nullptr;
        auto* page = waitFor<TaskDetailPage>("task_detail_page");
        if (page == nullptr) return nullptr;
        // The uuid is compared because a page may hold no task yet, or a different one. Both flags
        // must be down as well, so that a caller does not act on a page that is still working.
        waitUntil([&] { return page->task().has_value() && page->task()->uuid == uuid && !page->isBusy() && !page->isLoading(); },
                  15s);
        return page->task() ? page : nullptr;
    }

    // The waits below ask this before they read the task, so the next step does not begin while
    // the page is still saving or loading.
    static bool settled(TaskDetailPage* page) { return !page->isBusy() && !page->isLoading(); }

    void signOutFromTheLaboratory() {
        ASSERT_TRUE(chooseFromUserMenu(QStringLiteral("logout"), "labUserMenu"));
        // The next account signs in from this screen, so the sign-out counts as done only once it
        // is there.
        ASSERT_NE(waitFor("production_auth_screen"), nullptr);
    }
};

// Both accounts use the same running client, one after the other. Widgets found in the
// administrator's half belong to that session, so the technician's half looks up `myWork`, `page`,
// `tick` and the dialogs again before using them.
TEST_F(TaskRoad, TheAdministratorWorksOwnTaskAndTheTechnicianCompletesTheContractTask) {
    startClient();
    signInAs(QStringLiteral("lab.admin@demo.nuvra.local"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(reachHome());
    QPointer<QWidget> myWork = openMyWork();
    ASSERT_NE(myWork, nullptr);
    screenshot("01_admin_my_work");

    // "New task": the form as the shell's page, assigning to the signed-in person.
    auto created = std::make_shared<LaunchOutcome>();
    // The coroutine starts at once and is suspended inside the launcher while the form is open,
    // which lets the test go on and drive the form. `created` is how the result gets back here.
    auto launching = createFromMyWork(myWork, created);
    ASSERT_TRUE(laboratoryShows(QString::fromLatin1(TaskLauncher::kShellPageId)));
    auto* form = waitFor<nuvra::TaskAssignmentDialog>("taskAssignmentDialog");
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->canAssign());
    EXPECT_TRUE(form->choice().assignToSelf);
    // Turning "assign to me" off offers the assignee controls; on again, they go.
    auto* self = waitFor<QAbstractButton>("task_assign_to_self");
    ASSERT_NE(self, nullptr);
    ASSERT_TRUE(self->isEnabled());
    self->click();
    ASSERT_TRUE(waitUntil([&] { return !form->choice().assignToSelf; }, 5s));
    EXPECT_NE(waitFor("task_assignee_type", 5s), nullptr);
    EXPECT_NE(waitFor("task_use_routing_policy", 5s), nullptr);
    self->click();
    ASSERT_TRUE(waitUntil([&] { return form->choice().assignToSelf; }, 5s));
    // Here absence is the goal. Each look gives up after 50 ms, so the outer wait can look many
    // times within its 5 seconds until the controls are gone.
    EXPECT_TRUE(waitUntil([&] { return waitFor("task_assignee_type", 50ms) == nullptr; }, 5s));
    type(waitFor("task_assign_title_field"), QStringLiteral("Order new centrifuge tubes"));
    // Three days ahead keeps the reminder ahead too: with the one-day preset chosen below, it
    // falls two days from today.
    const QDate due = QDate::currentDate().addDays(3);
    waitFor<QAbstractButton>("task_assign_due_date")->click();
    pickDay(due);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return form->dueDate() == due; }, 5s));
    // The reminder offers itself once there is a due date.
    auto* reminder = waitFor<nuvra::design::DropdownView>("task_create_reminder_dropdown");
    ASSERT_NE(reminder, nullptr);
    // The entry is picked by its shown text, so the text is taken from the translation engine and
    // not written in one language. The same string is looked for later on the task page.
    const QString dayBefore = nuvra::PlatformLocalizationEngine::translate(QStringLiteral("taskReminderPreset1d"));
    chooseInDropdown("task_create_reminder_dropdown", {dayBefore});
    // The offset is in minutes: one day is 24 × 60 = 1440.
    ASSERT_EQ(form->reminderOffset(), 1440);
    screenshot("02_admin_new_task");
    waitFor<QAbstractButton>("task_assign_submit")->click();
    ASSERT_TRUE(waitUntil([&] { return created->has_value(); }, 15s)) << form->errorText().toStdString();
    // The wait above only proves that the launcher finished. This proves that it finished with a
    // task, since a cancelled form also fills the outer optional.
    ASSERT_TRUE(created->value().has_value());
    const QString uuid = (*created)->value().uuid;
    ASSERT_FALSE(uuid.isEmpty());
    ASSERT_TRUE(laboratoryShows(QStringLiteral("platform.my_work")));
    screenshot("03_admin_task_created");

    // Its route opens it, with the due date and the reminder made with it.
    TaskDetailPage* page = openTaskByRoute(uuid);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->task()->title, QStringLiteral("Order new centrifuge tubes"));
    EXPECT_TRUE(page->task()->dueAt.has_value());
    EXPECT_EQ(page->task()->taskKind, QStringLiteral("MANUAL"));
    // Fatal on purpose, because the next line reads through this optional.
    ASSERT_TRUE(page->task()->activeAssignment.has_value()) << "assigned to the person who made it";
    EXPECT_EQ(page->task()->activeAssignment->assigneeDisplayName, QStringLiteral("Laboratory Administrator"));
    EXPECT_TRUE(waitUntil([&] { return labelReading(waitFor("task_detail_reminders", 50ms), dayBefore) != nullptr; }, 10s))
        << "the reminder a day before is listed";
    screenshot("04_admin_task_opened");

    // A checklist item, added and ticked.
    auto* tabs = waitFor<QTabWidget>("task_detail_tabs");
    showTabOf(tabs, page->findChild<QWidget*>(QStringLiteral("task_detail_checklist")));
    if (HasFatalFailure()) return;
    type(waitFor("task_checklist_input"), QStringLiteral("Count the racks"));
    waitFor<QAbstractButton>("btn_task_checklist_add")->click();
    ASSERT_TRUE(waitUntil([&] { return settled(page) && page->task()->checklist.size() == 1u; }, 10s));
    auto* tick = waitFor<QCheckBox>("checklist_tick");
    ASSERT_NE(tick, nullptr);
    tick->click();
    ASSERT_TRUE(waitUntil([&] { return settled(page) && page->task()->checklist.front().isCompleted; }, 10s));
    // The list is drawn again from the answer: the new box shows the tick.
    ASSERT_TRUE(waitUntil(
        [&] {
            // Looked up afresh on every pass: `tick` points at the box from before the redraw and
            // must not be read after it.
            auto* shown = waitFor<QCheckBox>("checklist_tick", 50ms);
            return shown != nullptr && shown->isChecked();
        },
        5s));
    screenshot("05_admin_checklist_ticked");

    // A comment in the conversation.
    tabs->setCurrentIndex(1);
    auto* composer = waitFor<QPlainTextEdit>("task_conversation_input");
    ASSERT_NE(composer, nullptr);
    composer->setFocus();
    QTest::keyClicks(composer, QStringLiteral("Supplier called"));
    waitFor<QAbstractButton>("btn_task_conversation_send")->click();
    ASSERT_TRUE(waitUntil(
        [&] {
            // The emptiness test has to come before `back()`, which is undefined on an empty list.
            // The new comment is expected last.
            return settled(page) && !page->task()->comments.empty() &&
                   page->task()->comments.back().body == QLatin1String("Supplier called");
        },
        10s));
    screenshot("06_admin_comment_posted");

    // Started from the header's menu.
    auto* more = waitFor<QToolButton>("btn_task_detail_menu");
    ASSERT_NE(more, nullptr);
    ASSERT_NE(more->menu(), nullptr);
    QAction* start = nullptr;
    // The action is found by its object name, since its text changes with the language. Triggering
    // it directly avoids opening the popup.
    for (QAction* action : more->menu()->actions()) {
        if (action->objectName() == QLatin1String("task_menu_start")) start = action;
    }
    ASSERT_NE(start, nullptr);
    start->trigger();
    ASSERT_TRUE(waitUntil([&] { return settled(page) && page->task()->status == QLatin1String("IN_PROGRESS"); }, 10s));
    screenshot("07_admin_task_started");

    // Completed with notes.
    waitFor<QAbstractButton>("btn_task_detail_complete")->click();
    auto* notes = waitAnywhere<QPlainTextEdit>("task_text_prompt_field");
    ASSERT_NE(notes, nullptr);
    notes->setFocus();
    QTest::keyClicks(notes, QStringLiteral("Delivered"));
    screenshotOf(notes, "08_admin_completion_notes");
    waitAnywhere<QAbstractButton>("task_text_prompt_confirm")->click();
    ASSERT_TRUE(waitUntil([&] { return settled(page) && page->task()->status == QLatin1String("COMPLETED"); }, 10s));
    screenshot("09_admin_task_completed");
    signOutFromTheLaboratory();
    if (HasFatalFailure()) return;

    // The technician, in English: the form assigns to themself only.
    signInAs(QStringLiteral("lab.technician@demo.nuvra.local"));
    if (HasFatalFailure()) return;
    // The technician starts on their own home, not in the previous account's workspace.
    ASSERT_TRUE(reachHome());
    ASSERT_NE(waitFor("NuvraHomeLauncherScreen"), nullptr);
    ASSERT_TRUE(chooseLanguage("en"));
    // The layout direction turning left to right is the sign that the switch to English has taken
    // effect.
    ASSERT_TRUE(waitUntil([] { return QGuiApplication::layoutDirection() == Qt::LeftToRight; }, 10s));
    myWork = openMyWork();
    ASSERT_NE(myWork, nullptr);
    screenshot("10_technician_my_work");
    // The value is not needed, but the outcome still tells when the cancelled launcher has
    // finished.
    auto unused = std::make_shared<LaunchOutcome>();
    auto technicianLaunch = createFromMyWork(myWork, unused);
    auto* technicianForm = waitFor<nuvra::TaskAssignmentDialog>("taskAssignmentDialog");
    ASSERT_NE(technicianForm, nullptr);
    EXPECT_FALSE(technicianForm->canAssign());
    // "Assign to me" stays on and cannot be turned off; no assignee controls show.
    auto* technicianSelf = waitFor<QAbstractButton>("task_assign_to_self");
    ASSERT_NE(technicianSelf, nullptr);
    EXPECT_FALSE(technicianSelf->isEnabled());
    clickMiddleOf(technicianSelf);
    EXPECT_TRUE(technicianForm->choice().assignToSelf);
    // An absence check like this uses up its whole limit when it passes, so a control that shows
    // up late, within the second, is still caught.
    EXPECT_EQ(waitFor("task_use_routing_policy", 1s), nullptr);
    EXPECT_EQ(waitFor("task_assignee_type", 1s), nullptr);
    screenshot("11_technician_new_task");
    waitFor<QAbstractButton>("task_assign_cancel")->click();
    ASSERT_TRUE(waitUntil([&] { return unused->has_value(); }, 10s));
    // Cancelling gives the other outcome: the launcher has finished, but the inner optional is
    // empty.
    EXPECT_FALSE(unused->value().has_value());
    ASSERT_TRUE(laboratoryShows(QStringLiteral("platform.my_work")));

    // The contract task: refused while its checklist is open.
    page = openTaskByRoute(kContractTask);
    ASSERT_NE(page, nullptr);
    screenshot("12_technician_contract_task");
    waitFor<QAbstractButton>("btn_task_detail_complete")->click();
    auto* dialog = waitAnywhere<TaskCompletionDialog>("taskCompletionDialog");
    ASSERT_NE(dialog, nullptr);
    waitAnywhere<QAbstractButton>("task_completion_submit")->click();
    // There is no wait between the click and this check, so the refusal must be set by the time
    // the click returns. A dialog that asked the back end first would need a wait here.
    EXPECT_EQ(dialog->errorMessage(),
              nuvra::PlatformLocalizationEngine::translate(QStringLiteral("taskCompletionErrorChecklistIncomplete")));
    screenshotOf(dialog, "13_technician_completion_unsatisfied");
    waitAnywhere<QAbstractButton>("task_completion_cancel")->click();
    ASSERT_TRUE(waitUntil([&] { return shownAnywhere<TaskCompletionDialog>("taskCompletionDialog") == nullptr; }, 5s));
    EXPECT_NE(page->task()->status, QStringLiteral("COMPLETED"));

    // Its checklist ticked and every required field filled, it completes.
    showTabOf(waitFor<QTabWidget>("task_detail_tabs"), page->findChild<QWidget*>(QStringLiteral("task_detail_checklist")));
    if (HasFatalFailure()) return;
    tick = waitFor<QCheckBox>("checklist_tick");
    ASSERT_NE(tick, nullptr);
    tick->click();
    ASSERT_TRUE(waitUntil([&] { return settled(page) && page->task()->checklist.front().isCompleted; }, 10s));
    waitFor<QAbstractButton>("btn_task_detail_complete")->click();
    // The earlier dialog was cancelled, so the pointer is taken again for the new one.
    dialog = waitAnywhere<TaskCompletionDialog>("taskCompletionDialog");
    ASSERT_NE(dialog, nullptr);
    type(waitAnywhere("task_completion_field_summary"), QStringLiteral("All controls passed"));
    type(waitAnywhere("task_completion_field_reading"), QStringLiteral("5.4"));
    waitAnywhere<QCheckBox>("task_completion_field_verified")->click();
    waitAnywhere<QAbstractButton>("task_completion_field_checked_on")->click();
    // A fixed date, unlike the due date above, so the stored text can be compared exactly. Day 19
    // cannot pass for a month, so swapped parts would show.
    pickDay(QDate(2026, 12, 19));
    if (HasFatalFailure()) return;
    screenshotOf(dialog, "14_technician_completion_satisfied");
    waitAnywhere<QAbstractButton>("task_completion_submit")->click();
    // If this fails, the dialog's message is read only while the dialog is still shown, since
    // `dialog` may no longer be valid once it has closed.
    ASSERT_TRUE(waitUntil([&] { return settled(page) && page->task()->status == QLatin1String("COMPLETED"); }, 10s))
        << (shownAnywhere<TaskCompletionDialog>("taskCompletionDialog") ? dialog->errorMessage().toStdString() : "");
    // The field was typed as text, yet the stored value has to equal the number 5.4. Likewise the
    // date is stored as year-month-day text and the tick as a boolean.
    EXPECT_EQ(page->task()->completionData["reading"], 5.4);
    EXPECT_EQ(page->task()->completionData["checked_on"], "2026-12-19");
    EXPECT_EQ(page->task()->completionData["verified"], true);
    screenshot("15_technician_contract_completed");
    signOutFromTheLaboratory();
}

}  // namespace
