// The department head's imports and timetable through the department service,
// against the stand-in run as its own process, with workbooks written in the
// test: faulty sheets are refused row by row and lose nothing, a re-import
// keeps every code handed out (the first one still claims), and lectures whose
// clock times overlap clash.

#include "modules/education/attendance/data/department_service.h"
#include "modules/education/attendance/department_runtime.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "modules/education/attendance/presentation/department/department_test_support.h"
#include "modules/education/attendance/presentation/department/department_timetable_rules.h"
#include "platform/errors/nuvra_api_exception.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/word/ooxml_package.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

#include <QBuffer>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using nuvra::sandbox::education::workbookBytes;
using nuvra::sandbox::education::WorkbookCell;
using nuvra::testing::runTask;

const QString kHeadFacility = nuvra::sandbox::demo::educationFacilityId;
// Imports start in group A; a second import into group B shows what happens to students who
// already exist.
const QString& kHeadGroupA = nuvra::testing::demo_ids::student_groups::groupA;
const QString& kHeadGroupB = nuvra::testing::demo_ids::student_groups::groupB;
const QString& kHeadLecturer = nuvra::sandbox::education::departmentdemo::lecturerId;

// The header takes sheet row 1, so rows[i] ends up on sheet row i + 2. The row numbers expected in
// the tests follow from that: the second entry is row 3.
QByteArray studentSheet(const QStringList& header, const QList<QList<WorkbookCell>>& rows) {
    return workbookBytes(QStringLiteral("Students"), header, rows);
}

// The workbook as a spreadsheet program saves it when row `row` is empty: the
// row is left out and the others keep their numbers.
QByteArray withoutRow(const QByteArray& xlsx, int row) {
    // The zip keeps a pointer to this buffer, so the buffer is declared first and destroyed last.
    QBuffer buffer;
    buffer.setData(xlsx);
    QuaZip zip(&buffer);
    QList<nuvra::sandbox::word::PackagePart> parts;
    // An archive that cannot be opened gives an empty result, which the caller has to check before
    // using it.
    if (!zip.open(QuaZip::mdUnzip)) return {};
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        // The file object lives for one pass of the loop, so the entry is closed before
        // goToNextFile moves the zip's current position.
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly)) return {};
        QByteArray content = file.readAll();
        // Only the worksheet part is edited; the others are carried over unchanged. The lazy .*?
        // stops at the first closing tag, so one row is cut and not everything up to the last one.
        // The pattern needs a row tag with r as its sole attribute and no line break inside the
        // row; otherwise nothing matches and the sheet stays whole.
        if (zip.getCurrentFileName() == u"xl/worksheets/sheet1.xml")
            content = QString::fromUtf8(content)
                          .remove(QRegularExpression(QStringLiteral("<row r=\"%1\">.*?</row>").arg(row)))
                          .toUtf8();
        parts.append({zip.getCurrentFileName(), content});
    }
    return nuvra::sandbox::word::zipPackage(parts, QDateTime::currentDateTime());
}

// The refusal's code; empty when the call succeeded.
template <typename T>
QString refusalCodeOf(QCoro::Task<T> task) {
    // The result of a successful call is dropped, so a test that needs it runs the task itself.
    // Exceptions of other types pass through and fail the test instead of looking like a refusal.
    try {
        runTask(std::move(task));
    } catch (const NuvraApiException& error) {
        return error.error().code;
    }
    return {};
}

class DepartmentAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    DepartmentAgainstStandIn() : StandInProcessFixture("Dept", QStringLiteral("department.head@demo.nuvra.local")) {
        // Test mode points QStandardPaths at separate test locations, so a run does not touch the
        // user's own application data.
        QStandardPaths::setTestModeEnabled(true);
    }
    // departmentSourceAt returns a callable, and the second pair of parentheses starts the task
    // that builds the runtime. It has to wait for this hook because it needs the origin and the
    // token.
    void onStarted() override { runtime = runTask(testing::departmentSourceAt(QUrl(standIn.origin()), token)()); }
    // Valid only after onStarted has filled the runtime, so it must not be called from the
    // constructor.
    DepartmentService& service() { return runtime->service; }
    // The other filters stay unset, so the search text alone narrows the list within the facility.
    // An empty search is used further down to get all students.
    QList<FacilityStudent> studentsMatching(const QString& search) {
        return runTask(service().facilityStudents(kHeadFacility, std::nullopt, search, std::nullopt, std::nullopt));
    }

    testing::MemoryDepartmentCache cache;
    std::shared_ptr<DepartmentRuntime> runtime;
};

