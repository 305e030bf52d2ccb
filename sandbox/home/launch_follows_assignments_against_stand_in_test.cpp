// Home and the work launch against the stand-in run as its own process: the
// applications offered and launched follow the person's current role
// assignments (custom roles too) and the application's own status.

#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QString kHomeProjection = QStringLiteral("/api/v1/public-portals/home/authenticated-projection/");
const QString kLaunchRoute = QStringLiteral("/api/v1/identity/context/launch/");
const QString kTeacherAccount = QStringLiteral("teacher@demo.nuvra.local");
const QString kViewerAccount = QStringLiteral("lab.viewer@demo.nuvra.local");
// These are ids of the applications themselves, used to deactivate or suspend them; launching
// takes the id of an application's assignment to a facility instead.
const QString kLaboratoryApplication = QStringLiteral("6f1c2a10-0000-4000-8000-000000007100");
const QString kStudentApplication = QStringLiteral("6f1c2a10-0000-4000-8000-000000007104");

class LaunchFollowsAssignmentsAgainstStandIn : public StandInJourneyFixture {
protected:
    LaunchFollowsAssignmentsAgainstStandIn() : StandInJourneyFixture("Launch") {}

    // The application assignment of that code at the facility, as admin@'s home lists it.
    QString assignmentOf(const QString& facility, const char* code) {
        // An application that is not offered gives an empty id. The check then marks the test as
        // failed but lets it run on, as a function with a return value cannot use ASSERT.
        const QString found = offered(journey::adminEmail, facility).value(QString::fromLatin1(code));
        EXPECT_FALSE(found.isEmpty()) << code;
        return found;
    }

    // Application code -> assignment id of what the person's home offers at the facility.
    QHash<QString, QString> offered(const QString& email, const QString& facility) {
        // Keyed by code, so if a facility listed the same code twice, the later assignment would
        // replace the earlier.
        QHash<QString, QString> codes;
        const JourneyAnswer home = as(email, "GET", kHomeProjection, nullptr, QString());
        EXPECT_EQ(home.status, 200) << home.json.dump();
        for (const Json& organization : home.json["organizations"]) {
            for (const Json& f : organization["facilities"]) {
                // A facility missing from the person's home leaves the result empty. "Not offered"
                // below thus holds both when the application is gone and when the whole facility
                // is.
                if (readString(f, "id") != facility) continue;
                for (const Json& application : f["applications"])
                    codes.insert(readString(application, "application_code"), readString(application, "assignment_id"));
            }
        }
        return codes;
    }

    // Only the status is returned, as the tests compare nothing but 200 with 403. The assignment
    // id comes from the caller, so a launch can be tried for something the person's home does not
    // list.
    int launch(const QString& email, const QString& facility, const QString& assignment) {
        const JourneyAnswer answer = as(email, "POST", kLaunchRoute,
                                        Json{{"organization_id", demo::organizationId.toStdString()},
                                             {"facility_id", facility.toStdString()},
                                             {"application_assignment_id", assignment.toStdString()}},
                                        QString());
        return answer.status;
    }

    // Returns void so that ASSERT can be used. A failed ASSERT leaves this helper only; the
    // calling test carries on with some holdings perhaps still in place.
    void revokeEveryHolding(const QString& userId) {
        for (const Json& holding : holdingsOf(userId)) {
            const JourneyAnswer revoked =
                as(journey::adminEmail, "DELETE", journey::assignmentsPath + readString(holding, "uuid") + u'/');
            ASSERT_EQ(revoked.status, 204) << revoked.json.dump();
        }
    }
};

TEST_F(LaunchFollowsAssignmentsAgainstStandIn, ARevokedRoleIsNoLongerOfferedNorLaunchedAndAGrantedOneIs) {
    // Both ids are read from the administrator's home up front: the teacher's own home does not
    // list the department application yet, and stops listing the teacher one after the revocation.
    const QString teacherApp = assignmentOf(demo::educationFacilityId, "teacher");
    const QString departmentApp = assignmentOf(demo::educationFacilityId, "department");
    // The starting point is checked first; without it the "not offered" after the revocation could
    // pass for an application that was never there.
    ASSERT_TRUE(offered(kTeacherAccount, demo::educationFacilityId).contains(QStringLiteral("teacher")));
    EXPECT_FALSE(offered(kTeacherAccount, demo::educationFacilityId).contains(QStringLiteral("department")));

    revokeEveryHolding(demo::users::teacher);
    EXPECT_FALSE(offered(kTeacherAccount, demo::educationFacilityId).contains(QStringLiteral("teacher")));
    // The launch is tried with an id that was valid a moment ago, so the refusal must come from
    // the launch itself and not only from the shorter list at home.
    EXPECT_EQ(launch(kTeacherAccount, demo::educationFacilityId, teacherApp), 403);

    const JourneyAnswer given = assign(journey::adminEmail, demo::users::teacher, roleId(QStringLiteral("DEPARTMENT_HEAD")),
                                       "FACILITY", demo::educationFacilityId);
    ASSERT_EQ(given.status, 201) << given.json.dump();
    EXPECT_TRUE(offered(kTeacherAccount, demo::educationFacilityId).contains(QStringLiteral("department")));
    // Launching uses the id read before the role was granted: the application's assignment to the
    // facility stays the same, and only the person's right to it changes.
    EXPECT_EQ(launch(kTeacherAccount, demo::educationFacilityId, departmentApp), 200);
}

