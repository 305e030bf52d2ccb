/*
 * Fills an empty sandbox with fixed work groups and memberships. Two constant tables hold the
 * rows; the seeding turns them into JSON documents, groups first and then the memberships that
 * name them as parent. A flag in the database's meta values, written in the same transaction as
 * the rows, keeps later calls from adding them again.
 */
#include "sandbox/work_groups/work_group_demo_data.h"

#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/work_groups/work_group_endpoints.h"
#include "sandbox/work_groups/work_group_member_fields.h"

namespace nuvra::sandbox {

namespace {

// The ids are pointers, so the table needs just their addresses at start-up; the strings are read
// when the seeding runs.
struct DemoGroup {
    const QString* id;
    const QString* facility;
    const char* code;
    const char* name;
    const char* description;
    const char* status;
};

struct DemoMember {
    // Must end in two digits, as demoAssignment works out the assignment's id from them.
    const char* id;
    const QString* group;
    const char* personId;
    const char* userId;  // nullptr: no account
    const char* status;
    const char* position;  // nullptr: none
    const char* notes;
};

// One group for each of three states besides ARCHIVED, with ACTIVE twice, so the moves between
// states can be tried on seeded rows.
const DemoGroup demoGroups[] = {
    {&workgroupdemo::collectionTeamId, &demo::laboratoryFacilityId, "WG-COLLECT", "Sample Collection Team",
     "Home visits and sample pick-up", "ACTIVE"},
    {&workgroupdemo::qualityCommitteeId, &demo::laboratoryFacilityId, "WG-QUALITY", "Quality Committee", "", "DRAFT"},
    {&workgroupdemo::nightShiftId, &demo::laboratoryFacilityId, "WG-NIGHT", "Night Shift", "Out-of-hours bench cover",
     "SUSPENDED"},
    {&workgroupdemo::teachingCommitteeId, &demo::educationFacilityId, "WG-TEACH", "Teaching Committee", "", "ACTIVE"},
};

// The rows cover each membership status: ACTIVE, SUSPENDED, ENDED and INVITED. Members without an
// account have no user id.
const DemoMember demoMembers[] = {
    {"6f1c2a10-0000-4000-8000-000000001911", &workgroupdemo::collectionTeamId, "person-lab.technician",
     "6f1c2a10-0000-4000-8000-000000001003", "ACTIVE", "LEADER", "Route planning"},
    {"6f1c2a10-0000-4000-8000-000000001912", &workgroupdemo::collectionTeamId, "6f1c2a10-0000-4000-8000-000000001241", nullptr,
     "ACTIVE", nullptr, nullptr},
    {"6f1c2a10-0000-4000-8000-000000001913", &workgroupdemo::collectionTeamId, "person-lab.reviewer",
     "6f1c2a10-0000-4000-8000-000000001007", "SUSPENDED", nullptr, nullptr},
    {"6f1c2a10-0000-4000-8000-000000001914", &workgroupdemo::collectionTeamId, "6f1c2a10-0000-4000-8000-000000001247", nullptr,
     "ENDED", nullptr, nullptr},
    {"6f1c2a10-0000-4000-8000-000000001915", &workgroupdemo::qualityCommitteeId, "person-lab.director",
     "6f1c2a10-0000-4000-8000-000000001008", "ACTIVE", "chair", nullptr},
    {"6f1c2a10-0000-4000-8000-000000001916", &workgroupdemo::qualityCommitteeId, "6f1c2a10-0000-4000-8000-000000001245", nullptr,
     "INVITED", nullptr, nullptr},
    {"6f1c2a10-0000-4000-8000-000000001917", &workgroupdemo::teachingCommitteeId, "person-department.head",
     "6f1c2a10-0000-4000-8000-000000001004", "ACTIVE", "LEADER", nullptr},
};

Json demoAssignment(const char* membershipId, const char* position) {
    // The assignment id follows its membership's (19NN -> 19NN + 20).
    const QString id = QString::fromLatin1(membershipId);
    // For "...1911" this takes 11, adds 20 and gives "...1931". The sum must stay at two digits,
    // so a membership ending in 80 or more would get an id one character too long.
    const int number = id.right(2).toInt() + 20;
    const QString assignmentId = id.left(id.size() - 2) + QString::number(number);
    return Json{
        {"uuid", toStdString(assignmentId)},
        {"position", {{"code", position}, {"name", QLatin1String(position) == QLatin1String("chair") ? "Chair" : "Leader"}}},
        {"assigned_at", "2026-02-01T09:00:00Z"},
        {"is_active", true}};
}

}  // namespace

void seedWorkGroupDemoData(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    // The flag counts, not the rows: demo groups deleted by a caller do not come back at the next
    // start on the same database.
    if (db.meta(QStringLiteral("work_groups_demo_seeded")) == QLatin1String("1")) return;
    // Without the laboratory there is nothing to attach the groups to. The flag stays unset, so a
    // later call tries again.
    if (!server.resources().find(QLatin1String(facilitiesCollection), demo::laboratoryFacilityId, {})) return;
    db.transaction([&] {
        for (const DemoGroup& group : demoGroups) {
            // The group's facility is written twice: in the document as scope_id, and on the row
            // itself, by which the endpoints look groups up.
            insertDemoRow(server.resources(), workGroupsCollection, *group.id,
                          Json{{"code", group.code},
                               {"name", group.name},
                               {"description", group.description},
                               {"group_type", "TEAM"},
                               {"scope_type", "FACILITY"},
                               {"scope_id", toStdString(*group.facility)},
                               {"status", group.status},
                               {"start_date", "2026-01-15"},
                               {"end_date", nullptr}},
                          *group.facility);
        }
        for (const DemoMember& member : demoMembers) {
            const auto fields = membershipFields(server, demo::organizationId, QString::fromLatin1(member.personId),
                                                 member.userId ? QString::fromLatin1(member.userId) : QString());
            // No fields means that the person or the account was not found. That member is left
            // out while the others are still added.
            if (!fields) continue;
            Json document = *fields;
            const bool ended = QLatin1String(member.status) == QLatin1String("ENDED");
            document["membership_status"] = member.status;
            document["joined_at"] = "2026-01-20T08:00:00Z";
            // An end date goes with the ENDED status only, the same rule that moveMembership
            // keeps.
            document["left_at"] = ended ? Json("2026-03-01T08:00:00Z") : Json(nullptr);
            document["is_primary"] = false;
            // The pointer is tested before it becomes JSON text, so a member without notes gets a
            // JSON null.
            document["notes"] = member.notes ? Json(member.notes) : Json(nullptr);
            // Members without a position get an empty array rather than null, as addMember does.
            document["position_assignments"] =
                member.position ? Json::array({demoAssignment(member.id, member.position)}) : Json::array();
            // A membership has no facility of its own, hence the empty argument; its group's id
            // comes after it as the parent.
            insertDemoRow(server.resources(), workGroupMembershipsCollection, QString::fromLatin1(member.id), std::move(document),
                          {}, *member.group);
        }
        db.setMeta(QStringLiteral("work_groups_demo_seeded"), QStringLiteral("1"));
    });
}

}  // namespace nuvra::sandbox
