// A delegate given "assign roles" at one facility, against the stand-in run as
// its own process: he gives only roles whose rights he holds, only inside the
// facility, and takes away no holding he could not have given.

#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

// The account the delegated requests are sent as. The fixture gives the role to
// demo::users::labAdmin, so the tests rest on both names meaning one account.
const QString kDelegate = QStringLiteral("lab.admin@demo.nuvra.local");

class DelegatedGrantsAgainstStandIn : public StandInJourneyFixture {
protected:
    DelegatedGrantsAgainstStandIn() : StandInJourneyFixture("Delegate") {}

    // Has the administrator give the delegate a role at the laboratory facility that can view
    // security and manage assignments, without security.manage. A failed ASSERT_EQ leaves only
    // this method, which has to return void for the macro to compile.
    void onStarted() override {
        desk =
            customRole(QStringLiteral("ROLE_DESK"), {QStringLiteral("enterprise_admin.access"), QStringLiteral("security.view"),
                                                     QStringLiteral("security.assignments.manage")});
        const JourneyAnswer given =
            assign(journey::adminEmail, demo::users::labAdmin, desk, "FACILITY", demo::laboratoryFacilityId);
        ASSERT_EQ(given.status, 201) << given.json.dump();
    }

    QString desk;
};

// Holding the right to manage assignments is not enough to revoke one: the target here is the
// administrator's own ORG_ADMIN holding.
TEST_F(DelegatedGrantsAgainstStandIn, TheDelegateMayNotTakeAnAdministratorsHoldingAway) {
    const std::vector<Json> before = holdingsOf(demo::users::admin);
    QString orgAdmin;
    for (const Json& holding : before) {
        if (readString(holding, "role_code") == QLatin1String("ORG_ADMIN")) orgAdmin = readString(holding, "uuid");
    }
    // An empty uuid would turn the DELETE path below into the bare list path plus a slash, and a
    // refusal there would prove nothing about holdings.
    ASSERT_FALSE(orgAdmin.isEmpty());

    const JourneyAnswer revoked = as(kDelegate, "DELETE", journey::assignmentsPath + orgAdmin + u'/');
    EXPECT_EQ(revoked.status, 403) << revoked.json.dump();
    // The status alone could hide a removal, so the count is compared with the one taken before,
    // and the administrator then uses a right that the holding should still give.
    EXPECT_EQ(holdingsOf(demo::users::admin).size(), before.size());
    EXPECT_EQ(as(journey::adminEmail, "GET", journey::rolesPath).status, 200) << "the administrator keeps the roles registry";
}

TEST_F(DelegatedGrantsAgainstStandIn, TheDelegateGivesNothingOutsideHisFacility) {
    const JourneyAnswer atOrganization =
        assign(kDelegate, demo::users::labAdmin, roleId(QStringLiteral("FACILITY_ADMIN")), "ORGANIZATION", demo::organizationId);
    EXPECT_EQ(atOrganization.status, 403) << atOrganization.json.dump();
    // This is the very role the delegate holds at the laboratory, so the refusal shows that
    // holding a role at a facility does not let him give it for the organization.
    const JourneyAnswer deskEverywhere = assign(kDelegate, demo::users::labAdmin, desk, "ORGANIZATION", demo::organizationId);
    EXPECT_EQ(deskEverywhere.status, 403) << deskEverywhere.json.dump();
    for (const Json& holding : holdingsOf(demo::users::labAdmin)) {
        EXPECT_NE(readString(holding, "scope_type"), QStringLiteral("ORGANIZATION")) << holding.dump();
    }
}

// The first role carries two rights that the desk role lacks; the second carries only
// security.view, which the desk role has. Facility and caller stay the same, so the rights make
// the difference.
TEST_F(DelegatedGrantsAgainstStandIn, ARoleRicherThanTheDelegateIsRefusedAndOneWithinHisRightsIsGiven) {
    const QString rich =
        customRole(QStringLiteral("ROLE_RICH"), {QStringLiteral("security.manage"), QStringLiteral("organization.manage")});
    const JourneyAnswer richer = assign(kDelegate, demo::users::labAdmin, rich, "FACILITY", demo::laboratoryFacilityId);
    EXPECT_EQ(richer.status, 403) << richer.json.dump();
    // The reason separates this refusal from other 403 answers, such as one for a scope outside
    // the facility.
    EXPECT_EQ(readString(richer.json["details"], "reason"), QStringLiteral("RIGHTS_NOT_HELD"));

    const QString viewer = customRole(QStringLiteral("ROLE_LOOK"), {QStringLiteral("security.view")});
    const JourneyAnswer within = assign(kDelegate, demo::users::technician, viewer, "FACILITY", demo::laboratoryFacilityId);
    EXPECT_EQ(within.status, 201) << within.json.dump();
    bool listed = false;
    // Once a match is found, listed stays true, whatever the later holdings are.
    for (const Json& holding : holdingsOf(demo::users::technician)) listed = listed || readString(holding, "role_id") == viewer;
    EXPECT_TRUE(listed);
    // The same holding again is refused, not stored twice.
    EXPECT_EQ(assign(kDelegate, demo::users::technician, viewer, "FACILITY", demo::laboratoryFacilityId).status, 409);
}

// A holding that starts in 2099 grants nothing yet, but deleting its role would leave it pointing
// at nothing. The role must therefore survive, and the holding must still show the role's code.
TEST_F(DelegatedGrantsAgainstStandIn, ARoleHeldOnlyFromADayToComeIsNotDeleted) {
    const QString later = customRole(QStringLiteral("ROLE_LATER"), {QStringLiteral("security.view")});
    // Posted directly because the body needs valid_from, which the assign calls in these tests do
    // not pass.
    const JourneyAnswer scheduled = as(journey::adminEmail, "POST", journey::assignmentsPath,
                                       Json{{"user_id", demo::users::technician.toStdString()},
                                            {"role_id", later.toStdString()},
                                            {"scope_type", "FACILITY"},
                                            {"scope_id", demo::laboratoryFacilityId.toStdString()},
                                            {"valid_from", "2099-01-01T00:00:00Z"}});
    ASSERT_EQ(scheduled.status, 201) << scheduled.json.dump();
    EXPECT_EQ(as(journey::adminEmail, "DELETE", journey::rolesPath + later + u'/').status, 409);
    bool named = false;
    for (const Json& holding : holdingsOf(demo::users::technician))
        named =
            named || (readString(holding, "role_id") == later && readString(holding, "role_code") == QLatin1String("ROLE_LATER"));
    EXPECT_TRUE(named);
}

}  // namespace
}  // namespace nuvra::sandbox
