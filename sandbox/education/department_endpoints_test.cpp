/*
 * Tests the department reads against a real sandbox server on a local port, filled with the demo
 * seeds. Most tests sign in as the head, the teacher or the lecturer and compare the JSON replies
 * with numbers that follow from the seed tables, so a change to the seed usually needs a change
 * here. One test calls the tally functions directly on the database, and the last one reads
 * through the application's own DepartmentService, which checks that server and client agree on
 * the fields.
 */
#include "sandbox/education/department_endpoints.h"
#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/data/department_service.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/section_tallies.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <map>
#include <set>

namespace nuvra::sandbox::education {
namespace {

using namespace educationdemo;

const QString kHeadId = demo::users::departmentHead;

// The fixture is built anew for each test, so rows that one test inserts are not seen by the next.
// The education routes are registered before listen, so they exist when the first request comes,
// and the port that listen returns is passed on to the clients.
class DepartmentEndpoints : public ::testing::Test {
protected:
    DepartmentEndpoints() : server(testsupport::quickSettings()) {
        registerEducation(server);
        port = server.listen();
    }
    // Sends no request itself: it only sets the port, a token minted for the user and the
    // organization header. The facility is not among the headers, since the routes under test take
    // it from the path.
    void signIn(testsupport::HttpClient& client, const QString& userId) {
        client.setPort(port);
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    }
    static QString facilityPath(const QString& facility, const char* rest) {
        return QString::fromLatin1(kFacilitiesRoot) + facility + QLatin1Char('/') + QString::fromLatin1(rest);
    }

