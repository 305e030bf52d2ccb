#include "modules/education/attendance/presentation/education_text.h"
#include "modules/education/attendance/presentation/education_widget_test_support.h"
#include "modules/education/attendance/presentation/roster_view_toolbar.h"
#include "modules/education/attendance/presentation/student/content_scroll_area.h"
#include "modules/education/attendance/presentation/teacher/course_history_tables.h"
#include "modules/education/attendance/presentation/teacher/teacher_course_history_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_history_rules.h"
#include "modules/education/attendance/presentation/teacher/teacher_pages_test_support.h"
#include "modules/education/attendance/presentation/teacher/teacher_student_detail_page.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/external/platform_file_environment.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/education/education_seed.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace nuvra::attendance {
namespace {

namespace demo = nuvra::sandbox::education::educationdemo;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

const QString kLabel = QStringLiteral("CE201-A");

using edutext::et;

// `findChildren` returns hidden widgets as well, such as those of a view that is not on show.
// `isVisibleTo` asks whether a widget would be visible if `root` were, so the result does not
// depend on `root` itself being on screen.
template <typename T>
QList<T*> shown(const QWidget& root, const QString& name) {
    QList<T*> found;
    for (T* widget : root.findChildren<T*>(name)) {
        if (widget->isVisibleTo(&root)) found << widget;
    }
    return found;
}

using widgettest::settle;

// Fixture for pages over the demo data, signed in as the demo teacher.
class TeacherPagesTest : public EducationWidgetTest {
protected:
    void SetUp() override {
        runtime = standIn.runtimeFor(demo::teacherId);
        window.resize(900, 1400);
        window.show();
    }
    // The hooks set by a test refer to variables of its body, such as the save folder, so they
    // must not stay installed for the next test.
    void TearDown() override {
        PlatformRoutingService::resetForTesting();
        PlatformFileEnvironment::resetForTesting();
        EducationWidgetTest::TearDown();
    }

    // Reads the server's table directly, so a page that merely shows a change without sending it
    // would be caught.
    QString recordOf(const QString& sessionId, const QString& studentId) {
        QSqlQuery q = standIn.server.database().run("SELECT status FROM edu_records WHERE session_id = ? AND student_id = ?",
                                                    {sessionId, studentId});
        // A student without a row counts as absent, so "ABSENT" can also mean that nothing was
        // ever written.
        return q.next() ? q.value(0).toString() : QStringLiteral("ABSENT");
    }
    // A student of the demo section with records in closed sessions and none yet in the open one.
    CourseStudentHistory demoStudent() {
        // The tests need a present record to correct, an absence in the open session to change and
        // a warning badge to find. Searching for a student with all three avoids relying on a
        // fixed id.
        const CourseHistory history = runTask(runtime->service.courseHistory(demo::sectionIds[0]));
        for (const CourseStudentHistory& s : history.students) {
            bool hasPresent = false;
            bool openAbsent = false;
            for (const StudentSessionEntry& e : s.entries) {
                // The two flags are gathered over all of a student's entries, as they come from
                // different sessions.
                hasPresent |= e.status == u"PRESENT" && e.sessionStatus != u"OPEN";
                openAbsent |= e.sessionId == demo::openSessionId && isAbsentLike(e.status);
            }
            if (hasPresent && openAbsent && s.warningLevel != u"NONE") return s;
        }
        // Marks the test as failed but lets it go on with an empty student, since a fatal
        // assertion can't be used in a function that returns a value.
        ADD_FAILURE() << "no demo student fits";
        return {};
    }
    // Returns a copy, which stays as it was when the page reloads; callers that want the new state
    // ask again. An id that isn't there gives a default entry.
    static StudentSessionEntry entryOf(const CourseStudentHistory& s, const QString& sessionId) {
        for (const StudentSessionEntry& e : s.entries) {
            if (e.sessionId == sessionId) return e;
        }
        return {};
    }
    // The first match in the list. Its status is PRESENT, so asking for PRESENT again is no change
    // and asking for another status is one.
    static StudentSessionEntry closedPresentEntryOf(const CourseStudentHistory& s) {
        for (const StudentSessionEntry& e : s.entries) {
            if (e.status == u"PRESENT" && e.sessionStatus != u"OPEN") return e;
        }
        return {};
    }
    // Leaves its mark on the page: it has been loaded twice, resized, and switched to "en" last.
    template <typename Page>
    void screenshot(Page* page, const QString& name) {
        nuvra::testing::ScreenshotLook look;
        for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
            useScreenshotLanguage(window, look, language);
            // Loaded after the switch, so that the content is made in the new language before its
            // height is measured.
            runTask(page->load(), std::chrono::seconds(10));
            settle();
            // The cast gives a type that does not depend on `Page`; without it `findChild` would
            // need the `template` keyword.
            QWidget* content = static_cast<QWidget*>(page)->findChild<ContentScrollArea*>()->content();
            // Grows the page to its whole content, with 900 px as the least: a content height of
            // 1200 gives 1280, one of 500 still gives 900.
            page->resize(900, std::max(900, content->sizeHint().height() + 80));
            settle();
            EXPECT_FALSE(nuvra::testing::saveScreenshot(page, "education", name + u'_' + language).isNull());
        }
    }

