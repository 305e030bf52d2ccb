#pragma once

#include "modules/education/attendance/domain/facility_room_model.h"
#include "modules/education/attendance/domain/schedule_slot_model.h"

#include <QDate>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace nuvra::attendance {

// The timetable week, Saturday to Wednesday; days are numbered 0 (Sunday) to 6.
inline constexpr std::array<int, 5> kTimetableWeek{6, 0, 1, 2, 3};
inline constexpr std::array<int, 4> kTimetablePeriods{1, 2, 3, 4};

// Today when it is a timetable day, else Saturday.
int initialTimetableDay(const QDate& today);
bool isTimetableDay(qint64 day);

// The day's label key; 5 and anything unknown are Friday.
QString ttDayLabel(qint64 day);
// The fixed times of a period: the evening's for "EVENING", else the morning's;
// any period but 1 to 3 takes the fourth.
QString ttPeriodRange(const QString& studyType, qint64 period);
// A time or period text that reads left to right inside right-to-left text too.
QString timetableTimeText(const QString& text);
// "P1 · 08:30 - 10:30".
QString periodHeading(const QString& studyType, qint64 period);

struct TimetableFilter {
    QString studyType = QStringLiteral("MORNING");
    std::optional<int> stage;
    QString search;
};
// The lectures the views are given, in the loaded order.
QList<ScheduleSlotModel> filteredSlots(const QList<ScheduleSlotModel>& lectures, const TimetableFilter& filter);

// Slots sorted by period, keeping the loaded order within a period.
QList<ScheduleSlotModel> byPeriod(QList<ScheduleSlotModel> lectures);
QList<ScheduleSlotModel> slotsOfDay(const QList<ScheduleSlotModel>& lectures, qint64 day);
// The teacher's lectures by period; with no teacher, the lectures without one.
QList<ScheduleSlotModel> slotsOfTeacher(const QList<ScheduleSlotModel>& lectures, const std::optional<QString>& personId);
QList<ScheduleSlotModel> slotsAt(const QList<ScheduleSlotModel>& lectures, qint64 day, qint64 period);
// Distinct rooms of the day's lectures, rooms outside the list included.
int roomsUsed(const QList<ScheduleSlotModel>& lectures, qint64 day);

// "CODE · Name" of each slot, distinct and in code-unit order, with their lectures.
struct CourseSlots {
    QString key;
    QList<ScheduleSlotModel> lectures;
};
QList<CourseSlots> slotsByCourse(const QList<ScheduleSlotModel>& lectures);

QString roomKindLabelKey(const QString& kind);
bool isPracticalLecture(const QString& lectureType);
// "TAKEN", "MISSED", "LIVE_OPEN" only for today's lectures; empty otherwise.
QString todayBadgeStatus(const ScheduleSlotModel& slot);

// Dialog numbers: a capacity falls back to 60, weekly hours to 2 (a point decimal only).
qint64 capacityFromText(const QString& text);
double weeklyHoursFromText(const QString& text);
// "timetable_MORNING.xlsx".
QString timetableExportName(const QString& studyType);

}  // namespace nuvra::attendance
