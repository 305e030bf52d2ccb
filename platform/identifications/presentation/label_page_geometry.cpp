/*
 * Computes a label's boxes from the page size alone: header and footer are fixed from the outer
 * edges inwards, and the body takes the height left between their rules. Boxes are worked out left
 * to right first, then the QR and barcode boxes are mirrored for right-to-left pages.
 */
#include "platform/identifications/presentation/label_page_geometry.h"

#include <algorithm>

namespace nuvra::identifications {
namespace {

constexpr double kPadX = 1.5, kPadY = 1.0, kGap = 0.6, kBodyGap = 1.0, kBarcodePad = kLabelBarcodePaddingMm;
constexpr double kHeaderRule = 0.25, kHeaderPadBottom = 0.5, kFooterRule = 0.2, kFooterPadTop = 0.4;
// One line of the header's 8 pt code and of the footer's 5.5 pt text.
constexpr double kHeaderLine = 8 * kMillimetresPerPoint;
constexpr double kFooterLine = 5.5 * kMillimetresPerPoint;

// `rect` mirrored inside `page` for right-to-left pages.
QRectF placed(const QRectF& rect, const QRectF& content, Qt::LayoutDirection direction) {
    if (direction == Qt::LeftToRight) return rect;
    // On a 50 mm page the content runs from 1.5 to 48.5, so a box ending at 17.2 then starts at
    // 32.8.
    return QRectF(content.left() + content.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

}  // namespace

LabelPageGeometry labelPageGeometry(const QSizeF& pageMm, Qt::LayoutDirection direction) {
    const QRectF content(kPadX, kPadY, std::max(0.0, pageMm.width() - 2 * kPadX), std::max(0.0, pageMm.height() - 2 * kPadY));
    LabelPageGeometry g;
    g.header = QRectF(content.left(), content.top(), content.width(), kHeaderLine);
    g.headerRule = QRectF(content.left(), g.header.bottom() + kHeaderPadBottom, content.width(), kHeaderRule);
    g.footer = QRectF(content.left(), content.bottom() - kFooterLine, content.width(), kFooterLine);
    g.footerRule = QRectF(content.left(), g.footer.top() - kFooterPadTop - kFooterRule, content.width(), kFooterRule);
    const double bodyTop = g.headerRule.bottom() + kGap;
    // A 50 x 25 mm page leaves about 15.7 mm here; a page too low for header and footer gives 0,
    // not a negative height.
    const double bodyHeight = std::max(0.0, g.footerRule.top() - kGap - bodyTop);
    // The width limits the square on pages narrower than the body is high.
    const double side = std::min(bodyHeight, content.width());
    const QRectF qr(content.left(), bodyTop, side, side);
    const double barcodeLeft = qr.right() + kBodyGap + kBarcodePad;
    const QRectF barcode(barcodeLeft, bodyTop, std::max(0.0, content.right() - kBarcodePad - barcodeLeft), bodyHeight);
    g.qr = placed(qr, content, direction);
    g.barcode = placed(barcode, content, direction);
    return g;
}

}  // namespace nuvra::identifications
