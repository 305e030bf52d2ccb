#pragma once

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <map>
#include <optional>
#include <vector>

namespace nuvra::design {

enum class NuvraCalendarRangeMode { week, month };

// The days a calendar shows and the instants it loads.
struct NuvraCalendarVisibleGrid {
    QDateTime rangeStart;  // UTC: local midnight of the first day
    QDateTime rangeEnd;    // UTC: 23:59:59.999 local time of the last day
    QList<QDate> days;     // whole weeks, in order
    int rows() const { return int(days.size()) / 7; }
};

namespace calendar {

// Saturday (6) for Arabic and Kurdish, Monday (1) for Turkish, else Sunday
// (7); ISO weekday numbers.
int resolveFirstDayOfWeek(const std::optional<QLocale>& locale);
// "YYYY-MM-DD" with the year padded to four digits.
QString dayKey(const QDate& date);
// The calendar date of `value` in `zone`; a UTC value is converted first,
// any other keeps its own wall date.
QDate localDateOf(const QDateTime& value, const QTimeZone& zone);

NuvraCalendarVisibleGrid computeVisibleGrid(const QDateTime& anchor, int firstDayOfWeek, NuvraCalendarRangeMode mode,
                                            const QTimeZone& zone);

// Previous (-1) or next (+1) period: the first of the month in month mode,
// seven days in week mode.
QDate navigateAnchor(const QDate& anchor, NuvraCalendarRangeMode mode, int step);

// Item indices grouped by their day key, in the owner's order.
std::map<QString, std::vector<int>> placeByDay(const std::vector<QDateTime>& dates, const QTimeZone& zone);

// The compact form's dots: at most three, then "+N".
struct CompactDots {
    int dots = 0;
    QString overflow;  // empty: no counter
};
CompactDots compactDots(int itemCount);

// The weekday label at header position 0..6, from the first day of the week.
QString weekdayLabel(int position, int firstDayOfWeek, const QString& language);
// The month ("yMMMM") or the week's first and last day ("yMMMd – yMMMd").
QString periodTitle(const QDate& anchor, const NuvraCalendarVisibleGrid& grid, NuvraCalendarRangeMode mode,
                    const QString& language);
// The compact list's heading ("yMMMMEEEEd"); ISO form without date data.
QString selectedDayHeading(const QDate& day, const QString& language);

}  // namespace calendar
}  // namespace nuvra::design
