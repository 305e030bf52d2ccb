/*
 * Drives a sandbox server over HTTP in two ways: through the app's DepartmentService where a call
 * should succeed, and through a raw HttpClient where the status and error code are the point. The
 * fixture sets up a server with the education routes and signs both in as the department head.
 * Tests add their own students beside the demo ones, so several expected counts are worked out
 * from the listed data rather than written down. Where a reply can't show what was stored, a test
 * reads the server's database directly.
 */
#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/data/department_service.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/department_service_test_support.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/workbook_reader.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <QSqlQuery>
#include <QUrlQuery>
#include <cmath>

namespace nuvra::sandbox::education {
namespace {

using attendance::FacilityStudent;
using nuvra::testing::runTask;

const QString kStudentsHeadId = demo::users::departmentHead;
const QString& kGroupA = nuvra::testing::demo_ids::student_groups::groupA;
const QString& kGroupB = nuvra::testing::demo_ids::student_groups::groupB;
// Must name a demo student with a linked account, or the refusal of a new claim code isn't
// reached.
const QString kLinkedStudentId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003302");
// Must name a demo student with attendance records, or the refused deletion would go through.
const QString kAttendingStudentId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003300");

// Keeps the order of the list, so comparing the result also checks that students come sorted by
// number.
QStringList numbersOf(const QList<FacilityStudent>& students) {
    QStringList numbers;
    for (const FacilityStudent& s : students) numbers << s.studentNumber;
    return numbers;
}

// GoogleTest builds a new fixture for each test, so students added in one test are not passed on
// through the server object.
class DepartmentStudentEndpoints : public ::testing::Test {
protected:
    // The routes are registered before the server listens, and the port is known only after that,
    // so the client is set up last.
    DepartmentStudentEndpoints() : server(testsupport::quickSettings()) {
        registerEducation(server);
        port = server.listen();
        head.setPort(port);
        head.setHeader("Authorization", "Bearer " + server.mintAccessToken(kStudentsHeadId).toUtf8());
        head.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    }
    attendance::DepartmentService serviceAs(const QString& user) { return departmentServiceAs(server, port, user); }
    // The rest must bring its own closing slash. An empty rest gives the collection, and one that
    // begins with "?" adds a query to it.
    static QString path(const QString& rest) {
        return QString::fromLatin1(kFacilitiesRoot) + demo::educationFacilityId + QStringLiteral("/students/") + rest;
    }
    // Without a group the new student has no stage and no sections.
    FacilityStudent add(const QString& number, const QString& name, std::optional<QString> group = std::nullopt) {
        attendance::DepartmentService service = serviceAs(kStudentsHeadId);
        return runTask(service.createFacilityStudent(demo::educationFacilityId, number, name, group, {}));
    }
    // Arguments left out are not filtered on, so listed(std::nullopt, {}) gives all students of
    // the facility.
    QList<FacilityStudent> listed(std::optional<bool> linked, const QString& search, std::optional<int> stage = {},
                                  std::optional<QString> study = {}) {
        attendance::DepartmentService service = serviceAs(kStudentsHeadId);
        return runTask(service.facilityStudents(demo::educationFacilityId, linked, search, stage, study));
    }
    // Reads the table directly, because replies don't carry the hash. An unknown id gives an empty
    // string.
    QString storedHash(const QString& id) {
        QSqlQuery q = server.database().run("SELECT claim_code_hash FROM edu_students WHERE id = ?", {id});
        return q.next() ? q.value(0).toString() : QString();
    }