    SandboxServer server;
    quint16 port = 0;
};

TEST_F(DepartmentEndpoints, TheHeadManagesBothDepartmentsAndTheTeachersOnlyTeach) {
    struct Access {
        QString facility;
        bool manages;
        bool teaches;
        int openSessions;
    };
    // The open session belongs to the first department, so the count there is 1 for each of the
    // users, whether they manage or teach; the second department has none. The teacher and the
    // lecturer must not see the second department at all.
    const struct {
        QString user;
        std::vector<Access> listed;  // in the answer's order: by name
    } rows[] = {
        {departmentdemo::headId,
         {{demo::educationFacilityId, true, false, 1}, {departmentdemo::secondFacilityId, true, false, 0}}},
        {teacherId, {{demo::educationFacilityId, false, true, 1}}},
        {departmentdemo::lecturerId, {{demo::educationFacilityId, false, true, 1}}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.user.toStdString());
        testsupport::HttpClient client;
        signIn(client, row.user);
        const testsupport::HttpResult result = client.get(QString::fromLatin1(kFacilitiesRoot) + QStringLiteral("accessible/"));
        ASSERT_EQ(result.status, 200) << result.body.toStdString();
        const Json facilities = result.json()["data"]["facilities"];
        // Stops the test on a different length, as the loop below indexes both lists by the same
        // position.
        ASSERT_EQ(facilities.size(), row.listed.size());
        for (std::size_t i = 0; i < row.listed.size(); ++i) {
            EXPECT_EQ(facilities[i]["facility_id"], row.listed[i].facility.toStdString());
            EXPECT_EQ(facilities[i]["can_manage_department"], row.listed[i].manages);
            EXPECT_EQ(facilities[i]["can_teach"], row.listed[i].teaches);
            EXPECT_EQ(facilities[i]["open_sessions_count"], row.listed[i].openSessions);
        }
    }
}

TEST_F(DepartmentEndpoints, OnlySessionsSinceEnrolmentCountAndAWaitingRecordIsNoAttendance) {
    SandboxDatabase& db = server.database();
    const QString section = sectionIds[0];
    QSqlQuery closed = db.run("SELECT COUNT(*) FROM edu_sessions WHERE section_id = ? AND status = 'CLOSED'", {section});
    ASSERT_TRUE(closed.next());
    const qint64 held = closed.value(0).toLongLong();
    // Without any held lecture both tallies would be 0, and the comparisons with held would prove
    // nothing.
    ASSERT_GT(held, 0);
    // A student who joins now and one enrolled from the start whose every record waits for review.
    db.run(
        "INSERT INTO edu_students (id, facility, student_number, full_name) VALUES ('late', ?, 'LATE1', 'Late Joiner'), "
        "('waiting', ?, 'WAIT1', 'Always Waiting')",
        {demo::educationFacilityId, demo::educationFacilityId});
    // Dated one second ahead, so the enrolment is later than every closed lecture, whatever the
    // clock does between the calls.
    db.run("INSERT INTO edu_enrolments (section_id, student_id, enrolled_at) VALUES (?, 'late', ?)",
           {section, SandboxDatabase::timestamp(db.now().addSecs(1))});
    // With no enrolled_at, all closed lectures of the section count for this student, as they do
    // for the seeded ones.
    db.run("INSERT INTO edu_enrolments (section_id, student_id) VALUES (?, 'waiting')", {section});
    db.run(
        "INSERT INTO edu_records (session_id, student_id, status) SELECT id, 'waiting', 'PENDING_REVIEW' FROM edu_sessions "
        "WHERE section_id = ? AND status = 'CLOSED'",
        {section});
    const QList<StudentTally> late = talliesOf(db, section, QStringLiteral("late"));
    ASSERT_EQ(late.size(), 1);
    EXPECT_EQ(late[0].total, 0) << "no session was held since the student joined";
    const QList<StudentTally> waiting = talliesOf(db, section, QStringLiteral("waiting"));
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_EQ(waiting[0].total, held);
    EXPECT_EQ(waiting[0].absent(), held);
    // A waiting student is absent from all held lectures, a share of 100 %, and so must be
    // critical. The late one has 0 lectures, hence no share that could raise an alert.
    bool lateListed = false, waitingCritical = false;
    for (const SectionAlert& alert : facilityAbsenceAlerts(db, demo::educationFacilityId, termId)) {
        lateListed = lateListed || alert.tally.id == u"late";
        waitingCritical = waitingCritical || (alert.tally.id == u"waiting" && alert.level == u"CRITICAL");
    }
    EXPECT_FALSE(lateListed);
    EXPECT_TRUE(waitingCritical);
}

TEST_F(DepartmentEndpoints, TheDashboardCountsTheActiveTermUnlessAnotherIsAsked) {
    testsupport::HttpClient head;
    signIn(head, kHeadId);
    testsupport::HttpResult result = head.get(facilityPath(demo::educationFacilityId, "dashboard/"));
    ASSERT_EQ(result.status, 200) << result.body.toStdString();
    Json data = result.json()["data"];
    EXPECT_EQ(data["facility_code"], "CE");
    EXPECT_EQ(data["active_term"]["id"], termId.toStdString());
    EXPECT_EQ(data["active_term"]["code"], "2026-S1");
    const Json kpis = data["kpis"];
    EXPECT_EQ(kpis.size(), 15u);
    // The demo: 30 students, one linked; 22 in the morning; 9 groups; 6 sections of the
    // active term, one untaught; the teacher and the lecturer.
    EXPECT_EQ(kpis["total_students"], 30);
    // From the seeds: the 15 base students are in the morning. Of the 15 added ones, 5 + 1 + 1 are
    // in morning groups and 4 + 1 + 1 + 2 in evening groups, which gives 22 and 8.
    EXPECT_EQ(kpis["morning_students"], 22);
    EXPECT_EQ(kpis["evening_students"], 8);
    EXPECT_EQ(kpis["linked_students"], 1);
    EXPECT_EQ(kpis["unlinked_students"], 29);
    // Two groups from the base seed and seven from kGroups.
    EXPECT_EQ(kpis["total_groups"], 9);
    EXPECT_EQ(kpis["total_courses"], 4);
    // Three sections from the base seed and three from kSections, of which S4-E-A is the untaught
    // one.
    EXPECT_EQ(kpis["total_sections"], 6);
    EXPECT_EQ(kpis["unassigned_sections"], 1);
    EXPECT_EQ(kpis["total_instructors"], 2);
    EXPECT_EQ(kpis["open_sessions"], 1);
    // The absence tile counts the students the alerts tab lists for the term, each
    // once at the highest level reached, by the same rule.
    const Json alerts = head.get(facilityPath(demo::educationFacilityId, "alerts/") + QStringLiteral("?term_id=") + termId)
                            .json()["data"]["alerts"];
    // Works the tile out again from the alerts reply, where a student appears once for each
    // section concerned. The map folds those rows into one entry: a warning and a critical alert
    // for the same number leave a single true.
    std::map<std::string, bool> critical;
    for (const Json& alert : alerts) {
        bool& reached = critical[alert["student_number"].get<std::string>()];
        reached = reached || alert["alert_level"] == "CRITICAL";
    }
    qint64 criticalCount = 0;
    for (const auto& [number, isCritical] : critical) criticalCount += isCritical;
    // Makes sure the demo has a critical student, or the next comparison could pass with 0 on both
    // sides.
    EXPECT_GT(criticalCount, 0);
    EXPECT_EQ(kpis["critical_students"], criticalCount);
    EXPECT_EQ(kpis["warning_students"], qint64(critical.size()) - criticalCount);

    // The past term has no sections, so the figures tied to a term drop to 0, while active_term
    // names the term that was asked for.
    result = head.get(facilityPath(demo::educationFacilityId, "dashboard/") + QStringLiteral("?term_id=") + pastTermId);
    ASSERT_EQ(result.status, 200);
    data = result.json()["data"];
    EXPECT_EQ(data["active_term"]["code"], "2025-2");
    EXPECT_EQ(data["kpis"]["total_sections"], 0);
    EXPECT_EQ(data["kpis"]["critical_students"], 0);

    result = head.get(facilityPath(demo::educationFacilityId, "terms/"));
    ASSERT_EQ(result.status, 200);
    EXPECT_EQ(result.json()["data"]["terms"].size(), 2u);

    result = head.get(facilityPath(demo::educationFacilityId, "live-sessions/"));
    ASSERT_EQ(result.status, 200);
    const Json live = result.json()["data"]["live_sessions"];
    ASSERT_EQ(live.size(), 1u);
    EXPECT_EQ(live[0]["course_code"], "CE201");
    EXPECT_GT(live[0]["remaining_seconds"].get<qint64>(), 0);
}

// Both departments have the same head and the same organization, so only the facility id keeps
// their rows apart. A query that forgot it would show the first department's 30 students or its
// sections here.
TEST_F(DepartmentEndpoints, TheSecondDepartmentHasItsOwnTermAndGroupsOnly) {
    testsupport::HttpClient head;
    signIn(head, kHeadId);
    const QString f = departmentdemo::secondFacilityId;
    testsupport::HttpResult result = head.get(facilityPath(f, "dashboard/"));
    ASSERT_EQ(result.status, 200) << result.body.toStdString();
    const Json data = result.json()["data"];
    EXPECT_EQ(data["facility_name"], departmentdemo::secondFacilityName.toStdString());
    EXPECT_EQ(data["active_term"]["id"], departmentdemo::secondTermId.toStdString());
    EXPECT_EQ(data["kpis"]["total_students"], 0);
    EXPECT_EQ(data["kpis"]["total_groups"], 3);
    EXPECT_EQ(data["kpis"]["total_sections"], 0);
    result = head.get(facilityPath(f, "terms/"));
    ASSERT_EQ(result.status, 200);
    const Json terms = result.json()["data"]["terms"];
    ASSERT_EQ(terms.size(), 1u);
    EXPECT_EQ(terms[0]["id"], departmentdemo::secondTermId.toStdString());
    result = head.get(facilityPath(f, "groups/"));
    ASSERT_EQ(result.status, 200);
    const Json groups = result.json()["data"]["groups"];
    // An empty list would pass this loop, but total_groups has already been checked to be 3.
    for (const Json& group : groups) EXPECT_EQ(group["term_id"], departmentdemo::secondTermId.toStdString());

    // The teachers of the first department have nothing there.
    for (const QString& user : {teacherId, departmentdemo::lecturerId}) {
        testsupport::HttpClient teacher;
        signIn(teacher, user);
        EXPECT_EQ(teacher.get(facilityPath(f, "dashboard/")).status, 403) << user.toStdString();
    }
}

// The teacher belongs to the department and may teach there, yet these reads need the right to
// manage it, so membership alone is not enough.
TEST_F(DepartmentEndpoints, FacilityReadsNeedTheDepartmentRightThere) {
    testsupport::HttpClient teacher;
    signIn(teacher, teacherId);
    for (const char* rest : {"dashboard/", "live-sessions/", "terms/"}) {
        SCOPED_TRACE(rest);
        EXPECT_EQ(teacher.get(facilityPath(demo::educationFacilityId, rest)).status, 403);
    }
    testsupport::HttpClient head;
    signIn(head, kHeadId);
    EXPECT_EQ(head.get(facilityPath(demo::laboratoryFacilityId, "dashboard/")).status, 403);
    // No facility has this id, and the answer is 403 as for a foreign one: the caller is turned
    // away before the dashboard's or any other read could answer with not found.
    EXPECT_EQ(head.get(facilityPath(QStringLiteral("6f1c2a10-0000-4000-8000-999999999999"), "terms/")).status, 403);
}

TEST_F(DepartmentEndpoints, TheSummaryHoldsOnlyManagedDepartments) {
    testsupport::HttpClient head;
    signIn(head, kHeadId);
    testsupport::HttpResult result = head.get(QStringLiteral("/api/v1/education/attendance/department/summary/"));
    ASSERT_EQ(result.status, 200);
    const Json rows = result.json()["data"];
    ASSERT_EQ(rows.size(), 1u);
    // The sum over both managed departments, 1 + 0, in a single row because they share an
    // organization.
    EXPECT_EQ(rows[0]["open_sessions"], 1);
    EXPECT_FALSE(rows[0]["organization"].get<std::string>().empty());
    testsupport::HttpClient teacher;
    signIn(teacher, teacherId);
    result = teacher.get(QStringLiteral("/api/v1/education/attendance/department/summary/"));
    // The route itself is open to members of the organization, so someone who manages nothing gets
    // 200 with an empty list, not 403.
    ASSERT_EQ(result.status, 200);
    EXPECT_TRUE(result.json()["data"].empty());
}

TEST_F(DepartmentEndpoints, TheStructureListsReadAsTheDepartmentPagesReadThem) {
    // The cache store is shared by the whole process, so the test puts one in memory there and
    // takes it away again at the end.
    attendance::DepartmentOfflineCache::setStore(std::make_shared<MemoryPreferenceStore>());
    attendance::DepartmentService service(attendance::EducationApi(nuvra::testing::clientOn(
        QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port)), server.mintAccessToken(kHeadId), demo::organizationId)));
    const QString f = demo::educationFacilityId;
    using nuvra::testing::runTask;

