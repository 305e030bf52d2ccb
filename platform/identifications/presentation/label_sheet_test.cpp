/*
 * Checks label sheets from plan to output: the blocks and sizes that planLabelSheet returns, the
 * HTML document, the page geometry, and painted pages that a barcode reader must decode again. The
 * tests share one fixed moment and a small template builder, so expected texts can be written out
 * in full. The painting tests go through the same planning step as real labels.
 */
#include "platform/identifications/presentation/barcode_physical_label_printer.h"

#include "platform/identifications/codecs/barcode_reader.h"
#include "platform/identifications/codecs/identification_errors.h"
#include "platform/identifications/codecs/platform_code128.h"
#include "platform/identifications/codecs/platform_qr_codec.h"
#include "platform/identifications/presentation/label_page_geometry.h"
#include "platform/identifications/presentation/label_page_painter.h"

#include <QPainter>

#include <gtest/gtest.h>

namespace nuvra::identifications {
namespace {

// Single-digit month, day, hour and minute show the zero padding, and the 41 seconds must not
// appear in a stamp.
const QDateTime kMoment(QDate(2026, 3, 7), QTime(9, 5, 41));

LabelTemplateDTO sized(double w, double h) {
    LabelTemplateDTO t;
    t.code = QStringLiteral("T");
    t.widthMm = w;
    t.heightMm = h;
    return t;
}

TEST(LabelSheet, CopiesOfATokenStandTogetherAndAnEmptyCodeFallsBackToTheToken) {
    // The first token has an empty display code and the second a real one, so one sheet covers
    // both the fallback and the given code.
    const LabelSheet sheet = planLabelSheet(3, {QString(), QStringLiteral("REQ-2")}, QStringLiteral("Lab"), sized(50, 25),
                                            {QStringLiteral("TOK1"), QStringLiteral("TOK2")}, kMoment);
    std::vector<std::pair<QString, QString>> plan;
    for (const auto& label : sheet.labels) plan.emplace_back(label.artwork->token, label.code);
    const std::vector<std::pair<QString, QString>> expected{{"TOK1", "TOK1"},  {"TOK1", "TOK1"},  {"TOK1", "TOK1"},
                                                            {"TOK2", "REQ-2"}, {"TOK2", "REQ-2"}, {"TOK2", "REQ-2"}};
    // Comparing the whole list checks order and count together: three blocks of TOK1, then three
    // of TOK2.
    EXPECT_EQ(plan, expected);
    EXPECT_EQ(sheet.stamp, QStringLiteral("2026-03-07 09:05"));
    // One token has one artwork, shared by its copies.
    EXPECT_EQ(sheet.labels[0].artwork, sheet.labels[2].artwork);
    // Index 3 is the first block of the second token.
    EXPECT_NE(sheet.labels[0].artwork, sheet.labels[3].artwork);
}

TEST(LabelSheet, SizesFallBackWhenNotAboveZero) {
    struct Case {
        double w, h, expectedW, expectedH;
    };
    // Each side falls back alone: 0 x 25 keeps its height and 70 x -3 its width. The last case
    // shows that fractions are kept.
    for (const Case c : {Case{0, 25, 50, 25}, Case{70, -3, 70, 25}, Case{70, 35, 70, 35}, Case{std::nan(""), 35, 50, 35},
                         Case{62.5, 29, 62.5, 29}}) {
        const LabelSheet sheet = planLabelSheet(1, {}, {}, sized(c.w, c.h), {QStringLiteral("A")}, kMoment);
        EXPECT_EQ(sheet.widthMm, c.expectedW);
        EXPECT_EQ(sheet.heightMm, c.expectedH);
    }
}

TEST(LabelSheet, RefusesNoTokensAndTokensACodeCannotCarry) {
    // A try block instead of EXPECT_THROW, because the name and message of the error are checked
    // too.
    try {
        planLabelSheet(1, {}, {}, sized(50, 25), {}, kMoment);
        FAIL() << "an empty token list was accepted";
    } catch (const IdentificationArgumentError& error) {
        EXPECT_EQ(error.name(), QStringLiteral("tokens"));
        EXPECT_EQ(error.message(), QStringLiteral("At least one token is required"));
    }
    // The first token is valid, so this also shows that one bad token refuses the whole sheet.
    EXPECT_THROW(
        planLabelSheet(1, {}, {}, sized(50, 25), {QStringLiteral("OK"), QStringLiteral("\u0639\u064a\u0646\u0629")}, kMoment),
        IdentificationFormatError);
    // The list is not empty here, so the error comes from encoding the empty token, not from the
    // check on the list.
    EXPECT_THROW(planLabelSheet(1, {}, {}, sized(50, 25), {QString()}, kMoment), IdentificationArgumentError);
}

TEST(LabelSheet, TimeStampPadsEverythingButTheYear) {
    EXPECT_EQ(labelTimeStamp(QDateTime(QDate(2026, 11, 23), QTime(23, 59))), QStringLiteral("2026-11-23 23:59"));
    // A three-digit year stays at three digits while the other parts are padded to two.
    EXPECT_EQ(labelTimeStamp(QDateTime(QDate(987, 1, 2), QTime(0, 7))), QStringLiteral("987-01-02 00:07"));
}

TEST(LabelSheetHtml, GoldenDocumentForOneLabel) {
    const QString token = QStringLiteral("AB12");
    const QString html =
        BarcodePhysicalLabelPrinter::generateLabelsHtml(1, {}, QStringLiteral("Main Lab"), sized(70, 35), {token}, kMoment);
    // The two drawings come from the codecs themselves, so this test fixes the markup around them
    // and the options they are called with, not their content.
    const QString qr = PlatformQrCodec::toSvg(token, {.fluid = true, .quietZone = 2});
    const QString bars = PlatformCode128::toSvg(token);
    const QString expectedBody =
        QStringLiteral(
            "<body>\n<div class=\"label-wrapper\"><div class=\"label-header\"><span class=\"label-title\">"
            "Main Lab</span><span class=\"label-code\">AB12</span></div><div class=\"label-body\">"
            "<div class=\"label-qr-col\">") +
        qr + QStringLiteral("</div><div class=\"label-barcode-col\">") + bars +
        QStringLiteral(
            "</div></div><div class=\"label-footer\"><span>ملصق عينة معتمدة</span><span>2026-03-07 09:05"
            "</span></div></div>\n</body>\n</html>\n");
    // The start and end of the document are compared in full; of the style sheet between them,
    // only selected rules are checked.
    EXPECT_TRUE(
        html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html dir=\"rtl\" lang=\"ar\">\n<head>\n"
                                       "<meta charset=\"utf-8\">\n<title>طباعة ملصق العينة</title>\n<style>\n"
                                       "@page { size: 70.0mm 35.0mm; margin: 0; }\n")))
        << html.left(300).toStdString();
    EXPECT_TRUE(html.endsWith(expectedBody)) << html.right(400).toStdString();
    // The wrapper repeats the page size, so a label fills exactly one page.
    EXPECT_TRUE(
        html.contains(QStringLiteral(".label-wrapper { width: 70.0mm; max-width: 70.0mm; height: 35.0mm; "
                                     "max-height: 35.0mm; padding: 1mm 1.5mm;")));
    // Without this rule a page break after the last label could add a blank page.
    EXPECT_TRUE(html.contains(QStringLiteral(".label-wrapper:last-child { page-break-after: auto; }")));
    EXPECT_TRUE(html.contains(QStringLiteral("/* Code 128 needs a quiet zone of at least 10 modules on both sides. */")));
    EXPECT_TRUE(html.contains(QStringLiteral("@media screen {\nbody { background: #e2e8f0; padding: 10mm; }")));
}

