/*
 * Turns timetable slots into the text keys and badges the personal schedule card shows, and groups
 * a schedule's slots by day. The functions share no state and read only their arguments, so no
 * order of calls is needed. The day numbers that weekDays pairs with its slots are in the
 * numbering dayKey takes.
 */
#include "modules/education/attendance/presentation/personal_schedule_rules.h"

#include "modules/education/attendance/presentation/education_text.h"

namespace nuvra::attendance::schedulecard {

// Friday (5) has no case of its own and comes out of the default, together with out-of-range
// values such as 7 or -1.
QString dayKey(qint64 day) {
    switch (day) {
    case 0: return QStringLiteral("edu_tt_day_sun");
    case 1: return QStringLiteral("edu_tt_day_mon");
    case 2: return QStringLiteral("edu_tt_day_tue");
    case 3: return QStringLiteral("edu_tt_day_wed");
    case 4: return QStringLiteral("edu_tt_day_thu");
    case 6: return QStringLiteral("edu_tt_day_sat");
    default: return QStringLiteral("edu_tt_day_fri");
    }
}

QString courseTitle(const ScheduleSlotModel& slot) { return slot.courseName.isEmpty() ? slot.courseCode : slot.courseName; }

bool isPractical(const ScheduleSlotModel& slot) { return slot.lectureType.toUpper() == u"PRACTICAL"; }

QString openLabelKey(const ScheduleSlotModel& slot) {
    return slot.todayWindowsCount < 1 ? QStringLiteral("edu_teacher_open") : QStringLiteral("edu_open_followup_window");
}

// Statuses are matched case-sensitively, unlike the lecture type in isPractical, and an unlisted
// one yields no badge instead of a raw code.
std::optional<ExecutionBadge> executionBadge(const ScheduleSlotModel& slot) {
    if (!slot.isToday || slot.todayStatus.isEmpty()) return std::nullopt;
    const QString& status = slot.todayStatus;
    if (status == u"LIVE_OPEN") return ExecutionBadge{"SUCCESS", EducationText::et("edu_tt_status_live_open")};
    if (status == u"TAKEN") {
        return ExecutionBadge{"SUCCESS",
                              EducationText::et("edu_tt_status_taken", {{"present", QString::number(slot.todayPresentCount)},
                                                                        {"total", QString::number(slot.todayEnrolledCount)}})};
    }
    if (status == u"MISSED") return ExecutionBadge{"WARNING", EducationText::et("edu_tt_status_missed")};
    if (status == u"UPCOMING") return ExecutionBadge{"INFO", EducationText::et("edu_tt_status_upcoming")};
    return std::nullopt;
}

QList<std::pair<qint64, QList<ScheduleSlotModel>>> weekDays(const PersonalScheduleModel& schedule) {
    QList<std::pair<qint64, QList<ScheduleSlotModel>>> days;
    // This list fixes both the order and the choice of days: slots with dayOfWeek 4 or 5 match no
    // pass and are left out of the result.
    for (const qint64 day : {6, 0, 1, 2, 3}) {
        QList<ScheduleSlotModel> daySlots;
        for (const ScheduleSlotModel& slot : schedule.allSlots) {
            if (slot.dayOfWeek == day) daySlots.append(slot);
        }
        if (!daySlots.isEmpty()) days.append({day, daySlots});
    }
    return days;
}

}  // namespace nuvra::attendance::schedulecard
