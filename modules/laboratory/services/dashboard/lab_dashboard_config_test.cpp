/*
 * Tests how the dashboard settings are read, written and copied, along with the card titles, icons
 * and colour palettes they refer to. The reader is fed missing, malformed and partly valid JSON,
 * and each result must survive being written and read again. The palette tests cover lookup by id
 * and the colour given for a status and an index.
 */
#include "modules/laboratory/services/dashboard/lab_dashboard_config.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

// Written out again and not taken from LabDashboardCardIds, so a change of the canonical order
// makes the tests fail.
const QStringList kCanonical{"kpis_summary", "volume_trend", "status_distribution", "test_throughput", "top_tests"};

TEST(LabDashboardConfigReaderTest, ReadsEveryShape) {
    // One input with the order, the hidden cards and the palette id it must yield. Cards not
    // listed as hidden must be visible.
    struct Case {
        const char* json;
        QStringList order;
        QStringList hidden;
        const char* palette;
    };
    // The inputs go from nothing, through members of the wrong type, to lists with unknown and
    // repeated cards. In the visibility case the text "false" and 0 hide their cards just as false
    // does, null leaves test_throughput visible, and "x" disappears. A numeric palette id is read
    // as its text, "5".
    const Case cases[] = {
        {R"({})", kCanonical, {}, "high_contrast"},
        {R"({"card_order":"top_tests","card_visibility":[false],"palette_id":null})", kCanonical, {}, "high_contrast"},
        {R"({"card_order":["top_tests","nope",3,"kpis_summary","top_tests"]})",
         {"top_tests", "kpis_summary", "volume_trend", "status_distribution", "test_throughput"},
         {},
         "high_contrast"},
        {R"({"card_visibility":{"top_tests":false,"volume_trend":"false","kpis_summary":0,"test_throughput":null,"x":false}})",
         kCanonical,
         {"kpis_summary", "volume_trend", "top_tests"},
         "high_contrast"},
        {R"({"card_visibility":{"status_distribution":true,"top_tests":1}})", kCanonical, {"top_tests"}, "high_contrast"},
        {R"({"palette_id":5})", kCanonical, {}, "5"},
        {R"({"palette_id":"warm"})", kCanonical, {}, "warm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const auto config = LabDashboardConfig::fromJson(Json::parse(c.json));
        EXPECT_EQ(config.cardOrder, c.order);
        // One flag per card even when the input had none or named a card that does not exist.
        EXPECT_EQ(config.cardVisibility.size(), 5);
        for (const QString& card : kCanonical) EXPECT_EQ(config.isVisible(card), !c.hidden.contains(card)) << card.toStdString();
        EXPECT_EQ(config.paletteId, c.palette);
        // Repaired settings are stable: writing and reading them back changes nothing more.
        EXPECT_EQ(LabDashboardConfig::fromJson(config.toJson()), config);
    }
}

TEST(LabDashboardConfigReaderTest, WritesVisibilityInCardOrder) {
    // copyWith does not repair the order, so these two cards stay the whole list and are written
    // as such. The visibility flags still cover the five default cards.
    auto config = LabDashboardConfig::defaultConfig().copyWith(QStringList{"top_tests", "kpis_summary"});
    const Json json = config.toJson();
    // Collects the keys as the object iterates them, which relies on Json keeping insertion order.
    // Sorted keys would put volume_trend last and not second.
    std::vector<std::string> keys;
    for (auto it = json.at("card_visibility").begin(); it != json.at("card_visibility").end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys,
              (std::vector<std::string>{"kpis_summary", "volume_trend", "status_distribution", "test_throughput", "top_tests"}));
    std::vector<std::string> top;
    for (auto it = json.begin(); it != json.end(); ++it) top.push_back(it.key());
    EXPECT_EQ(top, (std::vector<std::string>{"card_order", "card_visibility", "palette_id"}));
    EXPECT_EQ(json.at("card_order"), Json::parse(R"(["top_tests","kpis_summary"])"));
}

TEST(LabDashboardConfigReaderTest, CopyWithAndVisibilityFallback) {
    const auto base = LabDashboardConfig::defaultConfig();
    // Only the palette is given, so the card order carries over and the base keeps its own
    // palette.
    const auto marine = base.copyWith(std::nullopt, std::nullopt, QStringLiteral("marine"));
    EXPECT_EQ(marine.paletteId, "marine");
    EXPECT_EQ(marine.cardOrder, base.cardOrder);
    EXPECT_EQ(base.paletteId, "high_contrast");
    // The new map replaces the old one completely. With just top_tests in it, kpis_summary has no
    // flag and counts as visible.
    const auto bare = base.copyWith(std::nullopt, QMap<QString, bool>{{"top_tests", false}});
    EXPECT_TRUE(bare.isVisible("kpis_summary"));
    EXPECT_FALSE(bare.isVisible("top_tests"));
    EXPECT_EQ(bare.palette().id, "high_contrast");
    EXPECT_EQ(marine.palette().id, "marine");
}

TEST(LabDashboardPaletteTest, FindsByIdWithFallback) {
    QStringList ids;
    for (const auto& palette : LabDashboardPalette::all()) ids.append(palette.id);
    EXPECT_EQ(ids, (QStringList{"high_contrast", "semantic", "vibrant", "marine"}));
    EXPECT_EQ(LabDashboardPalette::findById("semantic").nameKey, "analytics_palette_semantic");
    // An unknown id gets the high_contrast palette, so a stored id that is no longer offered still
    // gives usable colours.
    EXPECT_EQ(LabDashboardPalette::findById("warm").id, "high_contrast");
    EXPECT_EQ(LabDashboardPalette::findById("").id, "high_contrast");
    for (const auto& palette : LabDashboardPalette::all()) {
        // The chart colours have to be fully opaque.
        for (const QColor& color : palette.chartColors) EXPECT_EQ(color.alpha(), 255);
    }
}

TEST(LabDashboardPaletteTest, StatusColours) {
    struct Case {
        const char* palette;
        const char* status;
        int index;
        const char* color;
    };
    // The status decides here and not only the index: three statuses at index 0 in high_contrast
    // give three colours. The padded " PENDING_APPROVAL " has to give its colour despite the
    // spaces. ON_HOLD gives the same colour at index 3 and at index 11.
    const Case cases[] = {
        {"high_contrast", "in_progress", 0, "#1d4ed8"}, {"high_contrast", " PENDING_APPROVAL ", 0, "#d97706"},
        {"high_contrast", "ON_HOLD", 3, "#7c3aed"},     {"high_contrast", "ON_HOLD", 11, "#7c3aed"},
        {"high_contrast", "REJECTED", 0, "#dc2626"},    {"semantic", "approved", 4, "#059669"},
        {"vibrant", "COMPLETED", 2, "#16a34a"},         {"marine", "COMPLETED", 7, "#f43f5e"},
    };
    for (const Case& c : cases) {
        // QColor::name() writes lower-case #rrggbb, so the expected colours must be written that
        // way too.
        EXPECT_EQ(LabDashboardPalette::findById(c.palette).getStatusColor(c.status, c.index).name(), c.color)
            << c.palette << " " << c.status;
    }
}

TEST(LabDashboardCardIdsTest, TitlesAndIcons) {
    EXPECT_EQ(LabDashboardCardIds::all(), kCanonical);
    EXPECT_EQ(LabDashboardCardIds::getTitleKey("top_tests"), "analytics_card_top_tests");
    EXPECT_EQ(LabDashboardCardIds::getTitleKey("kpis_summary"), "analytics_card_kpis");
    EXPECT_EQ(LabDashboardCardIds::getTitleKey("other"), "other");
    EXPECT_EQ(LabDashboardCardIds::getIcon("other"), "dashboard");
    // Compares with the fallback only, so the icon may change as long as the card keeps one of its
    // own.
    EXPECT_NE(LabDashboardCardIds::getIcon("volume_trend"), "dashboard");
}

}  // namespace
}  // namespace nuvra::lab
