// What the department's decisions change, against the stand-in run as its own
// process: an approved roster is the section's enrolment as the teacher reads
// it, and approve-all says how many it approved and why it left the others.

#include "modules/education/attendance/data/department_service.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "modules/education/attendance/presentation/department/department_governance_rules.h"
#include "modules/education/attendance/presentation/education_text.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/education/education_seed.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::attendance::governance_effects_test {
namespace {

using nuvra::testing::runTask;
namespace educationdemo = nuvra::sandbox::education::educationdemo;

const QString kFacility = nuvra::sandbox::demo::educationFacilityId;
// An absent key reads as an empty string, so callers can compare without testing for it first.
QString text(const Json& object, const char* key) { return QString::fromStdString(object.value(key, std::string())); }

class GovernanceEffectsAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    GovernanceEffectsAgainstStandIn() : StandInProcessFixture("Effects", QStringLiteral("department.head@demo.nuvra.local")) {
        // Test mode points Qt's standard writable locations at separate test directories, away
        // from the user's own files.
        QStandardPaths::setTestModeEnabled(true);
    }
    void onStarted() override {
        // The second test compares displayed texts, so the language is fixed before a test body
        // runs. The engine's state is static and outlives the fixture, hence the reset in
        // TearDown.
        runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("en")));
        // Both clients talk to the same process under separate sign-ins, so what one account
        // decides is read back through the other.
        head = std::make_unique<EducationApi>(clientAs(token));
        teacher = std::make_unique<EducationApi>(clientAs(standIn.signIn(nuvra::testing::demo_ids::emails::teacher, password)));
    }
    void TearDown() override { PlatformLocalizationEngine::resetForTesting(); }

    PlatformApiClient clientAs(const QString& signedIn) {
        return nuvra::testing::clientOn(QUrl(standIn.origin()), signedIn, nuvra::sandbox::demo::organizationId);
    }
    // The teacher's section: its enrolled count.
    qint64 enrolledIn(const QString& sectionId) {
        // The result is -1 both for a section without a count and for an unknown section, but only
        // the latter also records a failure.
        for (const Json& s : runTask(teacher->teacherSections()))
            if (text(s, "section_id") == sectionId) return s.value("enrolled_count", qint64(-1));
        ADD_FAILURE() << "no such section of the teacher";
        return -1;
    }
    QStringList rosterNumbers(const QString& sessionId) {
        QStringList numbers;
        const Json roster = runTask(teacher->liveRoster(sessionId));
        for (const Json& s : roster["students"]) numbers << text(s, "student_number");
        return numbers;
    }

    // Both stay null until onStarted, since they need the running process's origin and a signed-in
    // token.
    std::unique_ptr<EducationApi> head;
    std::unique_ptr<EducationApi> teacher;
};

TEST_F(GovernanceEffectsAgainstStandIn, AnApprovedRosterIsTheSectionsEnrolmentForTheTeacher) {
    // The demo roster that leaves enrolled students out of its file.
    Json detail;
    for (const Json& r : runTask(head->pendingRosters())) {
        const Json d = runTask(head->roster(text(r, "id")));
        // With several qualifying rosters the last one wins. With none, detail stays null and the
        // assertion below stops the test.
        if (!d["report"]["missing_from_file"].empty()) detail = d;
    }
    ASSERT_TRUE(detail.is_object()) << "the demo holds a roster with students left out";
    QStringList leftOut;
    for (const Json& m : detail["report"]["missing_from_file"]) leftOut << text(m, "student_number");
    QString sectionId;
    // The section is found by its code closing the roster's section label. It must also be among
    // the teacher's own sections, because the count and the new session are both requested through
    // the teacher's client.
    for (const QString& candidate : educationdemo::sectionIds)
        for (const Json& s : runTask(teacher->teacherSections()))
            if (text(s, "section_id") == candidate && text(detail, "section").endsWith(text(s, "section_code")))
                sectionId = candidate;
    ASSERT_FALSE(sectionId.isEmpty()) << text(detail, "section").toStdString();
    // The baseline is read before the approval rather than written as a number, so it follows the
    // seed. With 30 enrolled and 2 left out, both the count and the live roster must come to 28.
    const qint64 before = enrolledIn(sectionId);

    runTask(head->approveRoster(text(detail, "id"), QStringLiteral("The file is this term's list")));

    // The exact difference holds only while the approval adds nobody; a seeded file that also
    // enrolled new students would upset it.
    EXPECT_EQ(enrolledIn(sectionId), before - leftOut.size()) << "the students the file leaves out leave the section";
    // The seeded open session is closed and a new one opened after the approval, so the roster
    // checked below belongs to a session that began under the new enrolment.
    runTask(teacher->closeSession(educationdemo::openSessionId));
    const Json lecture = runTask(teacher->openSession({.sectionId = sectionId, .methods = {QStringLiteral("code")}}));
    const QStringList listed = rosterNumbers(text(lecture, "id"));
    EXPECT_EQ(listed.size(), before - leftOut.size());
    for (const QString& number : leftOut) EXPECT_FALSE(listed.contains(number)) << number.toStdString();
    for (const Json& entry : detail["entries"]) {
        // Only matched entries are checked by name; entries of another status are covered by the
        // size comparison alone.
        if (text(entry, "status") == u"MATCHED") {
            EXPECT_TRUE(listed.contains(text(entry, "student_number"))) << "a listed student stays";
        }
    }
}

