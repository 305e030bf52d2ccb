/*
 * Drives BundleCache against a fake back end, clock and keychain supplied by StudentFixture. The
 * tests script a reply with route or serveBundle, run the coroutine to its end with runTask, and
 * then check the result, the stored copy or the recorded request. Routes are set again within a
 * test to make the server fail after it has succeeded, which is how the fallback paths are
 * reached.
 */
#include "modules/education/attendance/data/bundle_cache.h"

#include "modules/education/attendance/data/student_test_support.h"
#include "platform/errors/nuvra_api_exception.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using namespace testing;
using nuvra::testing::runTask;

// Wraps data in the success envelope that the scripted 200 replies use.
Json envelope(Json data) { return Json{{"success", true}, {"data", std::move(data)}}; }

TEST(BundleCache, RefreshMeasuresTheOffsetAndStoresOnlyWhatParses) {
    StudentFixture f;
    // The server clock is set 1.5 seconds behind the device, so a sign error in the offset would
    // show as +1500.
    f.serveBundle(Json::array({sessionJson(kSessionId, f.clock.now().addSecs(600))}), -1500);
    const CachedBundle bundle = runTask(f.bundles->refresh());
    EXPECT_EQ(bundle.offset.count(), -1500);
    ASSERT_EQ(bundle.sessions.size(), 1);
    EXPECT_EQ(bundle.sessions[0].stepSeconds, 15);
    EXPECT_EQ(bundle.sessions[0].publicKey.size(), 32);
    EXPECT_NE(bundle.find(kSessionId), nullptr);
    EXPECT_EQ(bundle.find(QStringLiteral("x")), nullptr);
    EXPECT_EQ(bundle.serverNow(f.clock.now()), f.clock.now().addMSecs(-1500));

    // A malformed answer fails the refresh and keeps the good copy.
    Json bad = sessionJson(kSessionId, f.clock.now());
    // Removes one required field from an otherwise good session, so the failure comes from parsing
    // the session and not from the request.
    bad.erase("step_s");
    f.serveBundle(Json::array({bad}));
    EXPECT_ANY_THROW(runTask(f.bundles->refresh()));
    const auto loaded = runTask(f.bundles->load());
    ASSERT_TRUE(loaded);
    // The malformed reply was served without the -1500 lead, so finding that offset again proves
    // the first copy was not overwritten.
    EXPECT_EQ(loaded->offset.count(), -1500);
}

