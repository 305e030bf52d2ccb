#include "modules/education/attendance/presentation/department/department_students_page.h"

#include "modules/education/attendance/presentation/department/academic_form_dialog.h"
#include "modules/education/attendance/presentation/department/department_excel_sheet_dialog.h"
#include "modules/education/attendance/presentation/department/department_governance_test_support.h"
#include "modules/education/attendance/presentation/department/department_saving_test_support.h"
#include "modules/education/attendance/presentation/department/department_students_model.h"
#include "modules/education/attendance/presentation/department/department_students_rules.h"
#include "modules/education/attendance/presentation/department/department_test_support.h"
#include "modules/education/attendance/presentation/department/department_widget_test_support.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/roster_view_toolbar.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/details/nuvra_details_drawer.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/files/nuvra_file_drop_zone.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "sandbox/education/attendance_workbook.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace nuvra::attendance {
namespace {

using edutext::et;
using nuvra::testing::waitUntil;
using testing::click;
using testing::envelope;
using testing::shownDialogNamed;
using testing::waitForAction;
using widgettest::settle;

const QString kFacility = nuvra::sandbox::demo::educationFacilityId;
const QString& kGroupA = nuvra::testing::demo_ids::student_groups::groupA;
const QString& kGroupB = nuvra::testing::demo_ids::student_groups::groupB;
const QString kAttendingStudent = QStringLiteral("6f1c2a10-0000-4000-8000-000000003300");

// The window a page lives in, with the toast host the application frame gives it.
struct PageWindow {
    PageWindow() : toasts(&window) { window.resize(1400, 900); }
    // A missing toast and a hidden one both read as an empty string, so tests can check that
    // nothing was reported with isEmpty().
    QString toast() const {
        design::NuvraToast* shown = toasts.current();
        return shown && shown->isVisible() ? shown->message() : QString();
    }
    // Has to stay above toasts: members are built in declaration order and toasts takes this
    // window's address. Destruction runs the other way, so the host goes before its window.
    QWidget window;
    design::NuvraToastHost toasts;
};

// Shared ground of both fixtures: a host window, a fake clipboard in place of the current one, and
// helpers that open the page and read its table.
class StudentsPageFixture : public testing::SavingPageTest {
protected:
    void SetUp() override {
        // Installed before the base set-up and taken out again in TearDown, so that no later test
        // is left with this fixture's fake as the current clipboard.
        Clipboard::setCurrent(clipboard);
        SavingPageTest::SetUp();
    }
    void TearDown() override {
        Clipboard::setCurrent(nullptr);
        SavingPageTest::TearDown();
    }
    DepartmentStudentsPage* openPage(DepartmentRuntimeSource source, std::optional<QString> facility = kFacility) {
        auto* page =
            new DepartmentStudentsPage({.facilityId = std::move(facility), .files = files}, std::move(source), &host.window);
        page->resize(host.window.size());
        // The window must be shown before the page is checked, because isVisible() on a child is
        // false while an ancestor is hidden.
        host.window.show();
        return testing::shownLoaded(page);
    }
    // Selects a student by sending the table's clicked signal for the name cell, without a real
    // mouse event. The ASSERT leaves only this helper, so a calling test goes on after a missing
    // row, with the failure already recorded.
    static void selectRow(DepartmentStudentsPage& page, const QString& studentId) {
        const int row = page.model()->rowOf(studentId);
        ASSERT_GE(row, 0) << studentId.toStdString();
        QTableView* table = page.table();
        // Measured before the signal, since the handler may change the layout. The later check
        // that it is not empty shows that the cell had a place in the table to click on.
        const QRect cell = table->visualRect(page.model()->index(row, DepartmentStudentsModel::name));
        emit table->clicked(page.model()->index(row, DepartmentStudentsModel::name));
        EXPECT_FALSE(cell.isEmpty());
    }
    // Reads the numbers through the model's display data in row order, so it sees filtering and
    // sorting exactly as the table does.
    static QStringList tableNumbers(DepartmentStudentsPage& page) {
        QStringList numbers;
        for (int row = 0; row < page.model()->rowCount(); ++row)
            numbers << page.model()->index(row, DepartmentStudentsModel::number).data().toString();
        return numbers;
    }

    PageWindow host;
    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
};

class DepartmentStudentsPageTest : public StudentsPageFixture {
protected:
    DepartmentStudentsPage* openOnStandIn() { return openPage(standIn.sourceFor(testing::kDepartmentHeadId)); }
    testing::DepartmentStandIn standIn;
};

TEST_F(DepartmentStudentsPageTest, WithoutAFacilityNothingIsAsked) {
    // Both ways of having no facility are tried: no value at all and a value holding an empty
    // string.
    for (const std::optional<QString>& facility : {std::optional<QString>(), std::optional<QString>(QString())}) {
        DepartmentStudentsPage* page = openPage(
            []() -> QCoro::Task<std::shared_ptr<DepartmentRuntime>> {
                // Runs only if the page asks for a runtime, and fails the test then. The co_return
                // below is still needed, as it makes the lambda the coroutine that the source type
                // expects.
                ADD_FAILURE() << "no runtime is needed";
                co_return std::shared_ptr<DepartmentRuntime>();
            },
            facility);
        EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("students_no_facility"))->isVisible());
        EXPECT_TRUE(page->students().isEmpty());
        delete page;
    }
}