TEST_F(DepartmentAgainstStandIn, FaultySheetsAreRefusedRowByRowAndAReImportKeepsEveryCode) {
    const QStringList header{QStringLiteral("Student number"), QStringLiteral("Full name"), QStringLiteral("Email")};
    const QByteArray good =
        studentSheet(header, {{QStringLiteral("IMP-1"), QStringLiteral("Alice Amin"), QStringLiteral("a@x.test")},
                              {QStringLiteral("IMP-2"), QStringLiteral("Bakr Badr"), QString()},
                              {QStringLiteral("IMP-3"), QStringLiteral("Cala Cem"), QStringLiteral("c@x.test")}});
    // The second student has no email, yet the sheet is expected to be clean: a blank email is not
    // a fault, unlike a blank number or name.
    const QList<ExcelSheetPreview> clean =
        runTask(service().previewStudentExcel(kHeadFacility, good, QStringLiteral("good.xlsx")));
    ASSERT_EQ(clean.size(), 1);
    EXPECT_FALSE(clean[0].blocked());
    // The last argument names the sheet to import; here none is named.
    const StudentImportResult first =
        runTask(service().importGroupStudentsExcel(kHeadFacility, kHeadGroupA, good, QStringLiteral("good.xlsx"), {}));
    EXPECT_EQ(first.createdStudents, 3);
    EXPECT_EQ(first.enrolledStudents, 3);
    ASSERT_EQ(first.students.size(), 3);
    // Asserted rather than expected, because the end of this test dereferences the first of these
    // codes.
    for (const ImportedStudentToken& token : first.students) ASSERT_TRUE(token.claimCode) << token.studentNumber.toStdString();

    // A repeated number and blank cells: the preview names each row, the import takes none of them.
    const QByteArray faulty = studentSheet(header, {{QStringLiteral("IMP-4"), QStringLiteral("Dana Dar"), QString()},
                                                    {QStringLiteral("IMP-4"), QStringLiteral("Dina Dar"), QString()},
                                                    {QStringLiteral("IMP-5"), QString(), QString()},
                                                    {QString(), QStringLiteral("Eda Ek"), QString()},
                                                    {QStringLiteral("IMP-1"), QStringLiteral("Alice Amin"), QString()}});
    const QList<ExcelSheetPreview> faults =
        runTask(service().previewStudentExcel(kHeadFacility, faulty, QStringLiteral("f.xlsx")));
    ASSERT_EQ(faults.size(), 1);
    EXPECT_TRUE(faults[0].blocked());
    // The data fills rows 2 to 6, and rows 3, 4 and 5 are at fault. Row 6 repeats IMP-1, which is
    // already enrolled: a known student is no fault, only a number repeated within the sheet is.
    ASSERT_EQ(faults[0].problems.size(), 3);
    EXPECT_EQ(faults[0].problems[0].row, 3);
    EXPECT_EQ(faults[0].problems[0].code, QStringLiteral("DUPLICATE_STUDENT_NUMBER"));
    // The first use of a number is not reported itself. The repeat on row 3 points back to it on
    // row 2.
    EXPECT_EQ(faults[0].problems[0].firstRow, 2);
    EXPECT_EQ(faults[0].problems[1].row, 4);
    EXPECT_EQ(faults[0].problems[1].code, QStringLiteral("MISSING_FULL_NAME"));
    EXPECT_EQ(faults[0].problems[2].row, 5);
    EXPECT_EQ(faults[0].problems[2].code, QStringLiteral("MISSING_STUDENT_NUMBER"));
    // The import answers one code for the whole sheet, where the preview listed the rows. It goes
    // to group B, so a leak would show up as new or moved students.
    EXPECT_EQ(refusalCodeOf(service().importGroupStudentsExcel(kHeadFacility, kHeadGroupB, faulty, QStringLiteral("f.xlsx"), {})),
              QStringLiteral("INVALID_ROWS"));
    // Row 2 has no fault of its own, but its student is not created either: one bad row holds back
    // the entire sheet.
    EXPECT_TRUE(studentsMatching(QStringLiteral("IMP-4")).isEmpty()) << "nothing of a refused sheet is kept";

    // A sheet without the number column: the preview says which, the import is refused.
    const QByteArray noNumbers = studentSheet({QStringLiteral("Full name")}, {{QStringLiteral("Fadi Fen")}});
    const QList<ExcelSheetPreview> missing =
        runTask(service().previewStudentExcel(kHeadFacility, noNumbers, QStringLiteral("m.xlsx")));
    ASSERT_EQ(missing.size(), 1);
    // The missing column is reported by its key, student_number, and not by the heading "Student
    // number" that the sheets use.
    EXPECT_EQ(missing[0].missingColumns, QStringList{QStringLiteral("student_number")});
    EXPECT_EQ(
        refusalCodeOf(service().importGroupStudentsExcel(kHeadFacility, kHeadGroupA, noNumbers, QStringLiteral("m.xlsx"), {})),
        QStringLiteral("MISSING_COLUMNS"));
    // The workbook is the good one, but its only sheet is called "Students", so asking for another
    // name fails on the name alone.
    EXPECT_EQ(refusalCodeOf(service().importGroupStudentsExcel(kHeadFacility, kHeadGroupA, good, QStringLiteral("g.xlsx"),
                                                               QStringLiteral("Elsewhere"))),
              QStringLiteral("SHEET_NOT_FOUND"));
    // Faults inside a readable workbook come back as preview data. Bytes that are no workbook make
    // the preview call itself fail, so this goes through refusalCodeOf.
    EXPECT_EQ(refusalCodeOf(service().previewStudentExcel(kHeadFacility, QByteArray("no workbook"), QStringLiteral("x.xlsx"))),
              QStringLiteral("INVALID_FILE"));

    // The same sheet into group B: nobody new, every code handed out kept, the students moved.
    const StudentImportResult again =
        runTask(service().importGroupStudentsExcel(kHeadFacility, kHeadGroupB, good, QStringLiteral("good.xlsx"), {}));
    // Enrolled counts the students placed in the group, whether new or not, so it is 3 while
    // created is 0.
    EXPECT_EQ(again.createdStudents, 0);
    EXPECT_EQ(again.enrolledStudents, 3);
    // The answer says that a code was kept but does not repeat it, so whoever ran the first import
    // still holds the only copy shown so far.
    for (const ImportedStudentToken& token : again.students) {
        EXPECT_FALSE(token.claimCode) << token.studentNumber.toStdString();
        EXPECT_TRUE(token.claimCodeKept) << token.studentNumber.toStdString();
    }
    const QList<FacilityStudent> moved = studentsMatching(QStringLiteral("IMP-"));
    // Three and not six: the second import matched the students by number. It also shows that
    // IMP-4 and IMP-5 of the refused sheet are absent.
    ASSERT_EQ(moved.size(), 3);
    // The group's code and its id are both checked, as the two are separate fields of the student
    // and have to move together.
    for (const FacilityStudent& student : moved) {
        EXPECT_EQ(student.groupCode, QStringLiteral("B")) << student.studentNumber.toStdString();
        EXPECT_EQ(student.academicGroupId, kHeadGroupB);
    }

    // The first code handed out still links the new student's account.
    const QString studentToken = standIn.signIn(QStringLiteral("newstudent@demo.nuvra.local"), password);
    ASSERT_FALSE(studentToken.isEmpty());
    // The claim is made by the student, so it needs a client with the student's own token;
    // service() acts for the department head.
    EducationApi student(nuvra::testing::clientOn(QUrl(standIn.origin()), studentToken, nuvra::sandbox::demo::organizationId));
    // A refused claim throws out of runTask and fails the test, so no result has to be checked
    // here.
    runTask(student.claimStudent(QStringLiteral("IMP-1"), *first.students[0].claimCode));
    // Read back through the head's service, which shows that the student's claim reached the
    // record the department sees.
    const QList<FacilityStudent> linked = studentsMatching(QStringLiteral("IMP-1"));
    ASSERT_EQ(linked.size(), 1);
    EXPECT_TRUE(linked[0].isLinked);
}