    // Groups of stages 1 to 4 in both study types, all of the active term.
    const QList<attendance::AcademicGroup> groups = runTask(service.facilityGroups(f));
    // Being a set, it holds each pair of stage and study type once: the two stage 2 morning groups
    // of the base seed share an entry, so nine groups make eight pairs.
    std::set<std::pair<qint64, QString>> cohorts;
    qint64 grouped = 0;
    for (const attendance::AcademicGroup& group : groups) {
        EXPECT_EQ(group.termId, termId);
        cohorts.emplace(group.stage, group.studyType);
        grouped += group.studentCount;
    }
    for (qint64 stage = 1; stage <= 4; ++stage) {
        for (const char* study : {"MORNING", "EVENING"})
            EXPECT_TRUE(cohorts.contains({stage, QString::fromLatin1(study)})) << stage << " " << study;
    }
    EXPECT_EQ(grouped, 30) << "every demo student is in a group";

    const QList<attendance::AcademicCourse> courses = runTask(service.facilityCourses(f));
    ASSERT_EQ(courses.size(), 4);
    int withoutStage = 0;
    // The two courses of the department seed have stages 1 and 4, so the one without a stage comes
    // from the base seed.
    for (const attendance::AcademicCourse& course : courses) withoutStage += course.stage ? 0 : 1;
    EXPECT_EQ(withoutStage, 1) << "a course without a stage";

