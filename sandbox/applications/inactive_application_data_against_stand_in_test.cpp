// An application that is not active keeps its data to itself, against the
// stand-in run as its own process: its data routes answer the refusal its
// launch answers, the preview says the shown screen's data stays refused,
// and all of it answers again once the application is active.

#include "sandbox/stand_in_journey_fixture.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QString kInstalledApplications = QStringLiteral("/api/v1/organizations/applications/");
// These ids must match the fixed ones in seedApplicationDemoData: ...7100 is the laboratory and
// ...7104 the student application.
const QString kInstalledLaboratory = QStringLiteral("6f1c2a10-0000-4000-8000-000000007100");
const QString kInstalledStudent = QStringLiteral("6f1c2a10-0000-4000-8000-000000007104");
const QString kLaboratoryViewerEmail = QStringLiteral("lab.viewer@demo.nuvra.local");
const QString kStudentAccountEmail = QStringLiteral("student@demo.nuvra.local");

class InactiveApplicationDataAgainstStandIn : public StandInJourneyFixture {
protected:
    InactiveApplicationDataAgainstStandIn() : StandInJourneyFixture("Inactive") {}

    // Acts as the administrator, whichever account the test is about, and sends a reason with each
    // verb, "activate" included. A failed assertion leaves only this helper, so the test itself
    // runs on.
    void move(const QString& application, const char* verb) {
        const JourneyAnswer moved =
            as(journey::adminEmail, "POST", kInstalledApplications + application + u'/' + QLatin1String(verb) + u'/',
               Json{{"reason", "Audit"}});
        ASSERT_EQ(moved.status, 200) << verb << " " << moved.json.dump();
    }
};

TEST_F(InactiveApplicationDataAgainstStandIn, TheLaboratorysDataIsRefusedWhileItIsNotActive) {
    const QString routes[] = {QStringLiteral("/api/v1/laboratory/requests/"), QStringLiteral("/api/v1/laboratory/results/")};
    // Establishes that the viewer is normally let in; without this, the later 403 could come from
    // a missing right instead of the application's status.
    for (const QString& route : routes) ASSERT_EQ(as(kLaboratoryViewerEmail, "GET", route).status, 200) << route.toStdString();
    EXPECT_FALSE(previewOf(demo::users::labViewer, "LAB_RESULTS").contains("data_refusal"));

    struct Case {
        const char* verb;
        const char* reason;
    };
    // The second field is a piece of text the refusal must contain, which tells the two inactive
    // states apart although they share one code. Each round ends by activating the application
    // again, so the suspend round starts from ACTIVE just like the first.
    for (const Case& c : {Case{"deactivate", "not active"}, Case{"suspend", "suspended"}}) {
        SCOPED_TRACE(c.verb);
        move(kInstalledLaboratory, c.verb);
        for (const QString& route : routes) {
            const JourneyAnswer refused = as(kLaboratoryViewerEmail, "GET", route);
            EXPECT_EQ(refused.status, 403) << route.toStdString() << " " << refused.json.dump();
            EXPECT_NE(refused.json.dump().find("APPLICATION_NOT_ACTIVE"), std::string::npos) << refused.json.dump();
            EXPECT_NE(refused.json.dump().find(c.reason), std::string::npos) << refused.json.dump();
        }
        // The administrator is held back as well: no right reaches past the status.
        EXPECT_EQ(as(journey::adminEmail, "GET", routes[0]).status, 403);
        // The preview itself still answers and only carries the refusal as a field. While the
        // application is active the field is absent altogether, not empty, hence the contains()
        // checks before and after.
        const Json screen = previewOf(demo::users::labViewer, "LAB_RESULTS");
        EXPECT_EQ(readString(screen, "data_refusal"), QStringLiteral("APPLICATION_NOT_ACTIVE")) << screen.dump();
        move(kInstalledLaboratory, "activate");
        for (const QString& route : routes)
            EXPECT_EQ(as(kLaboratoryViewerEmail, "GET", route).status, 200) << route.toStdString();
        EXPECT_FALSE(previewOf(demo::users::labViewer, "LAB_RESULTS").contains("data_refusal"));
    }
}

// Checks that the status is judged per application: suspending the student application must close
// the student's dashboard and leave the laboratory's routes open. The dashboard is requested for
// the education facility each time, so the status is the only thing that changes between the three
// calls.
TEST_F(InactiveApplicationDataAgainstStandIn, TheStudentsOwnRoutesFollowTheStudentApplication) {
    const QString dashboard = QStringLiteral("/api/v1/education/attendance/student/dashboard/");
    ASSERT_EQ(as(kStudentAccountEmail, "GET", dashboard, nullptr, demo::educationFacilityId).status, 200);
    move(kInstalledStudent, "suspend");
    const JourneyAnswer refused = as(kStudentAccountEmail, "GET", dashboard, nullptr, demo::educationFacilityId);
    EXPECT_EQ(refused.status, 403) << refused.json.dump();
    EXPECT_NE(refused.json.dump().find("APPLICATION_NOT_ACTIVE"), std::string::npos) << refused.json.dump();
    // The laboratory, another application of the organization, still answers.
    EXPECT_EQ(as(kLaboratoryViewerEmail, "GET", QStringLiteral("/api/v1/laboratory/requests/")).status, 200);
    // Activating again shows that the refusal came from the status alone; nothing else is restored
    // before the last request.
    move(kInstalledStudent, "activate");
    EXPECT_EQ(as(kStudentAccountEmail, "GET", dashboard, nullptr, demo::educationFacilityId).status, 200);
}

}  // namespace
}  // namespace nuvra::sandbox