TEST_F(DepartmentAgainstStandIn, TheSameWorkbookSentAgainImportsNothingAndAnswersTheCodesItHandedOut) {
    const QStringList header{QStringLiteral("Student number"), QStringLiteral("Full name")};
    const QByteArray sheet = studentSheet(header, {{QStringLiteral("AGAIN-1"), QStringLiteral("Aylin Ay")},
                                                   {QStringLiteral("AGAIN-2"), QStringLiteral("Berk Bal")}});
    const StudentImportResult first =
        runTask(service().importGroupStudentsExcel(kHeadFacility, kHeadGroupA, sheet, QStringLiteral("a.xlsx"), {}));
    EXPECT_FALSE(first.repeated);
    EXPECT_EQ(first.createdStudents, 2);

    // The answer was lost: the same workbook into the same group again.
    const StudentImportResult retry =
        runTask(service().importGroupStudentsExcel(kHeadFacility, kHeadGroupA, sheet, QStringLiteral("a.xlsx"), {}));
    // A repeated answer is the first one given again, so createdStudents still says 2 although
    // this call created nobody.
    EXPECT_TRUE(retry.repeated);
    EXPECT_EQ(retry.createdStudents, first.createdStudents) << "the answer is the first import's";
    // The loop indexes both lists by the first one's length, so the sizes have to agree before it
    // starts.
    ASSERT_EQ(retry.students.size(), first.students.size());
    for (qsizetype i = 0; i < first.students.size(); ++i) {
        // Without this, two empty codes would compare equal and the check below would pass with no
        // code in either answer.
        ASSERT_TRUE(first.students[i].claimCode);
        EXPECT_EQ(retry.students[i].claimCode, first.students[i].claimCode) << first.students[i].studentNumber.toStdString();
    }
    EXPECT_EQ(studentsMatching(QStringLiteral("AGAIN-")).size(), 2) << "nobody was made twice";

    // The code a retry answered claims; answered once more, it is gone, the student linked.
    const QString studentToken = standIn.signIn(QStringLiteral("newstudent@demo.nuvra.local"), password);
    ASSERT_FALSE(studentToken.isEmpty());
    EducationApi student(nuvra::testing::clientOn(QUrl(standIn.origin()), studentToken, nuvra::sandbox::demo::organizationId));
    runTask(student.claimStudent(QStringLiteral("AGAIN-1"), *retry.students[0].claimCode));
    const StudentImportResult afterClaim =
        runTask(service().importGroupStudentsExcel(kHeadFacility, kHeadGroupA, sheet, QStringLiteral("a.xlsx"), {}));
    // Same workbook and same group for the third time, so both students are answered again, and
    // only the code of the claimed one differs.
    ASSERT_EQ(afterClaim.students.size(), 2);
    EXPECT_FALSE(afterClaim.students[0].claimCode) << "a claimed code is not shown again";
    // AGAIN-2 has not claimed, so its code is answered as before: a claim ends the code of one
    // student, not those of the whole import.
    EXPECT_EQ(afterClaim.students[1].claimCode, first.students[1].claimCode);
}