TEST(LabelSheetHtml, PageSizeBlocksAndEscaping) {
    struct Case {
        LabelTemplateDTO labelTemplate;
        QString pageRule;
    };
    // Sizes are written with one decimal, so 70 becomes "70.0mm"; the invalid 0 x -1 shows the
    // fallback to 50 x 25.
    for (const Case& c :
         {Case{sized(70, 35), QStringLiteral("size: 70.0mm 35.0mm;")}, Case{sized(0, -1), QStringLiteral("size: 50.0mm 25.0mm;")},
          Case{sized(62.5, 29), QStringLiteral("size: 62.5mm 29.0mm;")}}) {
        const QString html =
            BarcodePhysicalLabelPrinter::generateLabelsHtml(1, {}, {}, c.labelTemplate, {QStringLiteral("X")}, kMoment);
        EXPECT_TRUE(html.contains(c.pageRule)) << c.pageRule.toStdString();
    }
    // Both the title and the second code hold characters that have a meaning in HTML and must come
    // out as text.
    const QString html = BarcodePhysicalLabelPrinter::generateLabelsHtml(3, {QString(), QStringLiteral("R&D <2>")},
                                                                         QStringLiteral("<b>Lab</b> & \"Co\""), sized(50, 25),
                                                                         {QStringLiteral("T1"), QStringLiteral("T2")}, kMoment);
    // Two tokens with three copies each give six labels.
    EXPECT_EQ(html.count(QStringLiteral("<div class=\"label-wrapper\">")), 6);
    EXPECT_EQ(html.count(QStringLiteral("<span class=\"label-code\">T1</span>")), 3);
    EXPECT_EQ(html.count(QStringLiteral("<span class=\"label-code\">R&amp;D &lt;2&gt;</span>")), 3);
    // The title stands once on each label, hence six again; the document's own title element has a
    // fixed text and adds none.
    EXPECT_EQ(html.count(QStringLiteral("&lt;b&gt;Lab&lt;/b&gt; &amp; &quot;Co&quot;")), 6);
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    // The labels of the first token come before those of the second.
    EXPECT_LT(html.indexOf(QStringLiteral(">T1</span>")), html.indexOf(QStringLiteral(">R&amp;D")));
    EXPECT_EQ(html.count(QStringLiteral("2026-03-07 09:05")), 6);
}

