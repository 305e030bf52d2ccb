// Routing policies and recurrence rules against the stand-in run as its own
// process: a policy over a group gives tasks only to members who can open
// them where they live, and a rule that cannot make its task is reported
// while the other due rules make theirs. Every step is read back.

#include "platform/common/json.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/work_groups/work_group_demo_data.h"
#include "testing/demo_account_ids.h"
#include "testing/stand_in_process_fixture.h"

#include <QDateTime>
#include <QUrl>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

namespace nuvra::sandbox::task_routing_journey {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;
namespace world = nuvra::testing::demo_ids;

const QString kAssignments = QStringLiteral("/api/v1/assignments/");
const QString kHeadEmail = QStringLiteral("department.head@demo.nuvra.local");
// Turns the assignee uuid of an answer into the email that signs in as that account. The
// department head is listed although no turn should reach him: a wrong pick then gets past the
// lookup and shows up when he opens the task or in the final set.
const std::map<std::string, QString> kEmailOf = {{world::users::technician.toStdString(), world::emails::technician},
                                                 {world::users::labDirector.toStdString(), world::emails::labDirector},
                                                 {world::users::departmentHead.toStdString(), kHeadEmail}};

// The tests see the service's state only through its HTTP answers. GoogleTest builds a new fixture
// object for each test, so the client map starts empty every time and each test signs in for
// itself.
class TaskRoutingAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    TaskRoutingAgainstStandIn() : StandInProcessFixture("Routing") {}

