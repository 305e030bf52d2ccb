// Codes drawn by our writers and painters are read back by the barcode reader.

#include "platform/identifications/codecs/barcode_reader.h"
#include "platform/identifications/codecs/code_painters.h"
#include "platform/identifications/codecs/platform_code128.h"
#include "platform/identifications/codecs/platform_qr_codec.h"

#include <QPainter>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>

namespace nuvra::identifications {
namespace {

// An image of `size` filled with `background`, then drawn on by `draw`.
QImage canvas(const QSize& size, const QColor& background, const std::function<void(QPainter&)>& draw = {}) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(background);
    // An empty function tests false, so leaving `draw` out gives a plain filled image. The inner
    // block ends the painter before the image is returned.
    if (draw) {
        QPainter painter(&image);
        draw(painter);
    }
    return image;
}

QImage renderSvg(const QString& svg, const QSize& size, const QRect& target) {
    // The bytes matter: given a QString, QSvgRenderer would take the text as a file name to load.
    QSvgRenderer renderer(svg.toUtf8());
    EXPECT_TRUE(renderer.isValid());
    return canvas(size, Qt::white, [&](QPainter& painter) { renderer.render(&painter, QRectF(target)); });
}

// Repeats a 14-character alphabet of mixed case, digits and punctuation; length 16 wraps round and
// ends in "Ab" again.
QString tokenOfLength(int length) {
    QString token;
    const QString alphabet = QStringLiteral("AbC9-xYz_0.Kq7");
    for (int i = 0; i < length; ++i) token += alphabet.at(i % alphabet.size());
    return token;
}

TEST(CodeRoundTrip, QrSvgDecodesToThePayload) {
    // Growing lengths carry more data, so the reader meets more than the smallest symbol.
    for (const int length : {2, 3, 16, 200}) {
        const QString token = tokenOfLength(length);
        // The 8 extra modules are the quiet zone, 4 on each side. At 6 pixels a module, a
        // 21-module symbol gets an image (21 + 8) * 6 = 174 pixels wide.
        const int modules = PlatformQrCodec::imageForToken(token).size() + 8;
        const int side = modules * 6;
        const QImage image =
            renderSvg(PlatformQrCodec::toSvg(token, {.fluid = true}), QSize(side, side), QRect(0, 0, side, side));
        const auto found = readBarcodes(image);
        ASSERT_EQ(found.size(), 1u) << length;
        EXPECT_EQ(found[0].symbology, BarcodeSymbology::qrCode);
        EXPECT_EQ(found[0].text, PlatformQrCodec::kPayloadPrefix + token) << length;
        // The reader returns the prefixed payload; decoding it must give back the bare token.
        EXPECT_EQ(PlatformQrCodec::decodeToken(found[0].text), token);
    }
}

TEST(CodeRoundTrip, Code128SvgDecodesToTheData) {
    QString allPrintable;
    // Codes 32 to 126 are 95 characters. Trimming drops the leading space and leaves 94; the space
    // inside "a b" covers that character.
    for (char16_t c = 32; c <= 126; ++c) allPrintable += QChar(c);
    for (const QString& data :
         {QStringLiteral("SMP-001"), QStringLiteral("123456"), QStringLiteral("a b"), allPrintable.trimmed()}) {
        const auto widths = PlatformCode128::widths(data);
        const int modules = std::accumulate(widths.begin(), widths.end(), 0);
        // Whole pixels per module keep narrow bars distinct. For 46 modules the image is (46 + 24)
        // * 3 = 210 wide and the bars take 138 from x = 36, which leaves 36 on the right.
        const int unit = 3;
        // The SVG carries no quiet zone: leave 12 modules white on each side.
        const QImage image =
            renderSvg(PlatformCode128::toSvg(data), QSize((modules + 24) * unit, 90), QRect(12 * unit, 5, modules * unit, 80));
        const auto found = readBarcodes(image);
        ASSERT_EQ(found.size(), 1u) << data.toStdString();
        EXPECT_EQ(found[0].symbology, BarcodeSymbology::code128);
        EXPECT_EQ(found[0].text, data);
    }
}

TEST(CodeRoundTrip, PaintersDrawReadableCodes) {
    const QString token = QStringLiteral("LAB-7781");
    // The canvas is gray on purpose: the white quiet zone the reader needs has to come from the
    // painter itself.
    const QImage qr = canvas(QSize(300, 300), Qt::gray, [&](QPainter& painter) {
        QrPainter(std::make_shared<QrMatrix>(PlatformQrCodec::imageForToken(token))).paint(painter, QRectF(0, 0, 300, 300));
    });
    auto found = readBarcodes(qr);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].text, PlatformQrCodec::encodeToken(token));

    // This painter adds neither background nor margin, so the canvas is white and the bars run
    // from 60 to 440, leaving 60 pixels free at each end.
    const QImage bars = canvas(QSize(500, 60), Qt::white,
                               [&](QPainter& painter) { Code128VisualPainter(token).paint(painter, QRectF(60, 0, 380, 60)); });
    found = readBarcodes(bars);
    ASSERT_EQ(found.size(), 1u);
    // Bars carry the bare token, while the QR code above carries it with the payload prefix.
    EXPECT_EQ(found[0].text, token);
}

TEST(CodeRoundTrip, ReaderFindsBothCodesInOneFrameAndNothingInABlankOne) {
    const QString token = QStringLiteral("T-2");
    // The two areas do not touch: the QR code ends at x = 500 and the bars start at 700.
    const QImage frame = canvas(QSize(1280, 720), Qt::white, [&](QPainter& painter) {
        QrPainter(std::make_shared<QrMatrix>(PlatformQrCodec::imageForToken(token))).paint(painter, QRectF(100, 100, 400, 400));
        Code128VisualPainter(token).paint(painter, QRectF(700, 250, 400, 150));
    });
    auto found = readBarcodes(frame);
    ASSERT_EQ(found.size(), 2u);
    std::vector<QString> texts{found[0].text, found[1].text};
    // Sorted so that the check does not depend on which code the reader lists first.
    std::sort(texts.begin(), texts.end());
    EXPECT_EQ(texts, (std::vector<QString>{PlatformQrCodec::encodeToken(token), token}));

    // The blank image goes through both reading passes and yields nothing, whereas the null image
    // below returns before any pass.
    EXPECT_TRUE(readBarcodes(canvas(QSize(320, 240), Qt::white)).empty());
    EXPECT_TRUE(readBarcodes(QImage()).empty());
}

}  // namespace
}  // namespace nuvra::identifications
