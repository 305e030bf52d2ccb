/*
 * Checks period arithmetic and text under fixed time zones and a manual clock, so results do not
 * depend on the machine or the day. The first test follows a period from the clock through
 * lastDays to the request body, where local midnights must come out as UTC text. The others cover
 * picked days, granularity limits, point labels and the as-of time.
 */
#include "modules/laboratory/presentation/reporting/lab_analytics_period.h"

#include "modules/laboratory/infrastructure/repositories/api_lab_reporting_repository.h"
#include "platform/common/clock.h"
#include "testing/time_zone_guard.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::TimeZoneGuard;

// A POSIX zone rule, whose offset sign is reversed: -3 means three hours ahead of UTC, with no
// summer time.
constexpr char kPlusThree[] = "<+03>-3";

TEST(LabAnalyticsPeriodTest, LastDaysCountLocalCalendarDaysAndSendUtcText) {
    struct Case {
        const char* zone;
        QDateTime now;
        int days;
        const char* text;
        int dayCount;
        const char* from;
        const char* to;
    };
    // Berlin is at +1 on 2 March and at +2 on 1 April, so the first period starts at 23:00Z and
    // ends at 22:00Z, yet still counts 30 days.
    const Case cases[] = {
        // The clock moves forward on 30 March inside this period.
        {"Europe/Berlin", QDateTime(QDate(2025, 3, 31), QTime(10, 0), Qt::UTC), 30, "2025-03-02 — 2025-03-31", 30,
         "2025-03-01T23:00:00.000Z", "2025-03-31T22:00:00.000Z"},
        // Late evening in UTC is already the next day here.
        {kPlusThree, QDateTime(QDate(2025, 3, 31), QTime(22, 30), Qt::UTC), 30, "2025-03-03 — 2025-04-01", 30,
         "2025-03-02T21:00:00.000Z", "2025-04-01T21:00:00.000Z"},
        // Back to winter time inside the 90 days.
        {"Europe/Berlin", QDateTime(QDate(2025, 11, 15), QTime(12, 0), Qt::UTC), 90, "2025-08-18 — 2025-11-15", 90,
         "2025-08-17T22:00:00.000Z", "2025-11-15T23:00:00.000Z"},
        {kPlusThree, QDateTime(QDate(2025, 3, 31), QTime(12, 0), Qt::UTC), 7, "2025-03-25 — 2025-03-31", 7,
         "2025-03-24T21:00:00.000Z", "2025-03-31T21:00:00.000Z"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The zone has to be set before the period is built, since both today's date and the
        // midnights are taken in local time.
        TimeZoneGuard zone(c.zone);
        ManualClock clock(c.now);
        const auto period = LabAnalyticsPeriod::lastDays(labLocalToday(clock), c.days);
        EXPECT_EQ(period.text(), c.text);
        EXPECT_EQ(period.dayCount(), c.dayCount);
        EXPECT_EQ(period.start.time(), QTime(0, 0));
        EXPECT_EQ(period.end.time(), QTime(0, 0));
        LabAnalyticsQuery query;
        query.from = period.start;
        query.to = period.end;
        const Json body = ApiLabReportingRepository::analyticsBody(query);
        EXPECT_EQ(body.at("date_from").get<std::string>(), c.from);
        EXPECT_EQ(body.at("date_to").get<std::string>(), c.to);
    }
}

TEST(LabAnalyticsPeriodTest, PickedDaysEndAfterTheLastDay) {
    TimeZoneGuard zone("Europe/Berlin");
    // 30 March has only 23 hours in Berlin, so this period lasts 47 hours; the count of 2 shows
    // that dates are counted, not hours.
    const auto period = LabAnalyticsPeriod::picked(QDate(2025, 3, 29), QDate(2025, 3, 30));
    EXPECT_EQ(period.end, QDateTime(QDate(2025, 3, 31), QTime(0, 0), Qt::LocalTime));
    EXPECT_EQ(period.dayCount(), 2);
    EXPECT_EQ(period.text(), "2025-03-29 — 2025-03-30");
    EXPECT_EQ(labAxisTitle(period, "From {from} to {to}", "days"), "From 2025-03-29 to 2025-03-30 (2 days)");
}

TEST(LabAnalyticsPeriodTest, PresetGranularities) {
    // 31 and 90 still belong to the finer granularity; the switch comes one day later.
    const std::pair<int, const char*> cases[] = {{7, "DAY"}, {30, "DAY"}, {31, "DAY"}, {32, "WEEK"}, {90, "WEEK"}, {91, "MONTH"}};
    for (const auto& [days, granularity] : cases) EXPECT_EQ(labPresetGranularity(days), granularity) << days;
}

TEST(LabAnalyticsPeriodTest, PointLabelsFollowTheGranularity) {
    const QDateTime point(QDate(2025, 3, 7), QTime(0, 0));
    EXPECT_EQ(labShortPointLabel(point, "DAY"), "03-07");
    EXPECT_EQ(labShortPointLabel(point, "WEEK"), "03-07");
    EXPECT_EQ(labShortPointLabel(point, "MONTH"), "2025-03");
    EXPECT_EQ(labDateText(QDate(987, 1, 2)), "0987-01-02");
}

TEST(LabAnalyticsPeriodTest, AsOfIsLocalOrADash) {
    TimeZoneGuard zone(kPlusThree);
    // At three hours ahead, 22:59:30.250Z becomes 01:59 on the next day, with seconds dropped
    // rather than rounded. Empty and unreadable text both give the dash.
    const std::pair<const char*, const char*> cases[] = {
        {"2025-03-31T10:05:00Z", "2025-03-31 13:05"},
        {"2025-03-31T22:59:30.250Z", "2025-04-01 01:59"},
        {"", "—"},
        {"yesterday", "—"},
    };
    for (const auto& [asOf, text] : cases) EXPECT_EQ(labAsOfText(asOf), text) << asOf;
}

}  // namespace
}  // namespace nuvra::lab
