// An archived work group against the stand-in run as its own process: it takes
// no new member and gives no member a new position, and says why.

#include "sandbox/stand_in_journey_fixture.h"
#include "sandbox/work_groups/work_group_demo_data.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QString kGroup = QStringLiteral("/api/v1/work-groups/") + workgroupdemo::collectionTeamId + u'/';
// The seeded membership of the technician in the collection team, which is active.
const QString kTechniciansMembership = QStringLiteral("/api/v1/work-groups/memberships/6f1c2a10-0000-4000-8000-000000001911/");

// Calls go through the fixture as the administrator, so a refusal here comes from the group's
// state and not from missing rights.
class ArchivedGroupAgainstStandIn : public StandInJourneyFixture {
protected:
    ArchivedGroupAgainstStandIn() : StandInJourneyFixture("Archived") {}

    // Reads the count from either list shape: an object with "results" or a bare array. Ended
    // memberships count too, as only_active is not sent.
    qint64 memberCount() {
        const JourneyAnswer members = as(journey::adminEmail, "GET", kGroup + QStringLiteral("members/"));
        EXPECT_EQ(members.status, 200) << members.json.dump();
        const Json& data = members.data();
        return qint64((data.is_object() ? data["results"] : data).size());
    }
};

TEST_F(ArchivedGroupAgainstStandIn, AnArchivedGroupTakesNoNewMemberNorLeader) {
    // The same call succeeds while the group is active, which shows that archiving is what blocks
    // it later.
    ASSERT_EQ(
        as(journey::adminEmail, "POST", kGroup + QStringLiteral("add_member/"), Json{{"person_id", "person-lab.viewer"}}).status,
        201);
    ASSERT_EQ(as(journey::adminEmail, "POST", kGroup + QStringLiteral("archive/"), Json::object()).status, 200);
    // Taken after the archiving, so it already includes the viewer added above.
    const qint64 before = memberCount();

    const JourneyAnswer joined =
        as(journey::adminEmail, "POST", kGroup + QStringLiteral("add_member/"), Json{{"person_id", "person-lab.director"}});
    EXPECT_EQ(joined.status, 409) << joined.json.dump();
    EXPECT_FALSE(readString(joined.json, "message").isEmpty());
    const JourneyAnswer leader = as(journey::adminEmail, "POST", kTechniciansMembership + QStringLiteral("assign_position/"),
                                    Json{{"position_code", "LEADER"}});
    EXPECT_EQ(leader.status, 409) << leader.json.dump();
    // A refusal must leave nothing behind: the member list is as long as before both calls.
    EXPECT_EQ(memberCount(), before);
}

}  // namespace
}  // namespace nuvra::sandbox
