/*
 * Tests the colour picker from its tables up to the whole dialog. The family tables are checked
 * for size, main shade and order, and the dialog is driven with real mouse clicks while a signal
 * spy counts the colours it reports. The wheel and the slider are also tested alone, without being
 * shown, by comparing their position arithmetic with known points. Dialog tests that click open
 * the window first, since a click needs widgets that have been laid out.
 */
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/color_picker/color_swatch_button.h"
#include "platform/design_system/components/color_picker/color_value_slider.h"
#include "platform/design_system/components/color_picker/hue_saturation_wheel.h"
#include "platform/design_system/components/color_picker/material_color_families.h"
#include "platform/design_system/components/color_picker/nuvra_color_picker_dialog.h"
#include "platform/design_system/components/selection/nuvra_segmented_control.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// Open as the owners do, then let the layouts place the swatches.
void openLaidOut(NuvraColorPickerDialog& dialog) {
    // open() returns at once, unlike exec(), so the test can go on. A failed assertion below
    // leaves this helper but not the test that called it.
    dialog.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
}

// Gives null when no swatch has the name.
ColorSwatchButton* swatchNamed(const QList<ColorSwatchButton*>& swatches, const QString& name) {
    for (ColorSwatchButton* swatch : swatches)
        if (swatch->objectName() == name) return swatch;
    return nullptr;
}

TEST(MaterialColorFamilies, EachMainColourIsOneOfItsShades) {
    struct Row {
        const std::vector<ColorFamily>* families;
        size_t count;
        size_t shades;
        QString mainShade;
    };
    // Each row holds the table, its number of families, the shades per family and the label of the
    // main shade. Black and white have a single shade, and the empty label skips the label check
    // for them.
    for (const Row& row : {Row{&primaryColorFamilies(), 19, 10, QStringLiteral("500")},
                           Row{&accentColorFamilies(), 16, 4, QStringLiteral("A200")}, Row{&blackAndWhiteFamilies(), 2, 1, {}}}) {
        ASSERT_EQ(row.families->size(), row.count);
        for (const ColorFamily& family : *row.families) {
            // A fatal check, because front() and back() below need at least one shade.
            ASSERT_EQ(family.shades.size(), row.shades) << family.name.toStdString();
            const auto main = std::find_if(family.shades.begin(), family.shades.end(),
                                           [&](const ColorShade& shade) { return shade.color == family.main; });
            // Must stop the test here, as `main` is dereferenced next.
            ASSERT_NE(main, family.shades.end()) << family.name.toStdString();
            if (!row.mainShade.isEmpty()) {
                EXPECT_EQ(main->label, row.mainShade) << family.name.toStdString();
            }
            // Shades run from light to dark.
            EXPECT_GE(family.shades.front().color.lightnessF(), family.shades.back().color.lightnessF());
        }
    }
    EXPECT_EQ(primaryColorFamilies().front().main, QColor(0xF4, 0x43, 0x36));
    EXPECT_EQ(blackAndWhiteFamilies()[0].main, QColor(Qt::black));
    EXPECT_EQ(blackAndWhiteFamilies()[1].main, QColor(Qt::white));
}

TEST(NuvraColorPickerDialog, FamiliesAndShadesReportEachPickAndDoneOnlyCloses) {
    NuvraColorPickerDialog dialog(QStringLiteral("Border"));
    // This colour belongs to no family, which is why no shades are shown at first. It is set
    // before the spy exists, so the count starts with the clicks.
    dialog.setCurrentColor(QColor(0x12, 0x34, 0x56));
    openLaidOut(dialog);
    QSignalSpy changes(&dialog, &NuvraColorPickerDialog::colorChanged);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Border"));
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.familySwatches().size(), 19);
    EXPECT_TRUE(dialog.shadeSwatches().isEmpty());

    // Choosing a family reports its main colour, here teal 500, and brings up its ten shades.
    QTest::mouseClick(swatchNamed(dialog.familySwatches(), QStringLiteral("nuvra_color_picker_family.teal")), Qt::LeftButton);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].value<QColor>(), QColor(0x00, 0x96, 0x88));
    EXPECT_EQ(dialog.chosenFamily(), QStringLiteral("teal"));
    ASSERT_EQ(dialog.shadeSwatches().size(), 10);

    QTest::mouseClick(swatchNamed(dialog.shadeSwatches(), QStringLiteral("nuvra_color_picker_shade.800")), Qt::LeftButton);
    ASSERT_EQ(changes.size(), 2);
    EXPECT_EQ(changes[1][0].value<QColor>(), QColor(0x00, 0x69, 0x5C));
    EXPECT_EQ(dialog.currentColor(), QColor(0x00, 0x69, 0x5C));
    EXPECT_TRUE(swatchNamed(dialog.shadeSwatches(), QStringLiteral("nuvra_color_picker_shade.800"))->isChecked());

    // Done closes the dialog once and sends no further colour; the last pick stays readable.
    QSignalSpy finished(&dialog, &QDialog::finished);
    QTest::mouseClick(dialog.doneButton(), Qt::LeftButton);
    EXPECT_EQ(finished.size(), 1);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(changes.size(), 2);
    EXPECT_EQ(dialog.currentColor(), QColor(0x00, 0x69, 0x5C));
}

