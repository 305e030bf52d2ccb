/*
 * Runs the student client against a listening sandbox server to check the dashboard, the timetable
 * and the ways an account is tied to a student record. Calls through `bundles` check what the
 * client makes of an answer, calls through `api` what the server sends, and direct SQL sets up or
 * inspects states. gtest builds a new fixture, and with it a new server, for each test. Within a
 * test the order counts, as later steps build on the requests, failures and links of earlier ones.
 */
#include "platform/errors/nuvra_api_exception.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/education_test_failures.h"
#include "sandbox/education/student_client_test_support.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_test_support.h"

#include <QSqlQuery>
#include <QUuid>

#include <gtest/gtest.h>

#include <set>

namespace nuvra::sandbox::education {
namespace {

using namespace educationdemo;
using nuvra::testing::runTask;

// Holds the server, its port and the claim codes handed out at registration. The codes are kept
// because the student table stores only their hashes, from which a test could not get a usable
// code.
class ClaimAndDashboard : public ::testing::Test {
protected:
    ClaimAndDashboard() : server(testsupport::quickSettings()) {
        // Registration comes before listen(), so the education routes and data are there when the
        // first request arrives.
        codes = registerEducation(server);
        port = server.listen();
    }
    QString codeOf(const QString& number) const {
        for (const auto& [n, code] : codes) {
            if (n == number) return code;
        }
        // An empty code means that none was given out for this number; a test that needs one
        // should check for that first.
        return {};
    }
    // Gives an empty id for an unknown number.
    QString studentIdOf(const QString& number) {
        QSqlQuery q = server.database().run("SELECT id FROM edu_students WHERE student_number = ?", {number});
        return q.next() ? q.value(0).toString() : QString();
    }