TEST_F(GovernanceEffectsAgainstStandIn, ApproveAllSaysHowManyItApprovedAndWhyTheOthersWereNot) {
    // Two people ask to join as the same new student: only the first can be made.
    for (const QString& email : {QStringLiteral("newstudent@demo.nuvra.local"), nuvra::testing::demo_ids::emails::teacher}) {
        // Each request is sent under its own sign-in but with the same name and student number,
        // which makes the two collide. The teacher's account merely serves as a second applicant
        // here.
        EducationApi joining(clientAs(standIn.signIn(email, password)));
        runTask(joining.applyNewStudentJoin(
            Json{{"facility_id", kFacility.toStdString()}, {"full_name", "Huda Salim"}, {"student_number", "JOIN-77"}}));
    }
    DepartmentService service(EducationApi(clientAs(token)));
    // The seed may hold pending requests besides these two, so the total is read, not assumed, and
    // it has to be read before approve-all changes it.
    const qint64 shown = runTask(service.facilityClaimRequests(kFacility, QStringLiteral("PENDING"))).requests.size();
    ASSERT_GT(shown, 0);
    const ClaimApproveAllOutcome outcome = runTask(service.approveAllClaimRequests(kFacility));
    // With 5 shown and 4 approved, exactly 1 must be named.
    EXPECT_EQ(outcome.approved + outcome.notApproved.size(), shown) << "each request shown is approved or named";

    const QList<ClaimRequestItem> left = runTask(service.facilityClaimRequests(kFacility, QStringLiteral("PENDING"))).requests;
    // Equal sizes here and the search by id below tie the named requests to those still pending.
    ASSERT_EQ(left.size(), outcome.notApproved.size());
    for (const ClaimApproveAllOutcome::NotApproved& named : outcome.notApproved) {
        EXPECT_FALSE(named.code.isEmpty());
        // Displayed texts are compared instead of keys, so a code whose wording is just the
        // generic one fails too.
        EXPECT_NE(EducationText::et(educationErrorKey(named.code)), EducationText::et(QStringLiteral("edu_err_generic")))
            << "a reason the page has a text for: " << named.code.toStdString();
        bool pending = false;
        for (const ClaimRequestItem& request : left) pending = pending || request.id == named.id;
        EXPECT_TRUE(pending) << named.id.toStdString();
    }
    // Without this the loops over the refused requests could pass by never running.
    ASSERT_FALSE(outcome.notApproved.isEmpty()) << "the second join is left pending";
    {
        const std::optional<QString> said = approveAllMismatchText(shown, outcome);
        // The text is optional, so its presence is asserted before it is dereferenced in the loop.
        // Every refused request must then appear with both its student's name and its reason.
        ASSERT_TRUE(said);
        for (const ClaimApproveAllOutcome::NotApproved& named : outcome.notApproved) {
            EXPECT_TRUE(said->contains(named.studentName)) << said->toStdString();
            EXPECT_TRUE(said->contains(EducationText::et(educationErrorKey(named.code)))) << said->toStdString();
        }
    }
}

}  // namespace
}  // namespace nuvra::attendance::governance_effects_test