TEST(NuvraColorPickerDialog, StartingColourReportsNothingAndOpensItsPalette) {
    struct Row {
        QColor start;
        NuvraColorPickerDialog::Palette palette;
        QString family;
    };
    // The rows cover an accent's main colour, a blue found by its darkest shade and not its main
    // one, a black and white entry, and a colour in no table, which falls back to the primary
    // palette without a family.
    for (const Row& row : {Row{QColor(0xFF, 0x52, 0x52), NuvraColorPickerDialog::Palette::accent, QStringLiteral("redAccent")},
                           Row{QColor(0x0D, 0x47, 0xA1), NuvraColorPickerDialog::Palette::primary, QStringLiteral("blue")},
                           Row{QColor(Qt::white), NuvraColorPickerDialog::Palette::blackAndWhite, QStringLiteral("white")},
                           Row{QColor(0x12, 0x34, 0x56), NuvraColorPickerDialog::Palette::primary, QString()}}) {
        NuvraColorPickerDialog dialog(QStringLiteral("Color"));
        QSignalSpy changes(&dialog, &NuvraColorPickerDialog::colorChanged);
        QColor translucent = row.start;
        // The picker works with opaque colours: the alpha of 40 is dropped, so currentColor() must
        // equal the opaque start.
        translucent.setAlpha(40);
        dialog.setCurrentColor(translucent);
        EXPECT_TRUE(changes.isEmpty());
        EXPECT_EQ(dialog.currentColor(), row.start) << row.start.name().toStdString();
        EXPECT_EQ(dialog.palette(), row.palette) << row.start.name().toStdString();
        EXPECT_EQ(dialog.chosenFamily(), row.family) << row.start.name().toStdString();
        // For 0x0D47A1 the largest channel is 161, so the slider should stand at 161 / 255, about
        // 0.631.
        EXPECT_NEAR(dialog.valueSlider()->value(), row.start.valueF(), 1e-3);
        // The segments stand in the order of the Palette values, so the index can be compared
        // directly.
        EXPECT_EQ(dialog.paletteChoice()->params().selected, int(row.palette));
    }
}

TEST(NuvraColorPickerDialog, BlackAndWhiteAreSwatchesWithoutShades) {
    NuvraColorPickerDialog dialog(QStringLiteral("Color"));
    openLaidOut(dialog);
    QSignalSpy changes(&dialog, &NuvraColorPickerDialog::colorChanged);
    // Segment 2 is black and white, and segment 1 below is the accent palette with its 16
    // families.
    QTest::mouseClick(dialog.paletteChoice()->segment(2), Qt::LeftButton);
    ASSERT_EQ(dialog.familySwatches().size(), 2);
    QTest::mouseClick(swatchNamed(dialog.familySwatches(), QStringLiteral("nuvra_color_picker_family.black")), Qt::LeftButton);
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].value<QColor>(), QColor(Qt::black));
    EXPECT_TRUE(dialog.shadeSwatches().isEmpty());
    QTest::mouseClick(dialog.paletteChoice()->segment(1), Qt::LeftButton);
    EXPECT_EQ(dialog.familySwatches().size(), 16);
    // Switching the palette is not a pick, so the count stays at one.
    EXPECT_EQ(changes.size(), 1);
}

