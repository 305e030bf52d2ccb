// Membership status and the membership's own facility, against the stand-in
// run as its own process: a member suspended or revoked at one facility stops
// acting on its records while he still belongs to another, and a right held at
// one facility manages no membership or invitation of another.

#include "sandbox/education/department_demo_seed.h"
#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QString kHead = QStringLiteral("department.head@demo.nuvra.local");
const QString kLabAdmin = QStringLiteral("lab.admin@demo.nuvra.local");
// The membership that gets switched off. The head's own requests name the other facility, so they
// still go out under a membership that nobody changed.
const QString kHeadsFirstMembership = QStringLiteral("6f1c2a10-0000-4000-8000-000000004803");
const QString kRoster = QStringLiteral("/api/v1/education/attendance/rosters/6f1c2a10-0000-4000-8000-000000003890/");
const QString kMemberships = QStringLiteral("/api/v1/organizations/memberships/");

// The parameter is the status the membership is changed to, so the test body runs once for each
// value listed in the instantiation below.
class MembershipStatusAgainstStandIn : public StandInJourneyFixture, public ::testing::WithParamInterface<const char*> {
protected:
    MembershipStatusAgainstStandIn() : StandInJourneyFixture("Status") {}

    // Reads as the administrator at the roster's own facility, so the answer does not depend on
    // the membership under test. A status other than 200 is recorded as a failure, but the test
    // goes on.
    QString rosterStatus() {
        const JourneyAnswer roster = as(journey::adminEmail, "GET", kRoster, nullptr, demo::educationFacilityId);
        EXPECT_EQ(roster.status, 200) << roster.json.dump();
        return readString(roster.data(), "status");
    }
};

TEST_P(MembershipStatusAgainstStandIn, AMemberNoLongerActiveAtAFacilityDecidesNoneOfItsRecords) {
    // Without this first read, the refusals further down would prove nothing: the head might never
    // have had access to the roster at all.
    ASSERT_EQ(as(kHead, "GET", kRoster, nullptr, education::departmentdemo::secondFacilityId).status, 200)
        << "he reads it while active";
    const JourneyAnswer changed =
        as(journey::adminEmail, "POST", kMemberships + kHeadsFirstMembership + QStringLiteral("/change-status/"),
           Json{{"status", GetParam()}}, demo::educationFacilityId);
    ASSERT_EQ(changed.status, 200) << changed.json.dump();
    // Taken after the membership change and before the approval, so a difference later can only
    // come from the approval attempt and not from the change of status.
    const QString before = rosterStatus();

    // He still belongs to the second department and names it as his facility.
    const JourneyAnswer approved = as(kHead, "POST", kRoster + QStringLiteral("approve/"), Json{{"note", "ok"}},
                                      education::departmentdemo::secondFacilityId);
    // Both codes count as a refusal, since the server may either forbid the action or hide that
    // the record exists.
    EXPECT_TRUE(approved.status == 403 || approved.status == 404) << approved.status << approved.json.dump();
    // The answer's code alone would not show that the roster was left untouched, so its stored
    // status is compared too.
    EXPECT_EQ(rosterStatus(), before);
    // The same request that had to give 200 at the start must now give something else, so reading
    // is lost along with approving.
    EXPECT_NE(as(kHead, "GET", kRoster, nullptr, education::departmentdemo::secondFacilityId).status, 200);
}

INSTANTIATE_TEST_SUITE_P(Statuses, MembershipStatusAgainstStandIn, ::testing::Values("SUSPENDED", "REVOKED"));

class FacilityManagerAgainstStandIn : public StandInJourneyFixture {
protected:
    FacilityManagerAgainstStandIn() : StandInJourneyFixture("Manager") {}

    // Gives the laboratory administrator a role with the organization, invitation and membership
    // rights, but assigned at the laboratory only. The tests below depend on this narrow scope:
    // the right exists, and only the facility differs.
    void onStarted() override {
        const QString manager = customRole(
            QStringLiteral("LAB_PEOPLE"),
            {QStringLiteral("organization.manage"), QStringLiteral("invitations.view"), QStringLiteral("memberships.view")});
        const JourneyAnswer given =
            assign(journey::adminEmail, demo::users::labAdmin, manager, "FACILITY", demo::laboratoryFacilityId);
        ASSERT_EQ(given.status, 201) << given.json.dump();
    }

    // The teacher's membership of the education department, as admin@ lists it.
    Json teachersMembership() {
        // Asks for up to 100 entries in one page and follows no further pages, so the wanted
        // membership must be among these.
        const JourneyAnswer listed =
            as(journey::adminEmail, "GET", kMemberships + QStringLiteral("?page_size=100"), nullptr, demo::educationFacilityId);
        for (const Json& m : listed.data()["results"]) {
            // Both ids must match, because a user can belong to several facilities and the user id
            // alone could pick the wrong membership.
            if (readString(m, "user_id") == demo::users::teacher && readString(m, "facility_id") == demo::educationFacilityId)
                return m;
        }
        // ADD_FAILURE marks the test as failed without leaving the function, so an empty object is
        // returned to give the caller something to read.
        ADD_FAILURE() << listed.json.dump();
        return Json::object();
    }
};

TEST_F(FacilityManagerAgainstStandIn, ARightHeldAtTheLaboratoryManagesNoMembershipOfTheDepartment) {
    const QString id = readString(teachersMembership(), "id");
    const JourneyAnswer suspended =
        as(kLabAdmin, "POST", kMemberships + id + QStringLiteral("/change-status/"), Json{{"status", "SUSPENDED"}});
    // The status is then read again through the administrator's list, which shows that the refused
    // request changed nothing.
    EXPECT_EQ(suspended.status, 403) << suspended.json.dump();
    EXPECT_EQ(readString(teachersMembership(), "status"), QStringLiteral("ACTIVE"));
}

TEST_F(FacilityManagerAgainstStandIn, ARightHeldAtTheLaboratoryInvitesNoOneIntoTheDepartment) {
    const JourneyAnswer invited = as(kLabAdmin, "POST", QStringLiteral("/api/v1/organizations/invitations/"),
                                     Json{{"email", "new.head@example.com"},
                                          {"organization_id", demo::organizationId.toStdString()},
                                          {"facility_id", demo::educationFacilityId.toStdString()}});
    EXPECT_EQ(invited.status, 403) << invited.json.dump();
    // The counterpart to the refusal above: same caller, same organization, and only the address
    // and the facility differ. Its success shows that the role does allow inviting, so the 403
    // comes from the facility and not from a missing right.
    const JourneyAnswer atHome = as(kLabAdmin, "POST", QStringLiteral("/api/v1/organizations/invitations/"),
                                    Json{{"email", "new.tech@example.com"},
                                         {"organization_id", demo::organizationId.toStdString()},
                                         {"facility_id", demo::laboratoryFacilityId.toStdString()}});
    EXPECT_EQ(atHome.status, 200) << atHome.json.dump();
}

}  // namespace
}  // namespace nuvra::sandbox