    SandboxServer server;
    quint16 port = 0;
    MemoryDepartmentCache cache;
    testsupport::HttpClient head;
};

TEST_F(DepartmentStudentEndpoints, SearchMatchesNameOrNumberAndTakesWildcardsLiterally) {
    add(QStringLiteral("W-1"), QStringLiteral("50% Mark"));
    add(QStringLiteral("W-2"), QStringLiteral("Under_Score"));
    // Has a letter where W-2 has its underscore, so a search for "_" that worked as a wildcard
    // would find this one too.
    add(QStringLiteral("W-3"), QStringLiteral("UnderXScore"));
    add(QStringLiteral("W-4"), QStringLiteral("Back\\slash"));
    // Each row pairs a search text with the numbers it must find, in list order. A "%" taken as a
    // wildcard would list everybody, demo students included. The quoted SQL finds nobody because
    // the search is bound as a value and is not part of the statement.
    const struct {
        QString search;
        QStringList numbers;
    } rows[] = {
        {QStringLiteral("%"), {QStringLiteral("W-1")}},
        {QStringLiteral("_"), {QStringLiteral("W-2")}},
        {QStringLiteral("\\"), {QStringLiteral("W-4")}},
        {QStringLiteral("under"), {QStringLiteral("W-2"), QStringLiteral("W-3")}},
        {QStringLiteral("W-3"), {QStringLiteral("W-3")}},
        {QStringLiteral("' OR 1=1 --"), {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.search.toStdString());
        EXPECT_EQ(numbersOf(listed(std::nullopt, row.search)), row.numbers);
    }
}

TEST_F(DepartmentStudentEndpoints, FiltersNarrowByStageStudyTypeAndLink) {
    // The unfiltered list is the yardstick for the filtered ones below.
    const QList<FacilityStudent> all = listed(std::nullopt, {});
    ASSERT_FALSE(all.isEmpty());
    qint64 linked = 0;
    for (const FacilityStudent& s : all) linked += s.isLinked;
    // Without a linked student in the demo data, the comparisons below would pass even if the
    // filter did nothing useful.
    ASSERT_GT(linked, 0);
    EXPECT_EQ(listed(true, {}).size(), linked);
    EXPECT_EQ(listed(false, {}).size(), all.size() - linked);
    for (const FacilityStudent& s : listed(true, {})) EXPECT_TRUE(s.isLinked);
    // Each stage and study type lists exactly its own students.
    qint64 inCells = 0;
    // Four stages and two study types make eight cells. Their sizes must add up to the whole list,
    // so a demo student without a stage would fail the sum after the loop.
    for (qint64 stage = 1; stage <= 4; ++stage) {
        for (const QString& type : {QStringLiteral("MORNING"), QStringLiteral("EVENING")}) {
            const QList<FacilityStudent> cell = listed(std::nullopt, {}, stage, type);
            qint64 expected = 0;
            // The comparison yields true or false and is added as 1 or 0.
            for (const FacilityStudent& s : all) expected += s.stage == stage && s.studyType == type;
            EXPECT_EQ(cell.size(), expected) << stage << " " << type.toStdString();
            for (const FacilityStudent& s : cell) EXPECT_TRUE(s.stage == stage && s.studyType == type);
            inCells += cell.size();
        }
    }
    EXPECT_EQ(inCells, all.size());
    // Stage 5 is accepted and finds nobody, while stage 9 is refused as out of range.
    EXPECT_TRUE(listed(std::nullopt, {}, 5).isEmpty());
    EXPECT_EQ(head.get(path(QStringLiteral("?stage=9"))).status, 400);
    EXPECT_EQ(head.get(path(QStringLiteral("?linked=maybe"))).status, 400);
}

TEST_F(DepartmentStudentEndpoints, ANewStudentJoinsItsGroupAndGetsItsCodeOnce) {
    const FacilityStudent made = add(QStringLiteral("N-100"), QStringLiteral("New One"), kGroupA);
    ASSERT_TRUE(made.claimCode);
    EXPECT_FALSE(made.claimCode->isEmpty());
    EXPECT_EQ(made.academicGroupId, kGroupA);
    // The request names a group and no stage; the 2 comes from the group.
    EXPECT_EQ(made.stage, 2);
    EXPECT_GT(made.enrolledSectionsCount, 0);
    // The stored value must equal the hash of the code just handed out, which ties the reply to
    // the row.
    EXPECT_EQ(storedHash(made.id), claimCodeHash(*made.claimCode));

    const QList<FacilityStudent> found = listed(std::nullopt, QStringLiteral("N-100"));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0].fullName, QStringLiteral("New One"));
    EXPECT_FALSE(found[0].claimCode) << "lists never give a code";
    // A student without a group has no sections, hence no sessions and a null percentage instead
    // of 0.
    const FacilityStudent loose = add(QStringLiteral("N-200"), QStringLiteral("No Group"));
    EXPECT_FALSE(loose.academicGroupId);
    EXPECT_EQ(loose.enrolledSectionsCount, 0);
    EXPECT_FALSE(loose.attendancePct) << "no sessions";

