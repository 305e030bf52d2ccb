/*
 * Checks the teacher-side readers, the written form of a queued mark and the copy rules of
 * SessionOpenConfig. Each reader gets sparse input for its defaults, fuller input to show that
 * sent values win, and, for the stricter ones, a list of broken inputs that must throw
 * FormatError. The broken inputs are printed on failure, since they run in a loop and would
 * otherwise look alike.
 */
#include "modules/education/attendance/domain/teacher_records.h"
#include "modules/education/attendance/domain/session_open_config.h"
#include "platform/attendance_crypto/attendance_errors.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// The smallest section that reads without an error. Members in extra are merged over it at the top
// level, so a key given there replaces the one here, as {"label", 3} does below.
Json section(Json extra = Json::object()) {
    Json json{{"section_id", "s1"}, {"label", "CS101-A"}, {"allowed_methods", {"qr", "code"}}};
    json.update(extra);
    return json;
}

TEST(TeacherRecords, SectionDefaultsAndRequiredMembers) {
    const auto s = TeacherSection::fromJson(section());
    EXPECT_EQ(s.maxSessionMinutes, 90);
    EXPECT_EQ(s.absenceWarningPct, 10);
    EXPECT_EQ(s.absenceCriticalPct, 15);
    EXPECT_EQ(s.studyType, "MORNING");
    EXPECT_EQ(s.allowedMethods, (QStringList{"qr", "code"}));
    EXPECT_FALSE(s.openSessionId);

    // A null open session is the same as none, not a value of the wrong kind.
    EXPECT_FALSE(TeacherSection::fromJson(section({{"open_session", nullptr}})).openSessionId);
    // An empty "methods" list satisfies the check on the open session, and the slot's numeric id
    // comes back as the text "7".
    const auto open = TeacherSection::fromJson(
        section({{"open_session", {{"id", "x1"}, {"methods", Json::array()}, {"ends_at", "2026-03-01T10:00:00Z"}}},
                 {"schedule_slots", Json::array({{{"id", 7}, {"is_today", true}}})},
                 {"stage", 2.7}}));
    EXPECT_EQ(open.openSessionId, "x1");
    ASSERT_TRUE(open.openSessionEndsAt);
    // Converted to UTC first, so the expected hour does not depend on the zone of the machine.
    EXPECT_EQ(open.openSessionEndsAt->toUTC().time().hour(), 10);
    EXPECT_EQ(open.scheduleSlots[0].id, "7");
    EXPECT_EQ(open.scheduleSlots[0].periodNumber, 1);
    EXPECT_EQ(open.scheduleSlots[0].lectureType, "THEORY");
    EXPECT_TRUE(open.scheduleSlots[0].isToday);
    EXPECT_EQ(open.stage, 2);

    // Merging can add or replace a member but not remove one, hence the erase.
    Json noMethods = section();
    noMethods.erase("allowed_methods");
    // Each entry breaks one rule: no allowed methods, an open session without its list, a required
    // text and an optional text sent as numbers, a code that is only checked, a count sent as
    // text, and a slot that is no object.
    const Json failing[] = {noMethods,
                            section({{"open_session", {{"id", "x1"}}}}),
                            section({{"label", 3}}),
                            section({{"course_name", 3}}),
                            section({{"course_code", false}}),
                            section({{"enrolled_count", "4"}}),
                            section({{"schedule_slots", Json::array({1})}})};
    for (const Json& json : failing) EXPECT_THROW(TeacherSection::fromJson(json), FormatError) << json.dump();
}