TEST_F(DepartmentStudentsPageTest, TheTableShowsTheLoadedStudentsAndGroupChipsFilterWithoutLosingTheImportTarget) {
    inEachLanguage([&](const char* language) {
        DepartmentStudentsPage* page = openOnStandIn();
        ASSERT_FALSE(page->hasError());
        ASSERT_GT(page->students().size(), 0);
        // With no filter set, each loaded student has a row. The comparison would prove nothing on
        // an empty list, hence the check just before it.
        EXPECT_EQ(page->model()->rowCount(), page->students().size());
        EXPECT_TRUE(page->table()->isVisible());
        auto* all = page->findChild<design::NuvraChip*>(QStringLiteral("students_group_none"));
        ASSERT_NE(all, nullptr);
        EXPECT_TRUE(all->isSelected());
        // The chip's label ends in the count in brackets, so with 12 loaded students it would end
        // in "(12)".
        EXPECT_TRUE(all->text().endsWith(QStringLiteral("(") + QString::number(page->students().size()) + u')'));
        // Before anyone chooses a group, imports go to the first one.
        EXPECT_EQ(page->importTarget(), page->groups().first().id);
        nuvra::testing::saveScreenshot(&host.window, QStringLiteral("education/department"),
                                       QStringLiteral("students_") + QString::fromLatin1(language));

        // Counts by adding the comparison's result, one for each student of group B. The count
        // must be above zero, or an empty table would pass as a working filter.
        qsizetype inB = 0;
        for (const FacilityStudent& s : page->students()) inB += s.academicGroupId == kGroupB;
        ASSERT_GT(inB, 0);
        // One click changes two things: the group the list is narrowed to and the group the next
        // import goes to.
        click(page, QStringLiteral("students_group_") + kGroupB);
        settle();
        EXPECT_EQ(page->groupFilter(), kGroupB);
        EXPECT_EQ(page->importTarget(), kGroupB);
        EXPECT_EQ(page->model()->rowCount(), inB);
        // The all chip still counts every loaded student.
        all = page->findChild<design::NuvraChip*>(QStringLiteral("students_group_none"));
        // The chip was looked up again above, so the check does not depend on the old widget
        // surviving the click.
        EXPECT_TRUE(all->text().endsWith(QStringLiteral("(") + QString::number(page->students().size()) + u')'));
        // A second click on the chosen chip clears the filter. Only the filter goes; the import
        // target keeps the last group chosen, so an import never loses its destination this way.
        click(page, QStringLiteral("students_group_") + kGroupB);
        settle();
        EXPECT_FALSE(page->groupFilter());
        EXPECT_EQ(page->importTarget(), kGroupB) << "un-choosing keeps the target";
        EXPECT_EQ(page->model()->rowCount(), page->students().size());
        delete page;
    });
}

TEST_F(DepartmentStudentsPageTest, SortAndViewModesRearrangeTheSameRowsWithoutReloading) {
    useLanguage(QStringLiteral("en"));
    DepartmentStudentsPage* page = openOnStandIn();
    // Found by object name as a plain QWidget and then cast without a check, so the name must stay
    // with a RosterViewToolbar.
    auto* toolbar = static_cast<RosterViewToolbar*>(page->findChild<QWidget*>(QStringLiteral("students_roster_toolbar")));
    ASSERT_NE(toolbar, nullptr);
    // An ASSERT, because the next line reads the chip at index 2 and would run past the end of a
    // shorter list.
    ASSERT_EQ(toolbar->sortChips().size(), 3) << "no absent-first sort";
    toolbar->sortChips()[2]->click();
    settle();
    const QList<FacilityStudent> shown = page->model()->students();
    // Index 2 is the sort by absence, highest first. Neighbours with equal measures are allowed,
    // so the check does not depend on how ties are ordered.
    for (qsizetype i = 1; i < shown.size(); ++i) EXPECT_GE(absenceMeasure(shown[i - 1]), absenceMeasure(shown[i]));
    // Fetched afresh instead of reusing the pointer from before the sort, which might belong to a
    // toolbar that has since been replaced.
    toolbar = static_cast<RosterViewToolbar*>(page->findChild<QWidget*>(QStringLiteral("students_roster_toolbar")));
    toolbar->viewChips()[2]->click();  // cards
    settle();
    EXPECT_EQ(page->viewMode(), RosterViewMode::cards);
    EXPECT_TRUE(page->rows()->isVisible());
    EXPECT_FALSE(page->table()->isVisible());
    // The cards must hold as many students as the table did before the switch; a view mode changes
    // the form and not the selection of students.
    EXPECT_EQ(page->rows()->model()->rowCount(), shown.size());
    nuvra::testing::saveScreenshot(&host.window, QStringLiteral("education/department"), QStringLiteral("students_cards_en"));
    delete page;
}