    // Signs in once per email and keeps the client with its token, tenant and organization headers
    // for later calls. The facility header is not among them; atLaboratory adds it to each
    // request. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    HttpClient& as(const QString& email) {
        // The first use of an email inserts a null pointer here, and the reference lets the code
        // below fill that same slot of the map.
        auto& client = clients[email];
        if (!client) {
            client = std::make_unique<HttpClient>(quint16(QUrl(standIn.origin()).port()));
            const QString bearer = standIn.signIn(email, password);
            EXPECT_FALSE(bearer.isEmpty()) << email.toStdString();
            client->setHeader("Authorization", "Bearer " + bearer.toUtf8());
            client->setHeader("X-Tenant-Id", world::tenant.toUtf8());
            client->setHeader("X-Organization-Id", world::organization.toUtf8());
        }
        return *client;
    }
    HttpClient& admin() { return as(world::emails::administrator); }
    // The administrator's call at the laboratory.
    HttpResult atLaboratory(const QByteArray& method, const QString& path, const Json& body = Json::object()) {
        return admin().send(method, path, QByteArray::fromStdString(body.dump()), "application/json",
                            {{"X-Facility-Id", world::laboratory.toUtf8()}});
    }
    // Places a body at the laboratory. The service later reads the facility of a stored entry back
    // from these scope keys, so both must be set together.
    Json scoped(Json body) const {
        body["tenant_id"] = world::tenant.toStdString();
        body["scope_type"] = "FACILITY";
        body["scope_uuid"] = world::laboratory.toStdString();
        return body;
    }
    // A policy without a place, which scoped() or a test's own scope adds. The target is a work
    // group whatever the strategy, so two cases can differ in strategy alone. There is no
    // source_resource, which makes the policy apply to every kind of record.
    static Json policyBody(const char* code, const QString& group, bool autoApply, const char* strategy = "ROUND_ROBIN") {
        return {{"policy_code", code},
                {"name", std::string("Turns ") + code},
                {"description", ""},
                {"strategy", strategy},
                {"target_assignee_type", "WORK_GROUP"},
                {"target_assignee_uuid", group.toStdString()},
                {"precedence", 1},
                {"auto_apply", autoApply}};
    }
    std::string createPolicy(const char* code, const QString& group, bool autoApply, const char* strategy = "ROUND_ROBIN") {
        const HttpResult created =
            atLaboratory("POST", kAssignments + "routing-policies/", scoped(policyBody(code, group, autoApply, strategy)));
        EXPECT_EQ(created.status, 201) << created.body.toStdString();
        return created.json()["data"].value("uuid", "");
    }
    // The policies the administration list holds, or those offered for a kind of record.
    Json policies(const QString& sourceResource = {}) {
        QString path = kAssignments + "routing-policies/?tenant_id=" + world::tenant;
        if (!sourceResource.isEmpty()) path += QStringLiteral("&source_resource=") + sourceResource;
        const HttpResult listed = atLaboratory("GET", path);
        EXPECT_EQ(listed.status, 200) << listed.body.toStdString();
        const Json body = listed.json();
        const Json& data = body["data"];
        // Accepts both shapes of a list answer: a page object with its rows under results, or a
        // bare array.
        return data.is_object() ? data["results"] : data;
    }
    QStringList policyCodes(const QString& sourceResource = {}) {
        QStringList codes;
        for (const Json& policy : policies(sourceResource)) codes << readString(policy, "policy_code");
        return codes;
    }
    // The listed policy's active flag; none when the list does not hold it.
    std::optional<bool> policyActive(const std::string& id) {
        // Reads the flag back from the list instead of trusting the PATCH answer, so a test sees
        // what was stored. A policy missing from the list gives no value, which equals neither
        // true nor false and so fails either expectation.
        for (const Json& policy : policies()) {
            if (policy.value("uuid", "") == id) return readBool(policy, "is_active", true);
        }
        return std::nullopt;
    }
    // Sends is_active alone, because setActive refuses a body with any further key.
    HttpResult switchPolicy(const std::string& id, bool active) {
        return atLaboratory("PATCH", kAssignments + "routing-policies/" + QString::fromStdString(id) + "/",
                            {{"is_active", active}});
    }
    // The text carries no zone: a moment at 9:05:07 and 30 milliseconds ends in T09:05:07.030,
    // with no offset after it.
    static std::string localIso(const QDateTime& moment) {
        return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")).toStdString();
    }
    // The titles of the laboratory's tasks in the administration list.
    QStringList taskTitles() {
        // The callers count titles, so a list cut short by paging would give a wrong number. The
        // page size is far above the number of tasks the tests make themselves.
        const HttpResult listed = atLaboratory(
            "GET", kAssignments + "tasks/?tenant_id=" + world::tenant + "&facility_id=" + world::laboratory + "&page_size=500");
        EXPECT_EQ(listed.status, 200) << listed.body.toStdString();
        const Json body = listed.json();
        const Json& data = body["data"];
        QStringList titles;
        for (const Json& task : data.is_object() ? data["results"] : data) titles << readString(task, "title");
        return titles;
    }

    std::map<QString, std::unique_ptr<HttpClient>> clients;
};