    SandboxServer server;
    std::vector<ClaimCode> codes;
    quint16 port = 0;
};

TEST_F(ClaimAndDashboard, DashboardAndTimetableOfTheLinkedStudent) {
    StudentClient student(server, studentUserId, port);
    const auto dashboard = runTask(student.bundles->refreshDashboard());
    ASSERT_TRUE(dashboard);
    EXPECT_EQ(dashboard->profile.studentNumber, "CE3");
    EXPECT_EQ(dashboard->profile.fullName, QStringLiteral("إسراء محمود"));
    EXPECT_EQ(dashboard->profile.stage, 2);
    EXPECT_FALSE(dashboard->profile.facilityName.isEmpty());
    EXPECT_FALSE(dashboard->profile.activeTermName.isEmpty());
    ASSERT_EQ(dashboard->courses.size(), 2);  // two of the three sections
    const att::StudentEnrolledCourse& first = dashboard->courses[0];
    EXPECT_EQ(first.sectionId, sectionIds[0]);
    ASSERT_TRUE(first.openSession);
    EXPECT_EQ(first.openSession->id, openSessionId);
    EXPECT_FALSE(dashboard->courses[1].openSession);
    // Absent from every other of the first four lectures, present at the fifth;
    // the record still waiting for review is no attendance either.
    EXPECT_EQ(first.totalSessions, 5);
    EXPECT_EQ(first.absentSessions, 3);
    // 3 absences in 5 sessions: 100 * 3 / 5 = 60.
    EXPECT_DOUBLE_EQ(first.absencePct, 60);
    EXPECT_TRUE(first.isCritical());
    EXPECT_EQ(first.history.size(), 5);
    EXPECT_EQ(dashboard->totalSessions, 9);
    EXPECT_EQ(dashboard->criticalCourses, 2);
    EXPECT_FALSE(first.instructors.isEmpty());

    const auto schedule = runTask(student.bundles->mySchedule());
    ASSERT_TRUE(schedule);
    // Qt counts Monday as 1 to Sunday as 7; the remainder by 7 turns Sunday into 0 and leaves
    // Saturday at 6, the numbering the timetable uses.
    EXPECT_EQ(schedule->todayDay, QDateTime::currentDateTimeUtc().date().dayOfWeek() % 7);
    EXPECT_EQ(schedule->allSlots.size(), 4);
    EXPECT_EQ(schedule->totalWeeklyLectures, 4);
    // Summed from the slots themselves, so the check holds whatever hours the demo lectures have.
    double listed = 0;
    for (const att::ScheduleSlotModel& slot : schedule->allSlots) listed += slot.weeklyHours;
    EXPECT_DOUBLE_EQ(schedule->totalWeeklyHours, listed) << "the hours of the lectures listed";
    // Saturday to Wednesday in that numbering. The list comparison checks the order too, not just
    // the days.
    EXPECT_EQ(schedule->workingDays, (QList<qint64>{6, 0, 1, 2, 3}));
    EXPECT_TRUE(schedule->nextSlot);
    for (const att::ScheduleSlotModel& slot : schedule->todaySlots) EXPECT_EQ(slot.dayOfWeek, schedule->todayDay);
    // Week order: Saturday first.
    EXPECT_EQ(schedule->allSlots[0].dayOfWeek, 6);

    // An account without a student record is refused; the client then has no copy.
    StudentClient newcomer(server, newStudentUserId, port);
    // The raw calls show the server's error code, while the refresh through the bundles below ends
    // in an empty result.
    EXPECT_EQ(failureCode(newcomer.api->studentDashboard()), "NOT_A_STUDENT");
    EXPECT_EQ(failureCode(newcomer.api->studentSchedule()), "NOT_A_STUDENT");
    EXPECT_FALSE(runTask(newcomer.bundles->refreshDashboard()));
}

TEST_F(ClaimAndDashboard, DirectoryAndSearchShowOnlyUnlinkedMinimalRows) {
    StudentClient newcomer(server, newStudentUserId, port);
    const att::MyClaimStatus state = runTask(newcomer.bundles->myClaimStatus());
    EXPECT_FALSE(state.linked);
    EXPECT_FALSE(state.request);

    // Both departments of the organization, each with its own groups.
    const auto departments = runTask(newcomer.bundles->discoverInstitutions());
    ASSERT_EQ(departments.size(), 2);
    for (const auto& department : departments) {
        SCOPED_TRACE(department.facilityId.toStdString());
        // Counted in the database, so the expectation follows the seeded groups instead of
        // repeating a number.
        QSqlQuery groups = server.database().run("SELECT COUNT(*) FROM edu_groups WHERE facility = ?", {department.facilityId});
        ASSERT_TRUE(groups.next());
        EXPECT_EQ(department.groups.size(), groups.value(0).toInt());
    }
    // The server trims the query and compares it without letter case, so " ce " still finds a
    // single department.
    const auto computing = runTask(newcomer.bundles->discoverInstitutions(QStringLiteral(" ce ")));
    ASSERT_EQ(computing.size(), 1);
    EXPECT_EQ(computing[0].facilityId, demo::educationFacilityId);
    EXPECT_TRUE(runTask(newcomer.bundles->discoverInstitutions(QStringLiteral("zzz"))).isEmpty());

    EXPECT_TRUE(runTask(newcomer.bundles->searchClaimStudents(QStringLiteral("ع"), {})).isEmpty());  // too short
    const auto abd = runTask(newcomer.bundles->searchClaimStudents(QStringLiteral("عبد"), demo::educationFacilityId));
    // A name matches wherever the typed text occurs in it, not only at its start.
    EXPECT_EQ(abd.size(), 6);
    // The linked demo student is never offered.
    EXPECT_TRUE(runTask(newcomer.bundles->searchClaimStudents(QStringLiteral("إسراء محمود"), {})).isEmpty());
    EXPECT_EQ(runTask(newcomer.bundles->searchClaimStudents(QStringLiteral("CE1"), {})).size(), 1);

    const std::set<std::string> minimal{"student_id", "student_number", "full_name",   "stage",
                                        "study_type", "group_code",     "facility_id", "claim_mode"};
    // Asked through the raw api, so that the rows are the server's own JSON and their keys can be
    // compared below.
    const QList<Json> rows = runTask(newcomer.api->searchClaimStudents(QStringLiteral("CE"), {}));
    EXPECT_TRUE(rows.isEmpty());  // a number is matched whole, never by its start
    // Thirty unlinked students with the same name, numbered X0 to X29: more than the 20 rows a
    // search may give, so the limit becomes visible.
    for (int i = 0; i < 30; ++i) {
        server.database().run(
            "INSERT INTO edu_students VALUES (?, ?, ?, 'طالب تجريبي', 1, 'MORNING', 'A', 'x', NULL)",
            {QUuid::createUuid().toString(QUuid::WithoutBraces), demo::educationFacilityId, QStringLiteral("X%1").arg(i)});
    }
    const QList<Json> many = runTask(newcomer.api->searchClaimStudents(QStringLiteral("طالب"), {}));
    EXPECT_EQ(many.size(), 20);
    std::set<std::string> keys;
    for (auto it = many[0].begin(); it != many[0].end(); ++it) keys.insert(it.key());
    // Comparing whole sets fails on a missing key and on an extra one, so a field newly added to
    // the search rows is noticed here.
    EXPECT_EQ(keys, minimal);
}

TEST_F(ClaimAndDashboard, RequestsAndJoins) {
    StudentClient newcomer(server, newStudentUserId, port);
    const QString ce1 = studentIdOf(QStringLiteral("CE1"));
    // Without a code the claim goes the search way, where a number that is given must be the
    // record's own.
    EXPECT_EQ(failureCode(newcomer.bundles->submitSelfClaim({}, ce1, QStringLiteral("CE9"))), "STUDENT_NUMBER_MISMATCH");
    const att::SelfClaimOutcome pending = runTask(newcomer.bundles->submitSelfClaim({}, ce1, QStringLiteral("CE1")));
    // The number is right, yet only a request is filed: linking at once without a code needs the
    // department's claim mode INSTANT_BY_NAME_AND_NUMBER.
    EXPECT_FALSE(pending.claimed);
    ASSERT_TRUE(pending.request);
    EXPECT_EQ(pending.request->status, "PENDING");
    EXPECT_EQ(pending.request->studentNumber, "CE1");
    EXPECT_EQ(runTask(newcomer.bundles->myClaimStatus()).request->studentName, QStringLiteral("أحمد علي حسن"));
    // No number is given here, and none is needed: a linked record is refused before the number is
    // looked at.
    EXPECT_EQ(failureCode(newcomer.bundles->submitSelfClaim({}, studentIdOf(QStringLiteral("CE3")), {})),
              "PERSON_ALREADY_LINKED");

    // The typed group "A" and the missing stage are there to differ from the chosen group's row.
    // The new request also replaces the pending one for CE1.
    const att::SelfClaimOutcome joined = runTask(newcomer.bundles->applyNewStudentJoin(
        QStringLiteral("6f1c2a10-0000-4000-8000-000000003602"), demo::educationFacilityId, QStringLiteral("ليث سامي"),
        QStringLiteral("A"), std::nullopt, QStringLiteral("CE99"), QStringLiteral("MORNING")));
    ASSERT_TRUE(joined.request);
    EXPECT_TRUE(joined.request->isNewStudent);
    EXPECT_EQ(joined.request->groupCode, "B");  // the chosen group decides
    EXPECT_EQ(joined.request->stage, 2);
    // The pending request does not stop another application; this one fails because the department
    // already has a CE1.
    EXPECT_EQ(failureCode(newcomer.bundles->applyNewStudentJoin(std::nullopt, demo::educationFacilityId, QStringLiteral("x"),
                                                                QStringLiteral("A"), 1, QStringLiteral("CE1"),
                                                                QStringLiteral("MORNING"))),
              "STUDENT_ALREADY_EXISTS");
    // CE77 is a number not used before in this test, so the switched-off setting is what refuses
    // the application.
    server.database().run("UPDATE edu_departments SET allow_self_register_request = 0");
    EXPECT_EQ(failureCode(newcomer.bundles->applyNewStudentJoin(std::nullopt, demo::educationFacilityId, QStringLiteral("x"),
                                                                QStringLiteral("A"), 1, QStringLiteral("CE77"),
                                                                QStringLiteral("MORNING"))),
              "JOIN_METHOD_DISABLED");

    // A valid code links at once.
    const att::SelfClaimOutcome claimed =
        runTask(newcomer.bundles->submitSelfClaim(codeOf(QStringLiteral("CE1")), ce1, QStringLiteral("CE1")));
    // Linking also deletes the caller's pending join request.
    EXPECT_TRUE(claimed.claimed);
    EXPECT_TRUE(runTask(newcomer.bundles->myClaimStatus()).linked);
    EXPECT_EQ(runTask(newcomer.bundles->refreshDashboard())->profile.studentNumber, "CE1");
}

TEST_F(ClaimAndDashboard, CodesAreCheckedAlikeAndLimited) {
    StudentClient newcomer(server, newStudentUserId, port);
    const QString code = codeOf(QStringLiteral("CE2"));
    ASSERT_FALSE(code.isEmpty());
    // A wrong code, an unknown number, a linked student's number, no code: the same answer.
    const std::pair<const char*, QString> wrong[] = {
        {"CE2", QStringLiteral("AAAAA-AAAAA")}, {"CE404", code}, {"CE3", code}, {"CE2", QString()}};
    for (const auto& [number, attempt] : wrong) {
        SCOPED_TRACE(number);
        int status = 0;
        EXPECT_EQ(failureCode(newcomer.bundles->claimAccount(QString::fromLatin1(number), attempt), &status),
                  "INVALID_CLAIM_CODE");
        EXPECT_EQ(status, 400);
    }
    // The fifth failure. Only four are on record when it is checked, so it still gets the ordinary
    // answer.
    EXPECT_EQ(failureCode(newcomer.bundles->claimAccount(QStringLiteral("CE4"), QStringLiteral("BBBBB-BBBBB"))),
              "INVALID_CLAIM_CODE");
    // Five failures in a quarter hour: even the right code waits.
    int status = 0;
    // Now five are on record, and the limit is checked before the code. The refusal itself is not
    // recorded as a failure.
    EXPECT_EQ(failureCode(newcomer.bundles->claimAccount(QStringLiteral("CE2"), code), &status), "TOO_MANY_ATTEMPTS");
    EXPECT_EQ(status, 429);
    // A quarter hour later the failures no longer count.
    server.database().run("UPDATE edu_claim_attempts SET attempted_at = ?",
                          {SandboxDatabase::timestamp(QDateTime::currentDateTimeUtc().addSecs(-15 * 60 - 1))});
    // The attempts now lie 901 seconds back, outside the 900-second window. An empty failure code
    // stands for success.
    EXPECT_EQ(failureCode(newcomer.bundles->claimAccount(QStringLiteral("CE2"), code)), "");
    EXPECT_TRUE(runTask(newcomer.bundles->myClaimStatus()).linked);
    // Refused because the account is linked, before the code of CE4 is looked at.
    EXPECT_EQ(failureCode(newcomer.bundles->claimAccount(QStringLiteral("CE4"), codeOf(QStringLiteral("CE4")))),
              "ACCOUNT_ALREADY_LINKED");
    // The used code is gone with the link.
    QSqlQuery q = server.database().run("SELECT claim_code_hash FROM edu_students WHERE student_number = 'CE2'");
    // The hash is set to null in the same update that stores the user id.
    ASSERT_TRUE(q.next());
    EXPECT_TRUE(q.value(0).isNull());
}

}  // namespace
}  // namespace nuvra::sandbox::education
