/*
 * Checks the layout functions with sizes that make every module a whole number of pixels, then
 * checks the painters' pixels and their repaint rule.
 */
#include "platform/identifications/codecs/code_geometry.h"

#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/platform_code128.h"
#include "platform/identifications/codecs/platform_qr_codec.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace nuvra::identifications {
namespace {

// The tests' arithmetic needs this size: 21 modules plus 4 quiet ones on each side make 29, so 290
// pixels give 10 per module.
std::shared_ptr<const QrMatrix> versionOne() {
    auto matrix = std::make_shared<QrMatrix>(PlatformQrCodec::imageForToken(QStringLiteral("ab")));
    EXPECT_EQ(matrix->size(), 21);
    return matrix;
}

bool columnIsWhite(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y)
        if (image.pixelColor(x, y) != QColor(Qt::white)) return false;
    return true;
}

TEST(CodeGeometry, QrPainterUsesNPlusEightModulesOfTheShorterSide) {
    const auto matrix = versionOne();
    QImage image(290, 290, QImage::Format_RGB32);
    // Red shows up any pixel the painter fails to cover with white.
    image.fill(Qt::red);
    {
        // The block ends the painter before the image's pixels are read.
        QPainter painter(&image);
        QrPainter(matrix).paint(painter, QRectF(image.rect()));
    }
    EXPECT_DOUBLE_EQ(layoutQrModules(*matrix, QRectF(0, 0, 290, 290), 4).moduleSize, 10.0);
    for (int x = 0; x < 40; ++x) EXPECT_TRUE(columnIsWhite(image, x)) << x;
    // The symbol ends at 40 + 21 * 10 = 250, and the quiet zone fills the rest.
    for (int x = 250; x < 290; ++x) EXPECT_TRUE(columnIsWhite(image, x)) << x;
    // The finder's corner module fills 40..49 on both axes.
    EXPECT_EQ(image.pixelColor(40, 40), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(49, 49), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(39, 45), QColor(Qt::white));
}

// The shorter side sets the module size, and the spare width stays on the right: the symbol spans
// 40 to 250 and is not centred in 580.
TEST(CodeGeometry, QrInAWideAreaStandsAtTheLeftAndTopQuietZone) {
    const auto matrix = versionOne();
    const QRectF area(0, 0, 580, 290);
    const auto layout = layoutQrModules(*matrix, area, 4);
    EXPECT_DOUBLE_EQ(layout.moduleSize, 10.0);
    double right = 0;
    for (const QRectF& m : layout.darkModules) {
        EXPECT_GE(m.left(), 40.0);
        EXPECT_GE(m.top(), 40.0);
        right = std::max(right, m.right());
    }
    EXPECT_DOUBLE_EQ(right, 250.0);
    EXPECT_DOUBLE_EQ(layout.darkModules.front().left(), 40.0);
}

TEST(CodeGeometry, BarsTakeTheirShareOfTheAreaWidth) {
    // 46 modules across 92 units give 2 units each. The first bar is 2 modules wide, the next two
    // start at modules 3 and 6, and the last ends at the area's right edge, 10 + 92.
    const auto widths = PlatformCode128::widths(QStringLiteral("A"));  // 46 modules
    const auto bars = layoutCode128Bars(widths, QRectF(10, 5, 92, 30));
    ASSERT_EQ(bars.size(), 13u);
    EXPECT_EQ(bars[0], QRectF(10, 5, 4, 30));
    EXPECT_EQ(bars[1], QRectF(10 + 3 * 2, 5, 2, 30));
    EXPECT_EQ(bars[2], QRectF(10 + 6 * 2, 5, 2, 30));
    EXPECT_DOUBLE_EQ(bars.back().right(), 102.0);
}

TEST(CodeGeometry, PaintersAskForRepaintOnlyOnANewMatrixOrText) {
    const auto matrix = versionOne();
    // Equal content in another object: the QR painter compares pointers, so this still asks for a
    // repaint, while the bar painter compares text.
    const auto equal = std::make_shared<QrMatrix>(*matrix);
    EXPECT_FALSE(QrPainter(matrix).shouldRepaint(QrPainter(matrix)));
    EXPECT_TRUE(QrPainter(equal).shouldRepaint(QrPainter(matrix)));
    EXPECT_FALSE(Code128VisualPainter(QStringLiteral("A")).shouldRepaint(Code128VisualPainter(QStringLiteral("A"))));
    EXPECT_TRUE(Code128VisualPainter(QStringLiteral("B")).shouldRepaint(Code128VisualPainter(QStringLiteral("A"))));
}

}  // namespace
}  // namespace nuvra::identifications