// Shows that the rotation skips a member who may not work where the task lives. The team then has
// three accounts, the technician, the department head and the laboratory director, and only the
// first and the last may open tasks at the laboratory.
TEST_F(TaskRoutingAgainstStandIn, ARoundRobinGivesEveryTaskToAMemberWhoOpensIt) {
    // The department head joins the collection team though he has no place at the laboratory.
    const HttpResult joined =
        admin().post(QStringLiteral("/api/v1/work-groups/") + workgroupdemo::collectionTeamId + "/add_member/",
                     {{"person_id", "person-department.head"}, {"user_id", world::users::departmentHead.toStdString()}});
    ASSERT_EQ(joined.status, 201) << joined.body.toStdString();
    // The second member who may work here. Without this join every turn would fall to the
    // technician, and the final comparison would fail for a reason that has nothing to do with the
    // rotation.
    ASSERT_EQ(admin()
                  .post(QStringLiteral("/api/v1/work-groups/") + workgroupdemo::collectionTeamId + "/add_member/",
                        {{"person_id", "person-lab.director"}, {"user_id", world::users::labDirector.toStdString()}})
                  .status,
              201);
    // The tasks below name neither an assignee nor a policy, so auto_apply has to be on for this
    // policy to route them.
    createPolicy("TURNS", workgroupdemo::collectionTeamId, true);

    std::set<std::string> assignees;
    // Four turns are enough to expose a wrong rotation: one that counted all three accounts would
    // come to the department head by the third task, while one over the two eligible members gives
    // each of them two.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const HttpResult created = atLaboratory("POST", kAssignments + "tasks/",
                                                scoped({{"task_kind", "MANUAL"}, {"title", "Turn " + std::to_string(i)}}));
        ASSERT_EQ(created.status, 201) << created.body.toStdString();
        const Json task = created.json()["data"];
        const std::string assignee = task["active_assignment"].value("assignee_uuid", "");
        // kEmailOf.at() throws on an unknown key, so an unexpected or absent assignee ends the
        // test here with its id in the message.
        ASSERT_TRUE(kEmailOf.count(assignee)) << assignee;
        assignees.insert(assignee);
        // The one it was given to opens it and may start it.
        const HttpResult opened = as(kEmailOf.at(assignee)).get(kAssignments + "tasks/" + readString(task, "uuid") + "/");
        ASSERT_EQ(opened.status, 200) << opened.body.toStdString();
        EXPECT_TRUE(readStringList(opened.json()["data"], "available_actions").contains("START"));
    }
    // Compares sets, not the order of turns: both eligible members must have had a task and nobody
    // else, whoever came first.
    EXPECT_EQ(assignees,
              (std::set<std::string>{world::users::technician.toStdString(), world::users::labDirector.toStdString()}));
}

// Both rules are due in the same run. R-NIGHT leads to a policy with nobody left to pick, R-PLAIN
// has no policy, and the failure of the first must not keep the second from making its task.
TEST_F(TaskRoutingAgainstStandIn, ARuleThatCannotMakeItsTaskStopsNoOtherRule) {
    // A policy over the collection team behind one template, nothing behind the other; then
    // the team's only active member with an account is suspended.
    const std::string empty = createPolicy("NIGHT", workgroupdemo::collectionTeamId, false);
    const HttpResult suspended = admin().post(
        QStringLiteral("/api/v1/work-groups/memberships/") + workgroupdemo::technicianMembershipId + "/suspend/", Json::object());
    ASSERT_EQ(suspended.status, 200) << suspended.body.toStdString();
    // Two minutes in the past, so both rules are due at the first run.
    const QDateTime due = QDateTime::currentDateTime().addSecs(-120);
    struct Rule {
        const char* code;
        const char* title;
        std::string policy;
    };
    const Rule rules[] = {{"R-NIGHT", "Night bench check", empty}, {"R-PLAIN", "Plain bench check", ""}};
    for (const Rule& rule : rules) {
        Json templateBody{{"template_code", std::string("T-") + rule.code}, {"name", rule.title}, {"title_template", rule.title}};
        // The plain rule's template leaves the key out altogether instead of sending it empty.
        if (!rule.policy.empty()) templateBody["default_routing_policy"] = rule.policy;
        const HttpResult made = atLaboratory("POST", kAssignments + "templates/", scoped(templateBody));
        ASSERT_EQ(made.status, 201) << made.body.toStdString();
        // The rule refers to its template by the uuid just answered, so the template has to be
        // made first.
        const HttpResult ruled = atLaboratory("POST", kAssignments + "recurrence-rules/",
                                              scoped({{"rule_code", rule.code},
                                                      {"name", rule.title},
                                                      {"template", made.json()["data"]["uuid"]},
                                                      {"frequency", "DAILY"},
                                                      {"next_run_at", localIso(due)},
                                                      {"actor_user_uuid", world::users::administrator.toStdString()}}));
        ASSERT_EQ(ruled.status, 201) << ruled.body.toStdString();
    }

    // The second run checks what the first left behind. The failed rule is still due and is
    // reported again, while the plain rule has moved on by its daily step and makes no second
    // task, so its title is still counted once.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        const HttpResult ran = atLaboratory("POST", kAssignments + "recurrence-rules/run-due/");
        // The run as a whole answers 200 even when a rule fails; the failures are told apart in
        // data.failed.
        ASSERT_EQ(ran.status, 200) << ran.body.toStdString();
        const Json failed = ran.json()["data"]["failed"];
        // Has to be an ASSERT: the lines below read failed[0], and indexing an empty constant
        // array is undefined behaviour.
        ASSERT_EQ(failed.size(), 1u) << ran.body.toStdString();
        EXPECT_EQ(failed[0].value("rule_code", ""), "R-NIGHT");
        EXPECT_EQ(failed[0].value("code", ""), "WORK_GROUP_EMPTY");
        const QStringList titles = taskTitles();
        EXPECT_EQ(titles.count(QStringLiteral("Plain bench check")), 1);
        // A task stored before its assignee was picked would show up here as a leftover of the
        // failed rule.
        EXPECT_EQ(titles.count(QStringLiteral("Night bench check")), 0);
    }
}

