// The department's students through the compiled application against the
// stand-in back end: the department head opens the department from the home
// tile, makes a term, a group in it, a course and a section with its
// instructor on the academic tab, goes to the students tab from the overview's students tile, adds a
// student by hand into the second group and sees the drawer with the new
// claim code. A fresh students page, opened again from the sidebar, finds the
// student by search and shows its group and its account not yet linked. Then
// the demo workbook is imported into the new group through the real open
// dialog and the sheet picker, its codes are copied, one code is issued anew,
// one student moves to another group and another is deleted; a fresh page
// reads what is left, and the academic tab counts the new group's students.

#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "testing/demo_account_ids.h"

#include <QAbstractItemModel>
#include <QClipboard>
#include <QMimeData>
#include <QRegularExpression>
#include <QTableView>

namespace {

using namespace nuvra::e2e;
namespace demo_ids = nuvra::testing::demo_ids;

class DepartmentStudentsRoad : public RoadFixture {
protected:
    DepartmentStudentsRoad() : RoadFixture("education/department/e2e") {}
    // Opens the dialog from `button`, types the fields, clicks the chips (by name, or by
    // the text of a term chip) and confirms; true once the dialog has closed.
    bool fillDialog(const char* button, const char* dialogName, const std::vector<std::pair<const char*, QString>>& fields,
                    const QStringList& chips = {}) {
        clickMiddleOf(waitFor(button));
        return confirmDialog(dialogName, fields, chips);
    }
    bool confirmDialog(const char* dialogName, const std::vector<std::pair<const char*, QString>>& fields = {},
                       const QStringList& chips = {}) {
        QWidget* dialog = waitAnywhere(dialogName);
        if (dialog == nullptr) return false;
        for (const auto& [name, text] : fields) type(dialog->findChild<QWidget*>(QString::fromLatin1(name)), text);
        for (const QString& chip : chips) {
            QAbstractButton* found = dialog->findChild<QAbstractButton*>(chip);
            for (QAbstractButton* each : dialog->findChildren<QAbstractButton*>())
                if (!found && each->text() == chip) found = each;
            if (found == nullptr) return false;
            found->click();
        }
        auto* confirm = dialog->findChild<QAbstractButton*>(QStringLiteral("acad_dialog_confirm"));
        if (confirm == nullptr) return false;
        confirm->click();
        return waitUntil([&] { return shownAnywhere(dialogName) == nullptr; }, 10s);
    }
    // The shown widget named `name` inside a group's card of the academic tab.
    QWidget* inGroupCard(const char* name) {
        for (QWidget* candidate : root()->findChildren<QWidget*>(QString::fromLatin1(name))) {
            if (!candidate->isVisible()) continue;
            for (QWidget* up = candidate->parentWidget(); up != nullptr; up = up->parentWidget()) {
                if (up->objectName().startsWith(QLatin1String("acad_group_")) && up->objectName().contains(u'-'))
                    return candidate;
            }
        }
        return nullptr;
    }
    static bool labelContaining(QWidget* within, const QString& text) {
        if (within == nullptr) return false;
        for (QLabel* label : within->findChildren<QLabel*>())
            if (label->isVisible() && label->text().contains(text)) return true;
        return false;
    }
    // Away to the overview, then on through `entry` (a sidebar tab or one of the overview's tiles).
    void throughTheOverviewTo(const char* entry) {
        clickMiddleOf(waitFor("sidebar_tab_0"));
        if (HasFatalFailure()) return;
        ASSERT_NE(waitFor("dept_command_center", 20s), nullptr);
        clickMiddleOf(waitFor(entry));
    }
    // The table row of the student numbered `number`; -1 when it is not shown.
    static int rowOf(QTableView* table, const QString& number) {
        QAbstractItemModel* model = table->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 2).data().toString() == number) return row;
        }
        return -1;
    }
};

