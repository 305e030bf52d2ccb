// Person overrides and many assignments against the stand-in run as its own
// process: a later override of the same screen replaces the earlier one, the
// registry's person id names the person, and no number of assignments leaves
// a new one without effect.

#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

// The trailing slash belongs to the collection's path: the path of one override is built below as
// kOverrides + id + '/'.
const QString kOverrides = QStringLiteral("/api/v1/organizations/user-access-overrides/");
const QString kViewerEmail = QStringLiteral("lab.viewer@demo.nuvra.local");

class ScreenOverridesAgainstStandIn : public StandInJourneyFixture {
protected:
    ScreenOverridesAgainstStandIn() : StandInJourneyFixture("Overrides") {}

    // Reads the screen's entry from the person's own identity context, so a test sees the decision
    // that person gets and not the row an administrator saved. The status check is an EXPECT
    // because a fatal ASSERT cannot stand in a function that returns a value; a failed request is
    // reported and the read still goes on.
    Json screenOf(const QString& email, const char* screen) {
        const JourneyAnswer context = as(email, "GET", QStringLiteral("/api/v1/identity/context/"));
        EXPECT_EQ(context.status, 200) << context.json.dump();
        return context.json["runtime_context"]["authorization"]["ui_access"]["screens"][screen];
    }

    // Posts as the administrator with a null facility and the screen fixed to LAB_RESULTS. The
    // status is left to the caller, since a first override must answer 201 while a replacement may
    // answer any 2xx.
    JourneyAnswer override(const QString& person, const char* type) {
        return as(journey::adminEmail, "POST", kOverrides,
                  Json{{"person_id", person.toStdString()},
                       {"facility", nullptr},
                       {"screen", "LAB_RESULTS"},
                       {"override_type", type},
                       {"reason", ""}});
    }
};

TEST_F(ScreenOverridesAgainstStandIn, ALaterOverrideOfTheSameScreenReplacesTheEarlierOne) {
    // The starting ALLOW is asserted first; without it the DENY below could not be put down to the
    // override.
    ASSERT_EQ(readString(screenOf(kViewerEmail, "LAB_RESULTS"), "decision"), QStringLiteral("ALLOW"));
    ASSERT_EQ(override(demo::users::labViewer, "DENY").status, 201);
    EXPECT_EQ(readString(screenOf(kViewerEmail, "LAB_RESULTS"), "decision"), QStringLiteral("DENY"));

    const JourneyAnswer lifted = override(demo::users::labViewer, "ALLOW");
    // Integer division keeps only the status class: 200 / 100 and 201 / 100 both give 2, so the
    // answer may report an update or a creation.
    EXPECT_EQ(lifted.status / 100, 2) << lifted.json.dump();
    EXPECT_EQ(readString(screenOf(kViewerEmail, "LAB_RESULTS"), "decision"), QStringLiteral("ALLOW"));
    // The decision alone cannot tell a replaced row from one that is merely outranked. Counting
    // does: a DENY row left behind would make listed 2 and also fail the type check in the loop.
    int listed = 0;
    const JourneyAnswer overrides = as(journey::adminEmail, "GET", kOverrides);
    for (const Json& o : overrides.json["results"]) {
        if (readString(o, "person_id") == demo::users::labViewer &&
            readString(o, "screen_code") == QLatin1String("LAB_RESULTS")) {
            ++listed;
            EXPECT_EQ(readString(o, "override_type"), QStringLiteral("ALLOW"));
        }
    }
    EXPECT_EQ(listed, 1);
}

