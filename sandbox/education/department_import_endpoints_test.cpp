/*
 * Tests the workbook reader on its own and then the preview and import endpoints through the
 * client's DepartmentService, against a server running in the test process. Workbooks are built in
 * memory, sent as the department head or a teacher, and the outcome is checked twice: in the
 * answer the client parsed and in the server's own tables. The fixture gives each test a new
 * server and preference store, so student numbers used in one test don't count in another.
 */
#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/data/department_service.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/demo_students_workbook.h"
#include "sandbox/education/department_service_test_support.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/workbook_reader.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <array>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace nuvra::sandbox::education {
namespace {

using nuvra::testing::runTask;

const QString kImportHeadId = demo::users::departmentHead;
const QString& kImportGroupA = nuvra::testing::demo_ids::student_groups::groupA;

// Builds a workbook with the single sheet "Students". Tests can therefore ask for that name or
// leave the name out and reach the same sheet.
QByteArray studentsWorkbook(const QStringList& header, const QList<QList<WorkbookCell>>& rows) {
    return workbookBytes(QStringLiteral("Students"), header, rows);
}

// The first row holds a numeric cell and the second a text cell, as real sheets mix both for
// student numbers. 2024001.0 must come back as "2024001", without a decimal part, or it would not
// match a number stored as text.
TEST(WorkbookReader, ReadsSharedStringsAndNumbersByColumn) {
    const QByteArray bytes =
        studentsWorkbook({QStringLiteral("Student number"), QStringLiteral("Full name")},
                         {{2024001.0, QStringLiteral("سارة علي")}, {QStringLiteral("X-2"), QStringLiteral("Omar")}});
    const QList<WorkbookSheet> sheets = readWorkbook(bytes);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Students"));
    // The header row is part of the rows: one header and two students make three.
    ASSERT_EQ(sheets[0].rows.size(), 3);
    EXPECT_EQ(sheets[0].rows[1], (QStringList{QStringLiteral("2024001"), QStringLiteral("سارة علي")}));
    EXPECT_EQ(sheets[0].rows[2][0], QStringLiteral("X-2"));
}

// A sheet with neither headers nor rows must still appear, with an empty row list, since leaving
// it out would shift the sheets after it.
TEST(WorkbookReader, ReadsEverySheetInItsOrder) {
    const QByteArray bytes = workbookBytes(
        {WorkbookSheetData{QStringLiteral("Empty"), {}, {}},
         WorkbookSheetData{
             QStringLiteral("Students"), {QStringLiteral("Student number")}, {{QStringLiteral("N1")}, {QStringLiteral("N2")}}}});
    const QList<WorkbookSheet> sheets = readWorkbook(bytes);
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Empty"));
    EXPECT_TRUE(sheets[0].rows.isEmpty());
    EXPECT_EQ(sheets[1].name, QStringLiteral("Students"));
    ASSERT_EQ(sheets[1].rows.size(), 3);
    EXPECT_EQ(sheets[1].rows[2], QStringList{QStringLiteral("N2")});
}

// Covers content that is no workbook, no content at all, and one byte more than the upload limit.
// The last must give 413 (too large) and not 400, so the size has to be judged before the format.
TEST(WorkbookReader, RefusesWhatIsNoWorkbookAndWhatIsTooLarge) {
    const struct {
        const char* what;
        QByteArray bytes;
        int status;
    } rows[] = {{"text", QByteArray("name,number\n"), 400},
                {"empty", QByteArray(), 400},
                {"over 10 MiB", QByteArray(kMaxWorkbookUploadBytes + 1, 'x'), 413}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        try {
            readWorkbook(row.bytes);
            // Reached when readWorkbook returns without throwing; without this line such a row
            // would pass unnoticed.
            ADD_FAILURE() << "read";
        } catch (const ApiError& error) {
            EXPECT_EQ(error.status(), row.status);
        }
    }
}

// Runs the education endpoints on a port of its own, with the client's offline cache kept in
// memory. The family is registered before listen, so the routes are in place when the first
// request arrives.
class DepartmentImportEndpoints : public ::testing::Test {
protected:
    DepartmentImportEndpoints() : server(testsupport::quickSettings()) {
        registerEducation(server);
        port = server.listen();
        attendance::DepartmentOfflineCache::setStore(std::make_shared<MemoryPreferenceStore>());
    }
    // The store is set through a static call and would outlast the fixture, so it is taken away
    // again here.
    ~DepartmentImportEndpoints() override { attendance::DepartmentOfflineCache::setStore({}); }
    attendance::DepartmentService serviceAs(const QString& user) { return departmentServiceAs(server, port, user); }
    // Counts in all facilities, so a student made in the wrong one would show up too. The -1 for a
    // query without a row can't be mistaken for a count of zero.
    qint64 studentsNumbered(const QString& number) {
        QSqlQuery q = server.database().run("SELECT COUNT(*) FROM edu_students WHERE student_number = ?", {number});
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    SandboxServer server;
    quint16 port = 0;
};

// Uses Arabic captions and expects them back as written, since the preview returns the header
// cells themselves and not the names of the fields they match.
TEST_F(DepartmentImportEndpoints, ThePreviewShowsEachSheetWithItsHeadersAndRows) {
    attendance::DepartmentService service = serviceAs(kImportHeadId);
    const QByteArray bytes =
        studentsWorkbook({QStringLiteral("رقم الطالب"), QStringLiteral("الاسم")},
                         {{QStringLiteral("N1"), QStringLiteral("A")}, {QStringLiteral("N2"), QStringLiteral("B")}});
    // The file name looks like a path on purpose: the answer must depend on the bytes alone.
    const QList<attendance::ExcelSheetPreview> sheets =
        runTask(service.previewStudentExcel(demo::educationFacilityId, bytes, QStringLiteral("../../etc/passwd")));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].rowCount, 2);
    EXPECT_EQ(sheets[0].headers, (QStringList{QStringLiteral("رقم الطالب"), QStringLiteral("الاسم")}));
    ASSERT_EQ(sheets[0].sampleRows.size(), 2);
    // An xlsx file is a zip archive, so plain text under an .xlsx name has to be refused, and the
    // client reports that refusal as an exception.
    EXPECT_THROW(
        runTask(service.previewStudentExcel(demo::educationFacilityId, QByteArray("not a zip"), QStringLiteral("a.xlsx"))),
        std::exception);
}

