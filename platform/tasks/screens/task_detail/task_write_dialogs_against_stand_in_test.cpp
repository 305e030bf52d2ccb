// The task page's writes against the stand-in back end run as its own
// process, on the technician's hand-made demo task opened through
// "/my-work/tasks/{uuid}": the overview in both layouts, a reminder, the
// checklist, a file, an edit with a conflict against the administrator's
// edit (both stand after the retry), a delegation, a route by
// policy (the administrator) and a void, with screenshots in both languages.

#include "platform/cache/platform_cache_manager.h"
#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/tasks/screens/task_detail/task_delegation_dialog.h"
#include "platform/tasks/screens/task_detail/task_detail_files.h"
#include "platform/tasks/screens/task_detail/task_detail_overview.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"
#include "platform/tasks/screens/task_detail/task_detail_reminders.h"
#include "platform/tasks/screens/task_detail/task_detail_test_support.h"
#include "platform/tasks/screens/task_detail/task_edit_dialog.h"
#include "platform/tasks/screens/task_detail/task_reminder_add_dialog.h"
#include "platform/tasks/screens/task_detail/task_route_by_policy_dialog.h"
#include "platform/tasks/screens/task_detail/task_stand_in_test_support.h"
#include "platform/tasks/screens/task_detail/task_void_dialog.h"
#include "platform/tasks/service/task_service_test_support.h"
#include "platform/tasks/widgets/task_widget_test_support.h"
#include "platform/theme/typography/bundled_fonts.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"
#include "testing/stand_in_process_fixture.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// The demo world of the stand-in and the test's helpers.
using namespace task_detail_test;

// The pages and the direct service calls of the test all use this one task, so each step builds on
// the state the former left.
const QString& kManualTask = nuvra::testing::demo_ids::tasks::manualByTechnician;
const QString& kAdministrator = nuvra::testing::demo_ids::users::labAdministrator;

// The parameter is a language code. It selects the translations and the fonts and ends the
// screenshot names, so the runs do not overwrite each other's pictures.
class TaskWritesAgainstStandIn : public testing::StandInProcessFixture, public ::testing::WithParamInterface<const char*> {
protected:
    TaskWritesAgainstStandIn() : StandInProcessFixture("Tasks") {}
    static void SetUpTestSuite() { task_detail_test::registerSourceFonts(); }

    void onStarted() override {
        technician = standIn.signIn(testing::demo_ids::emails::technician, password);
        administrator = standIn.signIn(testing::demo_ids::emails::administrator, password);
        // An empty token means a failed sign-in; the assertion then leaves onStarted() before the
        // rest of the world is set up.
        ASSERT_FALSE(technician.isEmpty() || administrator.isEmpty());
        tasks_test::resetTaskWorld(kTenant, kLaboratory);
        tasks_test::startLocalization(QString::fromLatin1(GetParam()));
        useSourceFontsFor(QString::fromLatin1(GetParam()));
        task_detail_test::catchPushedPages(pushed);
        // An empty handler stands in during the test, which reads failures from the dialogs' error
        // text instead. TearDown() clears it again.
        setTaskErrorHandler([](const QString&, std::exception_ptr) {});
        registerPlainUserLookup();
    }

    // The page is destroyed first, while the lookup registry, routing, localization and the
    // process behind it are still there; the process is stopped last.
    void TearDown() override {
        pushed.reset();
        design::NuvraLookupFieldRegistry::resetForTesting();
        setTaskErrorHandler({});
        PlatformRoutingService::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        useSourceFontsFor({});
        tasks_test::resetTaskWorld(nullptr);
        standIn.stop();
    }

    // With "ar", "task_overview_wide" becomes "task_overview_wide_ar".
    QString shot(const char* name) const { return QString::fromLatin1(name) + QLatin1Char('_') + QLatin1String(GetParam()); }

    // The token decides who acts, so a step can write as the administrator while the technician's
    // page stays open.
    std::shared_ptr<PlatformTaskService> serviceFor(const QString& bearer) const {
        return task_detail_test::serviceFor(standIn, bearer);
    }