TEST(NuvraColorPickerDialog, WheelAndBrightnessFineTuneTheColour) {
    NuvraColorPickerDialog dialog(QStringLiteral("Color"));
    // White has full brightness, so the wheel pick below should come out with value 255.
    dialog.setCurrentColor(QColor(Qt::white));
    openLaidOut(dialog);
    QSignalSpy changes(&dialog, &NuvraColorPickerDialog::colorChanged);
    HueSaturationWheel* wheel = dialog.wheel();
    // Hue 1/3 (green) at the edge, at full brightness.
    QTest::mouseClick(wheel, Qt::LeftButton, {}, wheel->pointOf(1.0 / 3, 1).toPoint());
    ASSERT_EQ(changes.size(), 1);
    const QColor green = changes[0][0].value<QColor>();
    // The click lands on a whole pixel, so hue and saturation can be slightly off the exact point.
    EXPECT_NEAR(green.hsvHueF(), 1.0 / 3, 0.02);
    EXPECT_GT(green.hsvSaturationF(), 0.95);
    EXPECT_EQ(green.value(), 255);

    ColorValueSlider* slider = dialog.valueSlider();
    // The bar is inset by 10 px at each end, so half of the remaining width is value 0.5.
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(int(10 + (slider->width() - 20) * 0.5), slider->height() / 2));
    ASSERT_EQ(changes.size(), 2);
    const QColor dimmed = changes[1][0].value<QColor>();
    EXPECT_NEAR(dimmed.valueF(), 0.5, 0.02);
    // Dimming must leave the hue as it was.
    EXPECT_NEAR(dimmed.hsvHueF(), 1.0 / 3, 0.02);
    EXPECT_EQ(dialog.currentColor(), dimmed);
    // Picking black keeps the wheel's hue for the next brightness change.
    dialog.showPalette(NuvraColorPickerDialog::Palette::blackAndWhite);
    QTest::mouseClick(swatchNamed(dialog.familySwatches(), QStringLiteral("nuvra_color_picker_family.black")), Qt::LeftButton);
    // Black has no hue of its own, so the wheel has to keep the green from before.
    EXPECT_NEAR(wheel->hue(), 1.0 / 3, 0.02);
}

TEST(HueSaturationWheel, PointsAndPicksAgree) {
    HueSaturationWheel wheel;
    // At this size the centre is (106, 106) and the radius 212 / 2 - 6 = 100, which the limits
    // below rely on.
    wheel.resize(212, 212);
    struct Row {
        double hue;
        double saturation;
    };
    // The rows avoid hue 1, which comes back as 0, and saturation 0, where every hue is the same
    // point.
    for (const Row& row : {Row{0, 1}, Row{0.25, 0.5}, Row{0.5, 0.75}, Row{0.9, 0.2}}) {
        const QPointF at = wheel.hueSaturationAt(wheel.pointOf(row.hue, row.saturation));
        EXPECT_NEAR(at.x(), row.hue, 1e-6);
        EXPECT_NEAR(at.y(), row.saturation, 1e-6);
    }
    // Hue 0 lies to the right, 0.25 above the centre; outside the disc counts as its edge.
    EXPECT_GT(wheel.pointOf(0, 1).x(), 200);
    // A quarter turn at full saturation is 100 px above the centre, at y = 6.
    EXPECT_LT(wheel.pointOf(0.25, 1).y(), 12);
    // This point is 606 px from the centre, far outside the disc, and its saturation is cut to 1.
    EXPECT_DOUBLE_EQ(wheel.hueSaturationAt(QPointF(-500, 106)).y(), 1.0);
    EXPECT_DOUBLE_EQ(wheel.hueSaturationAt(QPointF(106, 106)).y(), 0.0);
}

TEST(ColorValueSlider, PositionFollowsTheLayoutDirection) {
    struct Row {
        Qt::LayoutDirection direction;
        double x;
        double value;
    };
    // A width of 220 gives a bar from 10 to 210. At x = 60 that is 50 / 200 = 0.25, or 0.75 right
    // to left. The last two rows lie beyond the bar and must be held at its end.
    for (const Row& row : {Row{Qt::LeftToRight, 10, 0}, Row{Qt::LeftToRight, 210, 1}, Row{Qt::LeftToRight, 60, 0.25},
                           Row{Qt::RightToLeft, 10, 1}, Row{Qt::RightToLeft, 210, 0}, Row{Qt::RightToLeft, 60, 0.75},
                           Row{Qt::LeftToRight, -40, 0}, Row{Qt::RightToLeft, 900, 0}}) {
        ColorValueSlider slider;
        slider.resize(220, 28);
        slider.setLayoutDirection(row.direction);
        EXPECT_NEAR(slider.valueAt(row.x), row.value, 1e-9) << row.x;
    }
}

}  // namespace
}  // namespace nuvra::design
