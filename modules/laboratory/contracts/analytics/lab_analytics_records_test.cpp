/*
 * Checks the strict reading of both snapshot records from small JSON texts. Good input is compared
 * member by member, including the defaults that missing keys leave behind. Broken input is run in
 * loops that expect LabRecordReadError from the outermost fromJson, wherever the fault sits.
 */
#include "modules/laboratory/contracts/analytics/lab_analytics_records.h"
#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

LabAnalyticsSnapshotDTO analytics(const char* text) { return LabAnalyticsSnapshotDTO::fromJson(Json::parse(text)); }

TEST(LabAnalyticsRecordsTest, EmptyAnswerGivesDefaults) {
    const auto snapshot = analytics("{}");
    EXPECT_TRUE(snapshot.asOf.isEmpty());
    EXPECT_EQ(snapshot.summary.requestCount, 0);
    EXPECT_FALSE(snapshot.summary.medianTatHours);
    EXPECT_TRUE(snapshot.series.empty());
    EXPECT_TRUE(snapshot.statusDistribution.empty());
    EXPECT_TRUE(snapshot.testPerformance.empty());
    EXPECT_TRUE(snapshot.comparisonPercent.isEmpty());

    // The nested records are absent here, so this also shows that their initializers, such as
    // FLAT, survive reading from {}.
    const auto center = LabCommandCenterSnapshotDTO::fromJson(Json::object());
    EXPECT_EQ(center.trends.currentPeriodValue, 0);
    EXPECT_DOUBLE_EQ(center.trends.changePercent, 0.0);
    EXPECT_EQ(center.trends.trendDirection, "FLAT");
}

TEST(LabAnalyticsRecordsTest, NumbersAreReadStrictly) {
    const auto snapshot = analytics(R"({"summary":{"request_count":4.9,"median_tat_hours":12},
        "comparison_percent":{"requests":12,"samples":null},
        "series":[{"period":"2024-05-01","requests":2},{"period":"soon"},{}]})");
    // The fraction is cut off, not rounded: 4.9 would round to 5.
    EXPECT_EQ(snapshot.summary.requestCount, 4);
    EXPECT_DOUBLE_EQ(snapshot.summary.medianTatHours.value_or(0), 12.0);
    EXPECT_DOUBLE_EQ(snapshot.comparisonPercent.value("requests").value_or(0), 12.0);
    // Asserted first because value() would return an empty optional for a missing key as well, and
    // the next check would then pass for the wrong reason.
    ASSERT_TRUE(snapshot.comparisonPercent.contains("samples"));
    EXPECT_FALSE(snapshot.comparisonPercent.value("samples"));
    ASSERT_EQ(snapshot.series.size(), 3u);
    // Only the date is compared; the time of day is left out of the check.
    EXPECT_EQ(snapshot.series[0].period.date(), QDate(2024, 5, 1));
    // Seconds since the epoch name an instant, so this holds in whatever time zone the test runs.
    EXPECT_EQ(snapshot.series[1].period.toSecsSinceEpoch(), 0);
    EXPECT_EQ(snapshot.series[2].period.toSecsSinceEpoch(), 0);

    // Covers a wrong kind in a nested record, in the map, in a key that is checked but not stored,
    // and in list elements.
    for (const char* broken :
         {R"({"summary":{"request_count":"4"}})", R"({"comparison_percent":{"requests":"12"}})",
          R"({"summary":{"received_sample_count":"1"}})", R"({"summary":[]})", R"({"series":{}})", R"({"series":[1]})",
          R"({"status_distribution":[{"count":"2"}]})", R"({"test_performance":[{"median_tat_hours":"1.5"}]})"}) {
        // Names the JSON text in a failure message, since all the cases share one expectation.
        SCOPED_TRACE(broken);
        EXPECT_THROW(analytics(broken), LabRecordReadError);
    }
}

// The sample sends previous_period_value as a number with no member to hold it, which shows that
// such keys are accepted when well formed. Its other values differ from the defaults, so a row
// that was not read would show.
TEST(LabAnalyticsRecordsTest, CommandCenterChecksEveryCount) {
    const auto center = LabCommandCenterSnapshotDTO::fromJson(Json::parse(R"({
        "operational_kpis":{"overdue_work_items_count":3,"as_of":"now"},
        "turnaround_times":{"reception_to_acceptance_avg_hours":1.5},
        "stage_performance":[{"stage_code":"CURE","verified_count":2,"rejected_count":0}],
        "trends":{"current_period_value":7,"change_percent":-12.5,"trend_direction":"DOWN","previous_period_value":8}})"));
    EXPECT_EQ(center.operationalKpis.overdueWorkItemsCount, 3);
    EXPECT_EQ(center.operationalKpis.asOf, "now");
    EXPECT_DOUBLE_EQ(center.turnaroundTimes.receptionToAcceptanceAvgHours, 1.5);
    ASSERT_EQ(center.stagePerformance.size(), 1u);
    EXPECT_EQ(center.stagePerformance[0].verifiedCount, 2);
    EXPECT_EQ(center.trends.trendDirection, "DOWN");
    // rejected_count and change_absolute are dropped after reading, so only the exception shows
    // that they are checked.
    for (const char* broken : {R"({"stage_performance":[{"rejected_count":"0"}]})", R"({"trends":{"change_absolute":"1"}})",
                               R"({"operational_kpis":{"pending_work_items_count":"2"}})", R"({"trends":5})"}) {
        SCOPED_TRACE(broken);
        EXPECT_THROW(LabCommandCenterSnapshotDTO::fromJson(Json::parse(broken)), LabRecordReadError);
    }
}

}  // namespace
}  // namespace nuvra::lab