// Follows one new student from the form through the reload into the table, the selection and the
// drawer. The checks on the drawer rely on the page selecting the student by itself, as the test
// clicks no row.
TEST_F(DepartmentStudentsPageTest, AddingAStudentReloadsSelectsItAndShowsItsOneTimeCode) {
    inEachLanguage([&](const char* language) {
        DepartmentStudentsPage* page = openOnStandIn();
        click(page, QStringLiteral("students_add"));
        auto* dialog = shownDialogNamed<AcademicFormDialog>(QStringLiteral("acad_student_dialog"));
        ASSERT_NE(dialog, nullptr);
        const QString number = QStringLiteral("ADD-") + QString::fromLatin1(language);
        dialog->findChild<design::NuvraTextField*>(QStringLiteral("acad_field_student_number"))->lineEdit()->setText(number);
        dialog->findChild<design::NuvraTextField*>(QStringLiteral("acad_field_student_name"))
            ->lineEdit()
            ->setText(QStringLiteral("  Rana Adel "));
        click(dialog, QStringLiteral("acad_student_group_chip_") + kGroupB);
        nuvra::testing::saveScreenshot(dialog, QStringLiteral("education/department"),
                                       QStringLiteral("dialog_student_") + QString::fromLatin1(language));
        click(dialog, QStringLiteral("acad_dialog_confirm"));
        waitForAction(*page);
        // The end of the action does not cover the course read that the selection starts, so this
        // is waited for separately before the drawer is examined.
        ASSERT_TRUE(waitUntil([&] { return !page->coursesLoading(); }));
        settle();
        // Re-read through the table the user looks at.
        EXPECT_TRUE(tableNumbers(*page).contains(number));
        ASSERT_TRUE(page->selected());
        EXPECT_EQ(page->selected()->studentNumber, number);
        EXPECT_EQ(page->selected()->fullName, QStringLiteral("Rana Adel"));
        EXPECT_EQ(page->selected()->academicGroupId, kGroupB);
        ASSERT_NE(page->drawer(), nullptr);
        EXPECT_EQ(page->drawer()->titleLabel()->text(), QStringLiteral("Rana Adel"));
        auto* code = page->drawer()->findChild<QLabel*>(QStringLiteral("student_claim_code"));
        ASSERT_NE(code, nullptr);
        EXPECT_FALSE(code->text().isEmpty());
        // value(0) gives an invalid index, whose row is -1, when nothing is selected. A lost
        // selection thus shows up as a failed comparison and not as a crash.
        EXPECT_EQ(page->table()->selectionModel()->selectedRows().value(0).row(), page->model()->rowOf(page->selected()->id));
        nuvra::testing::saveScreenshot(&host.window, QStringLiteral("education/department"),
                                       QStringLiteral("students_drawer_") + QString::fromLatin1(language));
        delete page;
    });
}

TEST_F(DepartmentStudentsPageTest, ANewClaimCodeIsCopiedAsASecretAndShownInTheDrawer) {
    useLanguage(QStringLiteral("en"));
    DepartmentStudentsPage* page = openOnStandIn();
    // A student who is not linked yet is needed. The loop runs to the end, so it picks the last
    // such student in the list.
    QString unlinked;
    for (const FacilityStudent& s : page->students()) {
        if (!s.isLinked) unlinked = s.id;
    }
    selectRow(*page, unlinked);
    // The courses arrive after the click, so the drawer's course widgets can be expected only once
    // this read has ended.
    ASSERT_TRUE(waitUntil([&] { return !page->coursesLoading(); }));
    settle();
    EXPECT_FALSE(page->courses().isEmpty());
    EXPECT_EQ(page->drawer()->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^student_course_"))).isEmpty(), false);
    click(page->drawer(), QStringLiteral("student_reissue"));
    waitForAction(*page);
    ASSERT_TRUE(clipboard->text_);
    // The fake records whether a text was written as a secret. A claim code must be, unlike
    // ordinary copied text.
    EXPECT_TRUE(clipboard->secret);
    // The code has to agree in three places: the clipboard, the page's state and the label in the
    // drawer.
    EXPECT_EQ(page->shownClaimCode(), *clipboard->text_);
    EXPECT_EQ(page->drawer()->findChild<QLabel*>(QStringLiteral("student_claim_code"))->text(), *clipboard->text_);
    EXPECT_EQ(host.toast(), et("edu_acad_codes_copied"));
    delete page;
}

TEST_F(DepartmentStudentsPageTest, TransferMovesTheStudentAndDeleteRemovesOnlyOneWithoutAttendance) {
    useLanguage(QStringLiteral("en"));
    DepartmentStudentsPage* page = openOnStandIn();
    // A student of group A to move and remove.
    auto source = standIn.sourceFor(testing::kDepartmentHeadId);
    std::shared_ptr<DepartmentRuntime> runtime = nuvra::testing::runTask(source());
    // A fresh student has no attendance, which is what allows the deletion further down to
    // succeed.
    const FacilityStudent made = nuvra::testing::runTask(
        runtime->service.createFacilityStudent(kFacility, QStringLiteral("MOVE-1"), QStringLiteral("Mover"), kGroupA, {}));
    page->refreshAction()->trigger();
    // Triggering the action does not wait for the reload, so the test waits for the row itself
    // before selecting it.
    ASSERT_TRUE(waitUntil([&] { return page->model()->rowOf(made.id) >= 0; }));
    selectRow(*page, made.id);
    settle();
    auto* transfer = page->drawer()->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("student_transfer"));
    ASSERT_NE(transfer, nullptr);
    // The dropdown reports a position among its shown options and not a group id, so the position
    // of group B is looked up first. It stays -1 if the group is not offered, and the ASSERT then
    // stops the test.
    int toB = -1;
    for (int i = 0; i < int(transfer->shownOptions().size()); ++i) {
        if (transfer->shownOptions()[size_t(i)].value == kGroupB) toB = i;
    }
    ASSERT_GE(toB, 0);
    emit transfer->indexChosen(toB);
    waitForAction(*page);
    EXPECT_EQ(page->selected()->academicGroupId, kGroupB);
    // The selected student alone could have been changed on the spot. The entry in the loaded list
    // is checked too, as that one has to come from reading the students again.
    for (const FacilityStudent& s : page->students()) {
        if (s.id == made.id) {
            EXPECT_EQ(s.academicGroupId, kGroupB) << "re-read after the transfer";
        }
    }

    click(page->drawer(), QStringLiteral("student_delete"));
    auto* confirm = shownDialogNamed<design::NuvraConfirmationDialog>(QString());
    ASSERT_NE(confirm, nullptr);
    // The question must name the student, so that the user can see who is about to be removed.
    EXPECT_TRUE(
        confirm->findChild<QLabel*>(QStringLiteral("nuvra_confirmation_message"))->text().contains(QStringLiteral("Mover")));
    confirm->confirmButton()->click();
    waitForAction(*page);
    // rowOf() gives -1 for a student who is not in the model. The selection has to be cleared as
    // well, or the drawer would go on describing a student who no longer exists.
    EXPECT_EQ(page->model()->rowOf(made.id), -1);
    EXPECT_FALSE(page->selected());

    // A student with attendance is refused and stays.
    selectRow(*page, kAttendingStudent);
    settle();
    click(page->drawer(), QStringLiteral("student_delete"));
    confirm = shownDialogNamed<design::NuvraConfirmationDialog>(QString());
    ASSERT_NE(confirm, nullptr);
    confirm->confirmButton()->click();
    waitForAction(*page);
    // The refusal reaches the user as its own message and not as the generic error, and the row
    // stays in the table.
    EXPECT_EQ(host.toast(), et("edu_err_student_has_attendance"));
    EXPECT_GE(page->model()->rowOf(kAttendingStudent), 0);
    delete page;
}