TEST_F(DepartmentAgainstStandIn, AReImportUnderAnotherNameAnswersTheNameOnRecord) {
    const QStringList header{QStringLiteral("Student number"), QStringLiteral("Full name")};
    // The answer is not needed; the call only puts NAME-1 on record as "Cem Can".
    runTask(service().importGroupStudentsExcel(kHeadFacility, kHeadGroupA,
                                               studentSheet(header, {{QStringLiteral("NAME-1"), QStringLiteral("Cem Can")}}),
                                               QStringLiteral("n.xlsx"), {}));
    // Both the workbook and the group differ from the first import, so this is a new import of a
    // known number and not a repeat of the same request.
    const StudentImportResult renamed = runTask(service().importGroupStudentsExcel(
        kHeadFacility, kHeadGroupB, studentSheet(header, {{QStringLiteral("NAME-1"), QStringLiteral("Cemal Canan")}}),
        QStringLiteral("n2.xlsx"), {}));
    ASSERT_EQ(renamed.students.size(), 1);
    const QList<FacilityStudent> stored = studentsMatching(QStringLiteral("NAME-1"));
    ASSERT_EQ(stored.size(), 1);
    // Compared with the stored record rather than with a fixed name: the rule is that the answer
    // and the record agree, whichever of the two names is kept.
    EXPECT_EQ(renamed.students[0].fullName, stored[0].fullName) << "the codes card names the student as the record does";
}

