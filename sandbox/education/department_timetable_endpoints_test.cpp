/*
 * Drives the department head's rooms, timetable, instructors and export endpoints over HTTP
 * against a sandbox server holding the demo data. The tests read demo rows, add or delete their
 * own through the signed-in head client, then check status codes, error codes and the lists read
 * back afterwards. Two tests also go to the server's database directly, for facts or rows the
 * requests do not supply. Many expectations depend on seeded values such as section order, working
 * hours and the Saturday lecture, so a change to the demo seed can break them.
 */
#include "sandbox/demo_seed.h"
#include "sandbox/education/department_demo_seed.h"
#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/department_head_test_support.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/education_seed.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"

#include <gtest/gtest.h>

#include <QSqlQuery>

#include <set>

namespace nuvra::sandbox::education {
namespace {

using namespace educationdemo;

// Has to match the id of the seeded room that holds the Saturday period 1 lecture. With another id
// the room case below would have no shared room to clash over.
const QString kHallId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003151");

// The list helpers send a new request on each call, so a test sees the effect of its own earlier
// writes and not a cached copy.
class DepartmentTimetableEndpoints : public DepartmentHeadEndpointsTest {
protected:
    Json lectureList() { return head.get(path(QStringLiteral("timetable/"))).json()["data"]["slots"]; }
    // Finds one person by scanning the whole instructors list. An id that is not listed gives a
    // null Json, and reading a number from that fails the test instead of passing quietly.
    Json instructor(const QString& id) {
        const Json all = head.get(path(QStringLiteral("instructors/"))).json()["data"]["instructors"];
        for (const Json& one : all)
            if (one["person_uuid"] == id.toStdString()) return one;
        return nullptr;
    }
    // Posts a valid lecture for the first demo section, with the caller's changes laid over it. It
    // returns the raw result, so the same helper serves both accepted and refused requests.
    testsupport::HttpResult addSlot(const Json& changes) {
        // Friday, which the demo timetable leaves free.
        Json body{{"section_id", sectionIds[0].toStdString()},
                  {"day_of_week", 5},
                  {"period_number", 3},
                  {"study_type", "MORNING"},
                  {"lecture_type", "THEORY"},
                  {"weekly_hours", 1.5}};
        // Keys in changes replace the defaults and new keys such as room_id are added. For
        // example, {"period_number", 4} moves the lecture but leaves it on day 5 with 1.5 hours.
        body.update(changes);
        return head.post(path(QStringLiteral("timetable/")), body);
    }
};

TEST_F(DepartmentTimetableEndpoints, TheDemoHasEveryRoomKindAndTheOddLectures) {
    std::set<std::string> kinds;
    const Json rooms = head.get(path(QStringLiteral("rooms/"))).json()["data"]["rooms"];
    // The set drops duplicates and sorts, so the comparison holds however many rooms of a kind
    // there are and in whatever order they arrive.
    for (const Json& room : rooms) kinds.insert(room["room_kind"].get<std::string>());
    EXPECT_EQ(kinds, (std::set<std::string>{"LAB", "LECTURE_HALL", "WORKSHOP"}));
    bool thursday = false, fifthPeriod = false, stageless = false;
    for (const Json& slot : lectureList()) {
        // Days count from Sunday as 0, so 4 is Thursday and 6 is Saturday. The |= keeps a flag
        // true once any slot has matched.
        thursday |= slot["day_of_week"] == 4;
        fifthPeriod |= slot["period_number"] == 5;
        stageless |= slot["stage"].is_null();
    }
    EXPECT_TRUE(thursday);
    EXPECT_TRUE(fifthPeriod);
    EXPECT_TRUE(stageless);
    // The teacher's nine hours are over his limit; the lecturer is at 12 of 14.
    const Json teacher = instructor(teacherId);
    EXPECT_GT(teacher["weekly_hours"].get<double>(), teacher["max_weekly_hours"].get<double>());
    const Json lecturer = instructor(departmentdemo::lecturerId);
    EXPECT_DOUBLE_EQ(lecturer["weekly_hours"].get<double>(), 12.0);
    EXPECT_EQ(lecturer["max_weekly_hours"], 14);
    // Sunday to Wednesday. JSON arrays compare in order, so the server has to list the days
    // ascending.
    EXPECT_EQ(lecturer["working_days"], Json::array({0, 1, 2, 3}));
}

TEST_F(DepartmentTimetableEndpoints, ARoomIsMadeRefusedTwiceAndKeptWhileLecturesUseIt) {
    const testsupport::HttpResult made = head.post(
        path(QStringLiteral("rooms/")), Json{{"code", "R9"}, {"name", "Room nine"}, {"room_kind", "LAB"}, {"capacity", 0}});
    // Stops the test here on failure, because the id read from this answer is needed by the steps
    // below.
    ASSERT_EQ(made.status, 201) << made.body.toStdString();
    EXPECT_EQ(made.json()["data"]["capacity"], 0) << "the server keeps what it was sent";
    // Same code under a different name: the code alone makes it a duplicate.
    EXPECT_EQ(head.post(path(QStringLiteral("rooms/")), Json{{"code", "R9"}, {"name", "Again"}}).json()["code"],
              "ROOM_ALREADY_EXISTS");
    const QString id = QString::fromStdString(made.json()["data"]["id"].get<std::string>());
    // The room has to be used by a lecture before the delete, as that is what turns the delete
    // into a 409.
    ASSERT_EQ(addSlot({{"room_id", id.toStdString()}}).status, 201);
    const testsupport::HttpResult inUse = head.del(path(QStringLiteral("rooms/%1/").arg(id)));
    EXPECT_EQ(inUse.status, 409);
    EXPECT_EQ(inUse.json()["code"], "ROOM_IN_USE");
    const testsupport::HttpResult unknown = head.del(path(QStringLiteral("rooms/nope/")));
    EXPECT_EQ(unknown.status, 404);
    EXPECT_EQ(unknown.json()["code"], "ROOM_NOT_FOUND");
}

TEST_F(DepartmentTimetableEndpoints, ASlotIsMadeWithItsPeriodTimesAndShowsInTheTeachersSchedule) {
    const testsupport::HttpResult made = addSlot({{"study_type", "EVENING"}, {"period_number", 4}, {"weekly_hours", 2.5}});
    ASSERT_EQ(made.status, 201) << made.body.toStdString();
    const Json slot = made.json()["data"];
    // The request carried only a study type and a period number, so these clock times were worked
    // out by the server.
    EXPECT_EQ(slot["starts_at"], "19:30");
    EXPECT_EQ(slot["ends_at"], "21:00");
    EXPECT_EQ(slot["study_type"], "EVENING");
    EXPECT_EQ(slot["instructor_person_uuid"], teacherId.toStdString()) << "the section's instructor";
    // Exactly 2.5 also means the demo gives this teacher no evening hours of his own; an evening
    // lecture added to the seed would change the sum.
    EXPECT_DOUBLE_EQ(instructor(teacherId)["evening_hours"].get<double>(), 2.5);

    // A second client, so the head stays signed in for the deletes further down.
    testsupport::HttpClient teacher;
    signIn(teacher, teacherId);
    const Json schedule = teacher.get(QStringLiteral("/api/v1/education/attendance/teacher/schedule/")).json()["data"];
    // Searches the whole schedule as text for the new id, so the check does not depend on where
    // the schedule nests its lectures.
    EXPECT_NE(schedule.dump().find(slot["id"].get<std::string>()), std::string::npos);

    const QString id = QString::fromStdString(slot["id"].get<std::string>());
    EXPECT_EQ(head.del(path(QStringLiteral("timetable/%1/").arg(id))).status, 204);
    // Repeating the delete shows the first one really removed the slot.
    const testsupport::HttpResult gone = head.del(path(QStringLiteral("timetable/%1/").arg(id)));
    EXPECT_EQ(gone.status, 404);
    EXPECT_EQ(gone.json()["code"], "SLOT_NOT_FOUND");
}

// Each refused case is set up around one shared thing, the room, the instructor or the group, and
// expects the code for that one. The group case names the lecturer so that the section's own
// teacher is not the cause.
TEST_F(DepartmentTimetableEndpoints, LecturesWhoseTimesOverlapOnADayAreRefused) {
    // The teacher's CE201-A has Saturday period 1 in the hall.
    struct Case {
        const char* name;
        Json changes;
        // Null means the lecture should be accepted with 201; otherwise this is the error code
        // expected alongside a 409.
        const char* code;
    };
    const Case cases[] = {
        {"room",
         {{"section_id", departmentdemo::unassignedSectionId.toStdString()},
          {"day_of_week", 6},
          {"period_number", 1},
          {"room_id", kHallId.toStdString()}},
         "ROOM_CONFLICT"},
        {"instructor",
         {{"section_id", sectionIds[1].toStdString()}, {"day_of_week", 6}, {"period_number", 1}},
         "INSTRUCTOR_CONFLICT"},
        {"group",
         {{"day_of_week", 6}, {"period_number", 1}, {"instructor_person_uuid", departmentdemo::lecturerId.toStdString()}},
         "GROUP_CONFLICT"},
        // The study type does not matter, the clock does: the evening's last period is free.
        {"later that evening", {{"day_of_week", 6}, {"period_number", 4}, {"study_type", "EVENING"}}, nullptr},
    };
    for (const Case& c : cases) {
        const testsupport::HttpResult result = addSlot(c.changes);
        if (c.code) {
            EXPECT_EQ(result.status, 409) << c.name;
            EXPECT_EQ(result.json()["code"], c.code) << c.name;
        } else {
            EXPECT_EQ(result.status, 201) << c.name << result.body.toStdString();
        }
    }
    EXPECT_EQ(addSlot({{"section_id", "elsewhere"}}).status, 404);
    // The hours have to be a JSON number; the text "2" is refused, not converted.
    EXPECT_EQ(addSlot({{"weekly_hours", "2"}}).status, 400);
}

TEST_F(DepartmentTimetableEndpoints, ASectionWithoutAGroupClashesThroughItsStudents) {
    // The demo's third section has no group; its students also sit in the first section.
    const QString lone = sectionIds[2];
    // Pairs enrolments of the same student in both sections. Without at least one such pair the
    // clash expected below would have no cause, so the test checks this first.
    QSqlQuery shared = server.database().run(
        "SELECT COUNT(*) FROM edu_enrolments a JOIN edu_enrolments b ON b.student_id = a.student_id "
        "WHERE a.section_id = ? AND b.section_id = ?",
        {lone, sectionIds[0]});
    ASSERT_TRUE(shared.next());
    ASSERT_GT(shared.value(0).toInt(), 0);
    const testsupport::HttpResult first = addSlot({{"period_number", 3}});
    ASSERT_EQ(first.status, 201) << first.body.toStdString();
    // Period 4 (13:00-14:30) overlaps period 3 (12:00-14:00).
    const testsupport::HttpResult lonely = addSlot({{"section_id", lone.toStdString()},
                                                    {"day_of_week", 5},
                                                    {"period_number", 4},
                                                    {"instructor_person_uuid", departmentdemo::lecturerId.toStdString()}});
    EXPECT_EQ(lonely.status, 409) << lonely.body.toStdString();
    EXPECT_EQ(lonely.json()["code"], "GROUP_CONFLICT");
}

TEST_F(DepartmentTimetableEndpoints, TodaysLecturesCarryTheirAttendance) {
    // Qt numbers Monday 1 to Sunday 7, and the remainder turns Sunday into 0 while the other days
    // keep their number. The date comes from the server's clock, so both sides agree on what today
    // is.
    const int today = server.database().now().date().dayOfWeek() % 7;
    // Three lectures today: the open demo session's section, a closed session's and one without a session.
    // Evening hours, after every demo lecture of either instructor, so no weekday refuses them as a clash.
    const Json live = addSlot({{"day_of_week", today}, {"study_type", "EVENING"}, {"period_number", 3}}).json()["data"];
    const Json taken = addSlot({{"section_id", sectionIds[1].toStdString()},
                                {"day_of_week", today},
                                {"study_type", "EVENING"},
                                {"period_number", 4},
                                {"instructor_person_uuid", departmentdemo::lecturerId.toStdString()}})
                           .json()["data"];
    // Opened at the server's current time so that the session counts as today's. No attendance is
    // recorded for it, which is why the present count below is 0 while the enrolled count is above
    // 0.
    server.database().run("INSERT INTO edu_sessions (id, section_id, status, opened_at) VALUES ('closed-today', ?, 'CLOSED', ?)",
                          {sectionIds[1], SandboxDatabase::timestamp(server.database().now())});
    for (const Json& slot : lectureList()) {
        if (slot["id"] == live["id"]) {
            EXPECT_EQ(slot["today_status"], "LIVE_OPEN");
        } else if (slot["id"] == taken["id"]) {
            EXPECT_EQ(slot["today_status"], "TAKEN");
            EXPECT_EQ(slot["today_present_count"], 0);
            EXPECT_GT(slot["today_enrolled_count"].get<int>(), 0);
        } else if (slot["day_of_week"] != today) {
            EXPECT_FALSE(slot["is_today"].get<bool>());
        }
    }
}

TEST_F(DepartmentTimetableEndpoints, AProfileIsKeptAndTheLimitOnlyWhenSent) {
    const QString profile = QStringLiteral("instructors/%1/profile/").arg(departmentdemo::lecturerId);
    ASSERT_EQ(head.put(path(profile), Json{{"academic_rank", "PROFESSOR"},
                                           {"degree", "PhD"},
                                           {"title_prefix", "Prof."},
                                           {"max_weekly_hours", 16},
                                           {"specialization", "AI"}})
                  .status,
              200);
    // The same profile without max_weekly_hours. The limit should stay at the 16 just stored,
    // neither cleared nor put back to the demo's 14.
    ASSERT_EQ(
        head.put(path(profile),
                 Json{{"academic_rank", "PROFESSOR"}, {"degree", "PhD"}, {"title_prefix", "Prof."}, {"specialization", "AI"}})
            .status,
        200);
    const Json lecturer = instructor(departmentdemo::lecturerId);
    EXPECT_EQ(lecturer["academic_rank"], "PROFESSOR");
    EXPECT_EQ(lecturer["title_prefix"], "Prof.");
    EXPECT_EQ(lecturer["max_weekly_hours"], 16);
    // Only an instructor of the facility has a profile there.
    EXPECT_EQ(
        head.put(path(QStringLiteral("instructors/%1/profile/").arg(kDepartmentTestHeadId)), Json{{"academic_rank", "X"}}).status,
        404);
}

TEST_F(DepartmentTimetableEndpoints, TheExportHoldsTheAskedStudyTypeAndATeacherIsRefusedEverywhere) {
    const testsupport::HttpResult morning = head.get(path(QStringLiteral("timetable/export/?study_type=MORNING")));
    ASSERT_EQ(morning.status, 200);
    // A ZIP archive begins with the bytes PK, so this tells a real file from a JSON or text
    // answer.
    EXPECT_TRUE(morning.body.startsWith("PK"));
    const testsupport::HttpResult evening = head.get(path(QStringLiteral("timetable/export/?study_type=EVENING")));
    // Differing bytes show that the study_type parameter changes what is exported.
    EXPECT_NE(morning.body, evening.body);

    testsupport::HttpClient teacher;
    signIn(teacher, teacherId);
    for (const char* rest : {"rooms/", "timetable/", "timetable/export/", "instructors/"})
        EXPECT_EQ(teacher.get(path(QString::fromLatin1(rest))).status, 403) << rest;
    // Writing is refused as well as reading. The body has the same two fields that reached the
    // duplicate check when the head sent them, so the 403 comes from who is asking.
    EXPECT_EQ(teacher.post(path(QStringLiteral("rooms/")), Json{{"code", "X"}, {"name", "Y"}}).status, 403);
}

}  // namespace
}  // namespace nuvra::sandbox::education
