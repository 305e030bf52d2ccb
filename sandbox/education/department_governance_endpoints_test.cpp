/*
 * Drives the governance endpoints through the same service class the client uses, over HTTP
 * against a sandbox server that each test starts for itself. The tests act mostly as the
 * department head, decide something, then check the outcome through a later listing, the dashboard
 * counts or SQL on the server's database. Refusals are checked by their error code and often by
 * the HTTP status too. Expected counts and list positions come from the demo seed, so a change to
 * the seeded rows or their order has to be matched here.
 */
#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/data/department_service.h"
#include "platform/common/preference_store.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/department_service_test_support.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/education/education_test_failures.h"
#include "sandbox/education/workbook_reader.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

namespace nuvra::sandbox::education {
namespace {

using nuvra::testing::runTask;
namespace att = nuvra::attendance;

// A reference, so the shared id is not copied and the tests filter on the same string the seed
// wrote.
const QString& kFacility = demo::educationFacilityId;

// GoogleTest builds a new fixture for each test, so a claim, case or roster decided in one test
// does not start out decided in another.
class GovernanceEndpoints : public ::testing::Test {
protected:
    // The education routes are registered before the server listens, and the port is known only
    // after listen(), so serviceAs() depends on this order.
    GovernanceEndpoints() : server(testsupport::quickSettings()) {
        registerEducation(server);
        port = server.listen();
    }
    // Each call gives a service acting as one user on the running server, which lets a test
    // compare what the head and a teacher may do.
    att::DepartmentService serviceAs(const QString& user) { return departmentServiceAs(server, port, user); }
    att::DepartmentService head() { return serviceAs(departmentdemo::headId); }
    // Gives the first column of the first row, or an invalid QVariant when no row matches. Both a
    // missing row and a stored NULL therefore answer true to isNull().
    QVariant value(const QString& sql, const QVariantList& binds = {}) {
        QSqlQuery q = server.database().run(sql, binds);
        return q.next() ? q.value(0) : QVariant();
    }
    // Asks the server on each call, so a test can read the counts before and after a decision.
    att::FacilityDashboard dashboard() {
        att::DepartmentService service = head();
        return runTask(service.facilityDashboard(kFacility, std::nullopt));
    }

