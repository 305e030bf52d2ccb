/*
 * Checks the period bounds, the ISO parser and the day edges against fixed clocks. Tests whose
 * results depend on the zone set one with TimeZoneGuard; the others use times around noon UTC or
 * local values without an offset. The tables run each row through the public functions, so the
 * parser's helpers are covered through parseLabIsoInstant() and isWithinPeriod().
 */
#include "modules/laboratory/presentation/hubs/lab_hub_date_period.h"

#include "platform/common/clock.h"
#include "testing/time_zone_guard.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::TimeZoneGuard;
using PlatformDateRangeResolver::isWithinPeriod;
using PlatformDateRangeResolver::resolve;

// Noon UTC keeps the local day the same in every zone a test machine uses.
ManualClock clockOn(QDate day, QTime time = QTime(12, 0)) { return ManualClock(QDateTime(day, time, Qt::UTC)); }

// The rows cover both ends of the week and the days on either side of the wrap in the weekday
// arithmetic: Saturday goes back 0 days, Sunday 1, Monday 2 and Friday 6.
TEST(LabHubDatePeriodTest, WeekRunsSaturdayToFriday) {
    struct Case {
        QDate today;
        QDate saturday;
    };
    const Case cases[] = {
        {QDate(2026, 3, 7), QDate(2026, 3, 7)},   // a Saturday
        {QDate(2026, 3, 13), QDate(2026, 3, 7)},  // the Friday after it
        {QDate(2026, 3, 8), QDate(2026, 3, 7)},   // the Sunday after it
        {QDate(2026, 3, 9), QDate(2026, 3, 7)},   // Monday
    };
    for (const Case& c : cases) {
        const ManualClock clock = clockOn(c.today);
        const auto bounds = resolve(LabHubDatePeriod::week, clock);
        ASSERT_TRUE(bounds);
        EXPECT_EQ(bounds->fromDay(), c.saturday) << c.today.toString().toStdString();
        EXPECT_EQ(bounds->toDay(), c.saturday.addDays(6));
        // The expected texts are put together from the expected Saturday and not from the bounds,
        // so a wrong day cannot confirm itself.
        EXPECT_EQ(bounds->isoDateFrom(), c.saturday.toString(Qt::ISODate) + QStringLiteral("T00:00:00.000"));
        EXPECT_EQ(bounds->isoDateTo(), c.saturday.addDays(6).toString(Qt::ISODate) + QStringLiteral("T23:59:59.999999"));
    }
}

// December makes the step to the next month cross into a new year, and February 2028 has a leap
// day; a fixed table of month lengths would miss the second.
TEST(LabHubDatePeriodTest, MonthEndsOnItsLastDay) {
    const ManualClock december = clockOn(QDate(2026, 12, 15));
    EXPECT_EQ(resolve(LabHubDatePeriod::month, december), DateRangeFilterBounds(QDate(2026, 12, 1), QDate(2026, 12, 31)));
    const ManualClock leap = clockOn(QDate(2028, 2, 10));
    EXPECT_EQ(resolve(LabHubDatePeriod::month, leap)->toDay(), QDate(2028, 2, 29));
    EXPECT_EQ(resolve(LabHubDatePeriod::month, leap)->isoDateTo(), QStringLiteral("2028-02-29T23:59:59.999999"));
}

// Two times on one day must give equal bounds, which shows that the time of day does not leak into
// the range.
TEST(LabHubDatePeriodTest, TodayIsTheWholeDayAndAllHasNoBounds) {
    const ManualClock morning = clockOn(QDate(2026, 3, 10), QTime(11, 0));
    const ManualClock evening = clockOn(QDate(2026, 3, 10), QTime(13, 30));
    EXPECT_EQ(resolve(LabHubDatePeriod::today, morning), resolve(LabHubDatePeriod::today, evening));
    // A QDateTime made without a zone is local, the same as what from() and to() return.
    EXPECT_EQ(resolve(LabHubDatePeriod::today, morning)->from(), QDateTime(QDate(2026, 3, 10), QTime(0, 0)));
    EXPECT_EQ(resolve(LabHubDatePeriod::today, morning)->to(), QDateTime(QDate(2026, 3, 10), QTime(23, 59, 59, 999)));
    EXPECT_FALSE(resolve(LabHubDatePeriod::all, morning));
}