// The name column stands before the number column here, so the test also shows that columns are
// found by caption and not by position.
TEST_F(DepartmentImportEndpoints, NewStudentsAreMadeWithCodesAndKnownOnesOnlyJoinTheGroup) {
    attendance::DepartmentService service = serviceAs(kImportHeadId);
    // CE2 is already among the seeded students. The last row is blank and must be skipped: taken
    // as a student, it would stop the whole import for its missing number and name.
    const QByteArray bytes = studentsWorkbook({QStringLiteral("Full name"), QStringLiteral("Student number")},
                                              {{QStringLiteral("New Person"), QStringLiteral("NEW-1")},
                                               {QStringLiteral("Known"), QStringLiteral("CE2")},
                                               {QString(), QString()}});
    const attendance::StudentImportResult result = runTask(service.importGroupStudentsExcel(
        demo::educationFacilityId, kImportGroupA, bytes, QStringLiteral("s.xlsx"), QStringLiteral("Students")));
    // One of the two rows is new, and both count as enrolled.
    EXPECT_EQ(result.createdStudents, 1);
    EXPECT_EQ(result.enrolledStudents, 2);
    ASSERT_EQ(result.students.size(), 2);
    // Asserted, not merely expected, because the next line reads through the optional.
    ASSERT_TRUE(result.students[0].claimCode);
    EXPECT_FALSE(result.students[0].claimCode->isEmpty());
    EXPECT_EQ(studentsNumbered(QStringLiteral("NEW-1")), 1);
    EXPECT_EQ(studentsNumbered(QStringLiteral("CE2")), 1) << "a known student is not made again";
    // The code is stored hashed only.
    QSqlQuery stored = server.database().run("SELECT claim_code_hash FROM edu_students WHERE student_number = 'NEW-1'");
    ASSERT_TRUE(stored.next());
    EXPECT_NE(stored.value(0).toString(), *result.students[0].claimCode);
    // Importing again makes nobody new.
    const attendance::StudentImportResult again =
        runTask(service.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, bytes, QStringLiteral("s.xlsx"), {}));
    // The first import named the sheet and this one doesn't, so the receipt key is built from
    // different input and the rows are worked through again. NEW-1 is then found by its number,
    // which keeps the count at 0.
    EXPECT_EQ(again.createdStudents, 0);
    EXPECT_EQ(studentsNumbered(QStringLiteral("NEW-1")), 1);
}

