/*
 * Checks the donut's geometry helpers against tables of worked cases, then paints into an image
 * and reads single pixels back. The geometry tests need no painter, so a failure there points at
 * the arithmetic, while the pixel test covers the path from data list through arcs and Qt angles
 * to drawn colour. It also checks when a new painter asks for a repaint.
 */
#include "platform/design_system/components/charts/donut_chart_painter.h"
#include "platform/design_system/components/charts/donut_geometry.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace nuvra::design {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(DonutGeometry, RingOfTheBox) {
    struct Case {
        double size;
        double thickness;
        double radius;
    };
    // The thickness is 0.16 of the width and the radius half of what is left: 190 gives 30.4 and
    // (190 - 30.4) / 2 = 79.8.
    const Case cases[] = {{190, 30.4, 79.8}, {100, 16, 42}};
    for (const auto& c : cases) {
        const DonutRing ring = donutRing(QSizeF(c.size, c.size));
        EXPECT_NEAR(ring.thickness, c.thickness, 1e-9);
        EXPECT_NEAR(ring.radius, c.radius, 1e-9);
        EXPECT_EQ(ring.centre, QPointF(c.size / 2, c.size / 2));
    }
}

TEST(DonutGeometry, LegendTexts) {
    struct Case {
        NuvraBarDatum datum;
        double total;
        QString text;
    };
    // Counts are cut, not rounded, so 2.7 shows as 2 while its share is still worked out from 2.7.
    // A zero total gives 0% in place of a division by zero.
    const Case cases[] = {
        {{"Approved", 12, Qt::green}, 48, QStringLiteral("Approved (12 \u2022 25%)")},
        {{"Pending", 2.7, Qt::red}, 2.7, QStringLiteral("Pending (2 \u2022 100%)")},
        {{"Rejected", 0, Qt::red}, 0, QStringLiteral("Rejected (0 \u2022 0%)")},
        {{"Voided", -3, Qt::red}, 10, QStringLiteral("Voided (0 \u2022 0%)")},
        {{"Third", 1, Qt::red}, 3, QStringLiteral("Third (1 \u2022 33%)")},
        {{"Half", 1, Qt::red}, 8, QStringLiteral("Half (1 \u2022 13%)")},  // 12.5 rounds away from zero
    };
    for (const auto& c : cases) EXPECT_EQ(donutLegendText(c.datum, c.total), c.text);
    // Negative and NaN values add nothing, so only 12 and 36 count.
    EXPECT_DOUBLE_EQ(donutTotal({{"a", 12, {}}, {"b", -4, {}}, {"c", std::nan(""), {}}, {"d", 36, {}}}), 48);
}

TEST(DonutGeometry, ArcsFromTwelveOClockWithGaps) {
    struct Arc {
        int index;
        double start;
        double span;
    };
    struct Case {
        const char* name;
        QList<NuvraBarDatum> data;
        QList<Arc> arcs;
    };
    // Expected arcs include the gap: a slice starts 0.02 late and spans 0.04 less than its sweep.
    // In the quarters case 1 of 4 sweeps pi/2, which puts the next drawn slice at 0 + 0.02, and
    // its index 2 still counts the skipped zero.
    const Case cases[] = {
        {"empty", {}, {}},
        {"all zero", {{"a", 0, {}}, {"b", 0, {}}}, {}},
        {"single", {{"a", 5, {}}}, {{0, -kPi / 2 + 0.02, 2 * kPi - 0.04}}},
        {"quarters with a zero and a negative slice",
         {{"a", 1, {}}, {"z", 0, {}}, {"b", 3, {}}, {"n", -2, {}}},
         {{0, -kPi / 2 + 0.02, kPi / 2 - 0.04}, {2, 0.02, 3 * kPi / 2 - 0.04}}},
        // A slice too small to draw still moves the next one on by its sweep.
        {"tiny slice",
         {{"t", 0.001, {}}, {"b", 999.999, {}}},
         {{1, -kPi / 2 + 0.001 * 2 * kPi / 1000 + 0.02, 999.999 * 2 * kPi / 1000 - 0.04}}},
    };
    for (const auto& c : cases) {
        const QList<DonutArc> arcs = donutArcs(c.data);
        // Stops this test on a length mismatch, since the loop below indexes both lists.
        ASSERT_EQ(arcs.size(), c.arcs.size()) << c.name;
        for (int i = 0; i < arcs.size(); ++i) {
            EXPECT_EQ(arcs[i].index, c.arcs[i].index) << c.name;
            EXPECT_NEAR(arcs[i].start, c.arcs[i].start, 1e-9) << c.name;
            EXPECT_NEAR(arcs[i].span, c.arcs[i].span, 1e-9) << c.name;
        }
    }
}

TEST(DonutGeometry, QtAnglesRunCounterClockwiseFromThreeOClock) {
    struct Case {
        double start;
        double span;
        QtArcAngles qt;
    };
    const Case cases[] = {
        {-kPi / 2, kPi / 2, {90 * 16, -90 * 16}},  // twelve to three o'clock, clockwise
        {0, kPi, {0, -180 * 16}},
        {kPi / 2, kPi / 4, {-90 * 16, -45 * 16}},
        {-kPi / 2 + 0.02,
         2 * kPi - 0.04,
         {int(std::lround((90 - 0.02 * 180 / kPi) * 16)), int(std::lround(-(360 - 0.04 * 180 / kPi) * 16))}},
    };
    for (const auto& c : cases) EXPECT_EQ(qtArcAngles(c.start, c.span), c.qt) << c.start;
}

// The image is as large as the size passed to the painter, so chart coordinates are pixel
// coordinates.
QImage render(const NuvraBarDataList& data) {
    QImage image(190, 190, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DonutChartPainter(data).paint(painter, QSizeF(190, 190));
    return image;
}

TEST(DonutChartPainter, DrawsSlicesClockwiseAndNothingWithoutATotal) {
    // Three o'clock on the ring's centre line, and nine o'clock.
    const QPoint east(95 + 80, 95);
    // The centre line has radius 79.8 around 95, so 80 to either side lands in the middle of the
    // stroke.
    const QPoint west(95 - 80, 95);
    const QImage split = render(makeChartList<NuvraBarDatum>({{"a", 1, Qt::red}, {"b", 1, Qt::blue}}));
    EXPECT_EQ(split.pixelColor(east), QColor(Qt::red));  // the first half runs clockwise from twelve
    EXPECT_EQ(split.pixelColor(west), QColor(Qt::blue));
    for (const auto& data : {makeChartList<NuvraBarDatum>({}), makeChartList<NuvraBarDatum>({{"a", 0, Qt::red}})}) {
        const QImage empty = render(data);
        EXPECT_EQ(empty.pixelColor(east), QColor(Qt::white));  // not even the background ring
    }
    const auto list = makeChartList<NuvraBarDatum>({{"a", 1, Qt::red}});
    // Same list object, so no repaint; the next line holds equal contents in a new list and does
    // repaint, as lists are compared by pointer.
    EXPECT_FALSE(DonutChartPainter(list).shouldRepaint(DonutChartPainter(list)));
    EXPECT_TRUE(DonutChartPainter(makeChartList<NuvraBarDatum>({{"a", 1, Qt::red}})).shouldRepaint(DonutChartPainter(list)));
}

}  // namespace
}  // namespace nuvra::design