TEST_F(DepartmentStudentsPageTest, AnImportShowsTheCodesCardAndCopiesTheCodesAsASecret) {
    inEachLanguage([&](const char* language) {
        DepartmentStudentsPage* page = openOnStandIn();
        const QString prefix = QStringLiteral("IMP-") + QString::fromLatin1(language);
        // A workbook with a single sheet goes straight through. The sheet dialog comes up in the
        // tests whose workbook has two.
        const QByteArray workbook = nuvra::sandbox::education::workbookBytes(
            QStringLiteral("Students"), {QStringLiteral("Student number"), QStringLiteral("Full name")},
            {{prefix + u'1', QStringLiteral("First")}, {prefix + u'2', QStringLiteral("Second")}});
        // Queued before the click, since the fake dialog service answers from this list as soon as
        // the page asks for a file.
        files->openAnswers.push_back({PickedFile{QStringLiteral("students.xlsx"), QStringLiteral("/x/students.xlsx"), workbook}});
        click(page, QStringLiteral("students_import"));
        waitForAction(*page);
        ASSERT_TRUE(page->lastImport());
        EXPECT_EQ(page->lastImport()->createdStudents, 2);
        // Both rows are new, so created and enrolled are 2 alike.
        EXPECT_EQ(host.toast(), et("edu_acad_import_ok", {{QStringLiteral("created"), QStringLiteral("2")},
                                                          {QStringLiteral("enrolled"), QStringLiteral("2")}}));
        const QList<QLabel*> lines = page->findChildren<QLabel*>(QStringLiteral("students_code_line"));
        ASSERT_EQ(lines.size(), 2);
        QString shown = lines[0]->text();
        // Removes the Unicode isolates U+2066, U+2068 and U+2069. They are invisible marks that
        // keep mixed text directions in order, and would break the plain comparison below.
        shown.remove(QChar(0x2066)).remove(QChar(0x2068)).remove(QChar(0x2069));
        EXPECT_TRUE(shown.startsWith(prefix + QStringLiteral("1 · First → "))) << shown.toStdString();
        EXPECT_TRUE(tableNumbers(*page).contains(prefix + u'2')) << "the reload shows the new students";
        nuvra::testing::saveScreenshot(&host.window, QStringLiteral("education/department"),
                                       QStringLiteral("students_codes_") + QString::fromLatin1(language));
        click(page, QStringLiteral("students_copy_codes"));
        ASSERT_TRUE(clipboard->text_);
        // The clipboard text is compared with the shared formatting rule applied to the import's
        // own students, so the card and the copy cannot drift apart unnoticed.
        EXPECT_EQ(*clipboard->text_, copiedClaimCodes(page->lastImport()->students));
        EXPECT_TRUE(clipboard->secret);
        // Four tabs for two students, which is two for each: number, name and code need two
        // separators.
        EXPECT_EQ(clipboard->text_->count(u'\t'), 4);
        delete page;
    });
}

