#pragma once

#include "modules/education/attendance/domain/schedule_slot_model.h"

#include <QList>

namespace nuvra::attendance {

struct ScheduleDayGroup {
    qint64 dayOfWeek = 0;
    QList<ScheduleSlotModel> lectures;
};
// The teaching week (Saturday to Wednesday) day by day, days without slots
// left out; Thursday and Friday are the weekend.
QList<ScheduleDayGroup> teachingWeekGroups(const QList<ScheduleSlotModel>& weekSlots);
// The lecture kind of a slot, whatever the letter case.
bool isPracticalSlot(const ScheduleSlotModel& slot);

}  // namespace nuvra::attendance