    // Opens the task through its route, as the given account, and returns once the page has
    // settled. The result is null when no page was pushed, so callers assert on it first.
    TaskDetailPage* openRouted(const QString& bearer) {
        auto* page = pushRoutedTaskPage(pushed, kManualTask, [this, bearer] { return serviceFor(bearer); });
        if (page == nullptr) return nullptr;
        // The page owns the toast host. The QPointer turns null with the page, and opening another
        // page points it at the new host.
        host = new design::NuvraToastHost(page);
        // This width gives the two-column overview that the test expects at first; the narrow one
        // is reached later by resizing.
        page->resize(1180, 760);
        page->show();
        settle(page);
        return page;
    }
    // After the page reports that it is settled, one more round of events lets pending layout and
    // paint work finish before a screenshot or a click.
    static void settle(TaskDetailPage* page) {
        EXPECT_TRUE(waitUntil([&] { return taskPageSettled(page); }));
        QCoreApplication::processEvents();
    }
    // Compares with the translated text, so the same check works in both languages. It polls,
    // because the toast appears only after the save has been answered.
    bool toastShows(const char* key) {
        return waitUntil([&] { return host && host->current() && host->current()->message() == tr(key); });
    }
    // Searches from the window because a dialog such as TaskVoidDialog gets the window as its
    // parent, not the page. Asking for visibility waits until the dialog has really been opened.
    template <typename T>
    static T* waitForChild(QWidget* page) {
        T* found = nullptr;
        waitUntil([&] { return (found = page->window()->findChild<T*>()) != nullptr && found->isVisible(); });
        return found;
    }

    QString technician, administrator;
    std::unique_ptr<QWidget> pushed;
    QPointer<design::NuvraToastHost> host;
};

