/*
 * Runs a sandbox server for each test and talks to it over HTTP, checking the home projection,
 * application launch, facility activation and invitation answers. A test signs in by putting a
 * minted token in the client's header, then reads the projection and posts ids taken from it or
 * from the demo data. Several tests read the projection or the platform context again after a
 * call, because the effect of a launch or an acceptance shows there. The expected numbers rest on
 * the seeded demo data, so a change to that data can break them.
 */
#include "sandbox/home/home_endpoints.h"

#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;

const QString kTechnician = demo::users::technician;
const QString kProjection = QStringLiteral("/api/v1/public-portals/home/authenticated-projection/");
const QString kLaunch = QStringLiteral("/api/v1/identity/context/launch/");
const QString kActivate = QStringLiteral("/api/v1/facilities/activate/");

// Builds the path with its closing slash: id "unknown" and verb "decline-for-me" give
// /api/v1/organizations/invitations/unknown/decline-for-me/.
QString invitationPath(const QString& id, const char* verb) {
    return QStringLiteral("/api/v1/organizations/invitations/") + id + QLatin1Char('/') + QLatin1String(verb) + QLatin1Char('/');
}

// GoogleTest constructs a new fixture object for each test, so an invitation accepted in one test
// does not count as answered in the next through a shared server object.
class HomeEndpoints : public ::testing::Test {
protected:
    // Both endpoint groups are registered before listen(), whose returned port the client then
    // needs. The identity group is required too, since some tests read the identity context.
    HomeEndpoints() : server(testsupport::quickSettings()) {
        registerIdentityEndpoints(server);
        registerHomeEndpoints(server);
        client.setPort(server.listen());
    }
    // Mints the token on the server directly, so no login call is involved. A test may call this
    // again to go on as another user with the same client.
    void signInAs(const QString& userId) {
        client.setHeader("Authorization", "Bearer " + server.mintAccessToken(userId).toUtf8());
    }
    // Uses EXPECT because GoogleTest's fatal ASSERT macros work only in functions returning void.
    // After a wrong status the body is therefore still read and returned.
    Json projection() {
        const HttpResult result = client.get(kProjection);
        EXPECT_EQ(result.status, 200);
        return result.json();
    }

    // Declared before the client, so the server is constructed first and destroyed last.
    SandboxServer server;
    HttpClient client;
};

TEST_F(HomeEndpoints, ProjectionListsBothOrganizationsWithTheirAssignments) {
    // No token has been set yet, so this request is anonymous and must get 401.
    EXPECT_EQ(client.get(kProjection).status, 401);
    signInAs(homedemo::adminUserId);
    const Json p = projection();
    ASSERT_EQ(p["organizations"].size(), 2u);
    // Positions 0 and 1 follow the order in which the user's memberships first name each
    // organization, so reordering the seeded memberships would swap them.
    const Json& demoOrg = p["organizations"][0];
    EXPECT_EQ(demoOrg["id"], demo::organizationId.toStdString());
    EXPECT_EQ(demoOrg["capabilities"]["can_manage"], true);
    EXPECT_EQ(demoOrg["facilities"].size(), 3u);
    const Json& health = p["organizations"][1];
    EXPECT_EQ(health["capabilities"]["can_manage"], false);
    ASSERT_EQ(health["facilities"].size(), 1u);  // the hospital only after accepting
    EXPECT_EQ(health["facilities"][0]["id"], homedemo::clinicFacilityId.toStdString());

    // Counts the nested lists independently, so that the summary is compared with what the
    // projection really lists and not with fixed numbers.
    qint64 facilities = 0, assignments = 0;
    for (const Json& org : p["organizations"]) {
        facilities += qint64(org["facilities"].size());
        for (const Json& f : org["facilities"]) {
            assignments += qint64(f["applications"].size());
            for (const Json& a : f["applications"]) EXPECT_TRUE(a["workspace_route"].get<std::string>().starts_with("/"));
        }
    }
    EXPECT_EQ(p["summary"]["organization_count"], 2);
    EXPECT_EQ(p["summary"]["facility_count"], facilities);
    EXPECT_EQ(p["summary"]["assignment_count"], assignments);
    ASSERT_EQ(p["invitations"].size(), 1u);
    EXPECT_EQ(p["invitations"][0]["id"], homedemo::pendingInvitationId.toStdString());
    // The mask keeps the first letter and everything from the @ on.
    EXPECT_EQ(p["user"]["emailMasked"], "a***@demo.nuvra.local");

    // The same server must give a narrower view to another user: one organization, one facility
    // and no invitation.
    signInAs(kTechnician);
    const Json technician = projection();
    ASSERT_EQ(technician["organizations"].size(), 1u);
    EXPECT_EQ(technician["organizations"][0]["facilities"].size(), 1u);
    EXPECT_TRUE(technician["invitations"].empty());
}

