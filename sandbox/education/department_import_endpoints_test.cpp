#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/data/department_service.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/api_error.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/attendance_workbook.h"
#include "sandbox/education/demo_students_workbook.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/workbook_reader.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace nuvra::sandbox::education {
namespace {

using nuvra::testing::runTask;

const QString kImportHeadId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001004");
const QString kImportGroupA = QStringLiteral("6f1c2a10-0000-4000-8000-000000003601");

QByteArray studentsWorkbook(const QStringList& header, const QList<QList<WorkbookCell>>& rows) {
    return workbookBytes(QStringLiteral("Students"), header, rows);
}

TEST(WorkbookReader, ReadsSharedStringsAndNumbersByColumn) {
    const QByteArray bytes =
        studentsWorkbook({QStringLiteral("Student number"), QStringLiteral("Full name")},
                         {{2024001.0, QStringLiteral("سارة علي")}, {QStringLiteral("X-2"), QStringLiteral("Omar")}});
    const QList<WorkbookSheet> sheets = readWorkbook(bytes);
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].name, QStringLiteral("Students"));
    ASSERT_EQ(sheets[0].rows.size(), 3);
    EXPECT_EQ(sheets[0].rows[1], (QStringList{QStringLiteral("2024001"), QStringLiteral("سارة علي")}));
    EXPECT_EQ(sheets[0].rows[2][0], QStringLiteral("X-2"));
}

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
            ADD_FAILURE() << "read";
        } catch (const ApiError& error) {
            EXPECT_EQ(error.status(), row.status);
        }
    }
}

class DepartmentImportEndpoints : public ::testing::Test {
protected:
    DepartmentImportEndpoints() : server(testsupport::quickSettings()) {
        registerEducation(server);
        port = server.listen();
        attendance::DepartmentOfflineCache::setStore(std::make_shared<MemoryPreferenceStore>());
    }
    ~DepartmentImportEndpoints() override { attendance::DepartmentOfflineCache::setStore({}); }
    attendance::DepartmentService serviceAs(const QString& user) {
        return attendance::DepartmentService(attendance::EducationApi(nuvra::testing::clientOn(
            QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), server.mintAccessToken(user), demo::organizationId)));
    }
    qint64 studentsNumbered(const QString& number) {
        QSqlQuery q = server.database().run("SELECT COUNT(*) FROM edu_students WHERE student_number = ?", {number});
        return q.next() ? q.value(0).toLongLong() : -1;
    }

    SandboxServer server;
    quint16 port = 0;
};

TEST_F(DepartmentImportEndpoints, ThePreviewShowsEachSheetWithItsHeadersAndRows) {
    attendance::DepartmentService service = serviceAs(kImportHeadId);
    const QByteArray bytes =
        studentsWorkbook({QStringLiteral("رقم الطالب"), QStringLiteral("الاسم")},
                         {{QStringLiteral("N1"), QStringLiteral("A")}, {QStringLiteral("N2"), QStringLiteral("B")}});
    const QList<attendance::ExcelSheetPreview> sheets =
        runTask(service.previewStudentExcel(demo::educationFacilityId, bytes, QStringLiteral("../../etc/passwd")));
    ASSERT_EQ(sheets.size(), 1);
    EXPECT_EQ(sheets[0].rowCount, 2);
    EXPECT_EQ(sheets[0].headers, (QStringList{QStringLiteral("رقم الطالب"), QStringLiteral("الاسم")}));
    ASSERT_EQ(sheets[0].sampleRows.size(), 2);
    EXPECT_THROW(
        runTask(service.previewStudentExcel(demo::educationFacilityId, QByteArray("not a zip"), QStringLiteral("a.xlsx"))),
        std::exception);
}

TEST_F(DepartmentImportEndpoints, NewStudentsAreMadeWithCodesAndKnownOnesOnlyJoinTheGroup) {
    attendance::DepartmentService service = serviceAs(kImportHeadId);
    const QByteArray bytes = studentsWorkbook({QStringLiteral("Full name"), QStringLiteral("Student number")},
                                              {{QStringLiteral("New Person"), QStringLiteral("NEW-1")},
                                               {QStringLiteral("Known"), QStringLiteral("CE2")},
                                               {QString(), QString()}});
    const attendance::StudentImportResult result = runTask(service.importGroupStudentsExcel(
        demo::educationFacilityId, kImportGroupA, bytes, QStringLiteral("s.xlsx"), QStringLiteral("Students")));
    EXPECT_EQ(result.createdStudents, 1);
    EXPECT_EQ(result.enrolledStudents, 2);
    ASSERT_EQ(result.students.size(), 2);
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
    EXPECT_EQ(again.createdStudents, 0);
    EXPECT_EQ(studentsNumbered(QStringLiteral("NEW-1")), 1);
}

TEST_F(DepartmentImportEndpoints, TheDemoWorkbookPreviewsAnEmptySheetAndImportsItsNewStudents) {
    attendance::DepartmentService service = serviceAs(kImportHeadId);
    const QByteArray bytes = demoStudentsWorkbook();
    const QList<attendance::ExcelSheetPreview> sheets =
        runTask(service.previewStudentExcel(demo::educationFacilityId, bytes, QStringLiteral("demo-students.xlsx")));
    ASSERT_EQ(sheets.size(), 2);
    EXPECT_EQ(sheets[0].rowCount, 0);
    EXPECT_EQ(sheets[1].rowCount, 5);
    const attendance::StudentImportResult result =
        runTask(service.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, bytes, {}, sheets[1].name));
    EXPECT_EQ(result.createdStudents, 5);
    QTemporaryDir folder;
    const QString written = writeDemoStudentsWorkbook(folder.path());
    ASSERT_FALSE(written.isEmpty());
    QFile file(written);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(readWorkbook(file.readAll()).size(), 2);
}

TEST_F(DepartmentImportEndpoints, AnUnknownSheetOrMissingColumnsAreRefused) {
    attendance::DepartmentService service = serviceAs(kImportHeadId);
    const QByteArray good = studentsWorkbook({QStringLiteral("Student number"), QStringLiteral("Full name")},
                                             {{QStringLiteral("N1"), QStringLiteral("A")}});
    const QByteArray noNames = studentsWorkbook({QStringLiteral("Student number")}, {{QStringLiteral("N1")}});
    EXPECT_THROW(runTask(service.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, good,
                                                          QStringLiteral("a.xlsx"), QStringLiteral("Other"))),
                 std::exception);
    EXPECT_THROW(runTask(service.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, noNames,
                                                          QStringLiteral("a.xlsx"), {})),
                 std::exception);
    EXPECT_EQ(studentsNumbered(QStringLiteral("N1")), 0);
    // Another person without the department right imports nothing.
    attendance::DepartmentService teacher = serviceAs(QStringLiteral("6f1c2a10-0000-4000-8000-000000001005"));
    EXPECT_THROW(
        runTask(teacher.importGroupStudentsExcel(demo::educationFacilityId, kImportGroupA, good, QStringLiteral("a.xlsx"), {})),
        std::exception);
    EXPECT_EQ(studentsNumbered(QStringLiteral("N1")), 0);
}

}  // namespace
}  // namespace nuvra::sandbox::education