struct GeometryCase {
    double w, h;
    Qt::LayoutDirection direction;
};

TEST(LabelPageGeometryTest, QrIsASquareAtTheStartSideAndTheBarsKeepTheirPadding) {
    for (const GeometryCase c : {GeometryCase{50, 25, Qt::LeftToRight}, GeometryCase{50, 25, Qt::RightToLeft},
                                 GeometryCase{70, 35, Qt::LeftToRight}, GeometryCase{70, 35, Qt::RightToLeft}}) {
        const auto g = labelPageGeometry(QSizeF(c.w, c.h), c.direction);
        const QRectF page(0, 0, c.w, c.h);
        // The padding is written out here instead of taken from the code, so a changed constant
        // makes the test fail.
        const QRectF content = page.adjusted(1.5, 1, -1.5, -1);
        const bool rtl = c.direction == Qt::RightToLeft;
        SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << (rtl ? " rtl" : " ltr"));
        EXPECT_DOUBLE_EQ(g.qr.width(), g.qr.height());
        // Keeps the square from shrinking unnoticed: on a 25 mm high label it is about 15.7 mm,
        // above the limit of 12.5.
        EXPECT_GT(g.qr.width(), c.h / 2);
        for (const QRectF& r : {g.header, g.headerRule, g.qr, g.barcode, g.footerRule, g.footer}) {
            // Boxes may touch the content's edge, so each is shrunk by a hair to keep
            // floating-point rounding from failing the check.
            EXPECT_TRUE(content.contains(r.adjusted(1e-9, 1e-9, -1e-9, -1e-9))) << r.x() << "," << r.y();
        }
        EXPECT_NEAR(g.headerRule.height(), 0.25, 1e-9);
        EXPECT_NEAR(g.footerRule.height(), 0.2, 1e-9);
        EXPECT_NEAR(g.headerRule.top() - g.header.bottom(), 0.5, 1e-9);
        EXPECT_NEAR(g.footer.top() - g.footerRule.bottom(), 0.4, 1e-9);
        EXPECT_NEAR(g.qr.top() - g.headerRule.bottom(), 0.6, 1e-9);
        EXPECT_NEAR(g.footerRule.top() - g.qr.bottom(), 0.6, 1e-9);
        EXPECT_DOUBLE_EQ(g.barcode.top(), g.qr.top());
        EXPECT_DOUBLE_EQ(g.barcode.height(), g.qr.height());
        if (rtl) {
            EXPECT_NEAR(g.qr.right(), content.right(), 1e-9);
            // The 1 mm gap between the columns plus the 1.8 mm padding that belongs to the barcode
            // column.
            EXPECT_NEAR(g.qr.left() - g.barcode.right(), 1 + 1.8, 1e-9);
            EXPECT_NEAR(g.barcode.left() - content.left(), 1.8, 1e-9);
        } else {
            EXPECT_NEAR(g.qr.left(), content.left(), 1e-9);
            EXPECT_NEAR(g.barcode.left() - g.qr.right(), 1 + 1.8, 1e-9);
            EXPECT_NEAR(content.right() - g.barcode.right(), 1.8, 1e-9);
        }
    }
    // The two directions mirror each other.
    const auto ltr = labelPageGeometry(QSizeF(50, 25), Qt::LeftToRight);
    const auto rtl = labelPageGeometry(QSizeF(50, 25), Qt::RightToLeft);
    // Left to right the square starts at 1.5 mm; right to left it ends at 48.5, and 50 - 48.5 is
    // 1.5 again.
    EXPECT_NEAR(ltr.qr.left(), 50 - rtl.qr.right(), 1e-9);
    EXPECT_NEAR(ltr.barcode.right(), 50 - rtl.barcode.left(), 1e-9);
}

