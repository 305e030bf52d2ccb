#include "modules/education/attendance/domain/schedule_slot_model.h"

#include "modules/education/attendance/domain/record_fields.h"

namespace nuvra::attendance {

namespace f = recordfields;

QString ScheduleSlotModel::timeRange() const {
    if (!startsAt.isEmpty() && !endsAt.isEmpty()) return startsAt + QStringLiteral(" - ") + endsAt;
    return u'P' + QString::number(periodNumber);
}

ScheduleSlotModel ScheduleSlotModel::fromJson(const Json& json) {
    ScheduleSlotModel slot;
    slot.id = f::text(json, "id");
    slot.sectionId = f::text(json, "section_id");
    slot.sectionCode = f::text(json, "section_code");
    slot.courseCode = f::text(json, "course_code");
    slot.courseName = f::text(json, "course_name");
    slot.stage = f::optionalInteger(json, "stage");
    slot.studyType = f::text(json, "study_type", QStringLiteral("MORNING"));
    slot.groupLabel = f::textEither(json, "group_code", "group_label");
    slot.dayOfWeek = f::integer(json, "day_of_week", 0);
    slot.periodNumber = f::integer(json, "period_number", 1);
    slot.startsAt = f::text(json, "starts_at");
    slot.endsAt = f::text(json, "ends_at");
    slot.lectureType = f::text(json, "lecture_type", QStringLiteral("THEORY"));
    slot.weeklyHours = f::real(json, "weekly_hours", 2);
    slot.roomId = f::optionalText(json, "room_id");
    slot.roomCode = f::text(json, "room_code");
    slot.roomName = f::text(json, "room_name");
    slot.instructorPersonId = f::optionalTextEither(json, "instructor_person_uuid", "instructor_person_id");
    slot.instructorName = f::text(json, "instructor_name");
    slot.updatedRecently = f::flag(json, "updated_recently") || f::flag(json, "recently_updated");
    slot.isToday = f::flag(json, "is_today");
    slot.todayStatus = f::text(json, "today_status");
    slot.todayWindowsCount = f::integer(json, "today_windows_count", 0);
    slot.todayPresentCount = f::integer(json, "today_present_count", 0);
    slot.todayEnrolledCount = f::integer(json, "today_enrolled_count", 0);
    return slot;
}

}  // namespace nuvra::attendance