// Follows the path of a user who previews first and then imports the sheet that has students in
// it.
TEST_F(DepartmentImportEndpoints, TheDemoWorkbookPreviewsAnEmptySheetAndImportsItsNewStudents) {
    attendance::DepartmentService service = serviceAs(kImportHeadId);
    const QByteArray bytes = demoStudentsWorkbook();
    const QList<attendance::ExcelSheetPreview> sheets =
        runTask(service.previewStudentExcel(demo::educationFacilityId, bytes, QStringLiteral("demo-students.xlsx")));
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].rowCount, 0);
    EXPECT_EQ(sheets[1].rowCount, 5);
    // The name has to be passed here: without it the empty first sheet would be chosen and refused
    // for its missing columns.
    const attendance::StudentImportResult result =
        runTask(service.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, bytes, {}, sheets[1].name));
    // Equal to the preview's row count, so none of the five numbers may already belong to a seeded
    // student.
    EXPECT_EQ(result.createdStudents, 5);
    QTemporaryDir folder;
    // The same workbook written to disk must read back with its two sheets. An empty path stands
    // for a failed write, and the folder goes away with the QTemporaryDir.
    const QString written = writeDemoStudentsWorkbook(folder.path());
    ASSERT_FALSE(written.isEmpty());
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(readWorkbook(file.readAll()).size(), 2);
}

// Three refusals, with the table checked for N1 after them, because an exception alone doesn't
// show that nothing was written.
TEST_F(DepartmentImportEndpoints, AnUnknownSheetOrMissingColumnsAreRefused) {
    attendance::DepartmentService service = serviceAs(kImportHeadId);
    const QByteArray good = studentsWorkbook({QStringLiteral("Student number"), QStringLiteral("Full name")},
                                             {{QStringLiteral("N1"), QStringLiteral("A")}});
    const QByteArray noNames = studentsWorkbook({QStringLiteral("Student number")}, {{QStringLiteral("N1")}});
    // The workbook itself is good, so the sheet name "Other" is the reason for this refusal.
    EXPECT_THROW(runTask(service.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, good,
                                                          QStringLiteral("a.xlsx"), QStringLiteral("Other"))),
                 std::exception);
    // No name picks the one sheet there is, which then fails for its missing full_name column.
    EXPECT_THROW(runTask(service.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, noNames,
                                                          QStringLiteral("a.xlsx"), {})),
                 std::exception);
    EXPECT_EQ(studentsNumbered(QStringLiteral("N1")), 0);
    // Another person without the department right imports nothing.
    attendance::DepartmentService teacher = serviceAs(demo::users::teacher);
    // The good workbook, with its sheet found by default, would be accepted from the department
    // head. What differs here is who asks.
    EXPECT_THROW(
        runTask(teacher.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, good, QStringLiteral("a.xlsx"), {})),
        std::exception);
    EXPECT_EQ(studentsNumbered(QStringLiteral("N1")), 0);
}