// The refusal depends on three things together: the strategy picks a member, the group has an
// active one with an account, and that member may work where the policy applies. The cases change
// these in turn and check both the answer and the list.
TEST_F(TaskRoutingAgainstStandIn, APolicyWhoseGroupHasNobodyToPickIsRefusedAtItsSave) {
    struct Case {
        const char* name;
        Json body;
        int status;
    };
    const Json organizationWide{{"tenant_id", world::tenant.toStdString()},
                                {"scope_type", "ORGANIZATION"},
                                {"scope_uuid", world::organization.toStdString()}};
    // Adds the organization's scope to a body that has none yet. The request still carries the
    // laboratory's facility header, so these cases also show that the place of a policy comes from
    // its body.
    const auto across = [&](Json body) {
        body.update(organizationWide);
        return body;
    };
    // The teaching committee appears twice: refused at the laboratory, where its member may not
    // work, and accepted across the organization, where he may. Each case has its own policy_code,
    // because codes are unique in a tenant and the list is searched by code below.
    const Case cases[] = {
        {"a memberless group", scoped(policyBody("P-EMPTY", world::nightShift, true)), 400},
        {"least loaded as well", scoped(policyBody("P-EMPTY-LL", world::nightShift, false, "LEAST_LOADED")), 400},
        // The teaching committee's only member works at the education facility, not here.
        {"a member who cannot work at the facility", scoped(policyBody("P-ELSEWHERE", workgroupdemo::teachingCommitteeId, true)),
         400},
        {"the same group across the organization", across(policyBody("P-ACROSS", workgroupdemo::teachingCommitteeId, false)),
         201},
        // A fixed target hands the task to the group itself, not to a member.
        {"the group as a fixed target", scoped(policyBody("P-FIXED", world::nightShift, false, "FIXED_TARGET")), 201},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResult answer = atLaboratory("POST", kAssignments + "routing-policies/", c.body);
        EXPECT_EQ(answer.status, c.status) << answer.body.toStdString();
        const QString code = readString(c.body, "policy_code");
        // A refused policy must not be in the list either, which would catch a refusal that came
        // only after the insert.
        EXPECT_EQ(policyCodes().contains(code), c.status == 201) << code.toStdString();
        if (c.status != 400) continue;
        const Json refusal = answer.json();
        EXPECT_EQ(readString(refusal, "code"), QStringLiteral("WORK_GROUP_EMPTY")) << answer.body.toStdString();
        // Matches words of the message built in requireSomeoneToPick, so rewording that message
        // means changing this test and the one on switching policies.
        EXPECT_TRUE(answer.body.contains("reach nobody")) << answer.body.toStdString();
    }
}

