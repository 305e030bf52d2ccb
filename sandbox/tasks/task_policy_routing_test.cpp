#include "sandbox/tasks/task_policy_routing.h"

#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/people/people_endpoints.h"
#include "sandbox/tasks/assignment_stand_in_test.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_routing_endpoints.h"
#include "sandbox/tasks/task_test_routes.h"
#include "sandbox/work_groups/work_group_demo_data.h"
#include "sandbox/work_groups/work_group_endpoints.h"

#include <gtest/gtest.h>

#include <set>

namespace nuvra::sandbox {
// Named: the folder's tests compile as one unit.
namespace policy_routing_test {

using security::testsupport::HttpResult;
namespace users = security::testsupport::users;

const QString kPolicies = QStringLiteral("/api/v1/assignments/routing-policies/");
const std::string kLab = demo::laboratoryFacilityId.toStdString();
const std::string kTechnician = demo::users::technician.toStdString();
const std::string kDirector = demo::users::labDirector.toStdString();
const std::string kHead = demo::users::departmentHead.toStdString();

// The collection team with three active members who have accounts: the technician
// of the demo, then the director and the department head, in the order they joined.
class PolicyRoutingStandIn : public tasktest::AssignmentStandIn {
protected:
    PolicyRoutingStandIn()
        : AssignmentStandIn({registerAccountLookupEndpoints, registerPeopleEndpoints, registerWorkGroupEndpoints,
                             registerTaskEndpoints, tasks::registerTaskRoutingEndpoints}) {
        at(users::admin);
        for (const auto& [person, user] : {std::pair{"person-lab.director", kDirector}, {"person-department.head", kHead}}) {
            const HttpResult added =
                send("POST", QStringLiteral("/api/v1/work-groups/") + workgroupdemo::collectionTeamId + "/add_member/",
                     Json{{"person_id", person}, {"user_id", user}});
            EXPECT_EQ(added.status, 201) << added.body.toStdString();
        }
    }
    std::string createPolicy(const char* code, const char* strategy, bool autoApply) {
        const Json body{{"tenant_id", demo::tenantId.toStdString()},
                        {"policy_code", code},
                        {"name", std::string("Team ") + code},
                        {"description", ""},
                        {"strategy", strategy},
                        {"scope_type", "FACILITY"},
                        {"scope_uuid", kLab},
                        {"target_assignee_type", "WORK_GROUP"},
                        {"target_assignee_uuid", workgroupdemo::collectionTeamId.toStdString()},
                        {"precedence", 100},
                        {"auto_apply", autoApply}};
        const HttpResult created = send("POST", kPolicies, body);
        EXPECT_EQ(created.status, 201) << created.body.toStdString();
        return created.json()["data"].value("uuid", "");
    }
    // A new task without an assignee; the answer.
    HttpResult newTask(const char* title, Json extra = Json::object()) {
        Json body{{"tenant_id", demo::tenantId.toStdString()},
                  {"task_kind", "MANUAL"},
                  {"scope_type", "FACILITY"},
                  {"scope_uuid", kLab},
                  {"title", title}};
        body.update(extra);
        return send("POST", tasktest::kTasks, body);
    }
    std::string assigneeOf(const HttpResult& answer) {
        EXPECT_EQ(answer.status, 201) << answer.body.toStdString();
        return answer.json()["data"]["active_assignment"].value("assignee_uuid", "");
    }
};

TEST_F(PolicyRoutingStandIn, AnAutoApplyingRoundRobinGivesNewTasksToTheMembersInTurnAndSaysSo) {
    createPolicy("RR", "ROUND_ROBIN", true);
    std::vector<std::string> assignees;
    for (const char* title : {"one", "two", "three"}) assignees.push_back(assigneeOf(newTask(title)));
    // Each member who works at the laboratory once, in the group's order, then the first again: the
    // department head, without a place there, gets none.
    ASSERT_EQ(assignees.size(), 3u);
    EXPECT_EQ(std::set<std::string>(assignees.begin(), assignees.begin() + 2), (std::set<std::string>{kTechnician, kDirector}));
    EXPECT_EQ(assignees[2], assignees[0]);

    const HttpResult read =
        client.get(tasktest::kTasks + QString::fromStdString(newTask("five").json()["data"]["uuid"].get<std::string>()) + "/");
    ASSERT_EQ(read.status, 200);
    const Json task = read.json()["data"];
    EXPECT_EQ(task["assignee_type"], "USER_ACCOUNT");
    const Json activity = task["activity"];
    ASSERT_FALSE(activity.empty());
    EXPECT_EQ(activity.back()["action"], "ROUTED");
    EXPECT_EQ(task["active_assignment"]["assignee_uuid"], assignees[1]);
    EXPECT_EQ(activity.back()["summary"], "Assigned to " + task["active_assignment"].value("assignee_display_name", "") +
                                              " by routing policy Team RR (ROUND_ROBIN)");
    EXPECT_EQ(activity.back()["routing_policy_code"], "RR");
}

TEST_F(PolicyRoutingStandIn, LeastLoadedPicksTheMemberWithTheFewestOpenTasks) {
    const std::string policy = createPolicy("LL", "LEAST_LOADED", false);
    const Json byPolicy{{"routing_policy_uuid", policy}};
    // The technician holds the demo's open tasks; the director none; the department head, who cannot
    // open the laboratory's tasks, is never chosen.
    EXPECT_EQ(assigneeOf(newTask("a", byPolicy)), kDirector);
    EXPECT_EQ(assigneeOf(newTask("b", byPolicy)), kDirector);
    const HttpResult routed = send("POST", tasktest::kTasks + tasks::demo_tasks::openForTechnician + "/route-by-policy/",
                                   Json{{"routing_policy_uuid", policy}, {"reason", "r"}});
    ASSERT_EQ(routed.status, 200) << routed.body.toStdString();
    EXPECT_EQ(routed.json()["data"]["active_assignment"]["assignee_uuid"], kDirector);
    EXPECT_EQ(routed.json()["data"]["activity"].back()["summary"],
              "Assigned to Laboratory Director by routing policy Team LL (LEAST_LOADED)");
}

TEST_F(PolicyRoutingStandIn, WithoutAnAssigneeOnlyACoveringAutoApplyingPolicyRoutes) {
    createPolicy("OFF", "ROUND_ROBIN", false);
    // No policy of this facility applies by itself: refused, with the reason.
    const HttpResult refused = newTask("nobody");
    EXPECT_EQ(refused.status, 400);
    EXPECT_NE(refused.body.indexOf("no routing policy applies"), -1) << refused.body.toStdString();
    // The demo's organization rotation covers tests of the laboratory and gives one to a member of its team.
    const HttpResult test = newTask("a test", Json{{"source_resource", "laboratory.test"}});
    EXPECT_TRUE((std::set<std::string>{kTechnician, kDirector}).count(assigneeOf(test)));
    EXPECT_EQ(test.json()["data"]["activity"].back()["routing_policy_code"], "ORG-TESTS-ROTATION");
}

}  // namespace policy_routing_test
}  // namespace nuvra::sandbox