TEST_F(DepartmentAgainstStandIn, APreviewNamesRowsByTheirNumbersAndCountsTheFaultsItDoesNotList) {
    const QStringList header{QStringLiteral("Student number"), QStringLiteral("Full name")};
    // Rows 1, 2, 4 and 5: the third is empty and left out of the file.
    const QByteArray gap = withoutRow(studentSheet(header, {{QStringLiteral("GAP-1"), QStringLiteral("Gala Gul")},
                                                            {QString(), QString()},
                                                            {QStringLiteral("GAP-2"), QStringLiteral("Gamze Gur")},
                                                            {QStringLiteral("GAP-1"), QStringLiteral("Gala Gul")}}),
                                      3);
    // withoutRow returns nothing when the archive cannot be read, and the checks below would then
    // fail for a reason that has nothing to do with row numbers.
    ASSERT_FALSE(gap.isEmpty());
    const QList<ExcelSheetPreview> gapped =
        runTask(service().previewStudentExcel(kHeadFacility, gap, QStringLiteral("gap.xlsx")));
    ASSERT_EQ(gapped.size(), 1);
    ASSERT_EQ(gapped[0].problems.size(), 1);
    EXPECT_EQ(gapped[0].problems[0].code, QStringLiteral("DUPLICATE_STUDENT_NUMBER"));
    // The remaining data rows are numbered 2, 4 and 5. Counting by position would put the repeated
    // GAP-1 on row 4; the number written in the file says 5.
    EXPECT_EQ(gapped[0].problems[0].row, 5);
    EXPECT_EQ(gapped[0].problems[0].firstRow, 2);

    // A sheet of many faulty rows: the answer lists the first ones and counts them all.
    QList<QList<WorkbookCell>> rows;
    // The 1500 equal entries fill rows 2 to 1501. The first is the original and the others repeat
    // it, which makes 1499 faults.
    for (int i = 0; i < 1500; ++i) rows.append({QStringLiteral("SAME-1"), QStringLiteral("Sami Sen")});
    const QList<ExcelSheetPreview> many =
        runTask(service().previewStudentExcel(kHeadFacility, studentSheet(header, rows), QStringLiteral("many.xlsx")));
    ASSERT_EQ(many.size(), 1);
    EXPECT_TRUE(many[0].blocked());
    EXPECT_EQ(many[0].problemCount, 1499);
    // The list is cut at a limit this test does not fix: it only has to be shorter than the count
    // and not empty.
    EXPECT_LT(many[0].problems.size(), 1499);
    EXPECT_FALSE(many[0].problems.isEmpty());
    // problemCount covers the faults left out of the list too, so the difference is what the
    // preview can report as not shown.
    EXPECT_EQ(many[0].unlistedProblems(), 1499 - many[0].problems.size());
    // Fault number n sits on row n + 2, as the first one is on row 3. With 100 listed, the last
    // would be on row 102.
    EXPECT_EQ(many[0].problems.last().row, many[0].problems.size() + 2) << "the first faulty rows, in order";
}