TEST_P(TaskWritesAgainstStandIn, TheTechnicianWorksTheTaskAndTheAdministratorRoutesIt) {
    TaskDetailPage* page = openRouted(technician);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->overview()->isWide());
    testing::saveScreenshot(page, QStringLiteral("tasks"), shot("task_overview_wide"));

    // A reminder at a picked moment, then deleted.
    TaskDetailReminders* reminders = page->overview()->reminders();
    // The pickers are replaced by coroutines that answer at once, so no calendar or clock popup
    // has to be driven. Two days ahead at 09:30 lies in the future at whatever hour the test runs.
    reminders->setDialogInputs(
        SystemClock::instance(),
        {[](QWidget*, QDate, QDate, QDate) -> QCoro::Task<std::optional<QDate>> { co_return QDate::currentDate().addDays(2); },
         [](QWidget*, QTime) -> QCoro::Task<std::optional<QTime>> { co_return QTime(9, 30); }});
    // Started without waiting for its end, since the lines below have to fill in and submit the
    // dialog while it is open.
    fireAndForget(reminders->showAddReminderDialog(), QStringLiteral("add reminder"));
    auto* add = waitForChild<TaskReminderAddDialog>(page);
    ASSERT_NE(add, nullptr);
    runTask(add->pickDate());
    runTask(add->pickTime());
    add->submit();
    // Waits for the list and the loading flag together, so that the screenshot does not catch a
    // reload in progress.
    ASSERT_TRUE(waitUntil([&] { return reminders->reminders().size() == 1 && !reminders->isLoading(); }));
    testing::saveScreenshot(reminders, QStringLiteral("tasks"), shot("task_overview_reminders"));
    runTask(reminders->deleteReminder(reminders->reminders().front()));
    ASSERT_TRUE(waitUntil([&] { return !reminders->isLoading(); }));
    EXPECT_TRUE(reminders->reminders().empty());

    // The checklist: an item added and ticked.
    page->tabs()->setCurrentIndex(2);
    page->checklistField()->setText(QStringLiteral("Count the boxes"));
    runTask(page->addChecklistItem());
    ASSERT_EQ(page->task()->checklist.size(), 1u);
    runTask(page->toggleChecklist(page->task()->checklist.front(), true));
    EXPECT_TRUE(page->task()->checklist.front().isCompleted);
    testing::saveScreenshot(page, QStringLiteral("tasks"), shot("task_detail_checklist_tab"));

    // A file attached and removed.
    page->tabs()->setCurrentIndex(3);
    // The upload is called directly with bytes in memory, so neither a drop event nor a file on
    // disk is needed.
    runTask(page->uploadDroppedFiles({{QStringLiteral("order.txt"), {}, QByteArray("200 µl tips, 10 boxes")}}));
    ASSERT_EQ(page->task()->attachments.size(), 1u);
    QCoreApplication::processEvents();
    testing::saveScreenshot(page, QStringLiteral("tasks"), shot("task_detail_files_tab"));
    runTask(page->removeAttachment(page->task()->attachments.front()));
    EXPECT_TRUE(TaskDetailFiles::shownFiles(*page->task()).empty());  // kept on the task, inactive
    page->tabs()->setCurrentIndex(4);
    testing::saveScreenshot(page, QStringLiteral("tasks"), shot("task_detail_activity_tab"));
    {
        // Each entry names its event in words and its actor by name, in the page's language.
        QStringList shown;
        // Only labels that would be visible within the page and hold text count; hidden widgets
        // may keep texts the user does not see.
        for (const QLabel* label : page->tabs()->currentWidget()->findChildren<QLabel*>()) {
            if (label->isVisibleTo(page) && !label->text().isEmpty()) shown << label->text();
        }
        // Matches raw event codes: capital words joined by at least one underscore.
        // "REMINDER_ADDED" matches, while "PDF" or "Added" does not.
        static const QRegularExpression code(QStringLiteral("\\b[A-Z]+(_[A-Z]+)+\\b"));
        for (const QString& text : shown) {
            EXPECT_FALSE(text.contains(code)) << text.toStdString();
            // Looks for the lowercase English word between spaces, so in the Arabic run it finds
            // an untranslated phrase. The English page has to pass it too.
            EXPECT_FALSE(text.contains(QStringLiteral(" by "))) << text.toStdString();
        }
        for (const char* event :
             {"taskActivity_REMINDER_ADDED", "taskActivity_CHECKLIST_ITEM_UPDATED", "taskActivity_ATTACHMENT_ADDED"}) {
            EXPECT_TRUE(shown.contains(tr(event))) << event << " in " << shown.join(u'|').toStdString();
        }
        // Takes the part of the template before the placeholder, so a template "By {name}" would
        // give "By", and expects at least one shown text that contains it.
        EXPECT_FALSE(shown.filter(tr("taskActivityBy").section(QStringLiteral("{name}"), 0, 0).trimmed()).isEmpty())
            << shown.join(u'|').toStdString();
    }
    page->tabs()->setCurrentIndex(0);

    // An edit saved, then one after the revision moved behind the page's back.
    page->findChild<design::NuvraIconButton*>(QStringLiteral("btn_task_detail_edit"))->click();
    auto* edit = waitForChild<TaskEditDialog>(page);
    ASSERT_NE(edit, nullptr);
    edit->titleInput()->setText(QStringLiteral("Order new pipette tips, 10 boxes"));
    edit->submitButton()->click();
    ASSERT_TRUE(toastShows("taskEditSuccess"));
    // The toast alone does not show that the page has taken over the saved task, so the new title
    // is awaited as well.
    ASSERT_TRUE(waitUntil([&] { return page->task()->title == QStringLiteral("Order new pipette tips, 10 boxes"); }));
    settle(page);
    // Taken after settling, so it is the revision the page holds. The administrator's write below
    // uses it up and moves the task one further, while the page still shows the old one.
    const qint64 shownRevision = page->task()->revision;
    // Changes the title and the priority but not the notes, so that the two edits touch different
    // fields.
    TaskUpdateRequest meanwhile;
    meanwhile.expectedRevision = shownRevision;
    meanwhile.priority = QStringLiteral("URGENT");
    meanwhile.title = QStringLiteral("Order tips");
    runTask(serviceFor(administrator)->updateTask(kManualTask, meanwhile));
    page->findChild<design::NuvraIconButton*>(QStringLiteral("btn_task_detail_edit"))->click();
    ASSERT_NE(edit = waitForChild<TaskEditDialog>(page), nullptr);
    edit->notesInput()->setPlainText(QStringLiteral("Ask for the blue ones"));
    edit->submitButton()->click();
    // The conflict text appears before the task has been reloaded. Only the end of saving tells
    // that the new revision is in place and that the button can be pressed again.
    ASSERT_TRUE(waitUntil([&] { return edit->errorText() == tr("taskEditConflict") && !edit->isSaving(); }));
    // If the page showed revision 7, the administrator's edit made it 8, and the dialog now
    // expects 8.
    EXPECT_EQ(edit->expectedRevision(), shownRevision + 1);
    testing::saveScreenshot(edit, QStringLiteral("tasks"), shot("task_edit_dialog_conflict"));
    edit->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->task()->notes == QStringLiteral("Ask for the blue ones"); }));
    settle(page);
    // The retry sent this user's note and left the administrator's edit standing.
    const PlatformTaskModel reread = runTask(serviceFor(administrator)->getTaskDetail(kManualTask));
    EXPECT_EQ(reread.notes, QStringLiteral("Ask for the blue ones"));
    EXPECT_EQ(reread.title, QStringLiteral("Order tips"));
    EXPECT_EQ(reread.priority, QStringLiteral("URGENT"));

    // The menu, then a delegation to the administrator.
    auto* menuButton = page->findChild<QToolButton*>(QStringLiteral("btn_task_detail_menu"));
    ASSERT_NE(menuButton, nullptr);
    QMenu* menu = menuButton->menu();
    // popup() returns at once, where exec() would block until the menu closes and leave no chance
    // for the screenshot.
    menu->popup(menuButton->mapToGlobal(QPoint(0, menuButton->height())));
    QCoreApplication::processEvents();
    testing::saveScreenshot(menu, QStringLiteral("tasks"), shot("task_detail_action_menu"));
    menu->hide();
    // The action is triggered directly, so the test does not depend on where the entry lies in the
    // menu.
    menu->findChild<QAction*>(QStringLiteral("task_menu_delegate"))->trigger();
    auto* delegation = waitForChild<TaskDelegationDialog>(page);
    ASSERT_NE(delegation, nullptr);
    // The plain field registered in onStarted() takes the user's id as text, in place of a search
    // and a choice.
    delegation->findChild<QLineEdit*>(QStringLiteral("user_lookup_stand_in"))->setText(kAdministrator);
    delegation->reasonInput()->setPlainText(QStringLiteral("On leave"));
    testing::saveScreenshot(delegation, QStringLiteral("tasks"), shot("task_delegation_dialog_filled"));
    // The dialog may be gone once the delegation has succeeded. If the wait fails, the message
    // prints its error, or "closed" when no dialog is left to ask.
    QPointer<TaskDelegationDialog> open(delegation);
    delegation->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return page->task()->activeDelegation.has_value() && !page->isLoading(); }))
        << (open ? open->errorText().toStdString() : std::string("closed"));
    settle(page);
    // Narrow enough to leave the wide layout that 1180 gave. The switch is awaited, as it need not
    // happen within the resize call.
    page->resize(900, 760);
    QCoreApplication::processEvents();
    ASSERT_TRUE(waitUntil([&] { return !page->overview()->isWide(); }));
    EXPECT_TRUE(page->overview()->cardNames().contains(QStringLiteral("overview_delegation_card")));
    testing::saveScreenshot(page, QStringLiteral("tasks"), shot("task_overview_narrow"));

    // The administrator routes the task by policy.
    TaskDetailPage* adminPage = openRouted(administrator);
    ASSERT_NE(adminPage, nullptr);
    adminPage->findChild<QToolButton*>(QStringLiteral("btn_task_detail_menu"))
        ->menu()
        ->findChild<QAction*>(QStringLiteral("task_menu_route"))
        ->trigger();
    auto* route = waitForChild<TaskRouteByPolicyDialog>(adminPage);
    ASSERT_NE(route, nullptr);
    // The policies are fetched after the dialog opens. The form can be submitted only when there
    // is one to choose, hence the wait and the check for an empty list.
    ASSERT_TRUE(waitUntil([&] { return !route->isLoading(); }));
    ASSERT_FALSE(route->policies().empty());
    route->reasonInput()->setText(QStringLiteral("Reception takes orders"));
    testing::saveScreenshot(route, QStringLiteral("tasks"), shot("task_route_by_policy_dialog_stand_in"));
    // A higher revision on the page shows both that the route was stored and that the page has
    // loaded the result.
    const qint64 before = adminPage->task()->revision;
    route->submitButton()->click();
    ASSERT_TRUE(waitUntil([&] { return adminPage->task()->revision > before && !adminPage->isLoading(); }));

    // And voids it.
    settle(adminPage);
    adminPage->findChild<QToolButton*>(QStringLiteral("btn_task_detail_menu"))
        ->menu()
        ->findChild<QAction*>(QStringLiteral("task_menu_void"))
        ->trigger();
    auto* voiding = waitForChild<TaskVoidDialog>(adminPage);
    ASSERT_NE(voiding, nullptr);
    voiding->reasonInput()->setPlainText(QStringLiteral("Ordered by phone"));
    testing::saveScreenshot(voiding, QStringLiteral("tasks"), shot("task_void_dialog_stand_in"));
    voiding->submitButton()->click();
    ASSERT_TRUE(toastShows("taskVoidSuccess"));
    settle(adminPage);
    // The status and the reason come from the page's reloaded task, so they also show that the
    // page was refreshed after the void.
    EXPECT_EQ(adminPage->task()->status, QStringLiteral("VOIDED"));
    EXPECT_EQ(adminPage->task()->voidReason, QStringLiteral("Ordered by phone"));
    testing::saveScreenshot(adminPage, QStringLiteral("tasks"), shot("task_overview_voided"));
}

// The whole story runs once in each language, which also covers both reading directions.
INSTANTIATE_TEST_SUITE_P(Languages, TaskWritesAgainstStandIn, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace nuvra