TEST_F(HomeEndpoints, LaunchAnswersTheAssignmentsWorkspaceRoute) {
    signInAs(homedemo::adminUserId);
    const Json p = projection();
    // The facility is looked up by id, so its position does not matter. If it is not found,
    // education stays null and the is_object() check stops the test before anything is indexed.
    Json education;
    for (const Json& f : p["organizations"][0]["facilities"]) {
        if (f["id"] == demo::educationFacilityId.toStdString()) education = f;
    }
    ASSERT_TRUE(education.is_object());
    // Cards are ordered by workspace_route, so this is whichever comes first. The answer is
    // compared with the card itself, not with a fixed application.
    const Json& app = education["applications"][0];
    const Json body{{"organization_id", demo::organizationId.toStdString()},
                    {"facility_id", education["id"]},
                    {"application_assignment_id", app["assignment_id"]}};
    const HttpResult ok = client.post(kLaunch, body);
    ASSERT_EQ(ok.status, 200);
    EXPECT_EQ(ok.json()["workspace_route"], app["workspace_route"]);
    EXPECT_EQ(ok.json()["application_code"], app["application_code"]);
    EXPECT_EQ(ok.json()["facility_id"], education["id"]);
    // The next context targets the launched facility.
    EXPECT_EQ(client.get(QStringLiteral("/api/v1/identity/context/")).json()["current_facility"]["id"], education["id"]);

    // Both ids exist, but the assignment belongs to the education facility and the body now names
    // the laboratory. That mismatch is a 400, not a 403.
    Json wrongFacility = body;
    wrongFacility["facility_id"] = demo::laboratoryFacilityId.toStdString();
    EXPECT_EQ(client.post(kLaunch, wrongFacility).status, 400);
    EXPECT_EQ(client.post(kLaunch, Json{{"organization_id", "x"}}).status, 400);

    signInAs(kTechnician);  // a laboratory technician is not in the education department
    EXPECT_EQ(client.post(kLaunch, body).status, 403);
    // The body is unchanged from the 403 above, so the 401 comes from the missing token alone.
    client.removeHeader("Authorization");
    EXPECT_EQ(client.post(kLaunch, body).status, 401);
}

TEST_F(HomeEndpoints, ActivationOnlyInsideTheUsersFacilities) {
    signInAs(kTechnician);
    const HttpResult ok = client.post(kActivate, Json{{"facility_id", demo::laboratoryFacilityId.toStdString()}});
    ASSERT_EQ(ok.status, 200);
    EXPECT_EQ(ok.json()["status"], "ACTIVATED");
    // A real facility outside the user's own and an id that does not exist both give 403, so the
    // status does not tell them apart. A body with no facility_id is a 400.
    EXPECT_EQ(client.post(kActivate, Json{{"facility_id", demo::educationFacilityId.toStdString()}}).status, 403);
    EXPECT_EQ(client.post(kActivate, Json{{"facility_id", "no-such-facility"}}).status, 403);
    EXPECT_EQ(client.post(kActivate, Json::object()).status, 400);
}

TEST_F(HomeEndpoints, AcceptingAddsTheMembershipOnce) {
    signInAs(kTechnician);
    // For a user who is not invited, the invitation answers 404, the same as an unknown id. The
    // attempt must also leave it pending, since the administrator accepts it next.
    EXPECT_EQ(client.send("POST", invitationPath(homedemo::pendingInvitationId, "accept-for-me")).status, 404);

    signInAs(homedemo::adminUserId);
    const HttpResult accepted = client.send("POST", invitationPath(homedemo::pendingInvitationId, "accept-for-me"));
    ASSERT_EQ(accepted.status, 200);
    EXPECT_EQ(accepted.json()["status"], "ACCEPTED");
    const Json p = projection();
    EXPECT_TRUE(p["invitations"].empty());
    // The clinic was listed before; accepting adds the hospital, so the count goes from 1 to 2.
    EXPECT_EQ(p["organizations"][1]["facilities"].size(), 2u);
    // An invitation already answered is a conflict, even when the second answer is a different
    // verb.
    EXPECT_EQ(client.send("POST", invitationPath(homedemo::pendingInvitationId, "decline-for-me")).status, 409);
    EXPECT_EQ(client.send("POST", invitationPath(QStringLiteral("unknown"), "decline-for-me")).status, 404);
}