TEST_F(DepartmentAgainstStandIn, TheDemoLecturesSitAtTheTimesOfTheirPeriods) {
    const QList<ScheduleSlotModel> lectures = runTask(service().facilityTimetable(kHeadFacility, std::nullopt));
    // Counts the lectures compared, so that an empty timetable, or one with other periods only,
    // cannot pass unnoticed.
    int checked = 0;
    for (const ScheduleSlotModel& lecture : lectures) {
        // Periods outside the four of a day have no heading to agree with.
        if (lecture.periodNumber < 1 || lecture.periodNumber > 4) continue;
        ++checked;
        // The left side comes from the service and the right side from the presentation rules. The
        // two have to agree for each study type and period, or a lecture would show a time other
        // than its column's.
        EXPECT_EQ(lecture.timeRange(), ttPeriodRange(lecture.studyType, lecture.periodNumber))
            << lecture.sectionCode.toStdString() << " on day " << lecture.dayOfWeek << ", period " << lecture.periodNumber;
    }
    EXPECT_GT(checked, 0);
}

TEST_F(DepartmentAgainstStandIn, EachOverviewFigureIsTheLengthOfTheListItsTileOpens) {
    // Everything in this test only reads, so the figures and the lists describe the same data
    // although they come from separate calls.
    const DepartmentKpis kpis = runTask(service().facilityDashboard(kHeadFacility, std::nullopt)).kpis;
    const QList<FacilityStudent> students = studentsMatching({});
    // The generic parameter takes a different lambda per figure, and the cast gives the counts one
    // fixed signed type.
    const auto countStudents = [&](auto keep) { return qint64(std::ranges::count_if(students, keep)); };
    EXPECT_EQ(kpis.totalStudents, students.size());
    // The study type is matched exactly and in upper case. Each figure is counted on its own
    // instead of being derived from the total.
    EXPECT_EQ(kpis.morningStudents, countStudents([](const FacilityStudent& s) { return s.studyType == u"MORNING"; }));
    EXPECT_EQ(kpis.eveningStudents, countStudents([](const FacilityStudent& s) { return s.studyType == u"EVENING"; }));
    EXPECT_EQ(kpis.linkedStudents, countStudents([](const FacilityStudent& s) { return s.isLinked; }));
    EXPECT_EQ(kpis.unlinkedStudents, countStudents([](const FacilityStudent& s) { return !s.isLinked; }));

    EXPECT_EQ(kpis.totalGroups, runTask(service().facilityGroups(kHeadFacility)).size());
    EXPECT_EQ(kpis.totalCourses, runTask(service().facilityCourses(kHeadFacility)).size());
    const QList<AcademicSection> sections = runTask(service().facilitySections(kHeadFacility));
    EXPECT_EQ(kpis.totalSections, sections.size());
    // A section counts as unassigned when its list of instructors is empty.
    EXPECT_EQ(kpis.unassignedSections,
              std::ranges::count_if(sections, [](const AcademicSection& s) { return s.instructors.isEmpty(); }));
    EXPECT_EQ(kpis.totalInstructors, runTask(service().facilityInstructors(kHeadFacility)).size());

    // A student counts once, at the worst level of his courses on the alerts tab.
    std::map<QString, QString> worst;
    for (const AbsenceAlertItem& alert :
         runTask(service().facilityAlerts(kHeadFacility, std::nullopt, std::nullopt, std::nullopt))) {
        QString& level = worst[alert.studentNumber];
        // Once a student is at CRITICAL nothing replaces it. Levels of WARNING, CRITICAL, WARNING
        // for three courses leave CRITICAL, whatever order the alerts arrive in.
        if (level != u"CRITICAL") level = alert.alertLevel;
    }
    // The map has one entry per student number, so this counts students: two critical courses of
    // the same student add 1.
    const auto atLevel = [&](const char* level) {
        return qint64(std::ranges::count_if(worst, [&](const auto& entry) { return entry.second == QLatin1String(level); }));
    };
    // Without alerts both comparisons below would be 0 against 0 and prove nothing.
    EXPECT_GT(atLevel("CRITICAL") + atLevel("WARNING"), 0) << "the demo has absences to count";
    EXPECT_EQ(kpis.criticalStudents, atLevel("CRITICAL"));
    EXPECT_EQ(kpis.warningStudents, atLevel("WARNING"));
    EXPECT_EQ(kpis.openSessions, runTask(service().facilityLiveSessions(kHeadFacility)).size());
    EXPECT_EQ(kpis.pendingRosters, runTask(service().pendingRosters()).size());
}