// The sheet dialog is used to hold an import halfway. While it is open the page stays busy, so the
// disabled controls can be checked without racing against a running request.
TEST_F(DepartmentStudentsPageTest, WhileAnImportRunsTheDropZoneAndImportButtonAreOff) {
    useLanguage(QStringLiteral("en"));
    DepartmentStudentsPage* page = openOnStandIn();
    // Two sheets, one of them empty, are what bring up the sheet choice.
    const QByteArray workbook = nuvra::sandbox::education::workbookBytes(
        {nuvra::sandbox::education::WorkbookSheetData{QStringLiteral("Empty"), {}, {}},
         nuvra::sandbox::education::WorkbookSheetData{QStringLiteral("Students"),
                                                      {QStringLiteral("Student number"), QStringLiteral("Full name")},
                                                      {{QStringLiteral("Z-1"), QStringLiteral("Z")}}}});
    files->openAnswers.push_back({PickedFile{QStringLiteral("two.xlsx"), QStringLiteral("/x/two.xlsx"), workbook}});
    click(page, QStringLiteral("students_import"));
    auto* picker = shownDialogNamed<QDialog>(QStringLiteral("excel_sheet_dialog"));
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(page->isBusy());
    EXPECT_FALSE(page->dropZone()->params().enabled);
    EXPECT_FALSE(testing::shownChild<QAbstractButton>(page, QStringLiteral("students_import"))->isEnabled());
    // Closing the dialog ends the import as a cancelled action: the controls come back, no result
    // is stored and no toast appears, as nothing went wrong.
    picker->reject();
    waitForAction(*page);
    EXPECT_TRUE(page->dropZone()->params().enabled);
    EXPECT_FALSE(page->lastImport()) << "a cancelled sheet choice imports nothing";
    EXPECT_TRUE(host.toast().isEmpty());
    delete page;
}

// What the import card says while the import runs, read from the card.
QString importProgressShown(DepartmentStudentsPage* page) {
    auto* said = page->findChild<QLabel*>(QStringLiteral("students_import_progress_text"));
    // Both the text and the running bar must exist. If either is missing the result is empty,
    // which the tests read as no import running.
    const bool running = page->findChild<QWidget*>(QStringLiteral("students_import_progress")) != nullptr;
    return said && running ? said->text() : QString();
}

// Sends the same workbook twice. The second run must repeat the first one's claim codes and add
// nobody, so that an import can be sent again after its answer was lost.
TEST_F(DepartmentStudentsPageTest, AnImportSaysWhatItDoesAndTheSameWorkbookAgainShowsTheSameCodes) {
    useLanguage(QStringLiteral("en"));
    DepartmentStudentsPage* page = openOnStandIn();
    const QStringList numbers{QStringLiteral("RUN-1"), QStringLiteral("RUN-2"), QStringLiteral("RUN-3")};
    QList<QList<nuvra::sandbox::education::WorkbookCell>> rows;
    // Gives rows such as "RUN-1" with the name "Name RUN-1".
    for (const QString& number : numbers) rows.append({number, QStringLiteral("Name ") + number});
    const QByteArray workbook = nuvra::sandbox::education::workbookBytes(
        {nuvra::sandbox::education::WorkbookSheetData{QStringLiteral("Empty"), {}, {}},
         nuvra::sandbox::education::WorkbookSheetData{
             QStringLiteral("Students"), {QStringLiteral("Student number"), QStringLiteral("Full name")}, rows}});
    // One complete import with its progress texts checked on the way, from reading the file,
    // through the sheet choice, to the running upload and the cleared card.
    const auto importOnce = [&] {
        files->openAnswers.push_back({PickedFile{QStringLiteral("run.xlsx"), QStringLiteral("/x/run.xlsx"), workbook}});
        click(page, QStringLiteral("students_import"));
        auto* picker = shownDialogNamed<QDialog>(QStringLiteral("excel_sheet_dialog"));
        EXPECT_NE(picker, nullptr);
        // Leaves only this lambda. Without it the clicks below would use a null dialog.
        if (!picker) return;
        EXPECT_EQ(importProgressShown(page), et("edu_acad_import_reading"));
        // Chips are numbered from zero, so chip 1 is the "Students" sheet. Its three rows are the
        // count expected in the running text.
        click(picker, QStringLiteral("excel_sheet_chip_1"));
        click(picker, QStringLiteral("excel_import"));
        const QString running = et("edu_acad_import_running", {{QStringLiteral("rows"), QString::number(numbers.size())}});
        // Also ends when the page is no longer busy. If the running text never appears, the check
        // below then fails soon after the import is over, without waiting for the time limit.
        waitUntil([&] { return importProgressShown(page) == running || !page->isBusy(); });
        EXPECT_EQ(importProgressShown(page), running) << "the card says what runs until the answer comes";
        nuvra::testing::saveScreenshot(&host.window, QStringLiteral("education/department"),
                                       QStringLiteral("students_import_running"));
        waitForAction(*page);
        EXPECT_TRUE(importProgressShown(page).isEmpty()) << "the bar goes when the import ends";
    };
    importOnce();
    ASSERT_TRUE(page->lastImport());
    EXPECT_EQ(page->lastImport()->createdStudents, numbers.size());
    const QList<ImportedStudentToken> first = page->lastImport()->students;
    // Each code must be present before the two runs are compared, because two missing codes would
    // also count as equal.
    for (const ImportedStudentToken& token : first) ASSERT_TRUE(token.claimCode) << token.studentNumber.toStdString();

    // The answer was lost, say, and the head sends the same workbook again.
    importOnce();
    ASSERT_TRUE(page->lastImport());
    EXPECT_EQ(host.toast(), et("edu_acad_import_repeated"));
    // The sizes are settled first, since the loop below reads both lists by the same index.
    ASSERT_EQ(page->lastImport()->students.size(), first.size());
    for (qsizetype i = 0; i < first.size(); ++i)
        EXPECT_EQ(page->lastImport()->students[i].claimCode, first[i].claimCode) << first[i].studentNumber.toStdString();
    QStringList listed = tableNumbers(*page).filter(QStringLiteral("RUN-"));
    // Sorted so that the table's own order does not matter. A student imported twice would appear
    // twice here and make the lists differ.
    listed.sort();
    EXPECT_EQ(listed, numbers) << "nobody is imported twice";
    delete page;
}

