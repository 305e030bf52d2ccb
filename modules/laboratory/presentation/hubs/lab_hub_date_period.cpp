/*
 * Resolves a hub period to an inclusive range of local calendar days and tests ISO date texts
 * against it. resolve() gets the local day from the clock and derives the bounds; isWithinBounds()
 * parses a text with readIso(), reduces it to a local day and compares days. parseLabIsoInstant()
 * uses the same parser but returns the full instant. For many rows, resolve once and call
 * isWithinBounds(), since isWithinPeriod() resolves the period on every call.
 */
#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"

#include "platform/common/clock.h"

#include <QHashFunctions>
#include <QTimeZone>

#include <limits>

namespace nuvra::lab {

QString labHubDatePeriodName(LabHubDatePeriod period) {
    switch (period) {
    case LabHubDatePeriod::today: return QStringLiteral("today");
    case LabHubDatePeriod::week: return QStringLiteral("week");
    case LabHubDatePeriod::month: return QStringLiteral("month");
    // Leaves the switch for the final return, so a value outside the enum is also named "all".
    case LabHubDatePeriod::all: break;
    }
    return QStringLiteral("all");
}

QString labHubDatePeriodLabelKey(LabHubDatePeriod period) {
    return QStringLiteral("lbl_date_filter_") + labHubDatePeriodName(period);
}

QDateTime DateRangeFilterBounds::from() const { return QDateTime(fromDay_, QTime(0, 0), Qt::LocalTime); }

QDateTime DateRangeFilterBounds::to() const { return QDateTime(toDay_, QTime(23, 59, 59, 999), Qt::LocalTime); }

QString DateRangeFilterBounds::isoDateFrom() const {
    // The text carries no offset, so readIso() would read it back as local time.
    return fromDay_.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T00:00:00.000");
}

QString DateRangeFilterBounds::isoDateTo() const {
    return toDay_.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("T23:59:59.999999");
}

size_t qHash(const DateRangeFilterBounds& bounds, size_t seed) {
    // Hashes the two fields that operator== compares, so equal ranges hash alike; the order of the
    // days counts too.
    return qHashMulti(seed, bounds.fromDay().toJulianDay(), bounds.toDay().toJulianDay());
}

namespace {

// `count` ASCII digits read at `at`, or -1 when any is missing.
int digitsAt(QStringView text, qsizetype at, int count) {
    if (at < 0 || at + count > text.size()) return -1;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[at + i].unicode();
        if (c < u'0' || c > u'9') return -1;
        value = value * 10 + (c - u'0');
    }
    return value;
}

bool charAt(QStringView text, qsizetype at, char16_t wanted) { return at < text.size() && text[at] == wanted; }

// The parts of "YYYY-MM-DD[(T| )HH:MM[:SS[(.|,)fraction]][Z|+HH[[:]MM]|-HH[[:]MM]]]", read by hand: lists
// filter thousands of rows through it.
struct IsoParts {
    QDate date;
    std::optional<QTime> time;
    std::optional<int> offsetSeconds;
};

std::optional<IsoParts> readIso(QStringView text) {
    text = text.trimmed();
    const int year = digitsAt(text, 0, 4), month = digitsAt(text, 5, 2), day = digitsAt(text, 8, 2);
    // A day read at 8 proves at least ten characters, which makes the look at positions 4 and 7
    // valid; the digit checks must stay first.
    if (year < 0 || month < 0 || day < 0 || text[4] != u'-' || text[7] != u'-') return std::nullopt;
    IsoParts parts;
    parts.date = QDate(year, month, day);
    // Rejects days the calendar lacks, such as 2026-02-30.
    if (!parts.date.isValid()) return std::nullopt;
    if (text.size() == 10) return parts;
    if (text[10] != u'T' && text[10] != u' ') return std::nullopt;
    const int hour = digitsAt(text, 11, 2), minute = digitsAt(text, 14, 2);
    // Likewise, minutes read at 14 prove sixteen characters, so position 13 exists and parsing can
    // go on at 16.
    if (hour < 0 || minute < 0 || text[13] != u':') return std::nullopt;
    qsizetype at = 16;
    int second = 0, millis = 0;
    if (charAt(text, at, u':')) {
        second = digitsAt(text, at + 1, 2);
        if (second < 0) return std::nullopt;
        at += 3;
        if (charAt(text, at, u'.') || charAt(text, at, u',')) {
            const qsizetype first = ++at;
            int taken = 0;
            // Digits past the third are skipped, not rounded: "123999" gives 123 ms. Rounding
            // could push 23:59:59.999999 into the next day.
            while (digitsAt(text, at, 1) >= 0) {
                if (taken < 3) {
                    millis = millis * 10 + digitsAt(text, at, 1);
                    ++taken;
                }
                ++at;
            }
            if (at == first) return std::nullopt;
            // Pads a short fraction to milliseconds, so ".5" becomes 500.
            for (; taken < 3; ++taken) millis *= 10;
        }
    }
    const QTime time(hour, minute, second, millis);
    // The digits were only read so far; this is where 24:00 or a minute of 75 is turned down.
    if (!time.isValid()) return std::nullopt;
    parts.time = time;
    if (at == text.size()) return parts;
    if (text[at] == u'Z') {
        if (at + 1 != text.size()) return std::nullopt;
        parts.offsetSeconds = 0;
        return parts;
    }
    if (text[at] != u'+' && text[at] != u'-') return std::nullopt;
    const int sign = text[at] == u'-' ? -1 : 1;
    const int offsetHours = digitsAt(text, at + 1, 2);
    if (offsetHours < 0) return std::nullopt;
    at += 3;
    int offsetMinutes = 0;
    if (at < text.size()) {
        // The colon is optional, but once anything follows the hours two minute digits are
        // required: "+03" and "+0330" parse, "+03:" does not.
        if (text[at] == u':') ++at;
        offsetMinutes = digitsAt(text, at, 2);
        if (offsetMinutes < 0) return std::nullopt;
        at += 2;
    }
    if (at != text.size()) return std::nullopt;
    // The sign covers hours and minutes together, so "-0130" is -5400 seconds.
    parts.offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    return parts;
}

QDateTime instantOf(const IsoParts& parts) {
    if (!parts.time) return QDateTime(parts.date, QTime(0, 0), Qt::LocalTime);
    if (!parts.offsetSeconds) return QDateTime(parts.date, *parts.time, Qt::LocalTime);
    // Converting can change the day: 22:00Z on 9 March is 01:00 on 10 March at UTC+3.
    return QDateTime(parts.date, *parts.time, QTimeZone(*parts.offsetSeconds)).toLocalTime();
}

// The local day of the parts: a text without an offset names it directly.
QDate localDayOf(const IsoParts& parts) { return parts.offsetSeconds ? instantOf(parts).date() : parts.date; }

// Today on the clock; a row filter asks once per row, so the last answer is
// kept for the same instant.
QDate localToday(const Clock& clock) {
    const QDateTime now = clock.now();
    // A local time already carries its day and needs neither conversion nor the cache.
    if (now.timeSpec() == Qt::LocalTime) return now.date();
    // One cache per thread, so no lock is needed.
    thread_local qint64 lastInstant = std::numeric_limits<qint64>::min();
    thread_local QDate lastToday;
    const qint64 instant = now.toMSecsSinceEpoch();
    if (instant != lastInstant) {
        lastToday = now.toLocalTime().date();
        lastInstant = instant;
    }
    return lastToday;
}

}  // namespace

