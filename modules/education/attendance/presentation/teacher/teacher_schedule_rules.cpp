/*
 * Sorts schedule slots into day groups and recognises practical slots. Groups follow the fixed day
 * order 6, 0, 1, 2, 3 whatever order the slots arrive in; within a day the slots keep their input
 * order.
 */
#include "modules/education/attendance/presentation/teacher/teacher_schedule_rules.h"

namespace nuvra::attendance {

QList<ScheduleDayGroup> teachingWeekGroups(const QList<ScheduleSlotModel>& weekSlots) {
    static constexpr qint64 kTeachingWeek[] = {6, 0, 1, 2, 3};
    QList<ScheduleDayGroup> groups;
    for (const qint64 day : kTeachingWeek) {
        ScheduleDayGroup group{day, {}};
        for (const ScheduleSlotModel& slot : weekSlots) {
            if (slot.dayOfWeek == day) group.lectures << slot;
        }
        if (!group.lectures.isEmpty()) groups << group;
    }
    return groups;
}

bool isPracticalSlot(const ScheduleSlotModel& slot) { return slot.lectureType.toUpper() == QLatin1String("PRACTICAL"); }

}  // namespace nuvra::attendance