TEST(TeacherRecords, RosterDefaultsAndStudentKinds) {
    // Has no summary and names no methods, so the enrolled count, the allowed methods and the
    // windows count must all come from their fallbacks.
    const auto r = LiveSessionRoster::fromJson(
        Json{{"session", {{"window_number", 3}}}, {"students", Json::array({{{"student_id", "a"}}, {{"student_id", "b"}}})}});
    EXPECT_EQ(r.enrolled, 2);
    EXPECT_EQ(r.present + r.excused + r.pending + r.rejected, 0);
    EXPECT_EQ(r.allowedMethods, (QStringList{"qr", "code", "wifi_local", "ble", "nfc"}));
    // Taken from the session's window number; the struct's own default would have given 1.
    EXPECT_EQ(r.lectureWindowsCount, 3);
    EXPECT_EQ(r.status, "OPEN");
    EXPECT_FALSE(r.fromCache);
    EXPECT_EQ(r.students[0].status, "ABSENT");
    EXPECT_EQ(r.students[0].warningLevel, "NONE");
    // The flag is the caller's argument and holds even for an empty answer.
    EXPECT_TRUE(LiveSessionRoster::fromJson(Json::object(), true).fromCache);

    // The sent values win over the fallbacks: 30 enrolled although no students are listed, and 2
    // windows although the window number stays at 1.
    const auto counted = LiveSessionRoster::fromJson(Json{{"summary", {{"enrolled", 30}, {"present", 4}}},
                                                          {"session", {{"allowed_methods", {"code"}}}},
                                                          {"lecture_windows_count", 2}});
    EXPECT_EQ(counted.enrolled, 30);
    EXPECT_EQ(counted.present, 4);
    EXPECT_EQ(counted.allowedMethods, QStringList{"code"});
    EXPECT_EQ(counted.lectureWindowsCount, 2);

    // In turn: a status of the wrong kind, a student without an id, a bad value in a count that is
    // never stored, and a session that is no object.
    const Json failing[] = {Json{{"students", Json::array({{{"student_id", "a"}, {"status", 1}}})}},
                            Json{{"students", Json::array({{{"student_number", "1"}}})}}, Json{{"summary", {{"absent", "3"}}}},
                            Json{{"session", "open"}}};
    for (const Json& json : failing) EXPECT_THROW(LiveSessionRoster::fromJson(json), FormatError) << json.dump();
}

TEST(TeacherRecords, StudentCopyKeepsEverythingElse) {
    const auto s = LiveRosterStudent::fromJson(
        Json{{"student_id", "a"}, {"full_name", "سارة"}, {"status", "PRESENT"}, {"methods", {"qr"}}, {"absence_pct", 12.5}});
    // The status, the methods and the queued flag change; the name and the percentage stand for
    // the rest that must survive.
    const auto copy = s.copyWith("REJECTED", {"qr", "manual"});
    EXPECT_EQ(copy.status, "REJECTED");
    EXPECT_EQ(copy.methods, (QStringList{"qr", "manual"}));
    EXPECT_TRUE(copy.queuedOffline);
    EXPECT_EQ(copy.fullName, s.fullName);
    EXPECT_EQ(copy.absencePct, 12.5);
}

TEST(TeacherRecords, PendingMarkRoundTripsInItsFixedForm) {
    PendingManualMark mark;
    mark.sessionId = "x1";
    mark.studentId = "a";
    mark.fullName = "علي";
    mark.status = "EXCUSED";
    // Built in local time, so the expected text below is the same in any zone. The 123
    // milliseconds show that the fraction is written.
    mark.queuedAt = QDateTime(QDate(2025, 3, 1), QTime(9, 15, 2, 123));
    const Json json = mark.toJson();
    std::vector<std::string> keys;
    // Collects the keys in the order in which they are iterated, because the order itself is under
    // test and a lookup by key would not notice a change.
    for (const auto& [key, value] : json.items()) {
        keys.push_back(key);
        EXPECT_TRUE(value.is_string()) << key;
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"session_id", "student_id", "student_number", "full_name", "status",
                                              "justification", "queued_at", "section_label"}));
    EXPECT_EQ(json["queued_at"], "2025-03-01T09:15:02.123");
    // The student number and section label were never set, so this also shows that empty texts
    // survive the trip.
    EXPECT_EQ(PendingManualMark::fromJson(json), mark);

    // Starts one second early, which leaves room around the moment at which the reader takes the
    // current time.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    // "yesterday" is a text but no date-time, so it is treated like a missing time instead of
    // failing the mark.
    const auto defaults = PendingManualMark::fromJson(Json{{"queued_at", "yesterday"}, {"student_id", 5}});
    EXPECT_GE(defaults.queuedAt, before);
    EXPECT_EQ(defaults.studentId, "5");
    EXPECT_EQ(defaults.status, "PRESENT");
    EXPECT_EQ(defaults.justification, "Direct instructor roll-call");
}