TEST(LabelPagePainterTest, APaintedPageDecodesBackToBothCodes) {
    for (const QString& token : {QStringLiteral("SMP-001"), QStringLiteral("Zq7-41ab")}) {
        for (const auto& size : {QSizeF(50, 25), QSizeF(70, 35)}) {
            LabelSheet sheet = planLabelSheet(1, {QStringLiteral("CODE")}, QStringLiteral("Main Lab"),
                                              sized(size.width(), size.height()), {token}, kMoment);
            const double pxPerMm = 24;  // about 600 dpi
            // A 50 x 25 mm label becomes 1200 x 600 pixels.
            QImage page(QSize(qRound(size.width() * pxPerMm), qRound(size.height() * pxPerMm)), QImage::Format_RGB32);
            // Red shows up wherever the painter fails to cover the page, so the white pixel
            // checked below must come from paintLabelPage.
            page.fill(Qt::red);
            {
                // The inner scope ends the painter before the image is read.
                QPainter painter(&page);
                paintLabelPage(painter, QRectF(page.rect()), sheet, sheet.labels.front());
            }
            // This pixel lies inside the padding, where neither text nor code is drawn.
            EXPECT_EQ(page.pixelColor(2, 2), QColor(Qt::white));
            std::vector<QString> texts;
            for (const auto& found : readBarcodes(page)) texts.push_back(found.text);
            std::sort(texts.begin(), texts.end());
            // The QR code carries the encoded payload and the bars the bare token. Both lists are
            // sorted, so the order in which the reader finds them does not matter.
            std::vector<QString> expected{PlatformQrCodec::encodeToken(token), token};
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(texts, expected) << token.toStdString() << " " << size.width();
        }
    }
}

TEST(LabelPagePainterTest, TheDefaultLabelDecodesAtLabelPrinterResolutions) {
    // The demo's own sample codes, 17 characters each, on the default label.
    for (const QString& token : {QStringLiteral("LAB-2026-0005-S02"), QStringLiteral("LAB-2026-0004-R02")}) {
        // At 203 dpi the page is 400 dots wide and the bars' box about 213. In code set B
        // throughout, 17 characters take (17 + 2) x 11 + 13 = 222 modules, so even one dot a
        // module has to reach into the padding, which widens the limit to about 242.
        for (const double dpi : {203.0, 300.0}) {
            LabelSheet sheet =
                planLabelSheet(1, {QStringLiteral("CODE")}, QStringLiteral("Main Lab"), sized(50, 25), {token}, kMoment);
            const double pxPerMm = dpi / 25.4;
            QImage page(QSize(qRound(50 * pxPerMm), qRound(25 * pxPerMm)), QImage::Format_RGB32);
            page.fill(Qt::white);
            {
                QPainter painter(&page);
                paintLabelPage(painter, QRectF(page.rect()), sheet, sheet.labels.front());
            }
            // A thermal printer prints each dot black or white.
            const QImage dots = page.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
            std::vector<QString> texts;
            // Converted back to RGB only for reading; the pixels stay pure black or white.
            for (const auto& found : readBarcodes(dots.convertToFormat(QImage::Format_RGB32))) texts.push_back(found.text);
            // Only the bare token, which the bars carry, is required here; the QR code's text may
            // be found as well but is not checked.
            EXPECT_NE(std::find(texts.begin(), texts.end(), token), texts.end()) << token.toStdString() << " at " << dpi;
        }
    }
}

}  // namespace
}  // namespace nuvra::identifications