    // Declared ahead of the other members, so it is destroyed after them.
    SandboxServer server;
    quint16 port = 0;
    MemoryDepartmentCache cache;
};

// The unfiltered list is fetched once and filtered in the test. What the server returns for each
// filter must have the size of that local result, both as a list and as a workbook.
TEST_F(GovernanceEndpoints, AlertsFollowEachSectionsThresholdsAndTheFilters) {
    att::DepartmentService service = head();
    const QList<att::AbsenceAlertItem> all = runTask(service.facilityAlerts(kFacility, std::nullopt, std::nullopt, std::nullopt));
    // With no alerts at all, the loops below would check nothing and still pass.
    ASSERT_FALSE(all.isEmpty());
    for (const att::AbsenceAlertItem& a : all) {
        // Guards the division in the next check.
        ASSERT_GT(a.totalSessions, 0);
        // The tolerance leaves room for a percentage rounded to two decimals: 1 absence in 3
        // sessions is 33.333, so 33.33 passes while 33.3 is off by 0.033 and fails.
        EXPECT_NEAR(a.absencePct, 100.0 * double(a.absentSessions) / double(a.totalSessions), 0.01);
        EXPECT_TRUE(a.alertLevel == u"WARNING" || a.alertLevel == u"CRITICAL") << a.alertLevel.toStdString();
    }
    // An empty field means no filter on that property.
    struct Case {
        std::optional<int> stage;
        std::optional<QString> study;
        std::optional<QString> term;
    };
    // Each case sets a single filter, so a wrong count points at that filter.
    const Case cases[] = {{2, std::nullopt, std::nullopt},
                          {1, std::nullopt, std::nullopt},
                          {std::nullopt, QStringLiteral("EVENING"), std::nullopt},
                          {std::nullopt, std::nullopt, educationdemo::pastTermId}};
    for (const Case& c : cases) {
        // The argument orders differ: the list call takes term, stage, study, and the export call
        // below takes stage, study, term. Term and study are both optional strings, so the
        // compiler would not notice a swap.
        const QList<att::AbsenceAlertItem> some = runTask(service.facilityAlerts(kFacility, c.term, c.stage, c.study));
        qsizetype expected = 0;
        for (const att::AbsenceAlertItem& a : all) {
            // The bool adds 0 or 1. An unset filter makes its half of the condition true, so with
            // stage 2 alone each stage 2 alert counts whatever its study type.
            expected += (!c.stage || a.stage == *c.stage) && (!c.study || a.studyType == *c.study);
        }
        if (c.term) expected = 0;  // the past term has no sections
        EXPECT_EQ(some.size(), expected) << c.stage.value_or(0) << c.study.value_or(QString()).toStdString();
        const QList<WorkbookSheet> sheets =
            readWorkbook(runTask(service.exportFacilityAlerts(kFacility, c.stage, c.study, c.term)));
        // Stops the test before sheets[0] is read from an empty list.
        ASSERT_EQ(sheets.size(), 1);
        // A filter that matches nothing still gives a sheet with its one caption row.
        EXPECT_EQ(sheets[0].rows.size(), expected + 1);  // the caption row first
    }
}

// The steps build on each other: the first request is approved, the second is turned into a
// conflict and rejected, and the third is left for the approve-all call.
TEST_F(GovernanceEndpoints, ClaimDecisionsLinkTheRequesterOrMakeTheStudentAndRefuseTwice) {
    att::DepartmentService service = head();
    // Naming std::pair on the first element settles the element type for the shorter braces after
    // it.
    for (const auto& [status, count] : {std::pair{"PENDING", 3}, {"APPROVED", 1}, {"REJECTED", 1}}) {
        const att::FacilityClaimQueue queue = runTask(service.facilityClaimRequests(kFacility, QString::fromLatin1(status)));
        EXPECT_EQ(queue.requests.size(), count) << status;
        for (const att::ClaimRequestItem& r : queue.requests) EXPECT_EQ(r.status, QString::fromLatin1(status));
    }
    int status = 0;
    // An empty status is refused, not read as a request for all states.
    EXPECT_EQ(failureCode(service.facilityClaimRequests(kFacility, {}), &status), QStringLiteral("VALIDATION_ERROR"));
    EXPECT_EQ(status, 400);

    // This snapshot is kept for the rest of the test, so its ids stay at hand after the requests
    // have left the pending queue.
    const att::FacilityClaimQueue pending = runTask(service.facilityClaimRequests(kFacility, QStringLiteral("PENDING")));
    const att::ClaimRequestItem existing = pending.requests[0];
    runTask(service.decideClaimRequest(kFacility, existing.id, true));
    // Approval has to show on the student's own row, where user_id holds the linked account.
    EXPECT_FALSE(
        value("SELECT user_id FROM edu_students WHERE facility = ? AND student_number = ?", {kFacility, existing.studentNumber})
            .isNull());
    // The second decision is the opposite of the first, and is refused because the request is no
    // longer pending.
    EXPECT_EQ(failureCode(service.decideClaimRequest(kFacility, existing.id, false), &status),
              QStringLiteral("CLAIM_NOT_PENDING"));
    EXPECT_EQ(status, 409);

    // A second request for the student just linked is refused as taken.
    server.database().run(
        "UPDATE edu_claim_requests SET student_id = (SELECT student_id FROM edu_claim_requests WHERE id = ?) "
        "WHERE id = ?",
        {existing.id, pending.requests[1].id});
    // The refusal concerns the student, not the request, which stays pending and can still be
    // rejected below. That rejection leaves one request for approve-all.
    EXPECT_EQ(failureCode(service.decideClaimRequest(kFacility, pending.requests[1].id, true), &status),
              QStringLiteral("PERSON_ALREADY_LINKED"));
    EXPECT_EQ(status, 409);
    runTask(service.decideClaimRequest(kFacility, pending.requests[1].id, false));

    // The third pending request names no existing student, so approving it has to create one.
    const att::ClaimRequestItem fresh = pending.requests[2];
    ASSERT_TRUE(fresh.isNewStudent);
    EXPECT_EQ(runTask(service.approveAllClaimRequests(kFacility)).approved, 1);
    // Exactly one row shows that the student was made once and linked to an account in the same
    // step.
    EXPECT_EQ(value("SELECT COUNT(*) FROM edu_students WHERE facility = ? AND student_number = ? AND user_id IS NOT NULL",
                    {kFacility, fresh.studentNumber})
                  .toInt(),
              1);
    EXPECT_TRUE(runTask(service.facilityClaimRequests(kFacility, QStringLiteral("PENDING"))).requests.isEmpty());
    // Running it again with nothing pending is no error and approves none.
    EXPECT_EQ(runTask(service.approveAllClaimRequests(kFacility)).approved, 0);
}

// Checks the policy from both sides: the head's queue and the directory a student reads.
TEST_F(GovernanceEndpoints, ThePolicyMergesOneKeyAndTheStudentsClaimFlowFollowsIt) {
    att::DepartmentService service = head();
    // Each update sets one field and leaves the others unset. The code claim switched off here
    // must survive the next call, which sends only the mode.
    runTask(service.updateClaimPolicy(kFacility, {.allowCodeClaim = false}));
    runTask(service.updateClaimPolicy(kFacility, {.claimMode = QStringLiteral("INSTANT_BY_NAME_AND_NUMBER")}));
    const att::FacilityClaimQueue queue = runTask(service.facilityClaimRequests(kFacility, QStringLiteral("PENDING")));
    EXPECT_EQ(queue.claimMode, QStringLiteral("INSTANT_BY_NAME_AND_NUMBER"));
    EXPECT_FALSE(queue.allowCodeClaim);
    // Neither update mentioned this switch or the next, so both keep the value they had.
    EXPECT_TRUE(queue.allowSearchClaim);
    EXPECT_TRUE(queue.allowSelfRegisterRequest);
    int status = 0;
    EXPECT_EQ(failureCode(service.updateClaimPolicy(kFacility, {.claimMode = QStringLiteral("ANYONE")}), &status),
              QStringLiteral("VALIDATION_ERROR"));
    EXPECT_EQ(status, 400);

    // The students' directory reads the same policy.
    testsupport::HttpClient student(port);
    // This is a plain HTTP client, so the test supplies the bearer token and organization header
    // itself.
    student.setHeader("Authorization", "Bearer " + server.mintAccessToken(educationdemo::newStudentUserId).toUtf8());
    student.setHeader("X-Organization-Id", demo::organizationId.toUtf8());
    const Json listed = Json::parse(student.get(QStringLiteral("/api/v1/education/attendance/students/claim/directory/")).body);
    // Without this flag a directory that lacks the facility would skip every check in the loop and
    // pass.
    bool seen = false;
    for (const Json& d : listed["data"]["departments"]) {
        if (d["facility_id"] != toStdString(kFacility)) continue;
        seen = true;
        EXPECT_EQ(d["claim_mode"], "INSTANT_BY_NAME_AND_NUMBER");
        EXPECT_EQ(d["allow_code_claim"], false);
    }
    EXPECT_TRUE(seen);
}

TEST_F(GovernanceEndpoints, ExcusesListByStatusAndAreDecidedOnce) {
    att::DepartmentService service = head();
    // No status means excuses in all states, unlike claim requests, where an empty status is
    // refused.
    const QList<att::ExcuseRequestItem> all = runTask(service.facilityExcuses(kFacility, std::nullopt));
    QStringList statuses;
    for (const att::ExcuseRequestItem& e : all) statuses << e.status;
    EXPECT_EQ(statuses.count(QStringLiteral("PENDING")), 2);
    EXPECT_EQ(statuses.count(QStringLiteral("APPROVED")), 1);
    EXPECT_EQ(statuses.count(QStringLiteral("REJECTED")), 1);
    const QList<att::ExcuseRequestItem> pending = runTask(service.facilityExcuses(kFacility, QStringLiteral("PENDING")));
    ASSERT_EQ(pending.size(), 2);
    EXPECT_FALSE(pending[0].courseCode.isEmpty());
    // Ten characters is the length of yyyy-MM-dd, a date with no time part.
    EXPECT_EQ(pending[0].excuseDate.size(), 10);
    // The call returns the excuse as it stands after the decision, so the new status can be read
    // without listing again.
    const att::ExcuseRequestItem decided = runTask(service.decideExcuse(kFacility, pending[0].id, false));
    EXPECT_EQ(decided.status, QStringLiteral("REJECTED"));
    int status = 0;
    // Approving after a rejection is refused too: the first decision stands.
    EXPECT_EQ(failureCode(service.decideExcuse(kFacility, pending[0].id, true), &status), QStringLiteral("EXCUSE_NOT_PENDING"));
    EXPECT_EQ(status, 409);
    EXPECT_EQ(runTask(service.facilityExcuses(kFacility, QStringLiteral("PENDING"))).size(), 1);
}

// The three seeded cases take three paths: one is approved, one goes to an information request,
// and one cannot be decided by the head.
TEST_F(GovernanceEndpoints, ReviewCasesAreDecidedWithAJustificationAndNotByTheirEditor) {
    att::DepartmentService service = head();
    QList<att::ReviewCaseItem> cases = runTask(service.reviewCases());
    // Later lines index up to cases[2], so a shorter list has to end the test here.
    ASSERT_EQ(cases.size(), 3);
    EXPECT_EQ(dashboard().kpis.pendingReviews, 3);
    EXPECT_EQ(cases[0].evidence.size(), 2);
    EXPECT_TRUE(cases[1].evidence.isEmpty());
    // The listing reports PENDING_REVIEW, although the seed stores these cases as OPEN.
    for (const att::ReviewCaseItem& c : cases) EXPECT_EQ(c.status, QStringLiteral("PENDING_REVIEW"));
    // The demo's cases are teachers' edits; one the head made the head may not decide.
    const QString own = cases[2].id;
    // Written straight to the database, so that the head becomes the editor of this case before
    // trying to decide it.
    server.database().run("UPDATE edu_review_cases SET edited_by = ? WHERE id = ?", {departmentdemo::headId, own});

    // The info flag picks the call: true asks for information with the text as its note, false
    // approves with the text as justification.
    struct Refusal {
        QString caseId;
        QString text;
        bool info;
        QString code;
        int status;
    };
    // Two spaces count as no justification. The third entry has a valid text, so only the editor
    // rule can refuse it.
    const Refusal refusals[] = {
        {cases[0].id, QStringLiteral("  "), false, QStringLiteral("JUSTIFICATION_REQUIRED"), 400},
        {cases[0].id, QString(), true, QStringLiteral("NOTE_REQUIRED"), 400},
        {own, QStringLiteral("ok"), false, QStringLiteral("SEPARATION_OF_DUTIES"), 403},
        {QStringLiteral("6f1c2a10-0000-4000-8000-000000099999"), QStringLiteral("ok"), false, QStringLiteral("NOT_FOUND"), 404}};
    for (const Refusal& r : refusals) {
        int status = 0;
        const QString code = r.info ? failureCode(service.requestInfo(r.caseId, r.text), &status)
                                    : failureCode(service.decideCase(r.caseId, true, r.text), &status);
        EXPECT_EQ(code, r.code);
        EXPECT_EQ(status, r.status) << r.code.toStdString();
    }

    // Comes after the refusals on purpose: it works only if they left the case open.
    runTask(service.decideCase(cases[0].id, true, QStringLiteral("Seen on the camera")));
    // A case is tied to its attendance record by session and student together, so the join needs
    // both columns.
    EXPECT_EQ(value("SELECT r.status FROM edu_records r JOIN edu_review_cases c ON c.session_id = r.session_id "
                    "AND c.student_id = r.student_id WHERE c.id = ?",
                    {cases[0].id})
                  .toString(),
              QStringLiteral("PRESENT"));
    int status = 0;
    EXPECT_EQ(failureCode(service.decideCase(cases[0].id, false, QStringLiteral("again")), &status),
              QStringLiteral("CASE_NOT_OPEN"));
    EXPECT_EQ(status, 409);
    runTask(service.requestInfo(cases[1].id, QStringLiteral("Send the medical note")));
    cases = runTask(service.reviewCases());
    // Of three cases, one was decided and one waits for information, which leaves the head's own.
    // An information request takes a case out of this list without closing it, as the summary
    // counts show.
    ASSERT_EQ(cases.size(), 1);
    EXPECT_EQ(cases[0].id, own);
    EXPECT_EQ(dashboard().kpis.pendingReviews, 1);
    const QList<att::DepartmentSummary> summary = runTask(service.summary());
    ASSERT_EQ(summary.size(), 1);
    EXPECT_EQ(summary[0].openReviews, 1);
    EXPECT_EQ(summary[0].infoRequested, 1);
}

// Details are read for all rosters before any decision, in the order of the pending list, so the
// same index means the same roster throughout.
TEST_F(GovernanceEndpoints, RostersNeedANoteByTheirReportAndAreDecidedOnce) {
    att::DepartmentService service = head();
    const QList<att::RosterSummary> pending = runTask(service.pendingRosters());
    ASSERT_EQ(pending.size(), 3);
    EXPECT_EQ(dashboard().kpis.pendingRosters, 3);
    QList<att::RosterDetail> details;
    for (const att::RosterSummary& r : pending) details.append(runTask(service.roster(r.id)));
    // Clean with a differing name; one line of nobody; students left out.
    EXPECT_FALSE(details[0].needsNote());
    // A name that differs from the record is counted but does not by itself demand a note.
    EXPECT_EQ(details[0].nameMismatches, 1);
    EXPECT_TRUE(details[1].needsNote());
    EXPECT_EQ(details[1].counts.value(1), (std::pair<QString, qint64>{QStringLiteral("UNKNOWN_STUDENT"), 1}));
    EXPECT_TRUE(details[2].needsNote());
    // Matches the two enrolled students the seed drops from this file.
    EXPECT_EQ(details[2].missingFromFileCount, 2);

    struct Decision {
        int roster;
        bool approve;
        QString note;
        QString code;
    };
    // The order matters. Roster 0 is first refused for a rejection without a note, then approved
    // without one, which shows the refusal left it a draft. Its later rejection carries a note, so
    // only its state can refuse it.
    const Decision decisions[] = {{1, true, {}, QStringLiteral("NOTE_REQUIRED")},
                                  {0, false, {}, QStringLiteral("NOTE_REQUIRED")},
                                  {0, true, {}, {}},
                                  {0, false, QStringLiteral("late"), QStringLiteral("ROSTER_NOT_DRAFT")},
                                  {1, true, QStringLiteral("CE99 joins next week"), {}},
                                  {2, false, QStringLiteral("Upload the whole list"), {}}};
    for (const Decision& d : decisions) {
        // An empty expected code stands for a decision that succeeds.
        EXPECT_EQ(failureCode(service.decideRoster(pending[d.roster].id, d.approve, d.note)), d.code) << d.roster;
    }
    EXPECT_TRUE(runTask(service.pendingRosters()).isEmpty());
    EXPECT_EQ(dashboard().kpis.pendingRosters, 0);
    // The empty pending list alone would not tell a rejection from an approval.
    EXPECT_EQ(value("SELECT status FROM edu_rosters WHERE id = ?", {pending[2].id}).toString(), QStringLiteral("REJECTED"));
}

// A teacher is turned away in three ways: facility calls answer 403, the review and roster lists
// come back empty, and deciding by id answers 404, as for an id that does not exist.
TEST_F(GovernanceEndpoints, ATeacherSeesAndDecidesNothing) {
    att::DepartmentService teacher = serviceAs(educationdemo::teacherId);
    int status = 0;
    EXPECT_EQ(failureCode(teacher.facilityAlerts(kFacility, std::nullopt, std::nullopt, std::nullopt), &status),
              QStringLiteral("PERMISSION_DENIED"));
    EXPECT_EQ(status, 403);
    EXPECT_EQ(failureCode(teacher.facilityClaimRequests(kFacility, QStringLiteral("PENDING")), &status),
              QStringLiteral("PERMISSION_DENIED"));
    EXPECT_EQ(failureCode(teacher.updateClaimPolicy(kFacility, {.allowCodeClaim = false}), &status),
              QStringLiteral("PERMISSION_DENIED"));
    EXPECT_EQ(failureCode(teacher.facilityExcuses(kFacility, std::nullopt), &status), QStringLiteral("PERMISSION_DENIED"));
    EXPECT_TRUE(runTask(teacher.reviewCases()).isEmpty());
    EXPECT_TRUE(runTask(teacher.pendingRosters()).isEmpty());
    att::DepartmentService service = head();
    // The teacher's own lists are empty, so real ids have to come from the head.
    const QList<att::ReviewCaseItem> cases = runTask(service.reviewCases());
    const QList<att::RosterSummary> rosters = runTask(service.pendingRosters());
    EXPECT_EQ(failureCode(teacher.decideCase(cases[0].id, true, QStringLiteral("x")), &status), QStringLiteral("NOT_FOUND"));
    EXPECT_EQ(status, 404);
    EXPECT_EQ(failureCode(teacher.decideRoster(rosters[0].id, true, QStringLiteral("x")), &status), QStringLiteral("NOT_FOUND"));
    EXPECT_EQ(value("SELECT claim_mode FROM edu_departments WHERE facility = ?", {kFacility}).toString(),
              QStringLiteral("REQUIRE_APPROVAL"));
}

}  // namespace
}  // namespace nuvra::sandbox::education