// A policy stored without a source_resource must pass the filter for each kind of record, while
// one that names a kind is offered for that kind only.
TEST_F(TaskRoutingAgainstStandIn, APolicyForEveryKindOfRecordIsOfferedForEachKind) {
    createPolicy("ANY-RECORD", workgroupdemo::collectionTeamId, true);
    for (const char* source : {"laboratory.request", "laboratory.sample"}) {
        SCOPED_TRACE(source);
        const QStringList offered = policyCodes(QString::fromLatin1(source));
        EXPECT_TRUE(offered.contains(QStringLiteral("ANY-RECORD"))) << offered.join(u',').toStdString();
        // A policy for tests only stays off the other kinds' lists.
        EXPECT_FALSE(offered.contains(QStringLiteral("LAB-TESTS-TO-TECHNICIAN"))) << offered.join(u',').toStdString();
    }
    // The counterpart of the absence checks above: without it they would also pass if the demo
    // policy did not exist at all.
    EXPECT_TRUE(policyCodes(QStringLiteral("laboratory.test")).contains(QStringLiteral("LAB-TESTS-TO-TECHNICIAN")));
}

// Checks that switching on repeats the check made at the save, because the group can lose its last
// working member in between. The policies are made while the technician is still active, as the
// two that pick a member could not be saved afterwards.
TEST_F(TaskRoutingAgainstStandIn, APolicySwitchedOnOverAGroupThatHasSinceEmptiedIsRefused) {
    // Three policies over the collection team while its technician still works; two are switched off.
    const std::string turnsOff = createPolicy("TURNS-OFF", workgroupdemo::collectionTeamId, true);
    const std::string turnsOn = createPolicy("TURNS-ON", workgroupdemo::collectionTeamId, false, "LEAST_LOADED");
    const std::string fixed = createPolicy("TEAM-FIXED", workgroupdemo::collectionTeamId, false, "FIXED_TARGET");
    // TURNS-ON is left active, so that one case can ask for a switch-on of a policy that is
    // already on.
    for (const std::string& id : {turnsOff, fixed}) ASSERT_EQ(switchPolicy(id, false).status, 200);
    // Then the team's only active member with an account is suspended.
    const HttpResult suspended = admin().post(
        QStringLiteral("/api/v1/work-groups/memberships/") + workgroupdemo::technicianMembershipId + "/suspend/", Json::object());
    ASSERT_EQ(suspended.status, 200) << suspended.body.toStdString();

    struct Case {
        const char* name;
        std::string policy;
        bool active;
        int status;
        bool activeAfter;
    };
    // The cases run on shared state and their order matters. The least loaded policy is first
    // refused while on and stays on, then is switched off; with those two swapped, the refusal
    // would find it off and activeAfter would no longer hold.
    const Case cases[] = {
        {"a round robin switched back on", turnsOff, true, 400, false},
        {"a least loaded left on and asked on again", turnsOn, true, 400, true},
        // Switching off is always possible: the group's emptiness is a reason to do it.
        {"a least loaded switched off", turnsOn, false, 200, false},
        // A fixed target hands the task to the group itself, not to a member.
        {"a fixed target switched back on", fixed, true, 200, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HttpResult answer = switchPolicy(c.policy, c.active);
        EXPECT_EQ(answer.status, c.status) << answer.body.toStdString();
        // After a 400 the stored flag must be what it was before the call: still off for the round
        // robin, still on for the least loaded policy.
        EXPECT_EQ(policyActive(c.policy), std::optional<bool>(c.activeAfter));
        if (c.status != 400) continue;
        EXPECT_EQ(readString(answer.json(), "code"), QStringLiteral("WORK_GROUP_EMPTY")) << answer.body.toStdString();
        EXPECT_TRUE(answer.body.contains("reach nobody")) << answer.body.toStdString();
    }
}

}  // namespace
}  // namespace nuvra::sandbox::task_routing_journey