TEST_F(DepartmentAgainstStandIn, LecturesWhoseClockTimesOverlapClash) {
    const QString term = nuvra::sandbox::education::educationdemo::termId;
    // A course made for this test lets the final count pick out its own lectures from those of the
    // demo timetable.
    const AcademicCourse course = runTask(
        service().createFacilityCourse(kHeadFacility, QStringLiteral("TT101"), QStringLiteral("Timetable course"), std::nullopt));
    // Returns only the id, which is what a timetable slot refers to. Passing no group makes a
    // section that stands on its own.
    const auto section = [&](const char* code, std::optional<QString> group) {
        return runTask(service().createFacilitySection(kHeadFacility, NewSection{.code = QString::fromLatin1(code),
                                                                                 .courseId = course.id,
                                                                                 .termId = term,
                                                                                 .academicGroupId = group}))
            .id;
    };
    const QString ofA = section("TT-A", kHeadGroupA);
    const QString ofB = section("TT-B", kHeadGroupB);
    const QString alone = section("TT-X", std::nullopt);
    const QString hall = runTask(service().createFacilityRoom(kHeadFacility, QStringLiteral("TT-H"), QStringLiteral("Hall"),
                                                              QStringLiteral("HALL"), 80))
                             .id;
    // The second room lets a case avoid the hall, so that only the teacher or the group is left to
    // clash.
    const QString lab = runTask(service().createFacilityRoom(kHeadFacility, QStringLiteral("TT-L"), QStringLiteral("Lab"),
                                                             QStringLiteral("LAB"), 20))
                            .id;
    // Friday, which the demo timetable leaves free.
    const auto lecture = [&](const QString& sectionId, int period, std::optional<QString> room, std::optional<QString> teacher) {
        // Day and study type are the same for every slot made here. The study type matters because
        // the clock times of a period depend on it.
        return NewTimetableSlot{.sectionId = sectionId,
                                .dayOfWeek = 5,
                                .periodNumber = period,
                                .studyType = QStringLiteral("MORNING"),
                                .lectureType = QStringLiteral("THEORY"),
                                .weeklyHours = 2,
                                .roomId = std::move(room),
                                .instructorPersonUuid = std::move(teacher)};
    };
    // Morning period 3 is 12:00-14:00 and period 4 13:00-14:30: they overlap by an hour.
    const ScheduleSlotModel third = runTask(service().createTimetableSlot(kHeadFacility, lecture(ofA, 3, hall, kHeadLecturer)));
    // The request carried only a study type and a period number; the service answers with the
    // clock times worked out from them.
    EXPECT_EQ(third.startsAt, QStringLiteral("12:00"));
    EXPECT_EQ(third.endsAt, QStringLiteral("14:00"));
    // The first three cases each share one thing with the lecture in period 3: the hall, the
    // teacher, or group A. The fourth shares hall and teacher, but its period ends at the moment
    // the other starts, and touching times do not clash. An empty refusal means the slot is
    // accepted.
    const struct {
        const char* what;
        NewTimetableSlot slot;
        const char* refusal;
    } cases[] = {
        {"the same room in period 4", lecture(ofB, 4, hall, std::nullopt), "ROOM_CONFLICT"},
        {"the same teacher in period 4", lecture(ofB, 4, lab, kHeadLecturer), "INSTRUCTOR_CONFLICT"},
        {"the same group in period 4", lecture(ofA, 4, lab, std::nullopt), "GROUP_CONFLICT"},
        {"period 2 ends as period 3 starts", lecture(ofB, 2, hall, kHeadLecturer), ""},
        {"a section without a group, elsewhere", lecture(alone, 4, lab, std::nullopt), ""},
        {"the section without a group again at that time", lecture(alone, 4, std::nullopt, std::nullopt), "GROUP_CONFLICT"},
    };
    // The order matters, because accepted slots stay in the timetable. The last case clashes only
    // because the one before it was accepted: same section, same time, and with neither a room nor
    // a teacher to blame.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(refusalCodeOf(service().createTimetableSlot(kHeadFacility, c.slot)), QString::fromLatin1(c.refusal));
    }
    // Read back from the service, so this counts what was stored and not what the calls answered.
    const QList<ScheduleSlotModel> kept = runTask(service().facilityTimetable(kHeadFacility, term));
    int ofCourse = 0;
    // The comparison adds 1 or 0. The three that remain are the first lecture, group B in period 2
    // and the section without a group in period 4.
    for (const ScheduleSlotModel& slot : kept) ofCourse += slot.courseCode == QStringLiteral("TT101");
    EXPECT_EQ(ofCourse, 3) << "only the lectures that clash with none";
}