TEST_F(HomeEndpoints, ThePlatformContextCarriesPendingInvitationsUntilAnswered) {
    signInAs(homedemo::adminUserId);
    // Sends a new request at each call, so the two uses below show the state before and after the
    // answer.
    const auto pending = [&] {
        const HttpResult context = client.get(QStringLiteral("/api/v1/identity/context/"));
        EXPECT_EQ(context.status, 200);
        return context.json()["pending_invitations"];
    };
    const Json before = pending();
    ASSERT_EQ(before.size(), 1u);
    EXPECT_EQ(before[0]["id"], homedemo::pendingInvitationId.toStdString());
    ASSERT_EQ(client.send("POST", invitationPath(homedemo::pendingInvitationId, "accept-for-me")).status, 200);
    EXPECT_TRUE(pending().empty());
}

TEST_F(HomeEndpoints, DecliningLeavesTheMembershipsAlone) {
    signInAs(homedemo::adminUserId);
    const HttpResult declined = client.send("POST", invitationPath(homedemo::pendingInvitationId, "decline-for-me"));
    ASSERT_EQ(declined.status, 200);
    EXPECT_EQ(declined.json()["status"], "DECLINED");
    // The invitation disappears just as after accepting, but the facility count stays at 1 where
    // accepting makes it 2.
    const Json p = projection();
    EXPECT_TRUE(p["invitations"].empty());
    EXPECT_EQ(p["organizations"][1]["facilities"].size(), 1u);
}

const QString kLabAdmin = demo::users::labAdmin;
const QString kDepartmentHead = demo::users::departmentHead;
const QString kTeacher = demo::users::teacher;
const QString kStudent = demo::users::student;

// The seeded assignment of an application in a facility.
struct SeededAssignment {
    // Must equal the id of the seeded assignment row, because it is posted as
    // application_assignment_id.
    const char* id;
    // Held by address, so the facility id is read when a test runs and not when these constants
    // are initialized.
    const QString* facility;
    const char* code;
};
const SeededAssignment kLaboratory{"6f1c2a10-0000-4000-8000-000000002001", &demo::laboratoryFacilityId, "laboratory"};
const SeededAssignment kEnterpriseAdmin{"6f1c2a10-0000-4000-8000-000000002002", &demo::laboratoryFacilityId, "enterprise_admin"};
const SeededAssignment kDepartment{"6f1c2a10-0000-4000-8000-000000002003", &demo::educationFacilityId, "department"};
const SeededAssignment kTeacherApp{"6f1c2a10-0000-4000-8000-000000002004", &demo::educationFacilityId, "teacher"};
const SeededAssignment kStudentApp{"6f1c2a10-0000-4000-8000-000000002005", &demo::educationFacilityId, "student"};

TEST_F(HomeEndpoints, LaunchNeedsTheRolesAssignmentToGrantTheApplication) {
    struct Case {
        const QString* user;
        SeededAssignment assignment;
        int status;
    };
    // The technician's two rows name the same facility, yet one expects 200 and the other 403:
    // belonging to a facility is not enough, the role must grant the application as well.
    const Case cases[] = {
        {&kStudent, kStudentApp, 200},
        {&kStudent, kDepartment, 403},
        {&kStudent, kTeacherApp, 403},
        {&kTeacher, kTeacherApp, 200},
        {&kTeacher, kDepartment, 403},
        {&kDepartmentHead, kDepartment, 200},
        {&kDepartmentHead, kStudentApp, 403},
        {&kTechnician, kLaboratory, 200},
        {&kTechnician, kEnterpriseAdmin, 403},
        {&kLabAdmin, kEnterpriseAdmin, 403},
        {&homedemo::adminUserId, kEnterpriseAdmin, 200},
        {&homedemo::adminUserId, kDepartment, 200},
    };
    for (const Case& c : cases) {
        signInAs(*c.user);
        const HttpResult r = client.post(kLaunch, Json{{"organization_id", demo::organizationId.toStdString()},
                                                       {"facility_id", c.assignment.facility->toStdString()},
                                                       {"application_assignment_id", c.assignment.id}});
        // The user and application are added to the message because all cases share this line, and
        // a bare status would not tell which row failed.
        EXPECT_EQ(r.status, c.status) << c.user->toStdString() << " " << c.assignment.code;
        // The code is checked along with the status, so that a 403 given for some other reason
        // does not pass.
        if (c.status == 403) {
            EXPECT_EQ(r.json()["code"], "APPLICATION_NOT_GRANTED");
        }
        if (c.status == 200) {
            EXPECT_EQ(r.json()["application_code"], c.assignment.code);
        }
    }
}