TEST(TeacherRecords, CourseHistoryAndAlerts) {
    // The sessions are listed as x2 then x1, and x1 has no start, to show that the order is kept
    // and only the id is needed.
    const auto h = CourseHistory::fromJson(
        Json{{"section", {{"id", "s1"}, {"course_name", "شبكات"}}},
             {"sessions", Json::array({{{"id", "x2"}, {"starts_at", "2026-01-02"}}, {{"id", "x1"}}})},
             {"students", Json::array({{{"student_id", "a"}, {"entries", Json::array({{{"session_id", "x2"}}})}}})}});
    EXPECT_EQ(h.courseName, "شبكات");
    EXPECT_EQ(h.absenceCriticalPct, 15);
    ASSERT_EQ(h.sessions.size(), 2);
    EXPECT_EQ(h.sessions[0].id, "x2");
    EXPECT_EQ(h.students[0].attendancePct, 100);
    EXPECT_EQ(h.students[0].entries[0].status, "ABSENT");
    EXPECT_EQ(h.students[0].entries[0].sessionStatus, "CLOSED");

    // No section at all, a session without an id, and a section without an id.
    const Json failing[] = {Json{{"sessions", Json::array()}},
                            Json{{"section", {{"id", "s1"}}}, {"sessions", Json::array({{{"starts_at", "x"}}})}},
                            Json{{"section", {{"label", "A"}}}}};
    for (const Json& json : failing) EXPECT_THROW(CourseHistory::fromJson(json), FormatError) << json.dump();

    // A numeric student number turns into text, a whole 16 is accepted as a real, and the missing
    // level stays at WARNING.
    const auto a = TeacherAlertItem::fromJson(Json{{"student_number", 20231}, {"absence_pct", 16}});
    EXPECT_EQ(a.studentNumber, "20231");
    EXPECT_EQ(a.warningLevel, "WARNING");
    EXPECT_EQ(a.absencePct, 16.0);
}

TEST(SessionOpenConfig, CopyWith) {
    const SessionOpenConfig base;
    EXPECT_FALSE(base.scheduleSlotId);
    EXPECT_TRUE(base.isMakeup);
    EXPECT_EQ(base.lectureType, "THEORY");
    EXPECT_FALSE(base.roomId);
    EXPECT_TRUE(base.roomLabel.isEmpty());
    EXPECT_FALSE(base.newMakeupLecture);

    // The values differ from the defaults on purpose: if copyWith started from a fresh config
    // instead of this one, the first case would fail.
    SessionOpenConfig slotted;
    slotted.scheduleSlotId = "slot";
    slotted.roomId = "room";
    slotted.isMakeup = false;
    struct Case {
        const char* name;
        SessionOpenConfig::Changes changes;
        std::optional<QString> slot;
        std::optional<QString> room;
        bool isMakeup;
    };
    // An unset change keeps the old value, so emptying an optional needs its own clear flag, which
    // wins when both are given. The designated initialisers must follow the order in which Changes
    // declares its members.
    const Case cases[] = {
        {"nothing given keeps all", {}, "slot", "room", false},
        {"new slot", {.scheduleSlotId = "s2"}, "s2", "room", false},
        {"clear slot wins", {.scheduleSlotId = "s2", .clearSlot = true}, std::nullopt, "room", false},
        {"new room", {.roomId = "r2"}, "slot", "r2", false},
        {"clear room wins", {.roomId = "r2", .clearRoom = true}, "slot", std::nullopt, false},
        {"makeup flag", {.isMakeup = true}, "slot", "room", true},
    };
    // Each case starts again from the same slotted config, so no change carries over to the next.
    for (const Case& c : cases) {
        const auto next = slotted.copyWith(c.changes);
        EXPECT_EQ(next.scheduleSlotId, c.slot) << c.name;
        EXPECT_EQ(next.roomId, c.room) << c.name;
        EXPECT_EQ(next.isMakeup, c.isMakeup) << c.name;
    }
    // Sets the members that the table above leaves out, starting from a default config.
    const auto labelled = base.copyWith({.lectureType = "PRACTICAL", .roomLabel = "قاعة 3", .newMakeupLecture = true});
    EXPECT_EQ(labelled.lectureType, "PRACTICAL");
    EXPECT_EQ(labelled.roomLabel, "قاعة 3");
    EXPECT_TRUE(labelled.newMakeupLecture);
    EXPECT_EQ(base, SessionOpenConfig{});  // the original is untouched
}

}  // namespace
}  // namespace nuvra::attendance
