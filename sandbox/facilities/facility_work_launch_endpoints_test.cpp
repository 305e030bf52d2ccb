/*
 * Runs the work-launch endpoints together with the identity, home and security endpoints, because
 * a change made here has to show in a member's home and launch. The fixture signs in as an
 * administrator, and its helpers switch to the technician and back. The tests cover who may read,
 * what the configuration holds, which writes are refused, and how disabling, renaming and
 * resetting reach the technician.
 */
#include "sandbox/facilities/facility_work_launch_endpoints.h"
#include "sandbox/demo_seed.h"
#include "sandbox/home/home_demo_data.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_endpoint_test.h"
#include "sandbox/security/security_endpoints.h"
#include "testing/demo_account_ids.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpResult;

const QString& kTechnician = demo::users::technician;
const QString kProjection = QStringLiteral("/api/v1/public-portals/home/authenticated-projection/");
const QString kLaunch = QStringLiteral("/api/v1/identity/context/launch/");
const std::string kLaboratoryAssignment = nuvra::testing::demo_ids::laboratoryAssignment.toStdString();

// The rest follows a trailing slash, so it must not start with one: "laboratory/" gives
// ".../applications/laboratory/".
QString applications(const QString& facility, const QString& rest = {}) {
    return QStringLiteral("/api/v1/organizations/facilities/") + facility + QStringLiteral("/applications/") + rest;
}

// Every test begins as the administrator. A test that signs in as someone else directly stays that
// user until it switches again.
class WorkLaunchEndpoints : public testsupport::EndpointStandIn {
protected:
    WorkLaunchEndpoints()
        : EndpointStandIn({registerIdentityEndpoints, registerHomeEndpoints, registerSecurityEndpoints,
                           registerFacilityWorkLaunchEndpoints}) {
        signInAs(homedemo::adminUserId);
    }
    Json config(const QString& facility) {
        const HttpResult result = client.get(applications(facility, QStringLiteral("work-launch-config/")));
        // Does not stop the test on failure, so a wrong status is reported here and the checks on
        // the data may fail after it.
        EXPECT_EQ(result.status, 200);
        return result.json()["data"];
    }
    // The technician's home card of the laboratory in the central laboratory, or null.
    Json technicianLaboratoryCard() {
        signInAs(kTechnician);
        // Stays null unless the assignment is found, which is how the tests see that the card has
        // gone from the home.
        Json card;
        const Json projection = client.get(kProjection).json();
        for (const Json& organization : projection["organizations"]) {
            for (const Json& facility : organization["facilities"]) {
                if (facility["id"] != demo::laboratoryFacilityId.toStdString()) continue;
                for (const Json& app : facility["applications"]) {
                    if (app["assignment_id"] == kLaboratoryAssignment) card = app;
                }
            }
        }
        // The tests send administrator changes right after this call, and the technician would get
        // 403 for them.
        signInAs(homedemo::adminUserId);
        return card;
    }
    // Launches by assignment id and returns only the status, so a test can compare the outcome
    // before and after a change.
    int technicianLaunch() {
        signInAs(kTechnician);
        const int status = client
                               .post(kLaunch, Json{{"organization_id", demo::organizationId.toStdString()},
                                                   {"facility_id", demo::laboratoryFacilityId.toStdString()},
                                                   {"application_assignment_id", kLaboratoryAssignment}})
                               .status;
        signInAs(homedemo::adminUserId);
        return status;
    }
};

