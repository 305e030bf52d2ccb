/*
 * Turns an anchor instant into whole weeks of days and the UTC range they cover, sorts items into
 * days and words the headings. Grid and item placement both derive dates through localDateOf, so
 * an item's key matches its cell when both get the same zone. The functions share no mutable
 * state. Texts come from the formatter where it has date symbols for the language, else from fixed
 * fallbacks.
 */
#include "platform/design_system/components/calendar/calendar_grid.h"

#include "platform/localization/nuvra_date_formatter.h"

namespace nuvra::design::calendar {

namespace {

QString formatDay(const QDate& day, const QString& language, const QString& skeleton) {
    // Noon UTC stands for the whole day, well away from either midnight.
    return NuvraDateFormatter::formatSkeleton(QDateTime(day, QTime(12, 0), Qt::UTC), language, skeleton,
                                              NuvraDateFormatter::defaultNumberingSystem(language));
}

}  // namespace

int resolveFirstDayOfWeek(const std::optional<QLocale>& locale) {
    const QString language = locale ? QLocale::languageToCode(locale->language()).toLower() : QStringLiteral("en");
    if (language == u"ar" || language == u"ku") return 6;
    if (language == u"tr") return 1;
    return 7;
}

QString dayKey(const QDate& date) {
    return QStringLiteral("%1-%2-%3")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

QDate localDateOf(const QDateTime& value, const QTimeZone& zone) {
    // A fixed offset of zero is treated like UTC and converted too.
    if (value.timeSpec() == Qt::UTC || (value.timeSpec() == Qt::OffsetFromUTC && value.offsetFromUtc() == 0)) {
        return value.toTimeZone(zone).date();
    }
    return value.date();
}

NuvraCalendarVisibleGrid computeVisibleGrid(const QDateTime& anchor, int firstDayOfWeek, NuvraCalendarRangeMode mode,
                                            const QTimeZone& zone) {
    const QDate d = localDateOf(anchor, zone);
    QDate first;
    int count = 7;
    if (mode == NuvraCalendarRangeMode::week) {
        // Steps back to the first day of the week; the + 7 keeps the remainder from going
        // negative. Wednesday 14 January 2026 with weeks from Saturday gives (3 - 6 + 7) % 7 = 4,
        // so the week starts on the 10th.
        first = d.addDays(-((d.dayOfWeek() - firstDayOfWeek + 7) % 7));
    } else {
        const QDate f(d.year(), d.month(), 1);
        const int lead = (f.dayOfWeek() - firstDayOfWeek + 7) % 7;
        // Rounds up to whole weeks. August 2026 with weeks from Sunday has 6 leading days: (6 + 31
        // + 6) / 7 = 6 rows.
        const int rows = std::clamp((lead + d.daysInMonth() + 6) / 7, 4, 6);
        first = f.addDays(-lead);
        count = rows * 7;
    }
    NuvraCalendarVisibleGrid grid;
    // addDays counts calendar days, so a clock change never shifts a day.
    for (int i = 0; i < count; ++i) grid.days.append(first.addDays(i));
    grid.rangeStart = QDateTime(grid.days.front(), QTime(0, 0), zone).toUTC();
    // Converted from local time separately from the start, so a week with a clock change spans an
    // hour more or less than 168.
    grid.rangeEnd = QDateTime(grid.days.back(), QTime(23, 59, 59, 999), zone).toUTC();
    return grid;
}

QDate navigateAnchor(const QDate& anchor, NuvraCalendarRangeMode mode, int step) {
    if (mode == NuvraCalendarRangeMode::week) return anchor.addDays(7 * step);
    // Goes to the 1st before adding months, so 31 January plus one gives 1 February.
    return QDate(anchor.year(), anchor.month(), 1).addMonths(step);
}

std::map<QString, std::vector<int>> placeByDay(const std::vector<QDateTime>& dates, const QTimeZone& zone) {
    std::map<QString, std::vector<int>> byDay;
    for (int i = 0; i < int(dates.size()); ++i) byDay[dayKey(localDateOf(dates[size_t(i)], zone))].push_back(i);
    return byDay;
}

CompactDots compactDots(int itemCount) {
    CompactDots out;
    out.dots = std::clamp(itemCount, 0, 3);
    if (itemCount > 3) out.overflow = QStringLiteral("+%1").arg(itemCount - 3);
    return out;
}

QString weekdayLabel(int position, int firstDayOfWeek, const QString& language) {
    static const char* const kFixed[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    // With weeks from Saturday (6), position 0 gives 5, Saturday, and position 2 wraps to 0,
    // Monday.
    const int w = (firstDayOfWeek + position - 1) % 7;  // 0 is Monday
    if (!NuvraDateFormatter::hasDateSymbols(language)) return QString::fromLatin1(kFixed[w]);
    // 1 January 2024 was a Monday, so adding w days lands on the wanted weekday.
    return formatDay(QDate(2024, 1, 1).addDays(w), language, QStringLiteral("E"));
}

QString periodTitle(const QDate& anchor, const NuvraCalendarVisibleGrid& grid, NuvraCalendarRangeMode mode,
                    const QString& language) {
    // The empty-grid check also protects front() and back() below.
    if (!NuvraDateFormatter::hasDateSymbols(language) || grid.days.isEmpty()) {
        return QStringLiteral("%1-%2").arg(anchor.year()).arg(anchor.month(), 2, 10, QLatin1Char('0'));
    }
    if (mode == NuvraCalendarRangeMode::month) return formatDay(anchor, language, QStringLiteral("yMMMM"));
    return formatDay(grid.days.front(), language, QStringLiteral("yMMMd")) + QStringLiteral(" \u2013 ") +
           formatDay(grid.days.back(), language, QStringLiteral("yMMMd"));
}

QString selectedDayHeading(const QDate& day, const QString& language) {
    if (!NuvraDateFormatter::hasDateSymbols(language)) return dayKey(day);
    return formatDay(day, language, QStringLiteral("yMMMMEEEEd"));
}

}  // namespace nuvra::design::calendar
