/*
 * Checks the typography, layout and motion tabs, and the slider arithmetic, by working their
 * fields, sliders and buttons and reading back the draft. An edit goes from the control into the
 * draft, raises its revision and comes back through the change callback, which renders the tab so
 * that its texts show the new value. The revision therefore shows both that an edit was stored and
 * that refused input or a redraw was not taken for one.
 */
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_layout_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_motion_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_typography_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/step_slider.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/label_style.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;

// A package of one light variant whose tokens `shape` sets.
theme::ThemePackage packageWith(const std::function<void(theme::ThemeDesignTokens&)>& shape = {}) {
    theme::ThemeVariant light;
    light.id = QStringLiteral("var-light");
    light.code = QStringLiteral("light");
    // Has to run before the variant is put into the list, which takes a copy; later changes to
    // `light` would not reach the package.
    if (shape) shape(light.tokens);
    theme::ThemePackage package;
    package.metadata.id = QStringLiteral("theme-test");
    package.metadata.variants = {light};
    return package;
}

class EditorScaleTabsTest : public ::testing::Test {
protected:
    template <typename Tab>
    std::unique_ptr<Tab> open(const theme::ThemePackage& package) {
        draft = std::make_shared<ThemeDraftEditingState>(package);
        // Stands in for the page: each change the tab reports renders it again. `shown` is
        // assigned only after construction, so in a test's first open() a call from the
        // constructor finds null and does nothing.
        auto tab = std::make_unique<Tab>(draft, [this] {
            if (shown) shown->render();
        });
        shown = tab.get();
        tab->resize(900, 700);
        tab->show();
        return tab;
    }
    // Converts the active variant afresh on each call, so a pointer found inside the result is
    // valid only as long as that copy. Keep the copy in a local when later statements use the
    // pointer.
    const theme::ThemeDesignTokens tokens() const { return draft->activeVariant()->tokens.toTokens(); }

    std::shared_ptr<ThemeDraftEditingState> draft;
    EditorTab* shown = nullptr;
};

TEST(SliderSteps, PositionsClampAndHalvesRoundAwayFromZero) {
    struct Row {
        SliderSteps steps;
        double value;
        int position;
    };
    // The triples are lowest value, highest value and number of steps, so 0.8 to 1.4 in 12 moves
    // by 0.05 and 1.0 lands on 0.2 / 0.05 = 4. 162.5 lies half a step of 25 above 150 and goes up
    // to 1, where rounding to even would give 0. 1200 would be position 36 and is held at 28.
    for (const Row& row :
         {Row{{0.8, 1.4, 12}, 1.6, 12}, Row{{0.8, 1.4, 12}, 0.5, 0}, Row{{150, 600, 18}, 162.5, 1}, Row{{0.8, 1.4, 12}, 1.0, 4},
          Row{{50, 300, 10}, 40, 0}, Row{{50, 300, 10}, 62.5, 1}, Row{{150, 600, 18}, 250, 4}, Row{{300, 1000, 28}, 1200, 28}}) {
        EXPECT_EQ(row.steps.positionOf(row.value), row.position) << row.value;
    }
    EXPECT_DOUBLE_EQ((SliderSteps{0.8, 1.4, 12}.valueAt(5)), 1.05);
    EXPECT_DOUBLE_EQ((SliderSteps{150, 600, 18}.valueAt(10)), 400);
}