std::optional<QDateTime> parseLabIsoInstant(const QString& text) {
    const std::optional<IsoParts> parts = readIso(text);
    if (!parts) return std::nullopt;
    return instantOf(*parts);
}

namespace PlatformDateRangeResolver {

std::optional<DateRangeFilterBounds> resolve(LabHubDatePeriod period, const Clock& clock) {
    if (period == LabHubDatePeriod::all) return std::nullopt;
    const QDate today = localToday(clock);
    switch (period) {
    case LabHubDatePeriod::today: return DateRangeFilterBounds(today, today);
    case LabHubDatePeriod::week: {
        // Calendar days, not 24-hour steps: a daylight-saving change
        // inside the week must not move a bound off its day.
        const int back = ((today.dayOfWeek() - 6) % 7 + 7) % 7;
        // dayOfWeek() runs from Monday 1 to Sunday 7. For Tuesday 10 March 2026, (2 - 6) % 7 is
        // -4, and adding 7 gives 3 days back to Saturday 7 March; the added 7 is needed because %
        // keeps the minus sign.
        const QDate saturday = today.addDays(-back);
        return DateRangeFilterBounds(saturday, saturday.addDays(6));
    }
    case LabHubDatePeriod::month: {
        const QDate first(today.year(), today.month(), 1);
        // Stepping back from the first of the next month finds the last day for any month length:
        // 1 February 2028 leads to 1 March, then 29 February.
        return DateRangeFilterBounds(first, first.addMonths(1).addDays(-1));
    }
    case LabHubDatePeriod::all: break;
    }
    return std::nullopt;
}

bool isWithinPeriod(const std::optional<QString>& text, LabHubDatePeriod period, const Clock& clock) {
    if (period == LabHubDatePeriod::all) return true;
    const std::optional<DateRangeFilterBounds> bounds = resolve(period, clock);
    return bounds ? isWithinBounds(text, *bounds) : true;
}

bool isWithinBounds(const std::optional<QString>& text, const DateRangeFilterBounds& bounds) {
    if (!text || text->isEmpty()) return false;
    const std::optional<IsoParts> parts = readIso(*text);
    if (!parts) return false;
    // Both bounds cover whole days, so the day alone decides.
    const QDate day = localDayOf(*parts);
    return day >= bounds.fromDay() && day <= bounds.toDay();
}

// Converted to local time first, so a UTC value yields the edge of the local day it falls on.
QDateTime startOfDay(const QDateTime& value) { return QDateTime(value.toLocalTime().date(), QTime(0, 0), Qt::LocalTime); }

QDateTime endOfDay(const QDateTime& value) {
    return QDateTime(value.toLocalTime().date(), QTime(23, 59, 59, 999), Qt::LocalTime);
}

}  // namespace PlatformDateRangeResolver

}  // namespace nuvra::lab