TEST_F(DepartmentStudentsPageTest, ExportAndTemplateReportOnlyAWrittenFile) {
    useLanguage(QStringLiteral("en"));
    DepartmentStudentsPage* page = openOnStandIn();
    QTemporaryDir folder;
    // Each row names a button, the suggested file name, whether the user goes through with saving,
    // and the toast expected. The last row is a cancelled save, which must leave neither a file
    // nor a toast.
    const struct {
        const char* button;
        const char* name;
        bool save;
        QString toast;
    } rows[] = {
        {"students_export", "department_students.xlsx", true, et("edu_acad_saved")},
        {"students_template", "students_import_template.xlsx", true, et("edu_acad_template_saved")},
        {"students_export", "department_students.xlsx", false, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        // Clears the toast of the row before. Otherwise the cancelled save would still find the
        // message of an earlier success.
        host.toasts.hideCurrent();
        const QString path = folder.filePath(QString::fromLatin1(row.name));
        // The third row uses the first row's file name. If the old file stayed, the check that a
        // cancelled save writes nothing would fail.
        QFile::remove(path);
        // An empty optional stands for a save dialog that was closed without a choice.
        files->saveAnswers.push_back(row.save ? std::optional<QString>(path) : std::nullopt);
        click(page, QString::fromLatin1(row.button));
        waitForAction(*page);
        // Compares the end only, so the suggestion may carry a folder in front of the name.
        EXPECT_TRUE(files->saveRequests.back().suggestedName.endsWith(QString::fromLatin1(row.name)));
        EXPECT_EQ(QFile::exists(path), row.save);
        EXPECT_EQ(host.toast(), row.toast);
    }
    // The cancelled last row left no file behind, so the export is run once more to have one to
    // open.
    QFile saved(folder.filePath(QStringLiteral("department_students.xlsx")));
    files->saveAnswers.push_back(saved.fileName());
    click(page, QStringLiteral("students_export"));
    waitForAction(*page);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // An xlsx workbook is a zip archive, and those begin with the bytes "PK". Only this start is
    // checked, not the content.
    EXPECT_TRUE(saved.readAll().startsWith("PK")) << "the server's workbook, written unchanged";
    delete page;
}

// Answers the page's reads from a script, to order answers and to record what was asked.
class DepartmentStudentsPageScripted : public testing::ScriptedDepartmentFixture<StudentsPageFixture> {
protected:
    void SetUp() override {
        ScriptedDepartmentFixture::SetUp();
        // reply() receives the groups as they are at this moment. A test that changes them later
        // has to clear the routes and register them again, as two tests below do.
        backend.on("GET", path("groups/")).reply(200, envelope(Json{{"groups", groups}}));
    }
    // Static, so that route handlers without captures can call it. The number is built from the
    // id, "s-a" becoming "N-s-a", and each student belongs to group g1.
    static Json studentJson(const char* id, const char* name) {
        return Json{{"id", id}, {"student_number", std::string("N-") + id}, {"full_name", name}, {"academic_group_id", "g1"}};
    }
    // Opens on facility "f-1" and expects the first load to succeed, so a test must register its
    // students route before calling this.
    DepartmentStudentsPage* open() {
        DepartmentStudentsPage* page =
            openPage(testing::departmentSourceAt(backend.baseUrl(), QStringLiteral("tok")), QStringLiteral("f-1"));
        EXPECT_FALSE(page->hasError());
        EXPECT_NE(page->searchBox(), nullptr);
        return page;
    }

    Json groups = Json::array({Json{{"id", "g1"}, {"stage", 1}, {"study_type", "MORNING"}, {"group_code", "A"}}});
};

TEST_F(DepartmentStudentsPageScripted, OnlyTheNewestSearchAnswerIsShown) {
    // Decides by the search value: "old" is answered after 400 ms, anything else at once. An
    // answer to "new" therefore overtakes the one to "old" if both are under way.
    backend.on("GET", path("students/")).handle([](const nuvra::testing::RecordedRequest& request) {
        const QString search = request.queryValue(QStringLiteral("search")).value_or(QString());
        // The older search answers last.
        if (search == u"old")
            return nuvra::testing::ScriptedResponse::json(
                       200, envelope(Json{{"students", Json::array({studentJson("s-old", "Old")})}}))
                .withDelay(400);
        return nuvra::testing::ScriptedResponse::json(200,
                                                      envelope(Json{{"students", Json::array({studentJson("s-new", "New")})}}));
    });
    DepartmentStudentsPage* page = open();
    QLineEdit* edit = page->searchBox()->lineEdit();
    edit->setFocus();
    QTest::keyClicks(edit, QStringLiteral("old"));
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("   "));
    // A search of nothing but spaces must leave the parameter out altogether, not send it empty.
    EXPECT_TRUE(backend.requestsTo("GET", path("students/")).back().queryValue(QStringLiteral("search")) == std::nullopt)
        << "spaces send no search";
    edit->clear();
    QTest::keyClicks(edit, QStringLiteral("new"));
    // Waits for the request to arrive first. Asking only whether calls are in flight could succeed
    // too early, before the request for "new" was sent.
    ASSERT_TRUE(waitUntil([&] {
        for (const auto& request : backend.requestsTo("GET", path("students/")))
            if (request.queryValue(QStringLiteral("search")) == QStringLiteral("new")) return true;
        return false;
    }));
    // Now the delayed answer has to come in as well, as the test is about what it does on arrival.
    // Five seconds leave ample room for its 400 ms.
    ASSERT_TRUE(waitUntil([] { return HttpClient::callsInFlight() == 0; }, std::chrono::seconds(5)));
    settle();
    ASSERT_EQ(page->model()->rowCount(), 1);
    EXPECT_EQ(page->model()->studentAt(0).id, QStringLiteral("s-new"));
    EXPECT_EQ(edit->text(), QStringLiteral("new")) << "the typed text survives the reloads";
    // The reloads happen while the user types, so they must not replace the field or take the
    // focus from it.
    EXPECT_TRUE(edit->hasFocus());
    delete page;
}

