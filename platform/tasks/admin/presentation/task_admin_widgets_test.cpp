/*
 * Drives the task list tab and the completion contract editor as widgets, through their setters,
 * clicks and key presses. Most tests use keyText(), so an expected text spells out the key and its
 * arguments and doesn't depend on a language. The screenshot tests load the real catalogs instead,
 * once per language, and check direction and translation before they save a picture.
 */
#include "platform/tasks/admin/presentation/task_admin_widget_test_support.h"
#include "platform/tasks/admin/presentation/task_completion_contract_editor.h"
#include "platform/tasks/admin/presentation/task_management_task_tab.h"
#include "platform/tasks/widgets/task_completion_checks.h"
#include "testing/screenshots.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace nuvra {
namespace {

using task_admin_test::keyText;

// Numbers start at 1 while indexes start at 0, so the task at index 40 is t41. Members not set
// here, such as the priority, keep the model's defaults.
std::vector<PlatformTaskModel> numberedTasks(int count, const char* status = "OPEN") {
    std::vector<PlatformTaskModel> tasks(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        tasks[std::size_t(i)].uuid = QStringLiteral("t%1").arg(i + 1);
        tasks[std::size_t(i)].taskNumber = QStringLiteral("T-%1").arg(i + 1);
        tasks[std::size_t(i)].title = QStringLiteral("Task %1").arg(i + 1);
        tasks[std::size_t(i)].status = QLatin1String(status);
    }
    return tasks;
}

// The callbacks hold this, so a harness must stay where it was made. The counters are declared
// before the tab and therefore outlive it.
struct TabHarness {
    int creates = 0;
    std::vector<QString> opened;
    TaskManagementTaskTab tab{keyText(), [this] { ++creates; }, [this](const PlatformTaskModel& t) { opened.push_back(t.uuid); }};
};

TEST(TaskManagementTaskTabView, PagesOfTwentyWithSummaryAndButtons) {
    TabHarness h;
    // At twenty a page, 45 tasks make pages of 20, 20 and 5, so page 3 runs from 41 to 45.
    h.tab.setTasks(numberedTasks(45));
    EXPECT_EQ(h.tab.page().pages, 3);
    auto* previous = h.tab.findChild<design::NuvraIconButton*>("task_management_previous_page");
    auto* next = h.tab.findChild<design::NuvraIconButton*>("task_management_next_page");
    ASSERT_TRUE(previous && next);
    EXPECT_FALSE(previous->isEnabled());
    h.tab.goToPage(3);
    EXPECT_EQ(h.tab.rows().rowCount(), 5);
    EXPECT_EQ(h.tab.rows().task(0).uuid, QStringLiteral("t41"));
    EXPECT_EQ(h.tab.summaryText(), QStringLiteral("taskManagementPageSummary(start=41,end=45,count=45)"));
    EXPECT_EQ(h.tab.pageNumberText(), QStringLiteral("taskManagementPageNumber(page=3,pages=3)"));
    EXPECT_FALSE(next->isEnabled());
    EXPECT_TRUE(previous->isEnabled());
    // One step back from page 3, which shows that the button is wired and not just enabled.
    QTest::mouseClick(previous, Qt::LeftButton);
    EXPECT_EQ(h.tab.page().page, 2);
}

TEST(TaskManagementTaskTabView, FiltersResetThePageAndANewListLowersIt) {
    TabHarness h;
    h.tab.setTasks(numberedTasks(80));
    for (const auto& change : std::vector<std::function<void()>>{
             [&] { h.tab.setSearchText("task"); }, [&] { h.tab.setStatus("OPEN"); }, [&] { h.tab.setPriority("NORMAL"); }}) {
        // The filters pile up from one pass to the next. Page 3 can be reached each time because
        // all 80 tasks still match, and the assertion after it makes sure that the reset starts
        // from a page other than 1.
        h.tab.goToPage(3);
        ASSERT_EQ(h.tab.page().page, 3);
        change();
        EXPECT_EQ(h.tab.page().page, 1);
    }
    h.tab.setSearchText("");
    h.tab.setStatus("");
    h.tab.setPriority("");
    h.tab.goToPage(4);
    // Thirty tasks fill two pages, so page 4 no longer exists and the tab falls back to the last
    // one, 2.
    h.tab.setTasks(numberedTasks(30));
    EXPECT_EQ(h.tab.page().page, 2);
    // The tasks carry "OPEN"; the lower-case code is expected to match none of them.
    h.tab.setStatus("open");
    EXPECT_TRUE(h.tab.showsEmptyState());
}

TEST(TaskManagementTaskTabView, BusyBlocksOpeningAndCreatingButNotPaging) {
    TabHarness h;
    h.tab.setTasks(numberedTasks(25));
    // Rows count from 0, so row 1 opens t2.
    h.tab.openRow(1);
    EXPECT_EQ(h.opened, std::vector<QString>{"t2"});
    h.tab.setBusy(true);
    h.tab.openRow(0);
    // Still one entry: the row opened while busy must not reach the callback.
    EXPECT_EQ(h.opened.size(), 1u);
    auto* create = h.tab.findChild<design::NuvraButton*>("task_management_create_task");
    ASSERT_TRUE(create);
    EXPECT_FALSE(create->isEnabled());
    h.tab.goToPage(2);
    EXPECT_EQ(h.tab.page().page, 2);
    h.tab.setTasks({});
    EXPECT_TRUE(h.tab.showsEmptyState());
    auto* empty = h.tab.findChild<design::NuvraEmptyState*>("task_management_empty");
    // Either form will do while busy, no button or a hidden one. isVisibleTo() answers for the
    // empty state even though the tab itself was never shown.
    EXPECT_TRUE(empty->actionButton() == nullptr || !empty->actionButton()->isVisibleTo(empty));
    h.tab.setBusy(false);
    ASSERT_NE(empty->actionButton(), nullptr);
    empty->actionButton()->click();
    EXPECT_EQ(h.creates, 1);
    EXPECT_FALSE(h.tab.findChild<QWidget*>("task_management_pagination")->isVisibleTo(&h.tab));
}

TEST(TaskManagementTaskTabView, WideTabsPutTheFiltersOnOneRow) {
    TabHarness h;
    h.tab.resize(1000, 600);
    // A visible widget gets its resize event at once, so the second resize below takes effect
    // without running the event loop.
    h.tab.show();
    EXPECT_TRUE(h.tab.isOneRowLayout());
    h.tab.resize(600, 600);
    EXPECT_FALSE(h.tab.isOneRowLayout());
}

TEST(TaskCompletionContractEditorView, EditsValidatesAndHandsBackTheContract) {
    TaskCompletionContractEditor editor(Json{{"required_attachment_roles", {"REFERENCE"}}}, keyText());
    EXPECT_TRUE(editor.findChild<QPushButton*>("contract_role_REFERENCE")->isChecked());
    editor.findChild<QPushButton*>("contract_role_GENERAL")->click();
    editor.findChild<QWidget*>("contract_require_checklist")->setFocus();
    // Space toggles the focused control, so this covers the keyboard path where the roles above
    // use clicks.
    QTest::keyClick(editor.findChild<QWidget*>("contract_require_checklist"), Qt::Key_Space);
    editor.findChild<design::NuvraButton*>("contract_add_field")->click();
    // Lets pending events run before the new row is looked up by its object name.
    QApplication::processEvents();
    auto* key = editor.findChild<QLineEdit*>("contract_field_key_0");
    ASSERT_NE(key, nullptr);
    // The blanks are typed on purpose; the contract is expected to hold "lot" without them.
    QTest::keyClicks(key, " lot ");
    EXPECT_FALSE(editor.validate());
    EXPECT_EQ(editor.errorText(), QStringLiteral("taskAdminFieldLabelsRequired"));
    // The error has to go with the first label typed, while three languages are still blank.
    // Typing clears the message; validate() judges the whole again.
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        QTest::keyClicks(editor.findChild<QLineEdit*>(QStringLiteral("contract_field_label_0_") + language), "Lot");
        EXPECT_TRUE(editor.errorText().isEmpty());
    }
    EXPECT_TRUE(editor.validate());
    const Json contract = editor.contract();
    EXPECT_EQ(contract["require_checklist_complete"], true);
    // GENERAL was clicked last but comes first, so the order does not follow the clicks.
    EXPECT_EQ(contract["required_attachment_roles"], Json::array({"GENERAL", "REFERENCE"}));
    EXPECT_EQ(contract["required_fields"][0]["key"], "lot");

