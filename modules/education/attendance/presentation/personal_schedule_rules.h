#pragma once

#include "modules/education/attendance/domain/schedule_slot_model.h"
#include "modules/education/attendance/domain/student_records.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// What the personal schedule card shows, apart from its widgets.
namespace nuvra::attendance::schedulecard {

// The day-name key of a day of the week (0 = Sunday); unknown days read as Friday.
QString dayKey(qint64 day);
// The course name, or the code when the name is empty.
QString courseTitle(const ScheduleSlotModel& slot);
bool isPractical(const ScheduleSlotModel& slot);
// "edu_teacher_open" before the first window of the day, else the follow-up label.
QString openLabelKey(const ScheduleSlotModel& slot);

struct ExecutionBadge {
    QString status;
    QString text;
};
// Only for today's slots with a known today status.
std::optional<ExecutionBadge> executionBadge(const ScheduleSlotModel& slot);

// Saturday to Wednesday, each day that has slots with them in the server's order.
QList<std::pair<qint64, QList<ScheduleSlotModel>>> weekDays(const PersonalScheduleModel& schedule);

}  // namespace nuvra::attendance::schedulecard