// Stepping back six times 24 hours from Friday 00:30 summer time would land on Friday 27 March at
// 23:30, because the week has a 23-hour Sunday. Counting calendar days lands on Saturday 28 March.
TEST(LabHubDatePeriodTest, WeekAcrossADaylightSavingChangeKeepsWholeDays) {
    const TimeZoneGuard zone("Europe/Berlin");
    // Clocks go forward on Sunday 29 March 2026; the Friday after.
    const ManualClock clock(QDateTime(QDate(2026, 4, 3), QTime(0, 30), Qt::LocalTime).toUTC());
    // The clock holds 22:30 UTC on 2 April, so resolve() also has to convert to local time to see
    // the Friday.
    const auto bounds = resolve(LabHubDatePeriod::week, clock);
    ASSERT_TRUE(bounds);
    EXPECT_EQ(bounds->fromDay(), QDate(2026, 3, 28));
    EXPECT_EQ(bounds->toDay(), QDate(2026, 4, 3));
    EXPECT_EQ(bounds->from().time(), QTime(0, 0));
    // These two texts sit on either side of the lower bound: the first moment of Saturday and the
    // last millisecond of Friday.
    EXPECT_TRUE(isWithinPeriod(QStringLiteral("2026-03-28T00:00:00"), LabHubDatePeriod::week, clock));
    EXPECT_FALSE(isWithinPeriod(QStringLiteral("2026-03-27T23:59:59.999"), LabHubDatePeriod::week, clock));
}

// Texts without an offset name their local day directly, so the rows hold in every zone where the
// clock shows 10 March. The edge rows pair the last microsecond of a day with the first moment of
// the next, which would fail if the fraction were rounded up.
TEST(LabHubDatePeriodTest, WithinPeriodTable) {
    const ManualClock clock = clockOn(QDate(2026, 3, 10));  // a Tuesday
    struct Case {
        std::optional<QString> text;
        LabHubDatePeriod period;
        bool within;
    };
    const Case cases[] = {
        {std::nullopt, LabHubDatePeriod::all, true},
        {QStringLiteral("not a date"), LabHubDatePeriod::all, true},
        {std::nullopt, LabHubDatePeriod::today, false},
        {QString(), LabHubDatePeriod::month, false},
        {QStringLiteral("2026-13-40"), LabHubDatePeriod::month, false},
        {QStringLiteral("yesterday"), LabHubDatePeriod::week, false},
        {QStringLiteral("2026-03-10"), LabHubDatePeriod::today, true},
        {QStringLiteral("2026-03-10T23:59:59.999999"), LabHubDatePeriod::today, true},
        {QStringLiteral("2026-03-11T00:00:00.000000"), LabHubDatePeriod::today, false},
        {QStringLiteral("2026-03-09T23:59:59.999999"), LabHubDatePeriod::today, false},
        {QStringLiteral("2026-03-13T23:59:59.999999"), LabHubDatePeriod::week, true},
        {QStringLiteral("2026-03-14T00:00:00"), LabHubDatePeriod::week, false},
        {QStringLiteral("2026-03-07T00:00:00"), LabHubDatePeriod::week, true},
        {QStringLiteral("2026-03-31T18:00:00"), LabHubDatePeriod::month, true},
        {QStringLiteral("2026-04-01T00:00:00"), LabHubDatePeriod::month, false},
    };
    for (const Case& c : cases) {
        // The text and the period are printed on failure, since the line number is the same for
        // every row.
        EXPECT_EQ(isWithinPeriod(c.text, c.period, clock), c.within)
            << c.text.value_or(QStringLiteral("<none>")).toStdString() << " " << labHubDatePeriodName(c.period).toStdString();
    }
}