    // Declared first and so destroyed last, after the window with its pages and the runtime that
    // talks to it.
    testing::TeacherStandIn standIn;
    std::shared_ptr<TeacherRuntime> runtime;
    QWidget window;
    design::NuvraToastHost toasts{&window};
};

// Goes through the outcomes of a status change in turn: no change, saved at once, held for review,
// ignored while another runs, and refused.
TEST_F(TeacherPagesTest, StudentDetailShowsTheDemoStudentAndChangesRecords) {
    const CourseStudentHistory student = demoStudent();
    auto* page = new TeacherStudentDetailPage(
        runtime, {demo::sectionIds[0], kLabel, student.studentId, QStringLiteral("fallback")}, &window);
    page->resize(window.size());
    page->show();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
    settle();
    ASSERT_FALSE(page->hasError());
    ASSERT_TRUE(page->student());
    // The name loaded from the server wins over the "fallback" the opener passed.
    EXPECT_EQ(page->title(), student.fullName);
    EXPECT_EQ(shown<QWidget>(*page, QStringLiteral("warning_badge")).size(), 1);
    const QList<QWidget*> rows = shown<QWidget>(*page, QStringLiteral("session_row"));
    ASSERT_EQ(rows.size(), student.entries.size());
    // The last entry first.
    EXPECT_EQ(rows.first()->property("sessionId").toString(), student.entries.last().sessionId);
    // One session is open, so one row carries the badge.
    EXPECT_EQ(shown<QWidget>(*page, QStringLiteral("live_badge")).size(), 1);

    // The chip of the status a row has already sends nothing.
    const StudentSessionEntry closedPresent = closedPresentEntryOf(student);
    runTask(page->setSessionStatus(closedPresent, QStringLiteral("PRESENT")));
    EXPECT_FALSE(page->updatingSession());
    EXPECT_EQ(toasts.current(), nullptr);

    // The open session's row: tapping its icon marks the absent student present.
    QWidget* openRow = nullptr;
    for (QWidget* row : rows) {
        if (row->property("sessionId").toString() == demo::openSessionId) openRow = row;
    }
    ASSERT_NE(openRow, nullptr);
    auto* icon = openRow->findChild<design::GlyphButton*>(QStringLiteral("status_icon"));
    ASSERT_NE(icon, nullptr);
    icon->click();
    // Already set when `click()` returns, which is what lets the page ignore a further change at
    // once.
    EXPECT_EQ(page->updatingSession(), demo::openSessionId);
    ASSERT_TRUE(waitUntil([&] { return !page->updatingSession(); }, std::chrono::seconds(10)));
    settle();
    EXPECT_EQ(recordOf(demo::openSessionId, student.studentId), QStringLiteral("PRESENT"));
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::success);
    EXPECT_EQ(toasts.current()->message(), et("edu_manual_saved"));
    // Read from the page again, as `student` is a copy from before the change.
    EXPECT_EQ(entryOf(*page->student(), demo::openSessionId).status, QStringLiteral("PRESENT"));

    // A correction of a closed session waits for review; while it runs another change is ignored.
    const QString before = recordOf(demo::openSessionId, student.studentId);
    // Not waited for yet. A QCoro task runs at once up to its first wait, so the page is already
    // updating when the next line asks for another change.
    auto first = page->setSessionStatus(closedPresent, QStringLiteral("EXCUSED"));
    runTask(page->setSessionStatus(entryOf(*page->student(), demo::openSessionId), QStringLiteral("REJECTED")));
    // A task can be moved but not copied, hence the `std::move`.
    runTask(std::move(first), std::chrono::seconds(10));
    settle();
    EXPECT_EQ(recordOf(demo::openSessionId, student.studentId), before);
    // The correction is pending and not applied: the server keeps PRESENT until it has been
    // reviewed, and the toast says so.
    EXPECT_EQ(recordOf(closedPresent.sessionId, student.studentId), QStringLiteral("PRESENT"));
    EXPECT_EQ(toasts.current()->message(), et("edu_manual_pending_head"));

    // A refused change: an error toast and the row as it was.
    StudentSessionEntry unknown = closedPresent;
    // Only the session id is swapped for one the server refuses. The status asked for differs from
    // the entry's, or nothing would be sent at all.
    unknown.sessionId = QStringLiteral("6f1c2a10-0000-4000-8000-000000004599");
    runTask(page->setSessionStatus(unknown, QStringLiteral("REJECTED")), std::chrono::seconds(10));
    settle();
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::error);
    // A refusal has to release the row too, or later changes would be ignored.
    EXPECT_FALSE(page->updatingSession());

    screenshot(page, QStringLiteral("teacher_student_detail"));
}

