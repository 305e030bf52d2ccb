/*
 * Pins the layout rules with tables of inputs and expected results, mostly on both sides of each
 * threshold. The row cases run labVisibleCards and labRowSlots together, so they also cover how
 * filtering changes which cards become neighbours. The remaining tables cover badge text, accents,
 * absent figures and the fallback between test names.
 */
#include "modules/laboratory/presentation/reporting/lab_analytics_layout.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using design::NuvraKpiAccent;

TEST(LabAnalyticsLayoutTest, TileGridByWidth) {
    // Each switch is tested at its last and first width: 399 and 400 change only the ratio, 650
    // and 651 the columns, 1149 and 1150 both.
    const std::pair<int, LabTileGrid> cases[] = {{399, {2, 1.55}}, {400, {2, 1.65}}, {650, {2, 1.65}},
                                                 {651, {3, 1.6}},  {1149, {3, 1.6}}, {1150, {6, 1.5}}};
    for (const auto& [width, grid] : cases) EXPECT_EQ(labAnalyticsTileGrid(width), grid) << width;
}

TEST(LabAnalyticsLayoutTest, RowSlotsPairCardsOnWideContent) {
    using Slots = std::vector<QStringList>;
    const LabDashboardConfig standard = LabDashboardConfig::defaultConfig();
    auto hidden = standard.cardVisibility;
    hidden["kpis_summary"] = false;
    const LabDashboardConfig noTiles = standard.copyWith(std::nullopt, hidden);
    // The tiles now sit second and an id that names no card ends the order, which tests the
    // pairing and the filter at once.
    const LabDashboardConfig reordered = standard.copyWith(
        QStringList{"volume_trend", "kpis_summary", "status_distribution", "test_throughput", "top_tests", "unknown"});
    struct Case {
        const char* name;
        // Held by reference, so the configurations above must outlive the table.
        const LabDashboardConfig& config;
        int width;
        Slots rows;
    };
    const Case cases[] = {
        {"default", standard, 960, {{"kpis_summary"}, {"volume_trend", "status_distribution"}, {"test_throughput", "top_tests"}}},
        {"narrow",
         standard,
         959,
         {{"kpis_summary"}, {"volume_trend"}, {"status_distribution"}, {"test_throughput"}, {"top_tests"}}},
        {"tiles hidden", noTiles, 1200, {{"volume_trend", "status_distribution"}, {"test_throughput", "top_tests"}}},
        {"reordered",
         reordered,
         1200,
         {{"volume_trend"}, {"kpis_summary"}, {"status_distribution", "test_throughput"}, {"top_tests"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // In the reordered case volume_trend stands alone because the tiles follow it, and
        // top_tests because the unknown id was filtered out; unfiltered, the two would have formed
        // a pair.
        EXPECT_EQ(labRowSlots(labVisibleCards(c.config), c.width), c.rows);
    }
    EXPECT_FALSE(labSlotSideBySide(899));
    EXPECT_TRUE(labSlotSideBySide(900));
}

TEST(LabAnalyticsLayoutTest, BadgesAndAccents) {
    EXPECT_EQ(labChangeBadgeText(0.0), "+0.0%");
    EXPECT_EQ(labChangeBadgeText(4.0), "+4.0%");
    EXPECT_EQ(labChangeBadgeText(-2.5), "-2.5%");
    EXPECT_EQ(labChangeBadgeText(std::nullopt), std::nullopt);
    struct Case {
        const char* metric;
        std::optional<double> change;
        NuvraKpiAccent accent;
    };
    // Zero is listed beside 0.1 and -0.1 because the accent changes only on a strict rise or fall.
    const Case cases[] = {
        {"sample_rejection_rate", 0.0, NuvraKpiAccent::warning},
        {"sample_rejection_rate", 0.1, NuvraKpiAccent::danger},
        {"sample_rejection_rate", std::nullopt, NuvraKpiAccent::warning},
        {"sla_compliance_rate", 0.0, NuvraKpiAccent::success},
        {"sla_compliance_rate", -0.1, NuvraKpiAccent::warning},
        {"sla_compliance_rate", std::nullopt, NuvraKpiAccent::success},
        {"median_tat_hours", -5.0, NuvraKpiAccent::info},
        {"p90_tat_hours", 5.0, NuvraKpiAccent::info},
        {"request_count", -5.0, NuvraKpiAccent::primary},
        {"completed_test_count", std::nullopt, NuvraKpiAccent::primary},
    };
    for (const Case& c : cases) EXPECT_EQ(labMetricAccent(c.metric, c.change), c.accent) << c.metric;
    EXPECT_EQ(labHoursText(12.5), "12.5h");
    EXPECT_EQ(labHoursText(std::nullopt), "—");
    EXPECT_EQ(labPercentText(96.5), "96.5%");
    EXPECT_EQ(labPercentText(std::nullopt), "—");
}

TEST(LabAnalyticsLayoutTest, TopTestNames) {
    struct Case {
        const char* ar;
        const char* en;
        const char* language;
        const char* shown;
    };
    // An empty Arabic name falls back to English, but an empty English name goes straight to the
    // code, even when an Arabic one exists.
    const Case cases[] = {
        {"سكر", "Glucose", "ar", "سكر"},
        {"", "Glucose", "ar", "Glucose"},
        {"سكر", "Glucose", "en", "Glucose"},
        {"سكر", "", "en", "GLU"},
        {"", "", "ar", "GLU"},
    };
    for (const Case& c : cases) {
        LabTestPerformanceDTO test;
        test.code = "GLU";
        test.nameAr = QString::fromUtf8(c.ar);
        test.nameEn = c.en;
        EXPECT_EQ(labTestDisplayName(test, c.language), QString::fromUtf8(c.shown)) << c.language << c.en;
    }
}

}  // namespace
}  // namespace nuvra::lab