    const QList<attendance::AcademicSection> sections = runTask(service.facilitySections(f));
    ASSERT_EQ(sections.size(), 6);
    int withoutGroup = 0;
    // Counts sections for each instructor. The teacher's 3, the lecturer's 2 and the untaught one
    // make up the 6 sections.
    std::map<QString, int> taught;
    QStringList untaught;
    for (const attendance::AcademicSection& section : sections) {
        withoutGroup += section.academicGroupId ? 0 : 1;
        EXPECT_EQ(section.termCode, QStringLiteral("2026-S1"));
        ASSERT_LE(section.instructors.size(), 1);
        if (section.instructors.isEmpty()) untaught << section.id;
        for (const attendance::AssignedInstructorRef& instructor : section.instructors) ++taught[instructor.personUuid];
    }
    EXPECT_EQ(withoutGroup, 1);
    EXPECT_EQ(untaught, QStringList{departmentdemo::unassignedSectionId});
    EXPECT_EQ(taught, (std::map<QString, int>{{teacherId, 3}, {departmentdemo::lecturerId, 2}}));

    const QList<attendance::FacilityInstructor> instructors = runTask(service.facilityInstructors(f));
    ASSERT_EQ(instructors.size(), 2);
    const auto teacher =
        std::ranges::find_if(instructors, [](const attendance::FacilityInstructor& i) { return i.personUuid == teacherId; });
    ASSERT_NE(teacher, instructors.end());
    EXPECT_EQ(teacher->assignedSections.size(), 3);
    EXPECT_EQ(teacher->weeklyLectures, 6) << "two slots per section";
    // The load is the hours of the teacher's lectures in the timetable, each as long as its period.
    double timetabled = 0, practical = 0;
    for (const attendance::ScheduleSlotModel& slot : runTask(service.facilityTimetable(f, std::nullopt))) {
        if (slot.instructorPersonId != teacherId) continue;
        timetabled += slot.weeklyHours;
        if (slot.lectureType == u"PRACTICAL") practical += slot.weeklyHours;
    }
    // Without a practical lecture the comparison of practicalHours below could pass as 0 against
    // 0.
    EXPECT_GT(practical, 0);
    EXPECT_DOUBLE_EQ(teacher->weeklyHours, timetabled);
    EXPECT_DOUBLE_EQ(teacher->practicalHours, practical);
    // The six weekly lectures fall on five different days; a day with two lectures is listed once,
    // and the days are in ascending order.
    EXPECT_EQ(teacher->workingDays, (QList<qint64>{0, 1, 2, 3, 6}));
    attendance::DepartmentOfflineCache::setStore({});
}

}  // namespace
}  // namespace nuvra::sandbox::education