    // What the editor wrote is what the completion form asks for.
    PlatformTaskModel task;
    task.completionContract = contract;
    const std::vector<TaskCompletionField> fields = taskCompletionFields(task);
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0].key, QStringLiteral("lot"));
    // The four labels are the same text, so this holds whichever of those languages is current.
    EXPECT_EQ(fields[0].label, QStringLiteral("Lot"));

    // A second field left blank makes the contract invalid again; removing it must clear the error
    // and leave the first field alone.
    editor.findChild<design::NuvraButton*>("contract_add_field")->click();
    QApplication::processEvents();
    EXPECT_FALSE(editor.validate());
    editor.findChild<design::NuvraIconButton*>("contract_field_remove_1")->click();
    QApplication::processEvents();
    EXPECT_TRUE(editor.errorText().isEmpty());
    EXPECT_EQ(editor.contract()["required_fields"].size(), 1u);
}

class TaskAdminScreenshots : public ::testing::TestWithParam<const char*> {
protected:
    // Language and layout direction are shared by the whole process, so later tests would
    // otherwise inherit Arabic and right-to-left.
    void TearDown() override { task_admin_test::useLanguage(QStringLiteral("en")); }
};

TEST_P(TaskAdminScreenshots, TaskListAndContractEditorFollowTheDirection) {
    const QString language = QLatin1String(GetParam());
    task_admin_test::useLanguage(language);
    const Qt::LayoutDirection direction = language == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;

    TaskManagementTaskTab tab(
        platformTaskAdminText(), [] {}, [](const PlatformTaskModel&) {});
    // More than one page of tasks, so the picture includes the paging controls; the second task
    // differs to show another status, priority and a source.
    std::vector<PlatformTaskModel> tasks = numberedTasks(23);
    tasks[1].status = "IN_PROGRESS";
    tasks[1].priority = "URGENT";
    tasks[1].sourceDisplayCode = "S-0001";
    tasks[1].sourceApplication = "laboratory";
    tab.setTasks(tasks);
    tab.resize(900, 900);
    tab.show();
    QApplication::processEvents();
    EXPECT_EQ(tab.layoutDirection(), direction);
    // A key without a translation would show up as its own name.
    EXPECT_FALSE(tab.summaryText().contains(QLatin1String("taskManagement")));
    testing::saveScreenshot(&tab, QStringLiteral("tasks/admin"), QStringLiteral("task_list_") + language);

    Json contract{{"require_checklist_complete", true},
                  {"required_attachment_roles", {"EVIDENCE"}},
                  {"required_fields",
                   {Json{{"key", "reading"},
                         {"type", "number"},
                         {"label_i18n", {{"ar", "القراءة"}, {"en", "Reading"}, {"ku", "خوێندنەوە"}, {"tr", "Okuma"}}}}}}};
    TaskCompletionContractEditor editor(contract, platformTaskAdminText());
    editor.resize(600, 700);
    editor.show();
    QApplication::processEvents();
    EXPECT_EQ(editor.layoutDirection(), direction);
    EXPECT_NE(editor.findChild<QLabel*>()->text(), QStringLiteral("taskAdminCompletionContract"));
    testing::saveScreenshot(&editor, QStringLiteral("tasks/admin"), QStringLiteral("contract_editor_") + language);
}

// One left-to-right and one right-to-left language.
INSTANTIATE_TEST_SUITE_P(Languages, TaskAdminScreenshots, ::testing::Values("en", "ar"));

}  // namespace
}  // namespace nuvra