    const testsupport::HttpResult again =
        head.post(path({}), Json{{"student_number", "N-100"}, {"full_name", "Twin"}, {"study_type", "MORNING"}});
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again.json()["code"], "STUDENT_ALREADY_EXISTS");
    // A name of blanks counts as missing.
    EXPECT_EQ(head.post(path({}), Json{{"student_number", "N-101"}, {"full_name", "  "}}).status, 400);
    EXPECT_EQ(
        head.post(path({}), Json{{"student_number", "N-102"}, {"full_name", "X"}, {"academic_group_id", "elsewhere"}}).status,
        404);
    // The requests for N-100, N-101 and N-102 were refused. All three numbers contain "N-10" and
    // N-200 does not, so a single match shows that none of them left a row.
    EXPECT_EQ(listed(std::nullopt, QStringLiteral("N-10")).size(), 1);
}

TEST_F(DepartmentStudentEndpoints, ATransferMovesTheStudentToTheOtherGroup) {
    const FacilityStudent made = add(QStringLiteral("T-1"), QStringLiteral("Mover"), kGroupA);
    attendance::DepartmentService service = serviceAs(kStudentsHeadId);
    const FacilityStudent moved = runTask(service.transferFacilityStudent(demo::educationFacilityId, made.id, kGroupB));
    EXPECT_EQ(moved.academicGroupId, kGroupB);
    EXPECT_EQ(moved.groupCode, QStringLiteral("B"));
    // Listed again, to show that the move was stored and not just echoed in the reply.
    EXPECT_EQ(listed(std::nullopt, QStringLiteral("T-1")).value(0).academicGroupId, kGroupB);
    // An unknown group for a known student, then an unknown student with a valid group: either one
    // gives a 404.
    EXPECT_EQ(head.patch(path(made.id + u'/'), Json{{"academic_group_id", "elsewhere"}}).status, 404);
    EXPECT_EQ(head.patch(path(QStringLiteral("unknown/")), Json{{"academic_group_id", kGroupB.toStdString()}}).status, 404);
}

TEST_F(DepartmentStudentEndpoints, OnlyAStudentWithoutAttendanceIsDeleted) {
    const testsupport::HttpResult refused = head.del(path(kAttendingStudentId + u'/'));
    EXPECT_EQ(refused.status, 409);
    EXPECT_EQ(refused.json()["code"], "STUDENT_HAS_ATTENDANCE");
    // Has enrolments through its group but no attendance records, so the deletion has to remove
    // the enrolments as well.
    const FacilityStudent made = add(QStringLiteral("D-1"), QStringLiteral("Leaver"), kGroupA);
    attendance::DepartmentService service = serviceAs(kStudentsHeadId);
    runTask(service.deleteFacilityStudent(demo::educationFacilityId, made.id));
    EXPECT_TRUE(listed(std::nullopt, QStringLiteral("D-1")).isEmpty());
    EXPECT_EQ(head.get(path(made.id + u'/')).status, 404);
}

TEST_F(DepartmentStudentEndpoints, ANewClaimCodeReplacesTheOldOneExceptForALinkedStudent) {
    const FacilityStudent made = add(QStringLiteral("C-1"), QStringLiteral("Claimer"));
    attendance::DepartmentService service = serviceAs(kStudentsHeadId);
    const QString code = runTask(service.regenerateStudentClaimCode(demo::educationFacilityId, made.id));
    EXPECT_FALSE(code.isEmpty());
    EXPECT_NE(code, *made.claimCode);
    // The row now holds the new code's hash, so the first code no longer matches it.
    EXPECT_EQ(storedHash(made.id), claimCodeHash(code));

    const testsupport::HttpResult linked = head.post(path(kLinkedStudentId + QStringLiteral("/claim-code/")), Json::object());
    EXPECT_EQ(linked.status, 409);
    EXPECT_EQ(linked.json()["code"], "ACCOUNT_ALREADY_LINKED");
}