TEST_F(TeacherPagesTest, CourseHistoryFiltersCyclesExportsAndReloadsAfterTheStudentPage) {
    QTemporaryDir saveDir;
    auto dialog = std::make_shared<ScriptedFileDialogService>();
    PlatformFileEnvironment environment;
    // The test keeps its own pointer to the dialog, to queue answers and read the requests after
    // the environment has been handed over.
    environment.saveDialog = dialog;
    environment.downloadsFolder = [&] { return saveDir.path(); };
    environment.documentsFolder = [&] { return saveDir.path(); };
    environment.privateFolder = [&] { return saveDir.path(); };
    PlatformFileEnvironment::setCurrent(environment);

    auto* page = new TeacherCourseHistoryPage(runtime, demo::sectionIds[0], kLabel, &window);
    page->resize(window.size());
    page->show();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }, std::chrono::seconds(10)));
    settle();
    ASSERT_FALSE(page->hasError());
    ASSERT_TRUE(page->history());
    const CourseHistory& history = *page->history();
    ASSERT_FALSE(history.students.isEmpty());
    EXPECT_EQ(shown<QWidget>(*page, QStringLiteral("student_card")).size(), history.students.size());

    // Export: a cancelled dialog says nothing; a chosen place gets the workbook.
    dialog->saveAnswers.push_back(std::nullopt);
    runTask(page->exportExcel(), std::chrono::seconds(10));
    settle();
    ASSERT_EQ(dialog->saveRequests.size(), 1u);
    EXPECT_EQ(QFileInfo(dialog->saveRequests[0].suggestedName).fileName(), QStringLiteral("course-CE201-A.xlsx"));
    EXPECT_EQ(toasts.current(), nullptr);
    const QString target = saveDir.filePath(QStringLiteral("course.xlsx"));
    dialog->saveAnswers.push_back(target);
    runTask(page->exportExcel(), std::chrono::seconds(10));
    settle();
    ASSERT_NE(toasts.current(), nullptr);
    EXPECT_EQ(toasts.current()->message(),
              EducationText::et(QStringLiteral("edu_export_saved"), {{QStringLiteral("path"), target}}));
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // A workbook in the xlsx format is a zip archive, and those begin with "PK".
    EXPECT_TRUE(saved.readAll().startsWith("PK"));
    EXPECT_FALSE(page->isExporting());

    // Level filters: the warning chip keeps critical students too.
    page->setLevelFilter(QString::fromLatin1(kLevelWarning));
    // Makes sure a critical student was really among those kept. It also means that the critical
    // filter below has someone to show, so its loop does not pass for lack of students.
    bool sawCritical = false;
    for (const CourseStudentHistory& s : page->filteredStudents()) {
        EXPECT_NE(s.warningLevel, QStringLiteral("NONE"));
        sawCritical |= s.warningLevel == u"CRITICAL";
    }
    EXPECT_TRUE(sawCritical);
    page->setLevelFilter(QString::fromLatin1(kLevelCritical));
    for (const CourseStudentHistory& s : page->filteredStudents()) EXPECT_EQ(s.warningLevel, QStringLiteral("CRITICAL"));
    page->setLevelFilter(QString::fromLatin1(kLevelAll));
    auto* search = page->findChild<design::NuvraTextField*>(QStringLiteral("student_search"));
    ASSERT_NE(search, nullptr);
    // Typed into the inner line edit, as a user would. The number belongs to the first student,
    // who must therefore lead the result.
    QTest::keyClicks(search->lineEdit(), history.students.first().studentNumber);
    settle();
    EXPECT_EQ(page->filteredStudents().first().studentId, history.students.first().studentId);
    EXPECT_EQ(shown<QWidget>(*page, QStringLiteral("student_card")).size(), page->filteredStudents().size());
    search->lineEdit()->selectAll();
    QTest::keyClick(search->lineEdit(), Qt::Key_Backspace);
    settle();
    EXPECT_EQ(shown<QWidget>(*page, QStringLiteral("student_card")).size(), history.students.size());

    // The summary table, then the matrix: the layout chooser goes, the order stays.
    page->setViewMode(RosterViewMode::table);
    settle();
    auto tables = shown<HistoryTable>(*page, QStringLiteral("summary_table"));
    ASSERT_EQ(tables.size(), 1);
    EXPECT_EQ(tables[0]->mainView()->model()->rowCount(), history.students.size());
    // Another order or level moves the table's rows in place: the table and its current row stay.
    QTableView* summaryView = tables[0]->mainView();
    // The student is remembered by id because the row number will mean someone else after sorting.
    const QString lastId =
        static_cast<CourseSummaryModel*>(summaryView->model())->studentAt(history.students.size() - 1).studentId;
    summaryView->setCurrentIndex(summaryView->model()->index(history.students.size() - 1, 2));
    page->setSortMode(RosterSortMode::highestAbsence);
    settle();
    ASSERT_EQ(shown<HistoryTable>(*page, QStringLiteral("summary_table")), tables);
    // The current row must follow the student: if the last of the rows moves to the top, the
    // current index has to read row 0 and still give the same id.
    EXPECT_EQ(static_cast<CourseSummaryModel*>(summaryView->model())->studentAt(summaryView->currentIndex().row()).studentId,
              lastId);
    EXPECT_EQ(summaryView->currentIndex().column(), 2);
    page->setLevelFilter(QString::fromLatin1(kLevelCritical));
    settle();
    // The same table object, now with fewer rows; replacing it would lose the user's place.
    ASSERT_EQ(shown<HistoryTable>(*page, QStringLiteral("summary_table")), tables);
    EXPECT_EQ(summaryView->model()->rowCount(), page->filteredStudents().size());
    page->setLevelFilter(QString::fromLatin1(kLevelAll));
    page->setSortMode(RosterSortMode::alphabetical);
    settle();
    screenshot(page, QStringLiteral("teacher_course_history_table"));
    // Every heading is drawn whole, in the font the header draws with.
    QHeaderView* summaryHeader = summaryView->horizontalHeader();
    for (int column = 1; column < summaryView->model()->columnCount(); ++column) {
        const QString heading = summaryView->model()->headerData(column, Qt::Horizontal).toString();
        // The header's own font metrics count here, since a width measured in another font could
        // pass while the text is still cut off.
        EXPECT_GE(summaryHeader->sectionSize(column), summaryHeader->fontMetrics().horizontalAdvance(heading))
            << heading.toStdString();
    }
    page->setShowMatrix(true);
    settle();
    auto* toolbar = page->findChild<RosterViewToolbar*>(QStringLiteral("roster_toolbar"));
    ASSERT_NE(toolbar, nullptr);
    EXPECT_TRUE(toolbar->viewChips().isEmpty());
    EXPECT_FALSE(toolbar->sortChips().isEmpty());
    auto matrices = shown<HistoryTable>(*page, QStringLiteral("attendance_matrix"));
    ASSERT_EQ(matrices.size(), 1);
    auto* model = static_cast<CourseMatrixModel*>(matrices[0]->mainView()->model());
    // With n sessions these take columns 1 to n, with the name column before them and one more
    // column after.
    EXPECT_EQ(model->columnCount(), history.sessions.size() + 2);

    // Tap the open session's cell of the first student: absent becomes present.
    int openColumn = -1;
    // A session at index 4 of the list is column 5 of the matrix. The -1 stays when no session is
    // open, and the check that follows stops the test.
    for (int i = 0; i < history.sessions.size(); ++i) {
        if (history.sessions[i].id == demo::openSessionId) openColumn = i + 1;
    }
    ASSERT_GT(openColumn, 0);
    // A copy taken before the tap, as the model's rows change once the write is done.
    const CourseStudentHistory first = model->studentAt(0);
    const QModelIndex cell = model->index(0, openColumn);
    ASSERT_TRUE(model->entryAt(cell));
    ASSERT_EQ(model->entryAt(cell)->status, QStringLiteral("ABSENT"));
    // The user's place in the matrix: scrolled sideways and down the page.
    QScrollBar* sideways = matrices[0]->mainView()->horizontalScrollBar();
    sideways->setValue(sideways->maximum() / 2);
    const int sidewaysAt = sideways->value();
    QScrollBar* down = page->findChild<QScrollArea*>()->verticalScrollBar();
    down->setValue(down->maximum() / 2);
    const int downAt = down->value();
    // Emits the view's signal directly, so the cell need not be scrolled into sight for a mouse
    // click.
    emit matrices[0]->mainView()->clicked(cell);
    EXPECT_TRUE(page->isMatrixBusy());
    // A second tap while the write runs does nothing.
    const CourseStudentHistory second = model->studentAt(1);
    // Aimed at another student in the same session, so that a write let through would show up in a
    // record of its own. The check below finds that student still absent.
    emit matrices[0]->mainView()->clicked(model->index(1, openColumn));
    ASSERT_TRUE(waitUntil([&] { return !page->isMatrixBusy(); }, std::chrono::seconds(10)));
    settle();
    EXPECT_EQ(recordOf(demo::openSessionId, first.studentId), QStringLiteral("PRESENT"));
    EXPECT_EQ(recordOf(demo::openSessionId, second.studentId), QStringLiteral("ABSENT"));
    EXPECT_EQ(toasts.current()->message(), et("edu_manual_saved"));
    EXPECT_EQ(entryOf(page->filteredStudents().first(), demo::openSessionId).status, QStringLiteral("PRESENT"));
    screenshot(page, QStringLiteral("teacher_course_history_matrix"));

    // A student's page opens from the name cell; a change there shows here once it closes.
    QPointer<TeacherStudentDetailPage> pushed;
    // Has to be installed before the name is clicked. The callback keeps the opened page, and the
    // guarded pointer turns null when that page is destroyed.
    testing::pushPagesOnTheirOwn(QSize(700, 900),
                                 [&](QWidget* opened) { pushed = qobject_cast<TeacherStudentDetailPage*>(opened); });
    // The reload changed the matrix in place: the same table, scrolled where it was.
    ASSERT_EQ(shown<HistoryTable>(*page, QStringLiteral("attendance_matrix")), matrices);
    // The write and the two loads made by the screenshot lie in between, so the place has held
    // through all of them.
    EXPECT_EQ(sideways->value(), sidewaysAt);
    EXPECT_EQ(down->value(), downAt);
    QTableView* names = matrices[0]->frozenView();
    // Row 1 of the name column is `second`, the student whose tap was ignored and who is therefore
    // still absent in the open session.
    emit names->clicked(names->model()->index(1, 0));
    // Stays false until the page has been pushed, so `pushed` isn't used while it is null.
    ASSERT_TRUE(waitUntil([&] { return pushed && !pushed->isLoading(); }, std::chrono::seconds(10)));
    EXPECT_EQ(pushed->student()->studentId, second.studentId);
    runTask(pushed->setSessionStatus(entryOf(*pushed->student(), demo::openSessionId), QStringLiteral("EXCUSED")),
            std::chrono::seconds(10));
    pushed->close();
    ASSERT_TRUE(waitUntil(
        [&] {
            // Asks the page for its history again at each poll, since the reload replaces it, and
            // skips the time in which a load is running.
            if (page->isLoading() || !page->history()) return false;
            for (const CourseStudentHistory& s : page->history()->students) {
                if (s.studentId == second.studentId) return entryOf(s, demo::openSessionId).status == u"EXCUSED";
            }
            return false;
        },
        std::chrono::seconds(10)));
    page->setShowMatrix(false);
    page->setViewMode(RosterViewMode::compactSheet);
    screenshot(page, QStringLiteral("teacher_course_history"));
}

}  // namespace
}  // namespace nuvra::attendance
