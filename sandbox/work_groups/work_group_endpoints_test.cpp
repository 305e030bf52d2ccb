#include "sandbox/work_groups/work_group_endpoints.h"

#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/people/people_endpoints.h"
#include "sandbox/registry_stand_in_test.h"
#include "sandbox/work_groups/work_group_demo_data.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

// Ends with a slash, so ids and verbs are appended directly and each path closes with its own
// slash.
const QString kGroups = QStringLiteral("/api/v1/work-groups/");

class WorkGroupStandIn : public testsupport::RegistryStandIn {
protected:
    // The order counts: the demo groups name persons from the people registry, so the people
    // endpoints are registered before the work groups.
    WorkGroupStandIn() : RegistryStandIn({registerAccountLookupEndpoints, registerPeopleEndpoints, registerWorkGroupEndpoints}) {}

    // The header by which a write names the facility it acts in; the laboratory unless a test
    // passes another one.
    QList<QPair<QByteArray, QByteArray>> inFacility(const QString& facility = demo::laboratoryFacilityId) {
        return {{"X-Facility-Id", facility.toUtf8()}};
    }
    // Sends the facility header along, which client.post() in these tests does not. Use
    // client.post() where the header's absence is the point or where the call needs none, as with
    // add_member.
    HttpResult write(const QByteArray& method, const QString& path, const Json& body = Json::object(),
                     const QString& facility = demo::laboratoryFacilityId) {
        return client.send(method, path, QByteArray::fromStdString(body.dump()), "application/json", inFacility(facility));
    }
    // Unwraps the "data" member of an answer. A wrong status is recorded as a failure but does not
    // stop the test; the caller then gets a null Json, as it does for an empty body.
    Json data(const HttpResult& answer, int status = 200) {
        EXPECT_EQ(answer.status, status) << answer.body.toStdString();
        return answer.status == status && !answer.body.isEmpty() ? answer.json()["data"] : Json();
    }
    static QStringList codes(const Json& list) { return codesOf(list); }
    QString labQuery() const { return QStringLiteral("?facility_id=") + demo::laboratoryFacilityId; }
};