TEST(BundleCache, UnreadableStoredCopiesCountAsAbsentAndAreRemoved) {
    struct Case {
        QLatin1StringView key;
        const char* text;
    };
    // The cases fail at different stages: text that is not JSON, a fractional offset refused by
    // fromStored, valid JSON that is not an object, and an object whose courses the dashboard
    // parser refuses.
    const Case cases[] = {{kBundleKey, "not json"},
                          {kBundleKey, R"({"sessions":[],"offset_ms":1.5})"},
                          {kDashboardKey, "[1]"},
                          {kDashboardKey, R"({"courses":"x"})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new fixture for each case keeps one case's stored copy out of the next.
        StudentFixture f;
        runTask(f.secrets().write(c.key, QString::fromLatin1(c.text)));
        if (c.key == kBundleKey) {
            EXPECT_FALSE(runTask(f.bundles->load()));
        } else {
            EXPECT_FALSE(runTask(f.bundles->loadDashboard()));
        }
        // Asks for absent, not merely unreadable: the bad copy must really have been removed.
        EXPECT_TRUE(runTask(f.secrets().read(c.key)).isAbsent());
    }
}

TEST(BundleCache, DashboardAndScheduleFallBackToTheirStoredCopies) {
    StudentFixture f;
    f.route("GET", QStringLiteral("/student/dashboard/"))
        .reply(200, envelope({{"profile", {{"full_name", "سارة"}}}, {"courses", Json::array({{{"course_code", "CE201"}}})}}));
    f.route("GET", QStringLiteral("/student/schedule/")).reply(200, envelope({{"today_day", 4}}));
    auto dashboard = runTask(f.bundles->refreshDashboard());
    ASSERT_TRUE(dashboard);
    EXPECT_EQ(dashboard->profile.fullName, "سارة");
    // The reply gives neither a session total nor a percentage, so these lines fix the defaults: 0
    // sessions and 100 percent attendance.
    EXPECT_EQ(dashboard->totalSessions, 0);
    EXPECT_EQ(dashboard->courses[0].attendancePct, 100);
    // A schedule with only a day number and no slots counts as a holiday.
    EXPECT_EQ(runTask(f.bundles->mySchedule())->isHoliday(), true);

    // The server fails, then answers malformed data: the stored copies serve.
    f.route("GET", QStringLiteral("/student/dashboard/")).reply(500, Json{{"code", "SERVER_ERROR"}});
    // The dashboard route fails as a request and the schedule route fails in parsing, so both ways
    // into the fallback are covered.
    f.route("GET", QStringLiteral("/student/schedule/")).reply(200, envelope({{"today_slots", "x"}}));
    dashboard = runTask(f.bundles->refreshDashboard());
    ASSERT_TRUE(dashboard);
    EXPECT_EQ(dashboard->courses[0].courseCode, "CE201");
    EXPECT_EQ(runTask(f.bundles->mySchedule())->todayDay, 4);

    StudentFixture fresh;  // never fetched: none
    // With the server stopped and nothing stored, both sources are empty and the result is nothing
    // rather than an exception.
    fresh.backend.stop();
    EXPECT_FALSE(runTask(fresh.bundles->refreshDashboard()));
    EXPECT_FALSE(runTask(fresh.bundles->mySchedule()));
}

// A desktop without a readable keyring: the stored copies read as none and the
// next answers are kept in memory.
TEST(BundleCache, WithoutAKeyringCopiesFallBackToMemory) {
    StudentFixture f;
    // Reads and writes both fail from here on, so whatever comes back later can only have been
    // held in memory.
    f.log.keychain.setReadsFail(true);
    f.log.keychain.setWritesFail(true);
    EXPECT_FALSE(runTask(f.bundles->load()));
    EXPECT_FALSE(runTask(f.bundles->loadDashboard()));
    f.route("GET", QStringLiteral("/student/dashboard/")).reply(200, envelope({{"profile", {{"full_name", "Sara"}}}}));
    ASSERT_TRUE(runTask(f.bundles->refreshDashboard()));
    // The server now fails too, so the name checked below must come from the answer kept by the
    // call before.
    f.route("GET", QStringLiteral("/student/dashboard/")).reply(500, Json{{"code", "SERVER_ERROR"}});
    const auto fromMemory = runTask(f.bundles->refreshDashboard());
    ASSERT_TRUE(fromMemory);
    EXPECT_EQ(fromMemory->profile.fullName, "Sara");
}

TEST(BundleCache, ClaimAndExcuseBodies) {
    StudentFixture f;
    f.route("POST", QStringLiteral("/students/claim/request/")).reply(200, envelope({{"status", "CLAIMED"}}));
    f.route("POST", QStringLiteral("/students/claim/apply-new/")).reply(200, envelope({{"status", "PENDING"}}));
    f.route("POST", QStringLiteral("/student/excuses/"))
        .reply(200, envelope({{"id", "e1"}, {"section_id", "s1"}, {"status", "PENDING"}}));
    f.route("POST", QStringLiteral("/students/claim/")).reply(200, envelope({{"linked", true}}));

    // Empty code and number: the first expected body holds just the student id. The CLAIMED status
    // is what makes claimed true, while PENDING below leaves it false.
    EXPECT_TRUE(runTask(f.bundles->submitSelfClaim({}, QStringLiteral("st-1"), {})).claimed);
    runTask(f.bundles->submitSelfClaim(QStringLiteral("AB-CD"), QStringLiteral("st-1"), QStringLiteral("CE2")));
    EXPECT_FALSE(runTask(f.bundles->applyNewStudentJoin(QStringLiteral("g-1"), QStringLiteral("f"), QStringLiteral("n"),
                                                        QStringLiteral("A"), 2, QStringLiteral("CE9"), QStringLiteral("MORNING")))
                     .claimed);
    // No group id and an empty group code, so both keys must be missing from the fourth body.
    runTask(f.bundles->applyNewStudentJoin(std::nullopt, QStringLiteral("f"), QStringLiteral("n"), {}, 2, QStringLiteral("CE9"),
                                           QStringLiteral("EVENING")));
    runTask(f.bundles->submitExcuse({}, QStringLiteral("sick"), QStringLiteral("s1")));
    runTask(f.bundles->submitExcuse(QStringLiteral("note"), QStringLiteral("sick"), QStringLiteral("s1")));
    // The empty claim code is still sent here, as the last expected body shows.
    runTask(f.bundles->claimAccount(QStringLiteral("CE2"), QStringLiteral("")));

    // One body for each call above, in call order. They are compared as exact text, so key order
    // counts as well as content.
    const char* expected[] = {
        R"({"student_id":"st-1"})",
        R"({"student_id":"st-1","student_number":"CE2","claim_code":"AB-CD"})",
        R"({"facility_id":"f","full_name":"n","student_number":"CE9","stage":2,"study_type":"MORNING","group_code":"A","academic_group_id":"g-1"})",
        R"({"facility_id":"f","full_name":"n","student_number":"CE9","stage":2,"study_type":"EVENING"})",
        R"({"section_id":"s1","reason":"sick"})",
        R"({"section_id":"s1","reason":"sick","attachment_note":"note"})",
        R"({"student_number":"CE2","claim_code":""})",
    };
    // Has to stop the test on a mismatch, because the loop indexes the recorded requests by this
    // count.
    ASSERT_EQ(f.backend.requests().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(f.backend.requests()[i].body.toStdString(), expected[i]);
    }
}

TEST(BundleCache, ClaimReadsAndFailures) {
    StudentFixture f;
    // Sends linked as the string "true"; only a real boolean may count, so the status stays
    // unlinked.
    f.route("GET", QStringLiteral("/students/claim/request/")).reply(200, envelope({{"linked", "true"}}));
    EXPECT_FALSE(runTask(f.bundles->myClaimStatus()).linked);
    f.route("GET", QStringLiteral("/students/claim/directory/"))
        .reply(200, envelope({{"departments", Json::array({{{"facility_id", "f1"},
                                                            {"allow_code_claim", false},
                                                            {"allow_search_claim", 0},
                                                            {"allow_self_register_request", "false"},
                                                            {"groups", Json::array({{{"id", "g"}}})}}})}}));
    const auto departments = runTask(f.bundles->discoverInstitutions(QStringLiteral("  ")));
    ASSERT_EQ(departments.size(), 1);
    // For these switches only a JSON false turns the option off: the 0 and the string "false" in
    // the reply leave theirs on.
    EXPECT_FALSE(departments[0].allowCodeClaim);
    EXPECT_TRUE(departments[0].allowSearchClaim);
    EXPECT_TRUE(departments[0].allowSelfRegisterRequest);
    // The group came without a stage, which reads as 1.
    EXPECT_EQ(departments[0].groups[0].stage, 1);
    // The query was two spaces; a blank query must be sent without the q parameter.
    EXPECT_FALSE(f.backend.requests().back().queryValue(QStringLiteral("q")));

    f.route("GET", QStringLiteral("/students/claim/search/"))
        .reply(200, envelope({{"students", Json::array({{{"student_id", "s"}, {"claim_mode", "INSTANT_BY_NAME_AND_NUMBER"}}})}}));
    EXPECT_TRUE(runTask(f.bundles->searchClaimStudents(QStringLiteral("ab"), {}))[0].isInstantMode());
    // A reply without the students list is an error, not an empty search result.
    f.route("GET", QStringLiteral("/students/claim/search/")).reply(200, envelope({{"other", 1}}));
    EXPECT_ANY_THROW(runTask(f.bundles->searchClaimStudents(QStringLiteral("ab"), {})));
    f.route("POST", QStringLiteral("/students/claim/")).reply(400, Json{{"code", "INVALID_CLAIM_CODE"}});
    try {
        runTask(f.bundles->claimAccount(QStringLiteral("CE2"), QStringLiteral("x")));
        // Reached only if the claim did not throw; without it, a refusal that got lost would pass
        // the test.
        ADD_FAILURE();
    } catch (const NuvraApiException& error) {
        // The server's own code must reach the caller unchanged.
        EXPECT_EQ(error.error().code, "INVALID_CLAIM_CODE");
    }
}

}  // namespace
}  // namespace nuvra::attendance