TEST_F(ScreenOverridesAgainstStandIn, ARemovedOverrideLeavesTheScreenToThePersonsRoles) {
    ASSERT_EQ(override(demo::users::labViewer, "DENY").status, 201);
    ASSERT_EQ(readString(screenOf(kViewerEmail, "LAB_RESULTS"), "decision"), QStringLiteral("DENY"));
    QString id;
    const JourneyAnswer listed = as(journey::adminEmail, "GET", kOverrides);
    for (const Json& o : listed.json["results"]) {
        if (readString(o, "person_id") == demo::users::labViewer) id = readString(o, "id");
    }
    // An empty id would turn the paths below into the collection's path with a second slash, which
    // names no override.
    ASSERT_FALSE(id.isEmpty());

    // Only a holder of the right to manage security removes one.
    EXPECT_EQ(as(kViewerEmail, "DELETE", kOverrides + id + u'/').status, 403);
    // This also shows that the refused DELETE above removed nothing, because a 204 needs the
    // override to be still there.
    const JourneyAnswer removed = as(journey::adminEmail, "DELETE", kOverrides + id + u'/');
    ASSERT_EQ(removed.status, 204) << removed.json.dump();
    const Json inherited = screenOf(kViewerEmail, "LAB_RESULTS");
    EXPECT_EQ(readString(inherited, "decision"), QStringLiteral("ALLOW")) << inherited.dump();
    // The reason matters as much as the decision: it shows that the person's permissions opened
    // the screen and not some remaining ALLOW override.
    EXPECT_EQ(readString(inherited, "reason"), QStringLiteral("ALLOWED_PERMISSIONS"));
    const JourneyAnswer left = as(journey::adminEmail, "GET", kOverrides);
    for (const Json& o : left.json["results"]) EXPECT_NE(readString(o, "id"), id);
    EXPECT_EQ(as(journey::adminEmail, "DELETE", kOverrides + id + u'/').status, 404);
}

TEST_F(ScreenOverridesAgainstStandIn, TheRegistrysPersonIdNamesThePerson) {
    // One page of 100 memberships is read. If the viewer's row is not on it, personId stays empty
    // and the assertion after the loop prints the whole answer.
    const JourneyAnswer memberships =
        as(journey::adminEmail, "GET", QStringLiteral("/api/v1/organizations/memberships/?page_size=100"));
    QString personId;
    for (const Json& m : memberships.data()["results"]) {
        if (readString(m, "user_id") == demo::users::labViewer) personId = readString(m, "person_id");
    }
    ASSERT_FALSE(personId.isEmpty()) << memberships.json.dump();
    // The two ids must differ, or this test would only repeat the ones above, which name the
    // person by user id.
    ASSERT_NE(personId, demo::users::labViewer);
    const JourneyAnswer saved = override(personId, "DENY");
    EXPECT_EQ(saved.status, 201) << saved.json.dump();
    EXPECT_EQ(readString(screenOf(kViewerEmail, "LAB_RESULTS"), "decision"), QStringLiteral("DENY"));
}

TEST_F(ScreenOverridesAgainstStandIn, TheThousandAndFirstAssignmentTakesEffect) {
    const QString auditor = roleId(QStringLiteral("SECURITY_AUDITOR"));
    const QString viewerRole = roleId(QStringLiteral("LAB_VIEWER"));
    // A thousand holdings that ended long ago fill the organization's list.
    for (int i = 0; i < 1000; ++i) {
        // Posted by hand because each holding needs its own validity dates; valid_until lies in
        // 2020, so the row takes up a place in the list but grants nothing today.
        const JourneyAnswer old = as(journey::adminEmail, "POST", journey::assignmentsPath,
                                     Json{{"user_id", demo::users::technician.toStdString()},
                                          {"role_id", viewerRole.toStdString()},
                                          {"scope_type", "FACILITY"},
                                          {"scope_id", demo::laboratoryFacilityId.toStdString()},
                                          {"valid_from", "2019-01-01T00:00:00Z"},
                                          {"valid_until", "2020-01-01T00:00:00Z"}});
        ASSERT_EQ(old.status, 201) << i << " " << old.json.dump();
    }
    // Proves that the ended holdings do not open the screen, so the ALLOW further down comes from
    // the one new assignment.
    ASSERT_NE(readString(screenOf(QStringLiteral("lab.technician@demo.nuvra.local"), "security_audit"), "decision"),
              QStringLiteral("ALLOW"));
    ASSERT_EQ(assign(journey::adminEmail, demo::users::technician, auditor, "ORGANIZATION", demo::organizationId).status, 201);
    EXPECT_EQ(readString(screenOf(QStringLiteral("lab.technician@demo.nuvra.local"), "security_audit"), "decision"),
              QStringLiteral("ALLOW"));
    // Taking effect and being listed are checked apart: the new holding must also come back among
    // the technician's thousand older ones.
    bool listed = false;
    for (const Json& holding : holdingsOf(demo::users::technician)) listed = listed || readString(holding, "role_id") == auditor;
    EXPECT_TRUE(listed);
}

}  // namespace
}  // namespace nuvra::sandbox