TEST_F(WorkGroupStandIn, ListsFiltersPagesAndChecksTheQueryScope) {
    signInAs(users::admin);
    const Json page = data(client.get(kGroups + labQuery()));
    EXPECT_EQ(codes(page["results"]), (QStringList{"WG-COLLECT", "WG-NIGHT", "WG-QUALITY"}));
    EXPECT_EQ(page["count"], 3);
    // The check on the codes above fixes the order, so results[0] is WG-COLLECT.
    const Json& collect = page["results"][0];
    EXPECT_EQ(collect["active_members_count"], 2);
    EXPECT_EQ(collect["status"], "ACTIVE");
    EXPECT_EQ(collect["facility_id"], demo::laboratoryFacilityId.toStdString());

    struct Row {
        QString query;
        QStringList codes;
    };
    // Lower-case search text has to find upper-case codes, so "wg-q" gives WG-QUALITY. The
    // percent-encoded row decodes to ' OR 1=1 -- and must match nothing, being plain search text.
    // tenant_id is accepted with the organization's id and with the tenant's id. In the last row
    // three groups at page_size 2 leave one for page 2.
    const std::vector<Row> rows = {
        {labQuery() + "&status=DRAFT", {"WG-QUALITY"}},
        {labQuery() + "&search=night", {"WG-NIGHT"}},
        {labQuery() + "&search=wg-q", {"WG-QUALITY"}},
        {labQuery() + "&scope_type=FACILITY&scope_id=" + demo::laboratoryFacilityId, {"WG-COLLECT", "WG-NIGHT", "WG-QUALITY"}},
        {labQuery() + "&search=%27%20OR%201%3D1%20--", {}},
        {"?tenant_id=" + demo::organizationId, {"WG-COLLECT", "WG-NIGHT", "WG-QUALITY", "WG-TEACH"}},
        {"?tenant_id=" + demo::tenantId + "&facility_id=" + demo::educationFacilityId, {"WG-TEACH"}},
        {labQuery() + "&page=2&page_size=2", {"WG-QUALITY"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(codes(data(client.get(kGroups + row.query))["results"]), row.codes) << row.query.toStdString();

    // A scope outside the caller's reach is refused with 403 instead of giving an empty list, even
    // for the admin. Pages count from 1, so page=0 is a bad request.
    EXPECT_EQ(client.get(kGroups + "?tenant_id=someone-else").status, 403);
    EXPECT_EQ(client.get(kGroups + "?facility_id=6f1c2a10-0000-4000-8000-999999999999").status, 403);
    EXPECT_EQ(client.get(kGroups + "?page=0").status, 400);

    // A facility member sees the groups of their own facility only.
    signInAs(users::teacher);
    EXPECT_EQ(codes(data(client.get(kGroups))["results"]), (QStringList{"WG-TEACH"}));
    EXPECT_EQ(client.get(kGroups + labQuery()).status, 403);

    // With the bare shape "data" is the array itself, so the codes are read without going through
    // "results".
    setWorkGroupListShape(server, WorkGroupListShape::bareArray);
    EXPECT_EQ(codes(data(client.get(kGroups))), (QStringList{"WG-TEACH"}));
}

TEST_F(WorkGroupStandIn, CreateAndStateMovesNeedTheFacilityAndItsAdministrator) {
    const QString id = QStringLiteral("0b7c8d9e-1111-4222-8333-444455556666");
    // The blanks around the name and the lower-case code are deliberate: the created group must
    // come back as "Bench Team" and "WG-BENCH".
    const Json body{{"uuid", id.toStdString()},
                    {"tenant_id", demo::organizationId.toStdString()},
                    {"facility_id", demo::laboratoryFacilityId.toStdString()},
                    {"name", " Bench Team "},
                    {"code", "wg-bench"},
                    {"description", ""},
                    {"group_type", "TEAM"},
                    {"scope_type", "FACILITY"},
                    {"scope_id", demo::laboratoryFacilityId.toStdString()}};
    signInAs(users::technician);
    // The refusals come before the successful create, so the 201 below also shows that none of
    // them stored the group.
    EXPECT_EQ(write("POST", kGroups, body).status, 403);
    signInAs(users::labAdmin);
    EXPECT_EQ(client.post(kGroups, body).status, 400);  // no X-Facility-Id
    // The administrator's own facility is in the body, but the header names another one, and that
    // alone is refused.
    EXPECT_EQ(write("POST", kGroups, body, demo::educationFacilityId).status, 403);
    const Json created = data(write("POST", kGroups, body), 201);
    EXPECT_EQ(created["uuid"], id.toStdString());
    EXPECT_EQ(created["status"], "DRAFT");
    EXPECT_EQ(created["name"], "Bench Team");
    EXPECT_EQ(created["code"], "WG-BENCH");
    // A fresh uuid leaves the code as the clash: "wg-bench" becomes WG-BENCH, which the first
    // group already holds.
    Json again = body;
    again["uuid"] = "0b7c8d9e-1111-4222-8333-444455557777";
    EXPECT_EQ(write("POST", kGroups, again).status, 409);
    // The code is now free, so the 400 comes from the name, which is empty once trimmed.
    again["code"] = "WG-OTHER";
    again["name"] = "  ";
    EXPECT_EQ(write("POST", kGroups, again).status, 400);

    const QString group = kGroups + id + u'/';
    struct Move {
        const char* verb;
        int status;
        const char* after;
    };
    // One chain, in which each row starts from the state the row before left. A draft cannot be
    // suspended, an active group cannot be activated again, a suspended one can, and an archived
    // one takes neither activate nor a second archive.
    const Move moves[] = {{"suspend", 409, "DRAFT"},     {"activate", 200, "ACTIVE"},  {"activate", 409, "ACTIVE"},
                          {"suspend", 200, "SUSPENDED"}, {"activate", 200, "ACTIVE"},  {"archive", 200, "ARCHIVED"},
                          {"archive", 409, "ARCHIVED"},  {"activate", 409, "ARCHIVED"}};
    for (const Move& move : moves) {
        SCOPED_TRACE(move.verb);
        EXPECT_EQ(write("POST", group + QLatin1String(move.verb) + u'/').status, move.status);
        // Reads the state back from the listing after refused moves too: a 409 must leave the
        // group as it was, as in the first row, where it stays DRAFT.
        EXPECT_EQ(data(client.get(kGroups + labQuery() + "&search=bench"))["results"][0]["status"], move.after);
    }
    signInAs(users::technician);
    EXPECT_EQ(write("DELETE", group).status, 403);
    signInAs(users::labAdmin);
    EXPECT_EQ(write("DELETE", group, Json::object(), demo::educationFacilityId).status, 403);
    // Even an archived group can be deleted. The 404 that follows shows it is gone, so the refused
    // deletes have to run first.
    EXPECT_EQ(write("DELETE", group).status, 204);
    EXPECT_EQ(write("DELETE", group).status, 404);
}

// Managing a facility's work groups follows the grant of facility.manage
// there, whatever the role is called.
TEST_F(WorkGroupStandIn, WhoeverHoldsFacilityManageThereManagesItsWorkGroups) {
    // Leaves out tenant_id and description, which the create must therefore accept as optional.
    const Json body{{"uuid", "0b7c8d9e-1111-4222-8333-44445555aaaa"},
                    {"facility_id", demo::laboratoryFacilityId.toStdString()},
                    {"name", "Granted Team"},
                    {"code", "WG-GRANTED"},
                    {"group_type", "TEAM"},
                    {"scope_type", "FACILITY"},
                    {"scope_id", demo::laboratoryFacilityId.toStdString()}};
    signInAs(users::labViewer);
    EXPECT_EQ(write("POST", kGroups, body).status, 403);

    signInAs(users::admin);
    // Asserted because the rest of the test depends on the grant. The role keeps its name and only
    // its keys change, so the same user goes from 403 to 201.
    ASSERT_EQ(client
                  .post(QStringLiteral("/api/v1/organizations/security-roles/") + roleId(QStringLiteral("LAB_VIEWER")) +
                            QStringLiteral("/permissions/"),
                        Json{{"granted_keys", Json::array({"laboratory.request.view", "facility.manage"})}})
                  .status,
              200);
    signInAs(users::labViewer);
    // The grant does not lift the rule that the header's facility must fit the group's.
    EXPECT_EQ(write("POST", kGroups, body, demo::educationFacilityId).status, 403);
    ASSERT_EQ(write("POST", kGroups, body).status, 201);
    EXPECT_EQ(write("POST", kGroups + "0b7c8d9e-1111-4222-8333-44445555aaaa/activate/").status, 200);
}

TEST_F(WorkGroupStandIn, MembershipsFollowTheirStateRulesAndTheLeaderPosition) {
    signInAs(users::admin);
    const QString team = kGroups + workgroupdemo::collectionTeamId + u'/';
    const Json all = data(client.get(team + "members/?only_active=false"));
    // Asserted, since the lines below index into the list. Two of the four memberships are not
    // active and show up only with only_active=false.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(data(client.get(team + "members/?only_active=true")).size(), 2u);
    EXPECT_EQ(all[0]["position_assignments"][0]["position"]["code"], "LEADER");
    EXPECT_EQ(all[0]["username"], "lab.technician");
    // A member may be a person without an account; user_id is then present but null.
    EXPECT_TRUE(all[1]["user_id"].is_null());
    const Json committee = data(client.get(kGroups + workgroupdemo::qualityCommitteeId + "/members/"));
    // Position codes come back in their stored case, here "chair" beside the "LEADER" above.
    EXPECT_EQ(committee[0]["position_assignments"][0]["position"]["code"], "chair");

    // Adding: the person must exist, an open duplicate is refused.
    const QString add = team + "add_member/";
    // Three different refusals: an unknown person gives 400, a person whose membership is still
    // open gives 409, and a known person paired with an unknown account gives 400.
    EXPECT_EQ(client.post(add, Json{{"person_id", "nobody"}}).status, 400);
    EXPECT_EQ(client.post(add, Json{{"person_id", "6f1c2a10-0000-4000-8000-000000001241"}}).status, 409);
    EXPECT_EQ(client.post(add, Json{{"person_id", workgroupdemo::freePersonId.toStdString()}, {"user_id", "ghost"}}).status, 400);
    const Json added = data(client.post(add, Json{{"person_id", "person-lab.viewer"},
                                                  {"user_id", users::labViewer.toStdString()},
                                                  {"is_primary", false},
                                                  {"notes", ""}}),
                            201);
    EXPECT_EQ(added["membership_status"], "ACTIVE");
    EXPECT_EQ(added["user_display_name"], "Laboratory Viewer");
    const QString membership = kGroups + "memberships/" + QString::fromStdString(added["uuid"].get<std::string>()) + u'/';

    struct Step {
        const char* verb;
        Json body;
        int status;
    };
    // Again one chain, starting from the ACTIVE membership just added. "leader" collides with
    // "LEADER", so codes are compared without regard to case. Once the membership has ended, a
    // second end and a new position both give 409.
    const std::vector<Step> steps = {
        {"reactivate", Json::object(), 409},
        {"assign_position", Json{{"position_code", "LEADER"}}, 201},
        {"assign_position", Json{{"position_code", "leader"}}, 409},
        {"suspend", Json::object(), 200},
        {"suspend", Json::object(), 409},
        {"reactivate", Json::object(), 200},
        {"revoke_position", Json{{"assignment_uuid", "not-one"}}, 404},
        {"end", Json::object(), 200},
        {"end", Json::object(), 409},
        {"assign_position", Json{{"position_code", "LEADER"}}, 409},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.verb);
        EXPECT_EQ(client.post(membership + QLatin1String(step.verb) + u'/', step.body).status, step.status);
    }
    // An ended membership leaves room for a new one.
    EXPECT_EQ(client.post(add, Json{{"person_id", "person-lab.viewer"}}).status, 201);

    const QString leader = kGroups + "memberships/" + workgroupdemo::technicianMembershipId + u'/';
    const QString assignment = QString::fromStdString(all[0]["position_assignments"][0]["uuid"].get<std::string>());
    // The second revoke of the same assignment gives 404, so a revoked assignment counts as not
    // found.
    EXPECT_EQ(client.post(leader + "revoke_position/", Json{{"assignment_uuid", assignment.toStdString()}}).status, 204);
    EXPECT_EQ(client.post(leader + "revoke_position/", Json{{"assignment_uuid", assignment.toStdString()}}).status, 404);

    // Members of the facility read; only administrators write.
    signInAs(users::technician);
    EXPECT_EQ(client.get(team + "members/").status, 200);
    EXPECT_EQ(client.post(kGroups + "memberships/" + workgroupdemo::reviewerMembershipId + "/reactivate/", Json::object()).status,
              403);
    signInAs(users::teacher);
    EXPECT_EQ(client.get(team + "members/").status, 403);
}

}  // namespace
}  // namespace nuvra::sandbox
