/*
 * Builds the weekly timetable answer for a student or an instructor. Both public functions append
 * their own last three columns and joins to kSlotColumns and pass the query to scheduleOf, which
 * reads the columns by position, sorts the lectures and picks today's and the next one. The
 * instructor's version also passes a callback that replaces the attendance facts of today's slots.
 */
#include "sandbox/education/personal_schedule.h"

#include "sandbox/sandbox_database.h"
#include "sandbox/user_directory.h"

#include <QSqlQuery>
#include <QTime>

#include <algorithm>
#include <functional>

namespace nuvra::sandbox::education {

namespace {

// The teaching week, Saturday to Wednesday (0 = Sunday).
const int kWorkingDays[] = {6, 0, 1, 2, 3};

Json textOrNull(const QVariant& value) { return value.isNull() ? Json(nullptr) : Json(toStdString(value.toString())); }

// Fills in what happened today in a slot of today: (slot, section id, whether the slot is over).
using TodayFacts = std::function<void(Json&, const QString&, bool)>;

// Columns every timetable query selects, in this order.
constexpr char kSlotColumns[] =
    "SELECT l.id, c.id, c.code, k.code, k.name, l.day_of_week, l.period_number, l.starts_at, l.ends_at, l.lecture_type, "
    "l.room_id, r.code, r.name, c.instructor_user_id, "
    "(SELECT COUNT(*) FROM edu_enrolments x WHERE x.section_id = c.id), ";

// Qt counts Monday as 1 to Sunday as 7; the remainder turns Sunday into 0 and leaves Saturday at
// 6, the numbering of day_of_week.
int dayOfWeek(const QDate& date) { return date.dayOfWeek() % 7; }

// Place of a day in the teaching week; days off come last.
int weekPosition(int day) {
    for (int i = 0; i < 5; ++i) {
        if (kWorkingDays[i] == day) return i;
    }
    // Thursday (4) gives 9 and Friday (5) gives 10, both after the working positions 0 to 4.
    return 5 + day;
}

Json scheduleOf(SandboxDatabase& db, UserDirectory& users, const QString& selectSql, const QVariantList& params,
                const TodayFacts& todayFacts) {
    const QDateTime now = db.now();
    const int today = dayOfWeek(now.date());
    // Times are compared as text from here on, which works only while both sides are zero-padded
    // "HH:mm": "08:30" sorts before "10:30", but "8:30" would not.
    const QString nowTime = now.time().toString(QStringLiteral("HH:mm"));
    QSqlQuery q = db.run(selectSql, params);
    std::vector<std::pair<std::pair<int, QString>, Json>> lectures;
    double hours = 0;
    while (q.next()) {
        // Columns 0 to 14 come from kSlotColumns, and 15 to 17 (stage, study type, group code)
        // from the caller's part of the query. A column added or moved there shifts every index
        // here.
        const int day = q.value(5).toInt();
        const QTime starts = QTime::fromString(q.value(7).toString(), QStringLiteral("HH:mm"));
        const QTime ends = QTime::fromString(q.value(8).toString(), QStringLiteral("HH:mm"));
        // A slot from 08:30 to 10:30 is 7200 seconds, so 2.0 hours. A time that does not parse
        // counts as 0 hours, but the slot is still listed.
        const double slotHours = starts.isValid() && ends.isValid() ? starts.secsTo(ends) / 3600.0 : 0.0;
        hours += slotHours;
        const std::optional<UserAccount> instructor = users.findById(q.value(13).toString());
        // The status follows the clock alone, with the end tested first. For a lecture from 08:30
        // to 10:30, 08:30 gives NOW and 10:30 already gives DONE. On other days the status is
        // empty and the counts are 0.
        Json slot{{"id", toStdString(q.value(0).toString())},
                  {"section_id", toStdString(q.value(1).toString())},
                  {"section_code", toStdString(q.value(2).toString())},
                  {"course_code", toStdString(q.value(3).toString())},
                  {"course_name", toStdString(q.value(4).toString())},
                  {"stage", q.value(15).toLongLong()},
                  {"study_type", toStdString(q.value(16).toString())},
                  {"group_code", toStdString(q.value(17).toString())},
                  {"day_of_week", day},
                  {"period_number", q.value(6).toLongLong()},
                  {"starts_at", toStdString(q.value(7).toString())},
                  {"ends_at", toStdString(q.value(8).toString())},
                  {"lecture_type", toStdString(q.value(9).toString())},
                  {"weekly_hours", slotHours},
                  {"room_id", textOrNull(q.value(10))},
                  {"room_code", toStdString(q.value(11).toString())},
                  {"room_name", toStdString(q.value(12).toString())},
                  {"instructor_name", instructor ? toStdString(instructor->displayName) : ""},
                  {"is_today", day == today},
                  {"today_status", day != today                       ? ""
                                   : q.value(8).toString() <= nowTime ? "DONE"
                                   : q.value(7).toString() <= nowTime ? "NOW"
                                                                      : "UPCOMING"},
                  {"today_windows_count", 0},
                  {"today_present_count", 0},
                  {"today_enrolled_count", day == today ? q.value(14).toLongLong() : 0}};
        // Runs after the slot is filled, so the callback can overwrite the status and counts set
        // above.
        if (day == today && todayFacts) todayFacts(slot, q.value(1).toString(), q.value(8).toString() <= nowTime);
        lectures.emplace_back(std::make_pair(weekPosition(day), q.value(7).toString()), std::move(slot));
    }
    // Only the key of week position and start time is compared, never the Json. Lectures with
    // equal keys have no guaranteed order between them.
    std::sort(lectures.begin(), lectures.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Json all = Json::array(), todays = Json::array(), next = nullptr;
    // The next lecture: later today, else the first one after today in week order, wrapping round.
    const int todayPosition = weekPosition(today);
    for (const auto& [key, slot] : lectures) {
        all.push_back(slot);
        if (slot["day_of_week"] == today) todays.push_back(slot);
        // The start must be later than now, so a lecture starting this very minute is not the next
        // one. The list is sorted, so the first match is the nearest.
        const bool laterThisWeek = key.first > todayPosition || (key.first == todayPosition && key.second > nowTime);
        if (laterThisWeek && next.is_null()) next = slot;
    }
    // Nothing later this week: on a Friday (position 10) no lecture can match, and the first of
    // the sorted week is taken. With a single weekly lecture that is the lecture itself. Without
    // lectures, next_slot stays null.
    if (next.is_null() && !lectures.empty()) next = lectures.front().second;
    Json workingDays = Json::array();
    for (int day : kWorkingDays) workingDays.push_back(day);
    return Json{{"today_day", today},         {"today_slots", todays},       {"next_slot", next},
                {"all_slots", all},           {"working_days", workingDays}, {"total_weekly_lectures", qint64(lectures.size())},
                {"total_weekly_hours", hours}};
}

}  // namespace

// Stage, study type and group code are the student's own, not the section's. The empty callback
// leaves today's status to the clock and the present and window counts at 0.
Json studentSchedule(SandboxDatabase& db, UserDirectory& users, const QString& studentId) {
    return scheduleOf(db, users,
                      QString::fromLatin1(kSlotColumns) +
                          QStringLiteral("s.stage, s.study_type, s.group_code "
                                         "FROM edu_slots l JOIN edu_sections c ON c.id = l.section_id "
                                         "JOIN edu_courses k ON k.id = c.course_id "
                                         "JOIN edu_enrolments e ON e.section_id = c.id AND e.student_id = ? "
                                         "JOIN edu_students s ON s.id = e.student_id LEFT JOIN edu_rooms r ON r.id = l.room_id"),
                      {studentId}, {});
}

Json teacherSchedule(SandboxDatabase& db, UserDirectory& users, const QString& instructorUserId) {
    const QString now = SandboxDatabase::timestamp(db.now());
    // The first ten characters of the timestamp are its date, compared below with the same part of
    // opened_at.
    const QString today = now.left(10);
    const TodayFacts facts = [&db, now, today](Json& slot, const QString& sectionId, bool over) {
        // An aggregate without GROUP BY returns one row even when nothing matches, and the NULL
        // that SUM then gives reads as 0. The present count is taken from the session opened last
        // today, not summed over all of today's. The values are bound in the order of the question
        // marks, so the subquery's section and date come before the outer ones.
        QSqlQuery q = db.run(
            "SELECT COUNT(*), SUM(status = 'OPEN' AND ends_at > ?), "
            "(SELECT COUNT(*) FROM edu_records r WHERE r.status = 'PRESENT' AND r.session_id = "
            " (SELECT id FROM edu_sessions WHERE section_id = ? AND substr(opened_at, 1, 10) = ? "
            "  ORDER BY opened_at DESC LIMIT 1)) "
            "FROM edu_sessions WHERE section_id = ? AND substr(opened_at, 1, 10) = ?",
            {now, sectionId, today, sectionId, today});
        q.next();
        const qint64 windows = q.value(0).toLongLong();
        slot["today_windows_count"] = windows;
        slot["today_present_count"] = q.value(2).toLongLong();
        // The order decides: a window still running wins over finished ones. Two sessions today
        // with one running give LIVE_OPEN, two finished ones TAKEN; with none, an ended slot is
        // MISSED and another UPCOMING. A session still marked OPEN after its ends_at does not
        // count as running.
        slot["today_status"] = q.value(1).toLongLong() > 0 ? "LIVE_OPEN" : windows > 0 ? "TAKEN" : over ? "MISSED" : "UPCOMING";
    };
    // The instructor's query has no student, so it fills the last three columns with NULL and
    // empty text to keep the positions; the NULL stage reads as 0.
    return scheduleOf(db, users,
                      QString::fromLatin1(kSlotColumns) +
                          QStringLiteral("NULL, '', '' FROM edu_slots l JOIN edu_sections c ON c.id = l.section_id "
                                         "JOIN edu_courses k ON k.id = c.course_id LEFT JOIN edu_rooms r ON r.id = l.room_id "
                                         "WHERE c.instructor_user_id = ?"),
                      {instructorUserId}, facts);
}

}  // namespace nuvra::sandbox::education