TEST_F(DepartmentStudentEndpoints, TheDetailsCoursesAddUpToTheListedFigures) {
    const QList<FacilityStudent> all = listed(std::nullopt, {});
    attendance::DepartmentService service = serviceAs(kStudentsHeadId);
    int checked = 0;
    for (const FacilityStudent& student : all) {
        // Their percentage is null, so there is nothing to compare.
        if (student.totalSessions == 0) continue;
        SCOPED_TRACE(student.studentNumber.toStdString());
        const QList<attendance::StudentCourseAttendance> courses =
            runTask(service.studentCourseAttendance(demo::educationFacilityId, student.id));
        // The breakdown also lists sections a student has left, while the count covers current
        // enrolments. The two agree only as long as no demo student with sessions has a tally for
        // a former section.
        ASSERT_EQ(courses.size(), student.enrolledSectionsCount);
        qint64 total = 0, attended = 0, excused = 0, absent = 0;
        for (const auto& c : courses) {
            total += c.totalSessions;
            attended += c.attendedSessions;
            excused += c.excusedSessions;
            absent += c.absentSessions;
            EXPECT_FALSE(c.courseCode.isEmpty());
        }
        EXPECT_EQ(total, student.totalSessions);
        EXPECT_EQ(attended, student.attendedSessions);
        EXPECT_EQ(excused, student.excusedSessions);
        EXPECT_EQ(absent, student.absentSessions);
        ASSERT_TRUE(student.attendancePct);
        // Rounding to two decimals moves a value by at most 0.005: 6 of 7 is 85.714..., sent as
        // 85.71.
        EXPECT_NEAR(*student.attendancePct, 100.0 * double(attended) / double(total), 0.005);
        // A hundred times the percentage must be a whole number; the small tolerance allows for
        // decimals that have no exact binary form.
        EXPECT_NEAR(*student.attendancePct * 100, std::round(*student.attendancePct * 100), 1e-6) << "two decimals";
        ++checked;
    }
    // Keeps the test from passing when the loop skipped nearly everyone: at least four students
    // must have been compared.
    EXPECT_GT(checked, 3);
}

TEST_F(DepartmentStudentEndpoints, TheExportFollowsStageAndStudyTypeAndTheTemplateHasTheImportCaptions) {
    attendance::DepartmentService service = serviceAs(kStudentsHeadId);
    const QList<WorkbookSheet> everyone =
        readWorkbook(runTask(service.exportFacilityStudents(demo::educationFacilityId, {}, {})));
    ASSERT_EQ(everyone.size(), 1);
    // One row more than there are students, for the captions.
    EXPECT_EQ(everyone[0].rows.size(), listed(std::nullopt, {}).size() + 1);
    const QList<WorkbookSheet> evening =
        readWorkbook(runTask(service.exportFacilityStudents(demo::educationFacilityId, 2, QStringLiteral("EVENING"))));
    EXPECT_EQ(evening[0].rows.size(), listed(std::nullopt, {}, 2, QStringLiteral("EVENING")).size() + 1);
    const QList<WorkbookSheet> none =
        readWorkbook(runTask(service.exportFacilityStudents(demo::educationFacilityId, 5, QStringLiteral("EVENING"))));
    EXPECT_EQ(none[0].rows.size(), 1) << "the header only";

    const QList<WorkbookSheet> blank = readWorkbook(runTask(service.downloadStudentTemplate(demo::educationFacilityId)));
    ASSERT_EQ(blank.size(), 1);
    EXPECT_EQ(blank[0].rows.value(0),
              (QStringList{QStringLiteral("Student number"), QStringLiteral("Full name"), QStringLiteral("Email")}));
}

TEST_F(DepartmentStudentEndpoints, ATeacherReadsAndWritesNoStudents) {
    // A client of its own, since the fixture's carries the department head's token.
    testsupport::HttpClient teacher;
    teacher.setPort(port);
    teacher.setHeader("Authorization", "Bearer " + server.mintAccessToken(educationdemo::teacherId).toUtf8());
    teacher.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    EXPECT_EQ(teacher.get(path({})).status, 403);
    EXPECT_EQ(teacher.get(path(kAttendingStudentId + u'/')).status, 403);
    EXPECT_EQ(teacher.post(path({}), Json{{"student_number", "X"}, {"full_name", "Y"}}).status, 403);
    EXPECT_EQ(teacher.get(path(QStringLiteral("export/"))).status, 403);
    // A 403 by itself doesn't show that nothing was written, so the table is counted directly.
    QSqlQuery made = server.database().run("SELECT COUNT(*) FROM edu_students WHERE student_number = 'X'");
    ASSERT_TRUE(made.next());
    EXPECT_EQ(made.value(0).toInt(), 0);
}

}  // namespace
}  // namespace nuvra::sandbox::education