TEST_F(EditorScaleTabsTest, AScaleOutsideTheRangeIsShownAsStoredWithTheHandleAtTheEnd) {
    auto tab = open<EditorTypographyTab>(packageWith([](auto& t) { t.typography.fontScale = 1.6; }));
    EXPECT_EQ(tab->scaleText()->text(), QStringLiteral("Global Font Scale: 1.60x"));
    EXPECT_EQ(tab->scaleSlider()->valueLabel()->text(), QStringLiteral("1.60x"));
    EXPECT_EQ(tab->scaleSlider()->slider()->value(), tab->scaleSlider()->slider()->maximum());
    // Starting from the label's own font leaves the size as the only difference. 24 pixels become
    // 24 x 1.6 = 38.4, so the specimen follows the stored scale, not the slider's limit of 1.4.
    QFont expected = tab->specimen().front()->font();
    design::setLogicalPixelSize(expected, 24 * 1.6);
    EXPECT_DOUBLE_EQ(tab->specimen().front()->font().pointSizeF(), expected.pointSizeF());
    EXPECT_EQ(tab->specimen().front()->font().weight(), QFont::Bold);

    // Position 5 is 0.8 + 5 x 0.05 = 1.05. A revision of exactly 1 shows that the redraw which
    // follows does not write to the draft again.
    tab->scaleSlider()->slider()->setValue(5);
    EXPECT_DOUBLE_EQ(tokens().typography.fontScale, 1.05);
    EXPECT_EQ(tab->scaleText()->text(), QStringLiteral("Global Font Scale: 1.05x"));
    EXPECT_EQ(draft->revision(), 1);
}

TEST_F(EditorScaleTabsTest, AFontOutsideTheListShowsTheDefaultAndChoosingOneReplacesPrimary) {
    auto tab = open<EditorTypographyTab>(packageWith([](auto& t) {
        OrderedMap<QString> primary;
        primary.append(QStringLiteral("default"), QStringLiteral("Comic Neue"));
        primary.append(QStringLiteral("heading"), QStringLiteral("Cairo"));
        t.typography.fontFamilies.append(QStringLiteral("primary"), primary);
    }));
    EXPECT_EQ(tab->fontSelector()->comboBox()->currentText(), QStringLiteral("Noto Sans Arabic"));
    EXPECT_EQ(tab->specimenFamily(), QStringLiteral("Comic Neue"));
    EXPECT_EQ(tab->fontSelector()->comboBox()->count(), EditorTypographyTab::fontFamilies().size());
    emit tab->fontSelector()->indexChosen(int(EditorTypographyTab::fontFamilies().indexOf(QStringLiteral("Cairo"))));
    const theme::ThemeDesignTokens chosen = tokens();
    const OrderedMap<QString>* primary = chosen.typography.fontFamilies.find(QStringLiteral("primary"));
    ASSERT_NE(primary, nullptr);
    // One entry is left: choosing a family replaces the whole map, so "heading" goes as well as
    // the old "default".
    ASSERT_EQ(primary->size(), 1u);
    EXPECT_EQ(*primary->find(QStringLiteral("default")), QStringLiteral("Cairo"));
    EXPECT_EQ(tab->specimenFamily(), QStringLiteral("Cairo"));
    EXPECT_EQ(tab->fontSelector()->comboBox()->currentText(), QStringLiteral("Cairo"));
}

TEST_F(EditorScaleTabsTest, LayoutFieldsShowDefaultsAndStoreOnlyNumbersOfAtLeastZero) {
    auto tab = open<EditorLayoutTab>(packageWith([](auto& t) { t.shape.radius.append(QStringLiteral("sm"), 6); }));
    EXPECT_EQ(tab->field(QStringLiteral("radius.circular"))->text(), QStringLiteral("999.0"));
    EXPECT_EQ(tab->field(QStringLiteral("radius.circular"))->params().label, QStringLiteral("radius.circular (px)"));
    EXPECT_EQ(tab->field(QStringLiteral("spacing.xxl"))->text(), QStringLiteral("48.0"));
    EXPECT_EQ(tab->field(QStringLiteral("radius.sm"))->text(), QStringLiteral("6.0"));
    EXPECT_EQ(tab->box(QStringLiteral("sm"))->caption()->text(), QStringLiteral("Small\n6.0px"));
    EXPECT_EQ(tab->box(QStringLiteral("lg"))->caption()->text(), QStringLiteral("Large\n12.0px"));
    EXPECT_EQ(EditorLayoutTab::defaultSpacing(QStringLiteral("huge")), 8.0);

    struct Row {
        const char* typed;
        std::optional<double> stored;
    };
    QLineEdit* md = tab->field(QStringLiteral("spacing.md"))->lineEdit();
    int revision = 0;
    // The refused texts come first, while the revision is still 0, and the three accepted ones
    // take it to 1, 2 and 3. "nan" has its own row because it compares false with every number, so
    // a check for values below zero alone would let it through.
    for (const Row& row : {Row{"-5", std::nullopt}, Row{"abc", std::nullopt}, Row{"nan", std::nullopt}, Row{"0", 0.0},
                           Row{"12.5", 12.5}, Row{"100000", 100000.0}}) {
        // One edit replacing the whole text.
        md->selectAll();
        // An event carrying the full text inserts it in one go over the selection. Typed key by
        // key, "12.5" would pass through "1" and "12", each a valid number and so an edit of its
        // own.
        QKeyEvent typing(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromLatin1(row.typed));
        QApplication::sendEvent(md, &typing);
        const theme::ThemeDesignTokens now = tokens();
        const double* stored = now.layout.spacing.find(QStringLiteral("md"));
        if (row.stored) {
            ++revision;
            ASSERT_NE(stored, nullptr) << row.typed;
            EXPECT_EQ(*stored, *row.stored) << row.typed;
        }
        EXPECT_EQ(draft->revision(), revision) << row.typed;
    }
}