TEST_F(DepartmentStudentsPageScripted, ALateCourseAnswerForADeselectedStudentIsDropped) {
    backend.on("GET", path("students/"))
        .reply(200, envelope(Json{{"students", Json::array({studentJson("s-a", "Amal"), studentJson("s-b", "Basma")})}}));
    // Builds a student's detail answer with a single course. The course code tells later whose
    // answer the drawer is showing.
    const auto detail = [](const char* id, const char* course) {
        Json d = studentJson(id, id);
        d["courses"] = Json::array({Json{{"course_code", course}, {"course_name", course}, {"total_sessions", 4}}});
        return envelope(d);
    };
    backend.on("GET", path("students/s-a/"))
        .reply(nuvra::testing::ScriptedResponse::json(200, detail("s-a", "LATE")).withDelay(300));
    backend.on("GET", path("students/s-b/")).reply(200, detail("s-b", "MINE"));
    DepartmentStudentsPage* page = open();
    // The two selections follow each other with no wait between them, so "s-b" is chosen while the
    // courses of "s-a" are still on their way.
    selectRow(*page, QStringLiteral("s-a"));
    selectRow(*page, QStringLiteral("s-b"));
    // Proves that the first student's courses were really asked for. Without that request there
    // would be no late answer to drop, and the test would pass for nothing.
    ASSERT_TRUE(backend.waitForRequestsTo("GET", path("students/s-a/"), 1));
    ASSERT_TRUE(waitUntil([] { return HttpClient::callsInFlight() == 0; }, std::chrono::seconds(5)));
    settle();
    ASSERT_EQ(page->selected()->id, QStringLiteral("s-b"));
    ASSERT_EQ(page->courses().size(), 1);
    EXPECT_EQ(page->courses()[0].courseCode, QStringLiteral("MINE"));
    // Checked in the drawer as well as in the page's state, since a late answer could spoil either
    // one.
    EXPECT_NE(page->drawer()->findChild<QWidget*>(QStringLiteral("student_course_MINE")), nullptr);
    EXPECT_EQ(page->drawer()->findChild<QWidget*>(QStringLiteral("student_course_LATE")), nullptr);
    delete page;
}

TEST_F(DepartmentStudentsPageScripted, AnEmptyReissuedCodeLeavesTheClipboardAloneAndShowsAnError) {
    backend.on("GET", path("students/")).reply(200, envelope(Json{{"students", Json::array({studentJson("s-a", "Amal")})}}));
    backend.on("GET", path("students/s-a/")).reply(200, envelope(studentJson("s-a", "Amal")));
    // The call succeeds with status 200 but brings an empty code, so the page has to judge the
    // content and not just the status.
    backend.on("POST", path("students/s-a/claim-code/")).reply(200, envelope(Json{{"claim_code", ""}}));
    DepartmentStudentsPage* page = open();
    // This is the one write the test makes itself. The count of 1 below therefore means that the
    // page wrote nothing, not even the same text again.
    clipboard->setText(QStringLiteral("kept"));
    selectRow(*page, QStringLiteral("s-a"));
    settle();
    click(page->drawer(), QStringLiteral("student_reissue"));
    waitForAction(*page);
    EXPECT_EQ(clipboard->text_, QStringLiteral("kept"));
    EXPECT_EQ(clipboard->writes, 1);
    EXPECT_EQ(host.toast(), et("edu_err_generic"));
    // No label at all is expected, rather than one with an empty code.
    EXPECT_EQ(page->drawer()->findChild<QLabel*>(QStringLiteral("student_claim_code")), nullptr);
    delete page;
}