TEST_F(DepartmentStudentsRoad, TheHeadAddsAStudentImportsTheDemoWorkbookAndWorksOnItsStudents) {
    openDepartmentAsHead();
    if (HasFatalFailure()) return;

    // The academic structure first: a term, a group in it, a course, a section of the
    // group and its instructor.
    clickMiddleOf(waitFor("sidebar_tab_1"));
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("dept_academic_page"), nullptr);
    ASSERT_TRUE(fillDialog("acad_btn_new_term", "acad_term_dialog",
                           {{"acad_field_code", QStringLiteral("2027-R")}, {"acad_field_name", QStringLiteral("Road term")}}));
    ASSERT_TRUE(waitUntil([&] { return labelContaining(waitFor("acad_terms", 50ms), QStringLiteral("Road term")); }, 10s));
    ASSERT_TRUE(
        fillDialog("acad_btn_new_group", "acad_group_dialog", {{"acad_field_group_code", QStringLiteral("C")}},
                   {QStringLiteral("2027-R"), QStringLiteral("acad_stage_chip_3"), QStringLiteral("acad_study_chip_EVENING")}));
    ASSERT_TRUE(fillDialog("acad_btn_new_course", "acad_course_dialog",
                           {{"acad_field_code", QStringLiteral("RD101")}, {"acad_field_name", QStringLiteral("Road course")}}));
    ASSERT_TRUE(waitUntil([&] { return labelContaining(waitFor("acad_courses", 50ms), QStringLiteral("RD101")); }, 10s));
    // The shell's term shows the new term's groups.
    chooseInDropdown("dept_term_selector", {QStringLiteral("2027-R")});
    if (HasFatalFailure()) return;
    // Only the new term's one group is shown (the demo term has groups of every stage).
    ASSERT_TRUE(waitUntil(
        [&] {
            int shown = 0;
            for (QWidget* title : root()->findChildren<QWidget*>(QStringLiteral("acad_group_title"))) shown += title->isVisible();
            return shown == 1 && labelContaining(waitFor("dept_academic_page", 50ms), QStringLiteral("Stage 3"));
        },
        20s));
    ASSERT_TRUE(fillDialog("acad_group_new_section", "acad_section_dialog", {}));
    QWidget* assign = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (assign = inGroupCard("acad_section_assign")) != nullptr; }, 10s));
    clickMiddleOf(assign);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(confirmDialog("acad_assign_dialog"));
    ASSERT_TRUE(waitUntil(
        [&] { return inGroupCard("acad_section_title") != nullptr && inGroupCard("acad_section_unassigned") == nullptr; }, 10s))
        << "the group's section has its instructor";
    screenshot("00_academic");

    throughTheOverviewTo("dept_kpi_2");
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("dept_students_page"), nullptr);
    auto* table = waitFor<QTableView>("students_table");
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(waitUntil([&] { return table->model()->rowCount() > 0; }, 10s));
    const int before = table->model()->rowCount();
    screenshot("01_students");

    clickMiddleOf(waitFor("students_add"));
    if (HasFatalFailure()) return;
    QWidget* dialog = waitAnywhere("acad_student_dialog");
    ASSERT_NE(dialog, nullptr);
    const QString number = QStringLiteral("ROAD-%1").arg(QDateTime::currentMSecsSinceEpoch() % 100000);
    type(dialog->findChild<QWidget*>(QStringLiteral("acad_field_student_number")), number);
    type(dialog->findChild<QWidget*>(QStringLiteral("acad_field_student_name")), QStringLiteral("Road Student"));
    type(dialog->findChild<QWidget*>(QStringLiteral("acad_field_student_email")), QStringLiteral("road@demo.nuvra.local"));
    auto* groupB =
        dialog->findChild<QAbstractButton*>(QStringLiteral("acad_student_group_chip_") + demo_ids::student_groups::groupB);
    ASSERT_NE(groupB, nullptr);
    groupB->click();
    screenshotOf(dialog, "02_add_student");
    auto* confirm = dialog->findChild<QAbstractButton*>(QStringLiteral("acad_dialog_confirm"));
    ASSERT_NE(confirm, nullptr);
    confirm->click();

    // The drawer opens on the new student with its one-time code.
    auto* drawer = waitFor("student_drawer", 20s);
    ASSERT_NE(drawer, nullptr);
    EXPECT_NE(labelReading(drawer, QStringLiteral("Road Student")), nullptr);
    auto* code = waitFor<QLabel>("student_claim_code");
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->text().isEmpty());
    ASSERT_TRUE(waitUntil([&] { return table->model()->rowCount() == before + 1; }, 10s));
    screenshot("03_student_added");

    // A fresh page: away to the overview and back through the sidebar, then a search.
    throughTheOverviewTo("sidebar_tab_2");
    if (HasFatalFailure()) return;
    table = waitFor<QTableView>("students_table");
    ASSERT_NE(table, nullptr);
    type(waitFor("students_search"), number);
    ASSERT_TRUE(waitUntil([&] { return table->model()->rowCount() == 1 && rowOf(table, number) == 0; }, 10s))
        << "only the new student matches its number";
    EXPECT_EQ(table->model()->index(0, 1).data().toString(), QStringLiteral("Road Student"));
    EXPECT_EQ(table->model()->index(0, 3).data().toString(), QStringLiteral("2-B")) << "in the chosen group";
    EXPECT_EQ(table->model()->index(0, 9).data(Qt::UserRole + 2).toString(), QStringLiteral("Not linked"));
    screenshot("04_student_found");

    // The demo workbook beside the stand-in's database: imported into the new group through
    // the real open dialog and the sheet picker, its codes copied, one code issued anew,
    // one student moved to group A and another deleted; a fresh page finds the four left.
    clickMiddleOf(waitFor("nuvra_search_box_clear"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return table->model()->rowCount() > 1; }, 10s)) << "the search cleared";
    chooseInDropdown("students_import_target", {QStringLiteral("Stage 3 · Evening · C")});
    if (HasFatalFailure()) return;

    clickMiddleOf(waitFor("students_import"));
    if (HasFatalFailure()) return;
    answerFileDialog(data.filePath(QStringLiteral("demo-students.xlsx")));
    if (HasFatalFailure()) return;
    QWidget* picker = waitAnywhere("excel_sheet_dialog", 20s);
    ASSERT_NE(picker, nullptr) << "two sheets: the picker asks";
    auto* importSheet = picker->findChild<QAbstractButton*>(QStringLiteral("excel_import"));
    ASSERT_NE(importSheet, nullptr);
    EXPECT_FALSE(importSheet->isEnabled()) << "the first sheet is empty";
    auto* students = picker->findChild<QAbstractButton*>(QStringLiteral("excel_sheet_chip_1"));
    ASSERT_NE(students, nullptr);
    students->click();
    ASSERT_TRUE(waitUntil([&] { return importSheet->isEnabled(); }, 5s));
    screenshotOf(picker, "05_sheet_picker");
    importSheet->click();

    ASSERT_TRUE(waitUntil([&] { return waitFor("students_claim_codes", 50ms) != nullptr; }, 20s));
    const auto lines = waitFor("students_claim_codes")->findChildren<QLabel*>(QStringLiteral("students_code_line"));
    ASSERT_EQ(lines.size(), 5);
    // Each part of the line is isolated in its own direction; the marks are not read.
    QString firstLine = lines[0]->text();
    firstLine.remove(QRegularExpression(QStringLiteral("[\u2066-\u2069]")));
    EXPECT_TRUE(firstLine.startsWith(QStringLiteral("DEMO-101 · "))) << firstLine.toStdString();
    clickMiddleOf(waitFor("students_copy_codes"));
    if (HasFatalFailure()) return;
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text().count(u'\n'), 4) << "five lines, none after the last";
    EXPECT_TRUE(copied->text().startsWith(QStringLiteral("DEMO-101\t")));
    EXPECT_EQ(copied->data(QStringLiteral("x-kde-passwordManagerHint")), QByteArray("secret"));
    screenshot("06_codes");

    // One code issued anew, then the student moved to group A.
    ASSERT_TRUE(waitUntil([&] { return rowOf(table, QStringLiteral("DEMO-101")) >= 0; }, 10s));
    const int first = rowOf(table, QStringLiteral("DEMO-101"));
    emit table->clicked(table->model()->index(first, 1));
    ASSERT_NE(waitFor("student_drawer"), nullptr);
    clickMiddleOf(waitFor("student_reissue"));
    if (HasFatalFailure()) return;
    auto* reissued = waitFor<QLabel>("student_claim_code");
    ASSERT_NE(reissued, nullptr);
    ASSERT_TRUE(waitUntil([&] { return QGuiApplication::clipboard()->text() == reissued->text(); }, 10s))
        << "the new code is copied";
    chooseInDropdown("student_transfer", {QStringLiteral("Stage 2 · Morning · A")});
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil(
        [&] {
            const int row = rowOf(table, QStringLiteral("DEMO-101"));
            return row >= 0 && table->model()->index(row, 3).data().toString() == QStringLiteral("2-A");
        },
        10s))
        << "moved to group A";

    // Another student deleted after the confirmation.
    emit table->clicked(table->model()->index(rowOf(table, QStringLiteral("DEMO-105")), 1));
    ASSERT_TRUE(
        waitUntil([&] { return labelReading(waitFor("student_drawer", 50ms), QStringLiteral("زينب علي")) != nullptr; }, 10s));
    clickMiddleOf(waitFor("student_delete"));
    if (HasFatalFailure()) return;
    auto* asking = waitAnywhere<nuvra::design::NuvraConfirmationDialog>("nuvra_confirmation_dialog");
    ASSERT_NE(asking, nullptr);
    asking->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return rowOf(table, QStringLiteral("DEMO-105")) < 0; }, 10s));

    // A fresh page reads the four that are left, in their groups.
    throughTheOverviewTo("sidebar_tab_2");
    if (HasFatalFailure()) return;
    table = waitFor<QTableView>("students_table");
    ASSERT_NE(table, nullptr);
    type(waitFor("students_search"), QStringLiteral("DEMO-10"));
    ASSERT_TRUE(waitUntil([&] { return table->model()->rowCount() == 4; }, 10s));
    EXPECT_EQ(table->model()->index(rowOf(table, QStringLiteral("DEMO-101")), 3).data().toString(), QStringLiteral("2-A"));
    EXPECT_EQ(table->model()->index(rowOf(table, QStringLiteral("DEMO-102")), 3).data().toString(), QStringLiteral("3-C"));
    EXPECT_LT(rowOf(table, QStringLiteral("DEMO-105")), 0);
    screenshot("07_after_import");

    // The academic tab counts the group's three students left.
    clickMiddleOf(waitFor("sidebar_tab_1"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil(
        [&] { return labelContaining(waitFor("dept_academic_page", 50ms), QStringLiteral("3 students · 1 sections")); }, 20s));
    screenshot("08_academic_count");
}

}  // namespace