TEST_F(LaunchFollowsAssignmentsAgainstStandIn, ACustomRoleOpensTheApplicationItsRightsCover) {
    const QString laboratory = assignmentOf(demo::laboratoryFacilityId, "laboratory");
    // With the holdings gone, the 403 that follows proves that nothing else opens the laboratory
    // to this person, so the later 200 can be credited to the custom role.
    revokeEveryHolding(demo::users::labViewer);
    EXPECT_EQ(launch(kViewerAccount, demo::laboratoryFacilityId, laboratory), 403);

    // A role made during the test, with eight view rights and one to verify results. It has no
    // built-in counterpart, so the application must open by the rights it covers and not by a
    // known role code.
    const QString reader =
        customRole(QStringLiteral("LAB_READER"),
                   {QStringLiteral("laboratory.dashboard.view"), QStringLiteral("laboratory.report.view"),
                    QStringLiteral("laboratory.request.view"), QStringLiteral("laboratory.sample.view"),
                    QStringLiteral("laboratory.collection_visit.view"), QStringLiteral("laboratory.test.view"),
                    QStringLiteral("laboratory.result.view"), QStringLiteral("laboratory.test_definition.view"),
                    QStringLiteral("laboratory.result.verify")});
    ASSERT_EQ(assign(journey::adminEmail, demo::users::labViewer, reader, "FACILITY", demo::laboratoryFacilityId).status, 201);
    EXPECT_TRUE(offered(kViewerAccount, demo::laboratoryFacilityId).contains(QStringLiteral("laboratory")));
    EXPECT_EQ(launch(kViewerAccount, demo::laboratoryFacilityId, laboratory), 200);
}

TEST_F(LaunchFollowsAssignmentsAgainstStandIn, AnApplicationThatIsNotActiveIsNeitherOfferedNorLaunched) {
    // The id is taken before the deactivation, because afterwards not even the administrator's
    // home lists the application.
    const QString laboratory = assignmentOf(demo::laboratoryFacilityId, "laboratory");
    // The viewer needs his demo holdings here, which the test above revokes in its own run. This
    // 200 makes sure that the 403 further down comes from the deactivation and not from a lack of
    // rights.
    ASSERT_EQ(launch(kViewerAccount, demo::laboratoryFacilityId, laboratory), 200);
    const JourneyAnswer deactivated =
        as(journey::adminEmail, "POST",
           QStringLiteral("/api/v1/organizations/applications/") + kLaboratoryApplication + "/deactivate/", Json::object());
    ASSERT_EQ(deactivated.status, 200) << deactivated.json.dump();

    EXPECT_FALSE(offered(kViewerAccount, demo::laboratoryFacilityId).contains(QStringLiteral("laboratory")));
    // The administrator is checked too: the application's own status outweighs the rights of the
    // person asking.
    EXPECT_FALSE(offered(journey::adminEmail, demo::laboratoryFacilityId).contains(QStringLiteral("laboratory")));
    EXPECT_EQ(launch(kViewerAccount, demo::laboratoryFacilityId, laboratory), 403);
    // A suspended application is not offered to its users either.
    EXPECT_TRUE(
        offered(QStringLiteral("student@demo.nuvra.local"), demo::educationFacilityId).contains(QStringLiteral("student")));
    // Suspension is a separate action from deactivation and is sent with a reason in its body.
    const JourneyAnswer suspended =
        as(journey::adminEmail, "POST", QStringLiteral("/api/v1/organizations/applications/") + kStudentApplication + "/suspend/",
           Json{{"reason", "Audit"}});
    ASSERT_EQ(suspended.status, 200) << suspended.json.dump();
    EXPECT_FALSE(
        offered(QStringLiteral("student@demo.nuvra.local"), demo::educationFacilityId).contains(QStringLiteral("student")));
}

}  // namespace
}  // namespace nuvra::sandbox