TEST_F(DepartmentStudentsPageScripted, TheExportSendsOnlyStageAndStudyType) {
    backend.on("GET", path("students/")).reply(200, envelope(Json{{"students", Json::array({studentJson("s-a", "Amal")})}}));
    backend.on("GET", path("students/export/")).replyRaw(200, "PK-bytes", nuvra::sandbox::education::kXlsxContentType);
    DepartmentStudentsPage* page = open();
    // Sets stage, study type, link state and search together, so that the export has something to
    // leave out.
    click(page, QStringLiteral("students_filter_2"));
    click(page, QStringLiteral("students_filter_EVENING"));
    click(page, QStringLiteral("students_filter_unlinked"));
    QTest::keyClicks(page->searchBox()->lineEdit(), QStringLiteral("am"));
    ASSERT_TRUE(waitUntil([] { return HttpClient::callsInFlight() == 0; }, std::chrono::seconds(5)));
    settle();
    // The list request is looked at first. It shows that link state and search were active and
    // sent, which gives their absence from the export its meaning.
    const nuvra::testing::RecordedRequest listed = backend.requestsTo("GET", path("students/")).back();
    EXPECT_EQ(listed.queryValue(QStringLiteral("linked")), QStringLiteral("false"));
    EXPECT_EQ(listed.queryValue(QStringLiteral("search")), QStringLiteral("am"));
    // The save is cancelled, yet one export request is expected, so the page must not make the
    // request depend on a written file.
    files->saveAnswers.push_back(std::nullopt);
    click(page, QStringLiteral("students_export"));
    waitForAction(*page);
    const std::vector<nuvra::testing::RecordedRequest> exports = backend.requestsTo("GET", path("students/export/"));
    ASSERT_EQ(exports.size(), 1u);
    QStringList names;
    for (const auto& [name, value] : exports[0].query) names << name;
    // Compares the full list of parameter names, so an extra parameter fails the test as surely as
    // a missing one.
    EXPECT_EQ(names, (QStringList{QStringLiteral("stage"), QStringLiteral("study_type")}));
    EXPECT_EQ(exports[0].queryValue(QStringLiteral("stage")), QStringLiteral("2"));
    EXPECT_EQ(exports[0].queryValue(QStringLiteral("study_type")), QStringLiteral("EVENING"));
    EXPECT_TRUE(host.toast().isEmpty()) << "a cancelled save shows nothing";
    delete page;
}

TEST_F(DepartmentStudentsPageScripted, WithoutGroupsThereIsNoChooserAndAnImportStopsBeforeUploading) {
    groups = Json::array();
    // Drops the groups route from SetUp, which still answers with the group it was given there.
    backend.clearRoutes();
    backend.on("GET", path("groups/")).reply(200, envelope(Json{{"groups", Json::array()}}));
    backend.on("GET", path("students/")).reply(200, envelope(Json{{"students", Json::array({studentJson("s-a", "Amal")})}}));
    DepartmentStudentsPage* page = open();
    EXPECT_EQ(page->findChild<QWidget*>(QStringLiteral("students_import_target")), nullptr);
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("students_groups"))->isVisible());
    // There is no first group to fall back on, so the import has no target.
    EXPECT_FALSE(page->importTarget());
    files->openAnswers.push_back({PickedFile{QStringLiteral("s.xlsx"), QStringLiteral("/x/s.xlsx"), QByteArray("PK")}});
    click(page, QStringLiteral("students_import"));
    ASSERT_TRUE(waitUntil([&] { return !host.toast().isEmpty(); }));
    EXPECT_EQ(host.toast(), et("edu_select_group_first"));
    // Choosing a file is still possible, but nothing may be uploaded without a target, not even to
    // the preview that comes first.
    EXPECT_TRUE(backend.requestsTo("POST", path("students/excel-preview/")).empty());
    delete page;
}

TEST_F(DepartmentStudentsPageScripted, AGroupWithoutLoadedStudentsShowsTheEmptyStateAndKeepsTheFilters) {
    // The study type is in lower case here, unlike "MORNING" in the first group, to show that the
    // chip's icon does not depend on the case.
    groups.push_back(Json{{"id", "g2"}, {"stage", 2}, {"study_type", "evening"}, {"group_code", "B"}});
    backend.clearRoutes();
    backend.on("GET", path("groups/")).reply(200, envelope(Json{{"groups", groups}}));
    backend.on("GET", path("students/")).reply(200, envelope(Json{{"students", Json::array({studentJson("s-a", "Amal")})}}));
    DepartmentStudentsPage* page = open();
    EXPECT_EQ(page->findChild<design::NuvraChip*>(QStringLiteral("students_group_g2"))->leadingIcon(),
              QStringLiteral("dark_mode"))
        << "evening in any case";
    click(page, QStringLiteral("students_group_g2"));
    settle();
    // The one loaded student belongs to g1, so choosing g2 leaves no rows although a student is
    // loaded.
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("students_empty"))->isVisible());
    EXPECT_FALSE(page->table()->isVisible());
    // The filters and the all chip must outlive the empty state, or the user would have no way
    // back to the full list.
    EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("students_filters"))->isVisible());
    EXPECT_TRUE(testing::shownChild<QWidget>(page, QStringLiteral("students_group_none")) != nullptr);
    // Still the single request from opening the page: the group filter works on the students
    // already loaded.
    EXPECT_EQ(backend.requestsTo("GET", path("students/")).size(), 1u) << "a group chip does not reload";
    delete page;
}

}  // namespace
}  // namespace nuvra::attendance