TEST_F(HomeEndpoints, TheProjectionListsOnlyTheApplicationsTheRoleGrants) {
    // Every role here also expects "platform", the My Work card, next to its own application.
    const std::pair<const QString*, std::set<std::string>> cases[] = {
        {&kStudent, {"student", "platform"}},           {&kTeacher, {"teacher", "platform"}},
        {&kDepartmentHead, {"department", "platform"}}, {&kTechnician, {"laboratory", "platform"}},
        {&kLabAdmin, {"laboratory", "platform"}},
    };
    for (const auto& [user, expected] : cases) {
        signInAs(*user);
        const Json p = projection();
        // A set folds repeated codes, so a doubled card would go unnoticed here. The count below
        // catches it: the student expects 2 codes, and two "student" cards plus "platform" would
        // make 3.
        std::set<std::string> listed;
        for (const Json& org : p["organizations"]) {
            for (const Json& f : org["facilities"]) {
                for (const Json& a : f["applications"]) listed.insert(a["application_code"].get<std::string>());
            }
        }
        EXPECT_EQ(listed, expected) << user->toStdString();
        // One facility each: a card per application listed.
        EXPECT_EQ(p["summary"]["assignment_count"], qint64(expected.size())) << user->toStdString();
    }
}

TEST_F(HomeEndpoints, AcceptingIntoAFacilityOfOneselfIsAClearConflict) {
    // Adds the membership directly, without touching the invitation. The invitation stays pending
    // while its facility is already one of the user's, which is the conflict being tested.
    server.users().addMembership(Membership{homedemo::adminUserId, demo::tenantId, homedemo::healthOrganizationId,
                                            homedemo::hospitalFacilityId, QStringLiteral("STAFF")});
    signInAs(homedemo::adminUserId);
    const HttpResult again = client.send("POST", invitationPath(homedemo::pendingInvitationId, "accept-for-me"));
    EXPECT_EQ(again.status, 409);
    EXPECT_EQ(again.json()["code"], "ALREADY_MEMBER");
    // Nothing changed: the invitation can still be declined.
    EXPECT_EQ(projection()["invitations"].size(), 1u);
    EXPECT_EQ(client.send("POST", invitationPath(homedemo::pendingInvitationId, "decline-for-me")).status, 200);
}

TEST_F(HomeEndpoints, EveryDemoAccountHasAMyWorkCardThatOpensMyWork) {
    for (const QString* user : {&homedemo::adminUserId, &kTechnician, &kStudent, &kTeacher, &kDepartmentHead, &kLabAdmin}) {
        // Adds the user id to any failure reported within this pass of the loop.
        SCOPED_TRACE(user->toStdString());
        signInAs(*user);
        const Json p = projection();
        int cards = 0;
        for (const Json& org : p["organizations"]) {
            for (const Json& f : org["facilities"]) {
                for (const Json& a : f["applications"]) {
                    if (a["application_code"] != "platform") continue;
                    ++cards;
                    EXPECT_EQ(a["workspace_route"], "/my-work");
                    // The card's id is tied to its facility through myWorkCardId, so the test can
                    // compute it from the facility's id.
                    EXPECT_EQ(a["assignment_id"], myWorkCardId(QString::fromStdString(f["id"].get<std::string>())).toStdString());
                    // Launches with the ids exactly as the projection listed them, which proves
                    // that a listed card can be opened.
                    const HttpResult launched = client.post(kLaunch, Json{{"organization_id", org["id"]},
                                                                          {"facility_id", f["id"]},
                                                                          {"application_assignment_id", a["assignment_id"]}});
                    ASSERT_EQ(launched.status, 200) << launched.body.toStdString();
                    EXPECT_EQ(launched.json()["workspace_route"], "/my-work");
                    EXPECT_EQ(launched.json()["application_code"], "platform");
                }
            }
        }
        // Without this, an account with no My Work card would pass, because none of the checks
        // inside the loops would run.
        EXPECT_GE(cards, 1);
    }
}

}  // namespace
}  // namespace nuvra::sandbox