// Sends the same file to group A and then to group B. The second import must leave the claim codes
// valid, store one address per student who has one, and move the enrolments out of group A.
TEST_F(DepartmentImportEndpoints, AReImportKeepsEveryCodeStoresTheEmailAndMovesTheEnrolments) {
    attendance::DepartmentService service = serviceAs(kImportHeadId);
    const QString groupB = QStringLiteral("6f1c2a10-0000-4000-8000-000000003602");
    const QByteArray bytes =
        studentsWorkbook({QStringLiteral("Student number"), QStringLiteral("Full name"), QStringLiteral("Email")},
                         {{QStringLiteral("RE-1"), QStringLiteral("One"), QStringLiteral("one@x.test")},
                          {QStringLiteral("RE-2"), QStringLiteral("Two"), QString()},
                          {QStringLiteral("RE-3"), QStringLiteral("Three"), QStringLiteral("three@x.test")}});
    const attendance::StudentImportResult first =
        runTask(service.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, bytes, {}, {}));
    ASSERT_EQ(first.students.size(), 3);
    // Gives three counts for a student: the enrolments, those with a start time (COUNT of a column
    // passes over nulls), and those in sections of group A. COALESCE is there because SUM over no
    // rows is null.
    const auto sectionsOf = [&](const QString& number) {
        QSqlQuery q = server.database().run(
            "SELECT COUNT(*), COUNT(e.enrolled_at), COALESCE(SUM(c.academic_group_id = ?), 0) FROM edu_enrolments e "
            "JOIN edu_students s ON s.id = e.student_id JOIN edu_sections c ON c.id = e.section_id WHERE s.student_number = ?",
            {kImportGroupA, number});
        // An aggregate without GROUP BY yields one row even when nothing matches, so the result
        // needs no check.
        q.next();
        return std::array<qint64, 3>{q.value(0).toLongLong(), q.value(1).toLongLong(), q.value(2).toLongLong()};
    };
    const std::array<qint64, 3> inA = sectionsOf(QStringLiteral("RE-1"));
    // With no sections at all the two comparisons below would hold as 0 equals 0 and prove
    // nothing.
    ASSERT_GT(inA[0], 0) << "group A has sections";
    EXPECT_EQ(inA[1], inA[0]) << "every enrolment knows when it began";
    EXPECT_EQ(inA[2], inA[0]);

    // The group is part of the receipt key, so identical bytes for group B make a real second
    // import and not a repeated answer.
    const attendance::StudentImportResult again =
        runTask(service.importGroupStudentsExcel(demo::educationFacilityId, groupB, bytes, {}, {}));
    EXPECT_EQ(again.createdStudents, 0);
    EXPECT_EQ(again.enrolledStudents, 3);
    // The answer lists students in sheet order, so the same index means the same student in both
    // results.
    for (qsizetype i = 0; i < 3; ++i) {
        SCOPED_TRACE(first.students[i].studentNumber.toStdString());
        // No new code together with the kept flag is the case of a student who has a stored hash
        // but no linked user yet.
        EXPECT_FALSE(again.students[i].claimCode);
        EXPECT_TRUE(again.students[i].claimCodeKept);
        // The first code still matches what is stored.
        QSqlQuery stored = server.database().run("SELECT claim_code_hash FROM edu_students WHERE student_number = ?",
                                                 {first.students[i].studentNumber});
        ASSERT_TRUE(stored.next());
        // Hashing the code from the first answer must give the stored value; had the second import
        // made a fresh code, the one already handed out would no longer match.
        EXPECT_EQ(stored.value(0).toString(), claimCodeHash(*first.students[i].claimCode));
    }
    EXPECT_EQ(sectionsOf(QStringLiteral("RE-1"))[2], 0) << "the old group's sections are left";
    QSqlQuery emails = server.database().run(
        "SELECT s.student_number, m.email FROM edu_student_emails m JOIN edu_students s ON s.id = m.student_id "
        "WHERE s.student_number LIKE 'RE-%' ORDER BY s.student_number");
    QStringList stored;
    while (emails.next()) stored << emails.value(0).toString() + u'=' + emails.value(1).toString();
    // RE-2 had an empty email cell and so has no row. Two entries after two imports also show that
    // the second one replaced the addresses and did not add to them.
    EXPECT_EQ(stored, (QStringList{QStringLiteral("RE-1=one@x.test"), QStringLiteral("RE-3=three@x.test")}));
}

// With the headers as row 1, the sheet has DUP-1 in rows 2 and 3, spaces in row 4 and a number
// without a name in row 5.
TEST_F(DepartmentImportEndpoints, ASheetWithRepeatedNumbersOrBlankCellsIsRefusedWhole) {
    attendance::DepartmentService service = serviceAs(kImportHeadId);
    const QByteArray bytes = studentsWorkbook({QStringLiteral("Student number"), QStringLiteral("Full name")},
                                              {{QStringLiteral("DUP-1"), QStringLiteral("First")},
                                               {QStringLiteral("DUP-1"), QStringLiteral("Second")},
                                               {QStringLiteral("   "), QStringLiteral("   ")},
                                               {QStringLiteral("DUP-2"), QString()}});
    const QList<attendance::ExcelSheetPreview> sheets =
        runTask(service.previewStudentExcel(demo::educationFacilityId, bytes, QStringLiteral("d.xlsx")));
    ASSERT_EQ(sheets.size(), 1);
    // Rows 2, 3 and 5 count although two of them are faulty.
    EXPECT_EQ(sheets[0].rowCount, 3) << "a row of spaces is no row";
    ASSERT_EQ(sheets[0].problems.size(), 2);
    // Reported for row 3, the second use of the number; row 2 is fine by itself.
    EXPECT_EQ(sheets[0].problems[0].code, QStringLiteral("DUPLICATE_STUDENT_NUMBER"));
    EXPECT_EQ(sheets[0].problems[0].studentNumber, QStringLiteral("DUP-1"));
    // Row 5 and not 4: the skipped blank row keeps its place in the numbering, so the user finds
    // the fault where the spreadsheet shows it.
    EXPECT_EQ(sheets[0].problems[1].row, 5);
    EXPECT_EQ(sheets[0].problems[1].code, QStringLiteral("MISSING_FULL_NAME"));
    EXPECT_THROW(runTask(service.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, bytes, {}, {})),
                 std::exception);
    // Row 2 would be valid alone, yet DUP-1 must not exist either, since the sheet is refused
    // before the first row is written.
    EXPECT_EQ(studentsNumbered(QStringLiteral("DUP-1")), 0);
    EXPECT_EQ(studentsNumbered(QStringLiteral("DUP-2")), 0);
}

}  // namespace
}  // namespace nuvra::sandbox::education