// The accepted rows step through the optional parts one at a time: seconds, fraction, Z and the
// offset forms. The rejected ones mostly stop partway through a part or carry something after it.
TEST(LabHubDatePeriodTest, IsoTextsParseToTheirLocalInstantOrNothing) {
    const TimeZoneGuard zone("Asia/Baghdad");  // UTC+3 all year
    const QDate day(2026, 3, 10);
    struct Case {
        const char* text;
        std::optional<QDateTime> instant;
    };
    // Worked at UTC+3: 08:15 with -0130 is 09:45 UTC and so 12:45 local, while 23:00 with -01:00
    // is midnight UTC and so 03:00 on the next day.
    const Case cases[] = {
        {"2026-03-10", QDateTime(day, QTime(0, 0))},
        {" 2026-03-10T08:15 ", QDateTime(day, QTime(8, 15))},
        {"2026-03-10 08:15:30", QDateTime(day, QTime(8, 15, 30))},
        {"2026-03-10T08:15:30.5", QDateTime(day, QTime(8, 15, 30, 500))},
        {"2026-03-10T08:15:30,123999", QDateTime(day, QTime(8, 15, 30, 123))},
        {"2026-03-10T08:15:30Z", QDateTime(day, QTime(11, 15, 30))},
        {"2026-03-10T08:15+03", QDateTime(day, QTime(8, 15))},
        {"2026-03-10T08:15:00-0130", QDateTime(day, QTime(12, 45))},
        {"2026-03-10T23:00:00-01:00", QDateTime(day.addDays(1), QTime(3, 0))},
        {"2026-02-30", std::nullopt},
        {"2026-03-10T24:00", std::nullopt},
        {"2026-03-10T08", std::nullopt},
        {"2026-03-10T08:15:", std::nullopt},
        {"2026-03-10T08:15:30.", std::nullopt},
        {"2026-03-10T08:15Zx", std::nullopt},
        {"2026-03-10T08:15+3", std::nullopt},
        {"2026-03-10T08:15+03:", std::nullopt},
        {"2026/03/10", std::nullopt},
        {"26-03-10", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<QDateTime> parsed = parseLabIsoInstant(QString::fromLatin1(c.text));
        // Asserted rather than expected, so both optionals are known to hold a value before they
        // are dereferenced below; a mismatch ends the test at that row.
        ASSERT_EQ(parsed.has_value(), c.instant.has_value()) << c.text;
        if (parsed) {
            EXPECT_EQ(*parsed, *c.instant) << c.text;
        }
    }
    // Arabic-Indic digits are not read as a date.
    EXPECT_FALSE(parseLabIsoInstant(QStringLiteral("\u0662\u0660\u0662\u0666-03-10")));
}

// In this zone 10 March runs from 21:00Z on the 9th up to, but not including, 21:00Z on the 10th.
// Comparing the written dates alone would get three of the four texts wrong.
TEST(LabHubDatePeriodTest, ZonedInstantsCompareAsTheInstantTheyName) {
    const TimeZoneGuard zone("Asia/Baghdad");  // UTC+3, no daylight saving
    const ManualClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC));
    EXPECT_TRUE(isWithinPeriod(QStringLiteral("2026-03-09T22:00:00Z"), LabHubDatePeriod::today, clock));
    EXPECT_FALSE(isWithinPeriod(QStringLiteral("2026-03-09T20:59:59.999999Z"), LabHubDatePeriod::today, clock));
    // The row whose written day is also its local day: 23:30 at +03:00 is 20:30Z, still half an
    // hour before the day ends.
    EXPECT_TRUE(isWithinPeriod(QStringLiteral("2026-03-10T23:30:00+03:00"), LabHubDatePeriod::today, clock));
    EXPECT_FALSE(isWithinPeriod(QStringLiteral("2026-03-10T21:00:00Z"), LabHubDatePeriod::today, clock));
}

TEST(LabHubDatePeriodTest, DayEdgesKeepTheCalendarDay) {
    const QDateTime value(QDate(2026, 5, 2), QTime(15, 20, 1, 300));
    EXPECT_EQ(PlatformDateRangeResolver::startOfDay(value), QDateTime(QDate(2026, 5, 2), QTime(0, 0)));
    EXPECT_EQ(PlatformDateRangeResolver::endOfDay(value), QDateTime(QDate(2026, 5, 2), QTime(23, 59, 59, 999)));
    // Swapped days must hash apart, which a hash that merely added the two day numbers would not
    // manage.
    EXPECT_NE(qHash(DateRangeFilterBounds(QDate(2026, 1, 1), QDate(2026, 1, 2))),
              qHash(DateRangeFilterBounds(QDate(2026, 1, 2), QDate(2026, 1, 1))));
}

}  // namespace
}  // namespace nuvra::lab
