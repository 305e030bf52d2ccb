/*
 * Checks the path of a turnaround time from stored JSON to display text and from typed text back
 * to JSON, along with the whole-number reader beneath it. The load table sets what is shown beside
 * what is valid, because an invalid entry still yields text and a usable unit.
 */
#include "platform/dynamic_builder/models/capabilities/turnaround_capability_dto.h"
#include "platform/dynamic_builder/models/capabilities/whole_number_text.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

// The second row shows the split: "WEEKS" is displayed as the default "HOURS", yet the entry stays
// invalid because validity looks at the stored unit.
TEST(TurnaroundCapability, LoadsValueTextAndKnownUnit) {
    const struct {
        const char* capabilities;
        bool present;
        const char* valueText;
        const char* unit;
        bool valid;
    } cases[] = {
        {R"({"turnaround": {"value": 12, "unit": "days"}})", true, "12", "DAYS", true},
        {R"({"turnaround": {"value": 12, "unit": "WEEKS"}})", true, "12", "HOURS", false},
        {R"({"turnaround": {"value": "12", "unit": "HOURS"}})", true, "12", "HOURS", false},
        {R"({"turnaround": {"value": 2.5, "unit": "HOURS"}})", true, "2.5", "HOURS", false},
        {R"({"turnaround": {"value": 0, "unit": "MINUTES"}})", true, "0", "MINUTES", false},
        {R"({"turnaround": {"unit": "MINUTES"}})", true, "", "MINUTES", false},
        {R"({"turnaround": {"value": 3}})", true, "3", "HOURS", false},
        {R"({"turnaround": [3]})", false, "", "HOURS", false},
        {R"({})", false, "", "HOURS", false},
    };
    for (const auto& c : cases) {
        const auto loaded = TurnaroundCapabilityDTO::fromCapabilities(Json::parse(c.capabilities));
        ASSERT_EQ(loaded.has_value(), c.present) << c.capabilities;
        // Rows without an entry end here, so their remaining columns are never compared.
        if (!loaded) continue;
        EXPECT_EQ(loaded->valueText(), QString::fromLatin1(c.valueText)) << c.capabilities;
        EXPECT_EQ(loaded->knownUnitOrDefault(), QString::fromLatin1(c.unit)) << c.capabilities;
        EXPECT_EQ(loaded->isValid(), c.valid) << c.capabilities;
    }
}

TEST(TurnaroundCapability, WritesAWholeNumberOrRemovesTheEntry) {
    const Json others = Json::parse(R"({"methodology": {"methods": []}, "turnaround": {"value": 4, "unit": "HOURS"}})");
    // Spaces are trimmed and leading zeros vanish, so " 007 " is stored as the number 7. The
    // neighbouring methodology entry must survive unchanged.
    const Json stored = TurnaroundCapabilityDTO::capabilitiesWith(others, QStringLiteral(" 007 "), QStringLiteral("DAYS"));
    EXPECT_EQ(stored, Json::parse(R"({"methodology": {"methods": []}, "turnaround": {"value": 7, "unit": "DAYS"}})"));
    // Each text starts from an object that already has a valid time, proving that the old entry is
    // removed rather than kept.
    for (const char* text : {"", "0", "-3", "12x", "2.5", "abc"}) {
        const Json removed =
            TurnaroundCapabilityDTO::capabilitiesWith(others, QString::fromLatin1(text), QStringLiteral("HOURS"));
        EXPECT_EQ(removed, Json::parse(R"({"methodology": {"methods": []}})")) << text;
    }
    EXPECT_TRUE(TurnaroundCapabilityDTO::isAcceptableValueText(QStringLiteral("  ")));
    EXPECT_TRUE(TurnaroundCapabilityDTO::isAcceptableValueText(QStringLiteral("+5")));
    EXPECT_FALSE(TurnaroundCapabilityDTO::isAcceptableValueText(QStringLiteral("0")));
    EXPECT_FALSE(TurnaroundCapabilityDTO::isAcceptableValueText(QStringLiteral("1e2")));
}

TEST(WholeNumberText, SignedDigitsOnly) {
    EXPECT_EQ(readWholeNumberText(QStringLiteral("+7")), 7);
    EXPECT_EQ(readWholeNumberText(QStringLiteral("-3")), -3);
    EXPECT_EQ(readWholeNumberText(QStringLiteral("007")), 7);
    // " 1" fails because trimming is left to the callers. The Arabic-Indic digit fails because
    // only ASCII digits count, and the twenty nines exceed 64 bits.
    for (const char* text : {"", "+", "1.0", " 1", "0x10", "٣", "99999999999999999999"}) {
        EXPECT_FALSE(readWholeNumberText(QString::fromUtf8(text))) << text;
    }
}

}  // namespace
}  // namespace nuvra::dynamic_builder
