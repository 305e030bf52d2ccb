/*
 * Holds the decisions behind the department timetable as functions that build no widgets: which
 * day to open on, which lectures pass the filter, and how they are grouped by day, period, teacher
 * and course. The functions keep no state and return new lists, so the caller's list is left as it
 * was. A list usually passes through filteredSlots first, and its result then goes to the day,
 * teacher, cell or course functions. Labels come back as text keys, which the views translate.
 */
#include "modules/education/attendance/presentation/department/department_timetable_rules.h"

#include "modules/education/attendance/presentation/personal_schedule_rules.h"
#include "platform/common/numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <set>

namespace nuvra::attendance {

int initialTimetableDay(const QDate& today) {
    // Qt numbers Monday 1 to Sunday 7, so the remainder turns Sunday into 0 and leaves the other
    // days alone. Thursday stays 4, is no timetable day, and so gives 6.
    const int day = today.dayOfWeek() % 7;
    return isTimetableDay(day) ? day : 6;
}

bool isTimetableDay(qint64 day) { return std::ranges::find(kTimetableWeek, int(day)) != kTimetableWeek.end() && day >= 0; }

QString ttDayLabel(qint64 day) { return schedulecard::dayKey(day); }

QString ttPeriodRange(const QString& studyType, qint64 period) {
    static const char* const evening[] = {"15:00 - 16:30", "16:30 - 18:00", "18:00 - 19:30", "19:30 - 21:00"};
    static const char* const morning[] = {"08:30 - 10:30", "10:30 - 12:00", "12:00 - 14:00", "13:00 - 14:30"};
    // Periods 1 to 3 map to indexes 0 to 2 and everything else to 3, so 0, 5 or a negative period
    // cannot read outside the arrays.
    const int index = period >= 1 && period <= 3 ? int(period) - 1 : 3;
    return QString::fromLatin1((studyType == u"EVENING" ? evening : morning)[index]);
}

QString timetableTimeText(const QString& text) {
    // Left-to-right marks on both sides make the figures and the dash between them one left-to-right run.
    return QChar(0x200E) + text + QChar(0x200E);
}

QString periodHeading(const QString& studyType, qint64 period) {
    return QStringLiteral("P") + QString::number(period) + QStringLiteral(" · ") + ttPeriodRange(studyType, period);
}

QList<ScheduleSlotModel> filteredSlots(const QList<ScheduleSlotModel>& lectures, const TimetableFilter& filter) {
    // A search of nothing but spaces becomes empty here and so filters nothing out.
    const QString needle = filter.search.trimmed().toLower();
    QList<ScheduleSlotModel> kept;
    for (const ScheduleSlotModel& slot : lectures) {
        if (slot.studyType != filter.studyType) continue;
        // A slot without a stage compares unequal to any number, so choosing a stage drops it.
        if (filter.stage && slot.stage != qint64(*filter.stage)) continue;
        if (!needle.isEmpty()) {
            // The fields are joined before the match, so one search may run across neighbours:
            // "structures ce2" is found in "data structures ce201". The order of the fields
            // therefore decides which searches match.
            const QString haystack =
                QStringList{slot.courseName, slot.courseCode, slot.instructorName, slot.roomCode, slot.groupLabel}
                    .join(u' ')
                    .toLower();
            if (!haystack.contains(needle)) continue;
        }
        kept.append(slot);
    }
    return kept;
}

QList<ScheduleSlotModel> byPeriod(QList<ScheduleSlotModel> lectures) {
    // The sort must be stable, or lectures sharing a period could change places between two builds
    // of the same view.
    std::ranges::stable_sort(lectures, {}, &ScheduleSlotModel::periodNumber);
    return lectures;
}

QList<ScheduleSlotModel> slotsOfDay(const QList<ScheduleSlotModel>& lectures, qint64 day) {
    QList<ScheduleSlotModel> kept;
    for (const ScheduleSlotModel& slot : lectures)
        if (slot.dayOfWeek == day) kept.append(slot);
    return byPeriod(kept);
}

QList<ScheduleSlotModel> slotsOfTeacher(const QList<ScheduleSlotModel>& lectures, const std::optional<QString>& personId) {
    QList<ScheduleSlotModel> kept;
    for (const ScheduleSlotModel& slot : lectures)
        if (slot.instructorPersonId == personId) kept.append(slot);
    return byPeriod(kept);
}

QList<ScheduleSlotModel> slotsAt(const QList<ScheduleSlotModel>& lectures, qint64 day, qint64 period) {
    QList<ScheduleSlotModel> kept;
    for (const ScheduleSlotModel& slot : lectures)
        if (slot.dayOfWeek == day && slot.periodNumber == period) kept.append(slot);
    // No sort is needed, since all the kept slots share one period and stay in the loaded order.
    return kept;
}

int roomsUsed(const QList<ScheduleSlotModel>& lectures, qint64 day) {
    std::set<QString> rooms;
    // A lecture without a room id adds nothing, and two lectures in one room add one entry to the
    // set.
    for (const ScheduleSlotModel& slot : lectures)
        if (slot.dayOfWeek == day && slot.roomId) rooms.insert(*slot.roomId);
    return int(rooms.size());
}

QList<CourseSlots> slotsByCourse(const QList<ScheduleSlotModel>& lectures) {
    QList<CourseSlots> courses;
    for (const ScheduleSlotModel& slot : lectures) {
        const QString key = slot.courseCode + QStringLiteral(" · ") + slot.courseName;
        auto it = std::ranges::find(courses, key, &CourseSlots::key);
        if (it == courses.end()) {
            courses.append({key, {}});
            // Appending may move the list's storage, so the iterator is taken again from the new
            // end before it is used. Keys stay unique this way, which leaves the later sort no
            // ties to settle.
            it = courses.end() - 1;
        }
        it->lectures.append(slot);
    }
    // QString's < compares UTF-16 code units, without any collation.
    std::ranges::sort(courses, {}, &CourseSlots::key);
    return courses;
}

QString roomKindLabelKey(const QString& kind) {
    if (kind == u"LAB") return QStringLiteral("edu_tt_room_lab");
    if (kind == u"WORKSHOP") return QStringLiteral("edu_tt_room_workshop");
    return QStringLiteral("edu_tt_room_hall");
}

// Unlike the study type and room kind checks, this one ignores case: "practical" counts as well.
bool isPracticalLecture(const QString& lectureType) { return lectureType.toUpper() == u"PRACTICAL"; }

QString todayBadgeStatus(const ScheduleSlotModel& slot) {
    // The status is looked at only for today's lecture, and a status outside the three, such as
    // "UPCOMING", also gives no badge.
    if (!slot.isToday) return {};
    if (slot.todayStatus == u"LIVE_OPEN" || slot.todayStatus == u"TAKEN" || slot.todayStatus == u"MISSED")
        return slot.todayStatus;
    return {};
}

// The fallback covers text that is no integer, not numbers out of range: "0" and "-5" come back as
// they are.
qint64 capacityFromText(const QString& text) { return parseStrictInteger(text.trimmed()).value_or(60); }

double weeklyHoursFromText(const QString& text) {
    // The pattern demands digits on both sides of a point, which turns away "1,5", ".5", "1e3",
    // "nan" and "inf" before the number parser sees them.
    static const QRegularExpression pointDecimal(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
    const QString trimmed = text.trimmed();
    if (!pointDecimal.match(trimmed).hasMatch()) return 2;
    return parseFiniteDecimal(trimmed).value_or(2);
}

QString timetableExportName(const QString& studyType) {
    return QStringLiteral("timetable_") + studyType + QStringLiteral(".xlsx");
}

}  // namespace nuvra::attendance
