/*
 * Checks variant lookup, token collection and colour parsing as plain functions, and the tab
 * itself through its public accessors and real mouse clicks. Drafts come from packageWith(), which
 * recodes copies of one built-in variant, or from the whole built-in package where two different
 * variants are needed. column() turns the table's params into strings, so the table tests compare
 * text and not pixels. The last test replaces the control theme source and has to restore it.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/editor_variants_tab.h"
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_tab_test_support.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/support/control_theme.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

// Code and type are set independently, so a case can make them disagree, as "Light" with type dark
// does.
struct VariantCase {
    QString code;
    theme::VariantType type;
};

// The built-in theme with its variants recoded: its first variant's tokens for each.
theme::ThemePackage packageWith(const std::vector<VariantCase>& cases) {
    theme::ThemePackage package = testing::builtInThemePackage();
    // This must be a copy: the list it comes from is cleared next, which would leave a reference
    // dangling.
    const theme::ThemeVariant model = package.metadata.variants.front();
    package.metadata.variants.clear();
    for (const VariantCase& wanted : cases) {
        theme::ThemeVariant variant = model;
        variant.id = wanted.code + QStringLiteral("-id");
        variant.code = wanted.code;
        variant.type = wanted.type;
        package.metadata.variants.push_back(variant);
    }
    return package;
}

// Reads the params, not the view, so the order is the one in which render() appended the rows.
// Index 0 is the key, 1 the light value and 2 the dark value.
QStringList column(const design::NuvraMaterialDataTable& table, int index) {
    QStringList out;
    for (const design::NuvraMaterialRow& row : table.params().rows) out.append(row.cells[index].content.text);
    return out;
}

TEST(EditorVariants, LightAndDarkAreFoundByCodeInAnyCaseOrByType) {
    using theme::VariantType;
    struct Row {
        std::vector<VariantCase> variants;
        QString light;  // the code found; empty: none
        QString dark;
    };
    // In the second row the dark lookup stops at "Light", whose type is dark, before it reaches
    // "DARK", so both lookups find the same variant. In the fourth, "sepia" matches light by
    // neither code nor type, so the search goes on to the second variant.
    const Row rows[] = {
        {{{"light", VariantType::light}, {"dark", VariantType::dark}}, "light", "dark"},
        {{{"Light", VariantType::dark}, {"DARK", VariantType::light}}, "Light", "Light"},
        {{{"day", VariantType::light}, {"night", VariantType::dark}}, "day", "night"},
        {{{"sepia", VariantType::dark}, {"light", VariantType::light}}, "light", "sepia"},
        {{{"light", VariantType::light}}, "light", ""},
        {{}, "", ""},
    };
    for (const Row& row : rows) {
        const ThemeDraftEditingState draft(packageWith(row.variants));
        const DraftVariant* light = findLightVariant(draft);
        const DraftVariant* dark = findDarkVariant(draft);
        // A null result becomes a null QString, which compares equal to the empty string used in
        // the rows for none.
        EXPECT_EQ(light ? light->code : QString(), row.light) << row.light.toStdString() << "/" << row.dark.toStdString();
        EXPECT_EQ(dark ? dark->code : QString(), row.dark) << row.light.toStdString() << "/" << row.dark.toStdString();
    }
}

TEST(EditorVariants, TokensAreSemanticColoursAndFourTonesSortedByCharacterCode) {
    theme::ThemePackage package = packageWith({{"light", theme::VariantType::light}});
    theme::ThemePalette& palette = package.metadata.variants.front().tokens.palette;
    palette.semantic.clear();
    palette.semantic.set(QStringLiteral("primary"), QStringLiteral("#1F9B74"));
    palette.materialFamilies.clear();
    theme::ColorFamily primary;
    // Seven tones go in, and 0, 50 and 100 must not come out. The tone's first digit completes a
    // six-digit colour, so "40" gets "#000004".
    for (const char* tone : {"0", "10", "40", "50", "80", "90", "100"})
        primary.set(QString::fromLatin1(tone), QStringLiteral("#00000") + tone[0]);
    palette.materialFamilies.set(QStringLiteral("primary"), primary);
    theme::ColorFamily accent;
    // A family with a single tone must give one key, not four.
    accent.set(QStringLiteral("40"), QStringLiteral("80FF0000"));
    palette.materialFamilies.set(QStringLiteral("Accent"), accent);
    const ThemeDraftEditingState draft(package);

    QStringList keys;
    for (const auto& [key, value] : collectVariantTokens(draft.variants().front().get())) keys.append(key);
    // Capitals sort before small letters by character code, so "Accent" comes ahead of "primary".
    EXPECT_EQ(keys, (QStringList{"Accent-40", "primary-10", "primary-40", "primary-80", "primary-90", "semantic.primary"}));
    EXPECT_TRUE(collectVariantTokens(nullptr).empty());
}

TEST(EditorVariants, ValueCellsReadSixDigitsOpaqueAndEightAlphaFirst) {
    struct Row {
        QString text;
        std::optional<QColor> colour;
    };
    // The leading "#" is optional and surrounding spaces are ignored. Five digits, or letters
    // outside the hex range, are no colour.
    const Row rows[] = {
        {"#1F9B74", QColor(0x1F, 0x9B, 0x74)},
        {"80FF0000", QColor(0xFF, 0x00, 0x00, 0x80)},
        {" #ff0000 ", QColor(0xFF, 0x00, 0x00)},
        {"@primary", std::nullopt},
        {EditorVariantsTab::missingValue(), std::nullopt},
        {"#12345", std::nullopt},
        {"#GGGGGG", std::nullopt},
    };
    for (const Row& row : rows) {
        const std::optional<QColor> colour = variantCellColor(row.text);
        // ASSERT ends the test on a mismatch, so the row's optional is known to hold a value when
        // it is dereferenced below.
        ASSERT_EQ(colour.has_value(), row.colour.has_value()) << row.text.toStdString();
        if (colour) {
            EXPECT_EQ(colour->rgba(), row.colour->rgba()) << row.text.toStdString();
        }
    }
    // 0x80 is 128, and 128 / 255 is about 0.502, within the tolerance of 0.01.
    EXPECT_NEAR(variantCellColor(QStringLiteral("80FF0000"))->alphaF(), 0.5, 0.01);
}

TEST(EditorVariants, ALightOnlyThemeIsIncompleteWithTheDarkSegmentDisabled) {
    auto draft = std::make_shared<ThemeDraftEditingState>(packageWith({{"light", theme::VariantType::light}}));
    // The callback can stay empty because no segment is clicked in this test.
    EditorVariantsTab tab(draft, {});
    tab.show();
    EXPECT_FALSE(tab.isComplete());
    EXPECT_TRUE(tab.badge()->text().contains(QStringLiteral("Incomplete (Requires Light & Dark)")));
    EXPECT_TRUE(tab.segments()->segment(0)->isEnabled());
    EXPECT_FALSE(tab.segments()->segment(1)->isEnabled());
    const QStringList dark = column(*tab.table(), 2);
    // Without rows the loop below would pass without checking anything.
    ASSERT_FALSE(dark.isEmpty());
    for (const QString& value : dark) EXPECT_EQ(value, EditorVariantsTab::missingValue());
    EXPECT_EQ(column(*tab.table(), 1).size(), dark.size());
    // All keys come from the light variant here, so its own column can have no gaps.
    EXPECT_FALSE(column(*tab.table(), 1).contains(EditorVariantsTab::missingValue()));
}

TEST(EditorVariants, TheTableComparesBothVariantsUnderItsId) {
    auto draft = std::make_shared<ThemeDraftEditingState>(testing::builtInThemePackage());
    EditorVariantsTab tab(draft, {});
    tab.resize(1000, 800);
    tab.show();
    EXPECT_TRUE(tab.isComplete());
    EXPECT_TRUE(tab.badge()->text().contains(QStringLiteral("Complete (Light & Dark Ready)")));
    const design::NuvraMaterialDataTableParams& params = tab.table()->params();
    EXPECT_EQ(params.tableId, QStringLiteral("admin.theme.variants"));
    ASSERT_EQ(params.columns.size(), 3);
    EXPECT_EQ(params.columns[0].labelText, QStringLiteral("Token Key"));
    EXPECT_EQ(params.columns[1].labelText, QStringLiteral("Light Variant Value"));
    EXPECT_EQ(params.columns[2].labelText, QStringLiteral("Dark Variant Value"));

    // Rows: the union of both key sets in character-code order, each variant's own value.
    const std::map<QString, QString> light = collectVariantTokens(findLightVariant(*draft));
    const std::map<QString, QString> dark = collectVariantTokens(findDarkVariant(*draft));
    const QStringList keys = column(*tab.table(), 0);
    QStringList sorted = keys;
    // Sorting uses the same QString comparison as the std::map that orders the rows in render().
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(keys, sorted);
    std::map<QString, QString> both = light;
    // insert() skips keys already present, so the values in this map are not a fair merge; only
    // its size is used, as the number of distinct keys.
    both.insert(dark.begin(), dark.end());
    // Equal sizes are required before the loop below looks up every key by position.
    ASSERT_EQ(keys.size(), qsizetype(both.size()));
    auto shown = [](const std::map<QString, QString>& tokens, const QString& key) {
        return tokens.count(key) ? tokens.at(key) : EditorVariantsTab::missingValue();
    };
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(column(*tab.table(), 1)[i], shown(light, keys[i])) << keys[i].toStdString();
        EXPECT_EQ(column(*tab.table(), 2)[i], shown(dark, keys[i])) << keys[i].toStdString();
    }
    // If both variants held the same tokens, swapped columns would pass the checks above
    // unnoticed.
    EXPECT_NE(light, dark);

    // An edit on another tab shows here on the next redraw.
    draft->updateSemanticColor(QStringLiteral("primary"), QStringLiteral("#ABCDEF"));
    // render() returns early on an unchanged revision, so this also shows that the edit raised it.
    tab.render();
    const int row = int(column(*tab.table(), 0).indexOf(QStringLiteral("semantic.primary")));
    // indexOf() gives -1 for a missing key, which must not be used as an index.
    ASSERT_GE(row, 0);
    // The new value is expected in the light column, so the draft must start with its light
    // variant active.
    EXPECT_EQ(column(*tab.table(), 1)[row], QStringLiteral("#ABCDEF"));
}

TEST(EditorVariants, ChoosingASegmentSetsTheActiveCodeForEveryTab) {
    struct Row {
        QString startCode;
        int selected;
    };
    // "Light" selects nothing because the tab compares the active code exactly, and "sepia" names
    // no variant. Both segments stay enabled all the same, since that depends on the variants
    // found and not on the active code.
    for (const Row& row : {Row{"light", 0}, Row{"dark", 1}, Row{"Light", -1}, Row{"sepia", -1}}) {
        auto draft = std::make_shared<ThemeDraftEditingState>(testing::builtInThemePackage());
        draft->setActiveVariantCode(row.startCode);
        // Declared before the tab, whose callback holds a reference to it.
        int changes = 0;
        EditorVariantsTab tab(draft, [&changes] { ++changes; });
        tab.show();
        EXPECT_EQ(tab.segments()->params().selected, row.selected) << row.startCode.toStdString();
        QTest::mouseClick(tab.segments()->segment(1), Qt::LeftButton);
        EXPECT_EQ(draft->activeVariantCode(), QStringLiteral("dark"));
        EXPECT_EQ(tab.segments()->params().selected, 1);
        QTest::mouseClick(tab.segments()->segment(0), Qt::LeftButton);
        EXPECT_EQ(draft->activeVariantCode(), QStringLiteral("light"));
        // Two for every start code: a click on the segment that is already selected, as in the
        // "dark" row, is reported too.
        EXPECT_EQ(changes, 2);
    }
}

TEST(EditorVariants, Screenshots) {
    for (const bool dark : {false, true}) {
        // Set before the tab is built, so that the restyle() in its constructor already sees this
        // theme.
        design::setControlThemeSource(
            [dark](const QWidget*) { return dark ? design::ControlTheme::builtInDark() : design::ControlTheme::builtInLight(); });
        design::notifyControlThemeChanged();
        auto draft = std::make_shared<ThemeDraftEditingState>(testing::builtInThemePackage());
        EditorVariantsTab tab(draft, {});
        tab.resize(1000, 900);
        tab.show();
        // Lets pending layout and paint events run before the image is taken.
        QApplication::processEvents();
        const QImage image = testing::saveScreenshot(
            &tab, QStringLiteral("theme_studio"),
            dark ? QStringLiteral("en_editor_variants_dark") : QStringLiteral("en_editor_variants_light"));
        EXPECT_FALSE(image.isNull());
    }
    // The loop ends with the dark theme set; clearing the source keeps it from reaching tests that
    // run later in the same process.
    design::setControlThemeSource({});
    design::notifyControlThemeChanged();
}

}  // namespace
}  // namespace nuvra
