/*
 * Checks how the attendance page loads its data and the rules behind its looks. The first test
 * runs a table of cases, each with its own server answers for the bundle and the claim, and then
 * checks both the resulting data and which requests were sent. The second calls the rule functions
 * directly on hand-made values and needs no server.
 */
#include "modules/education/attendance/presentation/student/student_attendance_load.h"

#include "modules/education/attendance/data/student_test_support.h"
#include "modules/education/attendance/presentation/student/student_attendance_rules.h"
#include "modules/education/attendance/sync/attendance_sync_service.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using namespace testing;
using nuvra::testing::runTask;

// The wrapper that the claim, dashboard and schedule answers put round their payload; the error
// replies below are sent without it.
Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

// notAStudent and forbidden are separate because either sign alone must count as a refusal: the
// first sends the code with status 400, the second sends 403 with another code.
enum class BundleAnswer { fresh, notAStudent, forbidden, offline };
enum class ClaimAnswer { linked, unlinked, fails };

TEST(StudentAttendanceLoad, DecisionTree) {
    struct Case {
        const char* name;
        BundleAnswer bundle;
        bool storedBundle;
        ClaimAnswer claim;
        // claimAsked and dashboardAsked are about requests sent, claimCard and hasBundle about the
        // data returned. dashboardAsked also stands for the schedule, which is read under the same
        // condition.
        bool claimAsked, claimCard, hasBundle, dashboardAsked;
    };
    // Where the refusal alone should bring the card, the claim answer is set to linked, so asking
    // by mistake would change the result. For "offline, not linked", refresh and store both give
    // nothing, the claim is asked and says unlinked, and the load ends before the dashboard.
    const Case cases[] = {
        {"refused as not a student, nothing stored", BundleAnswer::notAStudent, false, ClaimAnswer::linked, false, true, false,
         false},
        {"refused with 403, nothing stored", BundleAnswer::forbidden, false, ClaimAnswer::linked, false, true, false, false},
        {"refused, stored sessions serve", BundleAnswer::notAStudent, true, ClaimAnswer::unlinked, false, false, true, false},
        {"offline, claim state fails", BundleAnswer::offline, false, ClaimAnswer::fails, true, false, false, true},
        {"offline, linked", BundleAnswer::offline, false, ClaimAnswer::linked, true, false, false, true},
        {"offline, not linked", BundleAnswer::offline, false, ClaimAnswer::unlinked, true, true, false, false},
        {"offline with a stored bundle", BundleAnswer::offline, true, ClaimAnswer::unlinked, false, false, true, true},
        {"fresh bundle", BundleAnswer::fresh, false, ClaimAnswer::unlinked, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case keeps stored bundles and counted requests from leaking into
        // the next one.
        StudentFixture f;
        AttendanceSyncService sync(*f.api, *f.log.store);
        // The stored copy is made by a real refresh, which has to happen before the case's own
        // bundle answer is set up.
        if (c.storedBundle) {
            f.serveBundle(Json::array({sessionJson(kSessionId, f.clock.now().addSecs(600))}));
            runTask(f.bundles->refresh());
        }
        switch (c.bundle) {
        case BundleAnswer::fresh: f.serveBundle(Json::array({sessionJson(kSessionId, f.clock.now().addSecs(600))})); break;
        case BundleAnswer::notAStudent:
            f.route("GET", QStringLiteral("/student/bundle/")).reply(400, Json{{"code", "NOT_A_STUDENT"}, {"detail", "no"}});
            break;
        case BundleAnswer::forbidden:
            f.route("GET", QStringLiteral("/student/bundle/")).reply(403, Json{{"code", "FORBIDDEN"}, {"detail", "no"}});
            break;
        // Closing the connection gives an error with neither a 403 nor the refusal code, so the
        // load goes on to the stored bundle and the claim question.
        case BundleAnswer::offline: f.route("GET", QStringLiteral("/student/bundle/")).closeWithoutAnswer(); break;
        }
        auto& claim = f.route("GET", QStringLiteral("/students/claim/request/"));
        if (c.claim == ClaimAnswer::fails) {
            claim.reply(500, Json{{"code", "SERVER_ERROR"}});
        } else {
            claim.reply(200, envelope({{"linked", c.claim == ClaimAnswer::linked}}));
        }
        // Dashboard and schedule would answer in every case, so a missing request can only come
        // from the load's own decision.
        f.route("GET", QStringLiteral("/student/dashboard/")).reply(200, envelope({{"profile", {{"full_name", "سارة"}}}}));
        f.route("GET", QStringLiteral("/student/schedule/")).reply(200, envelope({{"today_day", 0}}));

        const StudentAttendanceData data = runTask(loadStudentAttendance(*f.bundles, sync));
        EXPECT_EQ(data.showsClaimCard(), c.claimCard);
        EXPECT_EQ(data.bundle.has_value(), c.hasBundle);
        // The counts are exact, so a request sent twice fails as well as one left out.
        EXPECT_EQ(f.backend.requestsTo("GET", kApiRoot + "/students/claim/request/").size(), c.claimAsked ? 1u : 0u);
        EXPECT_EQ(f.backend.requestsTo("GET", kApiRoot + "/student/dashboard/").size(), c.dashboardAsked ? 1u : 0u);
        EXPECT_EQ(f.backend.requestsTo("GET", kApiRoot + "/student/schedule/").size(), c.dashboardAsked ? 1u : 0u);
        EXPECT_EQ(data.dashboard.has_value(), c.dashboardAsked);
    }
}

TEST(StudentAttendanceRules, CourseFiguresAndLooks) {
    StudentEnrolledCourse course;
    course.courseCode = QStringLiteral("CE201");
    CachedBundle bundle;
    StudentSessionInfo other;
    other.id = QStringLiteral("s-other");
    other.sectionLabel = QStringLiteral("MA101-B");
    StudentSessionInfo match;
    match.id = QStringLiteral("s-match");
    match.sectionLabel = QStringLiteral("CE201-A Networks");
    // The non-matching session stands first, so returning s-match shows that the label was
    // searched and not just the first entry taken.
    bundle.sessions = {other, match};
    // The code as a substring of a bundle label finds the session; the course's own session comes first.
    EXPECT_EQ(liveSessionOf(course, bundle)->id, "s-match");
    EXPECT_FALSE(liveSessionOf(course, std::nullopt));
    // This session's label does not contain CE201, so it can win only by being the course's own.
    course.openSession = other;
    EXPECT_EQ(liveSessionOf(course, bundle)->id, "s-other");

    // Values outside 0 to 100 are clamped to the ends of the bar.
    EXPECT_EQ(attendanceFill(130), 1.0);
    EXPECT_EQ(attendanceFill(-5), 0.0);
    EXPECT_DOUBLE_EQ(attendanceFill(87.6), 0.876);

    EXPECT_EQ(courseStandingOf(QStringLiteral("CRITICAL")).badgeStatus, "DANGER");
    EXPECT_EQ(courseStandingOf(QStringLiteral("WARNING")).alertKey, "edu_stu_alert_warning");
    EXPECT_FALSE(courseStandingOf(QStringLiteral("critical")).alertKey);  // exact text only

    // The last pair shows the fallback: a method that is not known gets the look of code.
    const std::pair<const char*, const char*> methods[] = {{"qr", "edu_method_qr"},     {"ble", "edu_method_ble"},
                                                           {"nfc", "edu_method_nfc"},   {"wifi_local", "edu_method_wifi_local"},
                                                           {"code", "edu_method_code"}, {"other", "edu_method_code"}};
    for (const auto& [method, key] : methods) EXPECT_EQ(methodLookOf(QString::fromLatin1(method)).labelKey, key) << method;
    EXPECT_EQ(trustChannelKey(QStringLiteral("screen")), "edu_method_qr");
    EXPECT_EQ(trustChannelKey(QStringLiteral("ble")), "edu_method_ble");
    EXPECT_EQ(stateBadgeOf(AttendanceDisplayState::rejected).status, "ERROR");
    EXPECT_EQ(stateBadgeOf(AttendanceDisplayState::approved).status, "ACCEPTED");

    StudentSessionInfo ble;
    // Neither of these methods has a button of its own; adding code below brings up the code
    // button and still no scan button.
    ble.methods = {QStringLiteral("ble"), QStringLiteral("wifi_local")};
    EXPECT_FALSE(checkInButtonsOf(ble).scan || checkInButtonsOf(ble).code);
    ble.methods << QStringLiteral("code");
    EXPECT_TRUE(checkInButtonsOf(ble).code);
    EXPECT_FALSE(checkInButtonsOf(ble).scan);
}

}  // namespace
}  // namespace nuvra::attendance
