/*
 * Builds a timetable slot from JSON and makes its time label. Two compile-time tables tie JSON
 * keys to members and reading rules, and the flags are read by hand between them. Reading writes
 * into a slot that already holds its defaults, so a key missing from the JSON leaves the default
 * standing.
 */
#include "modules/education/attendance/domain/schedule_slot_model.h"

#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

namespace f = recordfields;

namespace {

namespace slotrule = recordfields::fieldrule;

using SlotModel = ScheduleSlotModel;
// The rules differ in strictness: a text rule turns the number 7 into "7", while a number rule
// throws on the string "2". The "Either" rules name a second key that is used when the first is
// null, so a null "group_code" gives way to "group_label".
constexpr auto kSlotModelFields = jsonFields(
    jsonField("id", &SlotModel::id, slotrule::text), jsonField("section_id", &SlotModel::sectionId, slotrule::text),
    jsonField("section_code", &SlotModel::sectionCode, slotrule::text),
    jsonField("course_code", &SlotModel::courseCode, slotrule::text),
    jsonField("course_name", &SlotModel::courseName, slotrule::text),
    jsonField("stage", &SlotModel::stage, slotrule::optionalInteger),
    jsonField("study_type", &SlotModel::studyType, slotrule::text),
    jsonField("group_code", &SlotModel::groupLabel, slotrule::textEither<"group_label">),
    jsonField("day_of_week", &SlotModel::dayOfWeek, slotrule::integer),
    jsonField("period_number", &SlotModel::periodNumber, slotrule::integer),
    jsonField("starts_at", &SlotModel::startsAt, slotrule::text), jsonField("ends_at", &SlotModel::endsAt, slotrule::text),
    jsonField("lecture_type", &SlotModel::lectureType, slotrule::text),
    jsonField("weekly_hours", &SlotModel::weeklyHours, slotrule::real),
    jsonField("room_id", &SlotModel::roomId, slotrule::optionalText),
    jsonField("room_code", &SlotModel::roomCode, slotrule::text), jsonField("room_name", &SlotModel::roomName, slotrule::text),
    jsonField("instructor_person_uuid", &SlotModel::instructorPersonId, slotrule::optionalTextEither<"instructor_person_id">),
    jsonField("instructor_name", &SlotModel::instructorName, slotrule::text));
// After the flags, which read two keys or none of a table's rules.
constexpr auto kSlotTodayFields =
    jsonFields(jsonField("today_status", &SlotModel::todayStatus, slotrule::text),
               jsonField("today_windows_count", &SlotModel::todayWindowsCount, slotrule::integer),
               jsonField("today_present_count", &SlotModel::todayPresentCount, slotrule::integer),
               jsonField("today_enrolled_count", &SlotModel::todayEnrolledCount, slotrule::integer));

}  // namespace

// One known time is not enough: a start of "08:30" with an empty end and period 3 gives "P3".
QString ScheduleSlotModel::timeRange() const {
    if (!startsAt.isEmpty() && !endsAt.isEmpty()) return startsAt + QStringLiteral(" - ") + endsAt;
    return u'P' + QString::number(periodNumber);
}

ScheduleSlotModel ScheduleSlotModel::fromJson(const Json& json) {
    ScheduleSlotModel slot;
    // A slot read from the wire has these where a blank slot has none.
    slot.studyType = QStringLiteral("MORNING");
    // Both defaults must be set before the tables run, or they would overwrite the values just
    // read.
    slot.lectureType = QStringLiteral("THEORY");
    readJsonFields(json, slot, kSlotModelFields);
    // Either key is enough. Only a literal true counts, so the string "true" or the number 1
    // leaves a flag false.
    slot.updatedRecently = f::flag(json, "updated_recently") || f::flag(json, "recently_updated");
    slot.isToday = f::flag(json, "is_today");
    readJsonFields(json, slot, kSlotTodayFields);
    return slot;
}

}  // namespace nuvra::attendance