TEST_F(DepartmentAgainstStandIn, AnInstructorIsNotAssignedToASectionWhoseLectureOverlapsTheirOwn) {
    const QString term = nuvra::sandbox::education::educationdemo::termId;
    const AcademicCourse course = runTask(
        service().createFacilityCourse(kHeadFacility, QStringLiteral("IC101"), QStringLiteral("Clash course"), std::nullopt));
    // The sections get no group and their lectures no room, which leaves the instructor as the one
    // thing that can clash.
    const auto section = [&](const char* code) {
        return runTask(service().createFacilitySection(
                           kHeadFacility, NewSection{.code = QString::fromLatin1(code), .courseId = course.id, .termId = term}))
            .id;
    };
    const QString taught = section("IC-T");
    const QString overlapping = section("IC-O");
    const QString later = section("IC-L");
    // Friday, which the demo timetable leaves free: period 3 is 12:00-14:00, period 4 13:00-14:30, period 1 before both.
    const auto lecture = [&](const QString& sectionId, int period, std::optional<QString> teacher) {
        // Run directly, so a refused slot throws and ends the test: the assignments below make
        // sense only when all three lectures exist.
        runTask(service().createTimetableSlot(kHeadFacility, NewTimetableSlot{.sectionId = sectionId,
                                                                              .dayOfWeek = 5,
                                                                              .periodNumber = period,
                                                                              .studyType = QStringLiteral("MORNING"),
                                                                              .lectureType = QStringLiteral("THEORY"),
                                                                              .weeklyHours = 2,
                                                                              .roomId = std::nullopt,
                                                                              .instructorPersonUuid = std::move(teacher)}));
    };
    // The lecturer teaches from 12:00 to 14:00 through the slot itself. The next lecture runs from
    // 13:00 to 14:30 and has no teacher yet. In spite of its name, the section called later holds
    // period 1.
    lecture(taught, 3, kHeadLecturer);
    lecture(overlapping, 4, std::nullopt);
    lecture(later, 1, std::nullopt);

    // The clash is looked for when assigning a person to a section, not only when creating a slot:
    // the section's lecture meets the lecturer's own between 13:00 and 14:00.
    EXPECT_EQ(refusalCodeOf(service().assignInstructor(kHeadFacility, overlapping, kHeadLecturer)),
              QStringLiteral("INSTRUCTOR_CONFLICT"));
    // refusalCodeOf answers an empty string for an accepted call, so this line also carries out
    // the assignment that the loop looks for.
    EXPECT_EQ(refusalCodeOf(service().assignInstructor(kHeadFacility, later, kHeadLecturer)), QString());
    // Reads the sections again to see what was stored, so that a refusal which still left the
    // instructor behind would show.
    for (const AcademicSection& s : runTask(service().facilitySections(kHeadFacility))) {
        // Other sections, the one already taught among them, say nothing about these two
        // assignments.
        if (s.id != overlapping && s.id != later) continue;
        SCOPED_TRACE(s.code.toStdString());
        QStringList people;
        for (const AssignedInstructorRef& i : s.instructors) people << i.personUuid;
        // One comparison covers both sections: the lecturer has to be present in the accepted one
        // and absent from the refused one.
        EXPECT_EQ(people.contains(kHeadLecturer), s.id == later) << "only the section without a clash has the instructor";
    }
}

}  // namespace
}  // namespace nuvra::attendance
