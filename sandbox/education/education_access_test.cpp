/*
 * Tests the access checks over HTTP and the demo data in the database. The fixture starts a server
 * with the education family, adds probe routes that only call the checks, and signs in as
 * different users through request headers. The first test compares status and error code for a
 * table of requests. The second counts seeded rows, compares claim codes with their stored hashes,
 * and registers the family again to see that nothing is seeded twice.
 */
#include "sandbox/education/education_access.h"

#include "sandbox/demo_seed.h"
#include "sandbox/education/education_family.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/user_directory.h"

#include <QSqlQuery>

#include <gtest/gtest.h>

namespace nuvra::sandbox::education {
namespace {

using testsupport::HttpClient;
using namespace educationdemo;

// The case table stores pointers to user ids, so this one needs a QString that outlives the table.
const QString kDepartmentHead = demo::users::departmentHead;
const QString kForeignFacility = QStringLiteral("6f1c2a10-0000-4000-8000-000000000299");
// Has the form of a UUID, so a request for it gets past the format check and reaches the facility
// check.
const QString kForeignSection = QStringLiteral("6f1c2a10-0000-4000-8000-000000009201");
const QString kProbe = QStringLiteral("/api/v1/education/attendance/probe/");

// The shared checks behind two probe routes, as the education endpoints use them.
class EducationChecks : public ::testing::Test {
protected:
    // The order counts: registerEducation creates the tables that the insert below needs, and the
    // routes must be in place before the server listens.
    EducationChecks() : server(testsupport::quickSettings()) {
        codes = registerEducation(server);
        // Each probe handler copies this pointer, which keeps the checks alive after the
        // constructor ends.
        auto access = std::make_shared<EducationAccess>(server.database(), server.users());
        server.routes().declare(kProbe, AccessRule::signedIn());
        server.routes().addHandler(
            QStringLiteral("GET"), kProbe + QStringLiteral("student/"), ScopeRule::organizationWide(),
            [access](const SandboxRequest&, const Caller& caller, const PathParams&) {
                return HttpReply::envelope(Json{{"student", access->linkedStudent(caller).studentNumber.toStdString()}});
            });
        server.routes().addHandler(
            QStringLiteral("GET"), kProbe + QStringLiteral("sections/{id}/"), ScopeRule::organizationWide(),
            [access](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                return HttpReply::envelope(
                    Json{{"section", access->instructedSection(caller, params.value(QStringLiteral("id"))).toStdString()}});
            });
        server.routes().addHandler(
            QStringLiteral("GET"), kProbe + QStringLiteral("sessions/{id}/"), ScopeRule::organizationWide(),
            [access](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                return HttpReply::envelope(Json{
                    {"section", access->instructedSessionSection(caller, params.value(QStringLiteral("id"))).toStdString()}});
            });
        // A section of another department of the same organization.
        server.database().run("INSERT INTO edu_sections (id, facility, code, instructor_user_id) VALUES (?, ?, 'X-1', ?)",
                              {kForeignSection, kForeignFacility, teacherId});
        // Comes last, so the first request already finds the probe routes and the foreign section.
        client.setPort(server.listen());
    }
    // Both headers stay on the client for later requests, until they are replaced or removed.
    void signInAs(const QString& userId) {
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
        client.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    }