TEST_F(EditorScaleTabsTest, DurationsShowTheStoredValueAndTheMediumSliderWritesNormal) {
    // 40 lies below the slider's lowest value, so the text shows 40 while the handle rests at 50.
    // The length stored as "medium" is shown under "normal" as long as "normal" itself is absent.
    auto tab = open<EditorMotionTab>(packageWith([](auto& t) {
        t.motion.durationsMs.append(QStringLiteral("fast"), 40);
        t.motion.durationsMs.append(QStringLiteral("medium"), 250);
    }));
    EXPECT_EQ(tab->durationText(QStringLiteral("fast"))->text(), QStringLiteral("40 ms"));
    EXPECT_EQ(tab->slider(QStringLiteral("fast"))->valueLabel()->text(), QStringLiteral("40 ms"));
    EXPECT_EQ(tab->slider(QStringLiteral("fast"))->steps().valueAt(tab->slider(QStringLiteral("fast"))->slider()->value()), 50);
    EXPECT_EQ(tab->durationText(QStringLiteral("normal"))->text(), QStringLiteral("250 ms"));
    EXPECT_EQ(tab->durationText(QStringLiteral("slow"))->text(), QStringLiteral("500 ms"));
    EXPECT_EQ(tab->slider(QStringLiteral("slow"))->slider()->maximum(), 28);

    // Position 10 gives 150 + 10 x 25 = 400, written under "normal" only. From then on "normal"
    // wins over the "medium" entry, which keeps its 250.
    tab->slider(QStringLiteral("normal"))->slider()->setValue(10);
    EXPECT_EQ(*tokens().motion.durationsMs.find(QStringLiteral("normal")), 400);
    EXPECT_EQ(*tokens().motion.durationsMs.find(QStringLiteral("medium")), 250);
    EXPECT_EQ(tab->durationText(QStringLiteral("normal"))->text(), QStringLiteral("400 ms"));
    EXPECT_EQ(tab->medium(), 400);
}

TEST_F(EditorScaleTabsTest, TheTestAnimationTogglesBetweenItsTwoWidths) {
    auto tab = open<EditorMotionTab>(packageWith());
    EXPECT_FALSE(tab->isExpanded());
    EXPECT_EQ(tab->testBoxText()->text(), QStringLiteral("Collapsed"));
    EXPECT_EQ(tab->testBox()->width(), 120);
    tab->triggerButton()->click();
    EXPECT_TRUE(tab->isExpanded());
    EXPECT_EQ(tab->testBoxText()->text(), QStringLiteral("Expanded (300.0 ms)"));
    // The flag and the text change with the click, but the width is animated and has to be waited
    // for.
    EXPECT_TRUE(waitUntil([&] { return tab->testBox()->width() == 260; }));
    tab->triggerButton()->click();
    EXPECT_FALSE(tab->isExpanded());
    EXPECT_EQ(tab->testBoxText()->text(), QStringLiteral("Collapsed"));
    EXPECT_TRUE(waitUntil([&] { return tab->testBox()->width() == 120; }));
    // The flag is the tab's own.
    EXPECT_EQ(draft->revision(), 0);
}

}  // namespace
}  // namespace nuvra
