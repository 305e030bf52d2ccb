/*
 * Pins the dashboard's display rules with tables of inputs and expected results, without creating
 * a widget. Each table mixes ordinary values with the edges of its rule: casing, empty facts,
 * unknown types and the widths where the column count changes.
 */
#include "modules/enterprise_admin/management/presentation/dashboard_rules.h"

#include "modules/enterprise_admin/management/models/enterprise_records.h"

#include <gtest/gtest.h>

namespace nuvra::dashboard_rules {
namespace {

TEST(DashboardRules, AnActiveStatusIsLabelledByDirectionAndOthersAsReceived) {
    const struct {
        const char* status;
        Qt::LayoutDirection direction;
        const char* label;
    } cases[] = {
        {"ACTIVE", Qt::RightToLeft, "نشط"},    {"active", Qt::RightToLeft, "نشط"},          {"active", Qt::LeftToRight, "ACTIVE"},
        {"Active", Qt::LeftToRight, "ACTIVE"}, {"SUSPENDED", Qt::RightToLeft, "SUSPENDED"}, {"", Qt::LeftToRight, ""},
    };
    // The texts go through fromUtf8 because the Arabic label is not ASCII; the status is streamed
    // so that a failure names its case.
    for (const auto& c : cases) {
        EXPECT_EQ(statusLabel(QString::fromUtf8(c.status), c.direction), QString::fromUtf8(c.label)) << c.status;
    }
}

TEST(DashboardRules, TheSecondLineBulletsFollowEachPresentFactButTheSector) {
    const struct {
        const char* code;
        const char* legal;
        const char* sector;
        QStringList shown;
    } cases[] = {
        {"ONE", "LLC", "Health", {"ONE", "•", "LLC", "•", "Health"}},
        {"ONE", "LLC", "", {"ONE", "•", "LLC", "•"}},
        {"", "", "Health", {"Health"}},
        {"", "LLC", "", {"LLC", "•"}},
        {"", "", "", {}},
    };
    // Only the three fields the line reads are set; the rest of the profile keeps its defaults.
    for (const auto& c : cases) {
        EnterpriseProfileDTO profile;
        profile.code = QString::fromUtf8(c.code);
        profile.legalEntity = QString::fromUtf8(c.legal);
        profile.sector = QString::fromUtf8(c.sector);
        EXPECT_EQ(factLine(profile), c.shown) << c.code << '/' << c.legal << '/' << c.sector;
    }
    EXPECT_EQ(shownName(QString()), QStringLiteral("—"));
    EXPECT_EQ(shownName(QStringLiteral("Org")), QStringLiteral("Org"));
}

TEST(DashboardRules, ActivityGlyphsByType) {
    EXPECT_EQ(activityGlyph(QStringLiteral("UPDATE")).icon, QStringLiteral("edit"));
    EXPECT_EQ(activityGlyph(QStringLiteral("UPDATE")).tone, ActivityTone::primary);
    EXPECT_EQ(activityGlyph(QStringLiteral("CREATE")).icon, QStringLiteral("add_circle"));
    EXPECT_EQ(activityGlyph(QStringLiteral("CREATE")).tone, ActivityTone::success);
    // Lower-case "update" is in the list to hold the match to exact case.
    for (const char* other : {"SECURITY", "update", "DELETE", ""}) {
        EXPECT_EQ(activityGlyph(QString::fromLatin1(other)).icon, QStringLiteral("security")) << other;
        EXPECT_EQ(activityGlyph(QString::fromLatin1(other)).tone, ActivityTone::warning) << other;
    }
    // A record read without a type is an update.
    EXPECT_EQ(activityGlyph(EnterpriseActivityDTO{}.type).icon, QStringLiteral("edit"));
}

TEST(DashboardRules, FigureColumnsAtTheGridThresholdsWithTheDefaultGap) {
    // A column takes 220 and a gap 16, so four need 4 * 220 + 3 * 16 = 928, three need 692 and two
    // need 456. Each threshold is tried exactly and one below. The ends check the limits: 1400
    // stays at four columns, and 120, narrower than one card, still gives one.
    const struct {
        double width;
        int columns;
    } cases[] = {{1400, 4}, {928, 4}, {927, 3}, {692, 3}, {691, 2}, {456, 2}, {455, 1}, {120, 1}};
    for (const auto& c : cases) EXPECT_EQ(figureColumns(c.width), c.columns) << c.width;
}

}  // namespace
}  // namespace nuvra::dashboard_rules