    SandboxServer server;
    HttpClient client;
    std::vector<ClaimCode> codes;
};

// The rows follow the order of the checks: 401 without a bearer, 400 for a malformed id, 404 for a
// section outside the caller's facilities, 403 for a caller who does not teach it. The student
// gets 403 rather than 404 on the section because it lies in a facility the student can reach.
TEST_F(EducationChecks, StudentAndInstructorChecks) {
    struct Case {
        const char* name;
        const QString* user;  // nullptr: no bearer
        QString path;
        int status;
        const char* code;
    };
    const QString section = kProbe + QStringLiteral("sections/") + sectionIds[1] + u'/';
    const Case cases[] = {
        {"no bearer", nullptr, kProbe + QStringLiteral("student/"), 401, "NOT_AUTHENTICATED"},
        {"linked student", &studentUserId, kProbe + QStringLiteral("student/"), 200, nullptr},
        {"unlinked account", &newStudentUserId, kProbe + QStringLiteral("student/"), 403, "NOT_A_STUDENT"},
        {"teacher is no student", &teacherId, kProbe + QStringLiteral("student/"), 403, "NOT_A_STUDENT"},
        {"no bearer on a section", nullptr, section, 401, "NOT_AUTHENTICATED"},
        {"the section's instructor", &teacherId, section, 200, nullptr},
        {"not its instructor", &kDepartmentHead, section, 403, "NOT_SECTION_INSTRUCTOR"},
        {"a student", &studentUserId, section, 403, "NOT_SECTION_INSTRUCTOR"},
        {"another facility's section", &teacherId, kProbe + QStringLiteral("sections/") + kForeignSection + u'/', 404,
         "NOT_FOUND"},
        {"unknown section", &teacherId, kProbe + QStringLiteral("sections/6f1c2a10-0000-4000-8000-00000000dead/"), 404,
         "NOT_FOUND"},
        {"malformed id", &teacherId, kProbe + QStringLiteral("sections/x'%20OR%201=1/"), 400, "VALIDATION_ERROR"},
        {"the open session's section", &teacherId, kProbe + QStringLiteral("sessions/") + openSessionId + u'/', 200, nullptr},
        {"the open session, not its instructor", &studentUserId, kProbe + QStringLiteral("sessions/") + openSessionId + u'/', 403,
         "NOT_SECTION_INSTRUCTOR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.user != nullptr) {
            signInAs(*c.user);
        } else {
            // The client keeps the previous case's token, so without this a case with no bearer
            // would run as the last user.
            client.removeHeader("Authorization");
        }
        const auto result = client.get(c.path);
        EXPECT_EQ(result.status, c.status) << result.body.toStdString();
        if (c.code != nullptr) {
            // Only refusals carry a code to compare; the rows with status 200 leave it null.
            EXPECT_EQ(result.json()["code"], c.code);
        }
    }
    // The status alone would not show whose record was found, so the student number is compared as
    // well.
    signInAs(studentUserId);
    EXPECT_EQ(client.get(kProbe + QStringLiteral("student/")).json()["data"]["student"], "CE3");
}

TEST_F(EducationChecks, DemoDataAndClaimCodes) {
    // Gives -1 when the query yields no row, which no expected count equals.
    auto count = [&](const char* sql) {
        QSqlQuery q = server.database().run(QString::fromLatin1(sql));
        return q.next() ? q.value(0).toInt() : -1;
    };
    EXPECT_EQ(count("SELECT COUNT(*) FROM edu_sections WHERE instructor_user_id = '6f1c2a10-0000-4000-8000-000000001005'"), 4);
    // Five distinct values out of five listed means each of these days has at least one slot.
    // Slots on other days would not be noticed.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT day_of_week) FROM edu_slots WHERE day_of_week IN (6, 0, 1, 2, 3)"), 5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM edu_slots WHERE room_id IS NULL"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM edu_enrolments e JOIN edu_students s ON s.id = e.student_id "
                    "WHERE s.user_id = '6f1c2a10-0000-4000-8000-000000001006'"),
              2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM edu_sessions WHERE status = 'OPEN'"), 1);
    for (const char* status : {"PRESENT", "EXCUSED", "PENDING_REVIEW"}) {
        SCOPED_TRACE(status);
        // Asks only that each status occurs at least once, so the demo data can grow without
        // breaking this.
        QSqlQuery q = server.database().run("SELECT COUNT(*) FROM edu_records WHERE status = ?", {QString::fromLatin1(status)});
        ASSERT_TRUE(q.next());
        EXPECT_GT(q.value(0).toInt(), 0);
    }
    EXPECT_TRUE(server.users().findByEmail(QStringLiteral("newstudent@demo.nuvra.local")));

    // One code per unlinked student, in natural number order, stored only hashed.
    const int students = count("SELECT COUNT(*) FROM edu_students");
    ASSERT_EQ(int(codes.size()), count("SELECT COUNT(*) FROM edu_students WHERE user_id IS NULL"));
    // CE3 is linked to an account and gets no code, so the list runs CE1, CE2, CE4 and on to CE10
    // at index 8. Sorted as plain text, CE10 would come before CE2.
    EXPECT_EQ(codes[1].first, "CE2");
    EXPECT_EQ(codes[8].first, "CE10");
    for (const auto& [number, code] : codes) {
        QSqlQuery q = server.database().run("SELECT claim_code_hash FROM edu_students WHERE student_number = ?", {number});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), claimCodeHash(code));
        // Would fail if claimCodeHash gave back its input, which the line above could not notice.
        EXPECT_NE(q.value(0).toString(), code);
    }
    // A new start makes no code again: every code handed out still holds, and one session is open.
    const auto renewed = registerEducation(server);
    EXPECT_TRUE(renewed.empty());
    // Compares with the codes of the first start: had the second one replaced a hash, the code
    // already handed out would no longer match.
    for (const auto& [number, code] : codes) {
        QSqlQuery q = server.database().run("SELECT claim_code_hash FROM edu_students WHERE student_number = ?", {number});
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), claimCodeHash(code)) << number.toStdString();
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM edu_sessions WHERE status = 'OPEN'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM edu_students"), students) << "nobody seeded twice";
}

}  // namespace
}  // namespace nuvra::sandbox::education
