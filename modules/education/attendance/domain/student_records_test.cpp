/*
 * Feeds small hand-built JSON objects to the student-side record readers and checks the records
 * that come out. A first pass with little or nothing in the object pins the defaults, and a second
 * with odd kinds of values pins which ones are converted, ignored or rejected. The tests share no
 * state and can run in any order.
 */
#include "modules/education/attendance/domain/student_records.h"

#include "platform/attendance_crypto/attendance_errors.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

TEST(StudentRecords, DashboardDefaults) {
    const auto empty = StudentDashboardSnapshot::fromJson(Json::object());
    EXPECT_EQ(empty.profile.studyType, "MORNING");
    EXPECT_FALSE(empty.profile.isEvening());
    EXPECT_EQ(empty.totalSessions, 0);
    EXPECT_TRUE(empty.courses.isEmpty());

    // Each odd value here has its own expectation below: a number as the student number, fractions
    // for whole counts, a number among the instructors and a text in place of the open session.
    const auto d = StudentDashboardSnapshot::fromJson(
        Json{{"profile", {{"student_number", 42}, {"study_type", "evening"}, {"stage", 2.9}}},
             {"summary", {{"total_sessions", 10}, {"attended_sessions", 8.7}, {"critical_courses", 1}}},
             {"courses", Json::array({{{"section_id", "s1"},
                                       {"instructors", {"أ. علي", 7}},
                                       {"warning_level", "CRITICAL"},
                                       {"open_session", "not an object"},
                                       {"history", Json::array({{{"session_id", "x"}}})}},
                                      {{"section_id", "s2"}, {"attendance_pct", 55.5}, {"warning_level", "warning"}}})}});
    EXPECT_EQ(d.profile.studentNumber, "42");
    // The lower-case spelling counts as evening, although the default is written in upper case.
    EXPECT_TRUE(d.profile.isEvening());
    // Fractions are cut off, not rounded: 2.9 becomes 2, and 8.7 attended sessions become 8.
    EXPECT_EQ(d.profile.stage, 2);
    EXPECT_EQ(d.attendedSessions, 8);
    EXPECT_EQ(d.criticalCourses, 1);
    ASSERT_EQ(d.courses.size(), 2);
    EXPECT_EQ(d.courses[0].instructors, (QStringList{"أ. علي", "7"}));
    EXPECT_TRUE(d.courses[0].isCritical());
    // A value that is not an object reads as no open session and does not throw.
    EXPECT_FALSE(d.courses[0].openSession);
    // The first course sends no percentage, so it starts from full attendance instead of 0.
    EXPECT_EQ(d.courses[0].attendancePct, 100);
    EXPECT_EQ(d.courses[0].history.size(), 1);
    EXPECT_EQ(d.courses[1].attendancePct, 55.5);
    EXPECT_FALSE(d.courses[1].isWarning());  // exact, case-sensitive

    // Leniency ends here: a list entry that is no object and a count sent as text both fail the
    // whole snapshot.
    EXPECT_THROW(StudentDashboardSnapshot::fromJson(Json{{"courses", Json::array({1})}}), FormatError);
    EXPECT_THROW(StudentDashboardSnapshot::fromJson(Json{{"summary", {{"total_sessions", "3"}}}}), FormatError);
}

TEST(StudentRecords, ScheduleAndClaims) {
    // Days 4 and 5 are the holidays; 6 and 0 check the days around them.
    for (const auto& [day, holiday] : {std::pair{4, true}, {5, true}, {6, false}, {0, false}}) {
        EXPECT_EQ(PersonalScheduleModel::fromJson(Json{{"today_day", day}}).isHoliday(), holiday) << day;
    }
    const auto s = PersonalScheduleModel::fromJson(Json{{"next_slot", {{"id", "n"}}},
                                                        {"all_slots", Json::array({{{"id", "b"}}, {{"id", "a"}}})},
                                                        {"working_days", {6, 0, 1}},
                                                        {"total_weekly_hours", 7.5}});
    EXPECT_EQ(s.nextSlot->id, "n");
    EXPECT_EQ(s.allSlots[0].id, "b");  // the server's order
    EXPECT_EQ(s.workingDays, (QList<qint64>{6, 0, 1}));
    EXPECT_EQ(s.totalWeeklyHours, 7.5);

    EXPECT_TRUE(MyClaimStatus::fromJson(Json{{"linked", true}}).linked);
    // Only a real boolean links the account: the text "true" reads as false without an error.
    EXPECT_FALSE(MyClaimStatus::fromJson(Json{{"linked", "true"}}).linked);
    EXPECT_FALSE(MyClaimStatus::fromJson(Json{{"request", "x"}}).request);
    // The status is compared exactly, so the lower-case spelling is not a claim.
    EXPECT_FALSE(SelfClaimOutcome::fromJson(Json{{"status", "claimed"}}).claimed);
    EXPECT_TRUE(SelfClaimOutcome::fromJson(Json{{"status", "CLAIMED"}}).claimed);

    const auto candidate = ClaimableStudentCandidate::fromJson(Json{{"student_id", "s"}});
    // Without a mode the candidate needs approval, so instant claiming has to be stated by the
    // server.
    EXPECT_EQ(candidate.claimMode, "REQUIRE_APPROVAL");
    EXPECT_FALSE(candidate.isInstantMode());
    EXPECT_FALSE(candidate.facilityId);
    const auto department = ClaimableDepartment::fromJson(Json::object());
    // All three ways to claim are open unless the department says otherwise.
    EXPECT_TRUE(department.allowSearchClaim && department.allowCodeClaim && department.allowSelfRegisterRequest);
}

}  // namespace
}  // namespace nuvra::attendance