// Members read the set-up of their own facilities only.
TEST_F(WorkLaunchEndpoints, AMemberReadsTheSetUpOfTheirOwnFacilitiesOnly) {
    struct Case {
        const char* name;
        QString user;
        QString facility;
        int status;
    };
    // The student appears twice, with the facility as the only difference, so the 403 comes from
    // the missing membership and not from the account.
    const Case cases[] = {
        {"a student at the laboratory", demo::users::student, demo::laboratoryFacilityId, 403},
        {"a student at the department", demo::users::student, demo::educationFacilityId, 200},
        {"the technician at the laboratory", kTechnician, demo::laboratoryFacilityId, 200},
        {"the organization's administrator anywhere", demo::users::admin, demo::educationFacilityId, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        signInAs(c.user);
        const HttpResult answer = client.get(applications(c.facility, QStringLiteral("work-launch-config/")));
        EXPECT_EQ(answer.status, c.status) << answer.body.toStdString();
        if (c.status == 200) {
            EXPECT_EQ(answer.json()["data"]["facility_id"], c.facility.toStdString());
        } else {
            // A refusal must not carry any of the configuration along with its status.
            EXPECT_FALSE(answer.json().contains("data"));
        }
    }
}

TEST_F(WorkLaunchEndpoints, TheConfigurationListsTheFacilityAssignmentsWithTheirOverrides) {
    const Json lab = config(demo::laboratoryFacilityId);
    EXPECT_EQ(lab["facility_id"], demo::laboratoryFacilityId.toStdString());
    ASSERT_EQ(lab["assigned_applications"].size(), 2u);
    // The list is sorted by application code, so the laboratory's place is fixed: second of the
    // two.
    const Json& laboratory = lab["assigned_applications"][1];
    EXPECT_EQ(laboratory["application_code"], "laboratory");
    EXPECT_EQ(laboratory["application_name_ar"], "منظومة المختبر الشاملة");
    EXPECT_EQ(laboratory["is_enabled"], true);
    EXPECT_EQ(laboratory["is_customized"], false);
    EXPECT_TRUE(laboratory["display_name_ar"].is_null());

    // Kept in a variable of its own because office refers into it; a reference into a temporary
    // would dangle.
    const Json answer = client.get(applications(homedemo::fieldOfficeFacilityId)).json();
    const Json& office = answer["data"];
    bool customized = false;
    // Looks for the seeded office row, whose icon override "people" replaces "settings". The row
    // is found by its content, so its place in the list does not matter.
    for (const Json& a : office) customized = customized || (a["is_customized"] == true && a["display_icon"] == "people");
    EXPECT_TRUE(customized);
    // The seeded disabled assignment is still listed: disabling changes the flag and does not hide
    // the row from the configuration.
    EXPECT_EQ(config(demo::educationFacilityId)["assigned_applications"][1]["is_enabled"], false);
}

TEST_F(WorkLaunchEndpoints, WritesAreCheckedForRightOrganizationInstallationAndDuplicates) {
    const Json assign{{"application_code", "laboratory"}};
    // The laboratory is already assigned here, so the same body that is valid elsewhere gives 409.
    EXPECT_EQ(client.post(applications(demo::laboratoryFacilityId), assign).status, 409);
    EXPECT_EQ(client.post(applications(demo::laboratoryFacilityId), Json{{"application_code", "pharmacy"}}).status, 400);
    EXPECT_EQ(client.post(applications(demo::laboratoryFacilityId), Json::object()).status, 400);
    EXPECT_EQ(client.get(applications(homedemo::clinicFacilityId)).status, 404);  // another organization
    // The administrator holds the write right, so this gets past the right check and is refused
    // for the facility, before the body is read.
    EXPECT_EQ(client.post(applications(homedemo::clinicFacilityId), assign).status, 404);
    EXPECT_EQ(
        client.patch(applications(demo::laboratoryFacilityId, QStringLiteral("pharmacy/")), Json{{"is_enabled", true}}).status,
        404);
    // The assignment exists, so the 400 comes from the type check: the text "no" is not taken as
    // false.
    EXPECT_EQ(
        client.patch(applications(demo::laboratoryFacilityId, QStringLiteral("laboratory/")), Json{{"is_enabled", "no"}}).status,
        400);

    // The field office does not have this application yet. Assigning and then removing it covers
    // the full round, and the second removal shows that the row is really gone.
    const HttpResult created = client.post(applications(homedemo::fieldOfficeFacilityId), Json{{"application_code", "teacher"}});
    ASSERT_EQ(created.status, 201);
    EXPECT_EQ(created.json()["data"]["is_enabled"], true);
    EXPECT_EQ(created.json()["data"]["application_name_en"], "University Attendance - Instructor");
    EXPECT_EQ(client.del(applications(homedemo::fieldOfficeFacilityId, QStringLiteral("teacher/"))).status, 200);
    EXPECT_EQ(client.del(applications(homedemo::fieldOfficeFacilityId, QStringLiteral("teacher/"))).status, 404);

    // The technician may read this facility but not change it. The last check runs under the same
    // sign-in and shows that the refused change left the flag alone.
    signInAs(kTechnician);
    EXPECT_EQ(
        client.patch(applications(demo::laboratoryFacilityId, QStringLiteral("laboratory/")), Json{{"is_enabled", false}}).status,
        403);
    EXPECT_EQ(config(demo::laboratoryFacilityId)["assigned_applications"][1]["is_enabled"], true);
}

TEST_F(WorkLaunchEndpoints, TheTechnicianHomeAndLaunchFollowDisablingRenamingAndReset) {
    const Json before = technicianLaboratoryCard();
    ASSERT_TRUE(before.is_object());
    // Kept to compare with the name after the reset. Either language is accepted, so the test does
    // not depend on which one the home picks.
    const std::string canonical = before["display_name"].get<std::string>();
    EXPECT_TRUE(canonical == "Universal Laboratory Engine" || canonical == "منظومة المختبر الشاملة") << canonical;
    ASSERT_EQ(technicianLaunch(), 200);

    const QString laboratory = applications(demo::laboratoryFacilityId, QStringLiteral("laboratory/"));
    ASSERT_EQ(client.patch(laboratory, Json{{"is_enabled", false}}).status, 200);
    // Disabling has to act in both places: the card leaves the home, and a launch with the known
    // assignment id is refused as well.
    EXPECT_TRUE(technicianLaboratoryCard().is_null());
    EXPECT_EQ(technicianLaunch(), 403);
    ASSERT_EQ(client.patch(laboratory, Json{{"is_enabled", true}}).status, 200);

    // All four languages get the same name, so the card reads "Bench Lab" whichever one the home
    // uses. The false reset flag must not stop the names from being stored.
    const HttpResult renamed = client.patch(laboratory, Json{{"reset_to_default", false},
                                                             {"display_name_ar", "Bench Lab"},
                                                             {"display_name_en", "Bench Lab"},
                                                             {"display_name_ku", "Bench Lab"},
                                                             {"display_name_tr", "Bench Lab"},
                                                             {"display_icon", "science"}});
    ASSERT_EQ(renamed.status, 200);
    EXPECT_EQ(renamed.json()["data"]["is_customized"], true);
    EXPECT_EQ(technicianLaboratoryCard()["display_name"], "Bench Lab");

    // The body has no is_enabled, so the reset clears only the overrides. The application stays
    // enabled, and the final launch succeeds.
    const HttpResult reset = client.patch(laboratory, Json{{"reset_to_default", true}});
    ASSERT_EQ(reset.status, 200);
    EXPECT_EQ(reset.json()["data"]["is_customized"], false);
    EXPECT_TRUE(reset.json()["data"]["display_name_en"].is_null());
    EXPECT_EQ(technicianLaboratoryCard()["display_name"], canonical);
    EXPECT_EQ(technicianLaunch(), 200);
}

}  // namespace
}  // namespace nuvra::sandbox
