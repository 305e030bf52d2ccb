/*
 * Pins down the contrast arithmetic, the hex reader, the colour lookup and the tab built on them.
 * The first tests call free and static functions on small tables of rows, so a failure points at
 * one input. The last two build a real tab over a shared draft and read back its colours, texts
 * and badges. A draft edit there is followed by render() before anything is checked.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_accessibility_tab.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/contrast_ratio.h"
#include "testing/screenshots.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Differs from the colours the rows parse or look up, so getting it back proves that the fallback
// path was taken.
const QColor kFallback(0x12, 0x34, 0x56);

// The ends of the scale follow from luminances 1 and 0: (1 + 0.05) / (0 + 0.05) = 21, and equal
// colours give 1. The grey pair lies just above the 4.5 limit.
TEST(ContrastRatio, KnownPairsInEitherOrder) {
    struct Row {
        QColor a, b;
        double ratio, tolerance;
    };
    for (const Row& row : {Row{Qt::black, Qt::white, 21.0, 1e-9}, Row{Qt::white, Qt::white, 1.0, 1e-9},
                           Row{Qt::white, QColor(0x00, 0x33, 0x66), 12.6, 0.05},
                           Row{QColor(0x6B, 0x72, 0x80), QColor(0xF7, 0xF8, 0xFA), 4.55, 0.02}}) {
        EXPECT_NEAR(calculateContrastRatio(row.a, row.b), row.ratio, row.tolerance) << row.a.name().toStdString();
        // The lighter colour has to be found by luminance, not by argument position.
        EXPECT_DOUBLE_EQ(calculateContrastRatio(row.a, row.b), calculateContrastRatio(row.b, row.a));
    }
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::black), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(Qt::white), 1.0);
    // The transfer function's linear part: 10/255 is below 0.04045.
    EXPECT_NEAR(relativeLuminance(QColor(10, 10, 10)), (10.0 / 255) / 12.92, 1e-8);
}

TEST(ContrastRatio, AlphaIsIgnored) {
    // Eight digits read as AARRGGBB, so this is 003366 with alpha 00. Blending it over white would
    // give a ratio of 1 instead of about 12.6.
    const QColor transparent = EditorAccessibilityTab::parseHex(QStringLiteral("00003366"), kFallback);
    EXPECT_EQ(transparent.alpha(), 0);
    EXPECT_DOUBLE_EQ(calculateContrastRatio(Qt::white, transparent), calculateContrastRatio(Qt::white, QColor(0x00, 0x33, 0x66)));
}

TEST(ContrastRatio, BadgeThresholdsAreInclusive) {
    struct Row {
        double ratio;
        bool aa, large, aaa;
    };
    // 4.5, 3.0 and 7.0 have exact binary forms, so these rows test the inclusive comparison
    // without rounding noise. 4.4999 loses AA but keeps the large-text badge.
    for (const Row& row : {Row{4.5, true, true, false}, Row{4.4999, false, true, false}, Row{3.0, false, true, false},
                           Row{2.99, false, false, false}, Row{7.0, true, true, true}, Row{21.0, true, true, true}}) {
        EXPECT_EQ(EditorAccessibilityTab::meetsBadge(row.ratio, 0), row.aa) << row.ratio;
        EXPECT_EQ(EditorAccessibilityTab::meetsBadge(row.ratio, 1), row.large) << row.ratio;
        EXPECT_EQ(EditorAccessibilityTab::meetsBadge(row.ratio, 2), row.aaa) << row.ratio;
    }
}

TEST(ContrastRatio, HexReading) {
    struct Row {
        const char* text;
        QColor expected;
    };
    // The refused rows cover wrong lengths (five and seven digits) and six-character texts that a
    // lenient number parser might take: a 0x prefix, a plus sign and digits outside ASCII.
    for (const Row& row : {Row{"#FFFFFF", Qt::white}, Row{"  #003366 ", QColor(0x00, 0x33, 0x66)},
                           Row{"##00ff00", QColor(0, 0xFF, 0)}, Row{"80FF0000", QColor(0xFF, 0, 0, 0x80)},
                           Row{"#12345", kFallback}, Row{"1234567", kFallback}, Row{"GG0000", kFallback},
                           Row{"0x1234", kFallback}, Row{"+12345", kFallback}, Row{"", kFallback}, Row{"١٢٣٤٥٦", kFallback}}) {
        // The last row needs UTF-8 decoding to become six characters; read byte by byte it would
        // fail on length and not test the digit check.
        const QColor colour = EditorAccessibilityTab::parseHex(QString::fromUtf8(row.text), kFallback);
        EXPECT_EQ(colour.rgba(), row.expected.rgba()) << row.text;
    }
}

// Without `shape` the palette stays as constructed, which is how the tab tests get a variant with
// no colours set.
theme::ThemeVariant variantWith(const QString& code, const std::function<void(theme::ThemePalette&)>& shape = {}) {
    theme::ThemeVariant variant;
    variant.id = QStringLiteral("var-") + code;
    variant.code = code;
    if (shape) shape(variant.tokens.palette);
    return variant;
}

TEST(ContrastRatio, ResolutionFallsFromRoleToToneFortyToFallback) {
    theme::ThemePackage package;
    package.metadata.variants = {variantWith(QStringLiteral("light"), [](theme::ThemePalette& p) {
        // An empty role counts as unset, so "primary" moves on to tone 40 of its family and gives
        // #224466.
        p.semantic.set(QStringLiteral("primary"), QStringLiteral(""));
        theme::ColorFamily primary;
        primary.set(QStringLiteral("40"), QStringLiteral("#224466"));
        p.materialFamilies.set(QStringLiteral("primary"), primary);
        p.semantic.set(QStringLiteral("error"), QStringLiteral("#AA0000"));
        // A family without tone 40 does not lend a neighbouring tone: "secondary" has 50 and still
        // ends at the fallback.
        theme::ColorFamily noForty;
        noForty.set(QStringLiteral("50"), QStringLiteral("#010101"));
        p.materialFamilies.set(QStringLiteral("secondary"), noForty);
        // A role that is set but unreadable, with no family behind it, ends at the fallback as
        // well.
        p.semantic.set(QStringLiteral("surface"), QStringLiteral("zzz"));
    })};
    const ThemeDraftEditingState draft(package);
    struct Row {
        const char* token;
        QColor expected;
    };
    for (const Row& row : {Row{"primary", QColor(0x22, 0x44, 0x66)}, Row{"error", QColor(0xAA, 0, 0)},
                           Row{"secondary", kFallback}, Row{"canvas", kFallback}, Row{"surface", kFallback}}) {
        EXPECT_EQ(EditorAccessibilityTab::resolveColor(draft.activeVariant(), QString::fromLatin1(row.token), kFallback),
                  row.expected)
            << row.token;
    }
    EXPECT_EQ(EditorAccessibilityTab::resolveColor(nullptr, QStringLiteral("primary"), kFallback), kFallback);
}

TEST(EditorAccessibilityTab, AllFallbackVariantPassesAaWithTheDarkCodeInTheHeading) {
    theme::ThemePackage package;
    package.metadata.variants = {variantWith(QStringLiteral("light"))};
    auto draft = std::make_shared<ThemeDraftEditingState>(package);
    // The package has no "dark" variant; the heading still shows the requested code, in capitals.
    draft->setActiveVariantCode(QStringLiteral("dark"));
    EditorAccessibilityTab tab(draft, {});
    EXPECT_EQ(tab.heading()->text(), QStringLiteral("WCAG 2.1 Contrast Evaluation (DARK)"));
    EXPECT_EQ(tab.summary()->text(), QStringLiteral("6 / 6 Passed AA"));
    // Starts above 21, the highest possible ratio, so the first pair replaces it.
    double lowest = 100;
    for (int i = 0; i < EditorAccessibilityTab::kPairCount; ++i) {
        EXPECT_TRUE(tab.badgeMet(i, 0)) << i;
        lowest = std::min(lowest, calculateContrastRatio(tab.foreground(i), tab.background(i)));
    }
    // The tightest built-in pair has the same ratio as the grey row of the first test, leaving
    // about 0.05 above the AA limit. A small change to a fallback colour can therefore break the 6
    // / 6 summary.
    EXPECT_NEAR(lowest, 4.55, 0.02);
    EXPECT_EQ(tab.background(2), QColor(0x00, 0x33, 0x66));
}

TEST(EditorAccessibilityTab, FollowsEditsOfTheDraft) {
    theme::ThemePackage package;
    package.metadata.variants = {variantWith(QStringLiteral("light"))};
    auto draft = std::make_shared<ThemeDraftEditingState>(package);
    EditorAccessibilityTab tab(draft, {});
    tab.resize(900, 900);
    tab.show();
    struct Row {
        const char* role;
        const char* colour;
        int pair;
    };
    // The edits add up, since the draft is shared by the rows. They hit three different pairs,
    // which is why the summary ends at 3 / 6.
    for (const Row& row : {Row{"textSecondary", "#CCCCCC", 5}, Row{"primary", "#FFFFFF", 2}, Row{"canvas", "#000000", 0}}) {
        draft->updateSemanticColor(QString::fromLatin1(row.role), QString::fromLatin1(row.colour));
        tab.render();
        const double ratio = calculateContrastRatio(tab.foreground(row.pair), tab.background(row.pair));
        EXPECT_LT(ratio, 4.5) << row.role;
        // The text is rounded to two decimals while the badges use the full ratio: 4.4999 would
        // read 4.50:1 and still miss AA.
        EXPECT_EQ(tab.ratioText(row.pair)->text(), QStringLiteral("Contrast Ratio: %1:1").arg(ratio, 0, 'f', 2)) << row.role;
        for (int b = 0; b < 3; ++b) EXPECT_EQ(tab.badgeMet(row.pair, b), EditorAccessibilityTab::meetsBadge(ratio, b));
    }
    EXPECT_EQ(tab.summary()->text(), QStringLiteral("3 / 6 Passed AA"));
    testing::saveScreenshot(&tab, QStringLiteral("theme_studio"), QStringLiteral("en_editor_accessibility_light"));
    EXPECT_FALSE(tab.summary()->property("allPassed").toBool());
}

}  // namespace
}  // namespace nuvra
