#pragma once

#include <QRectF>
#include <QSizeF>
#include <Qt>

namespace nuvra::identifications {

// Where the parts of one printed label stand on its page, in millimetres,
// after the sheet's style table: 1 x 1.5 mm padding, a header over a rule,
// a square QR column at the start side, the barcode inside its 1.8 mm
// padding, a footer under a thin rule.
struct LabelPageGeometry {
    QRectF header;      // title at the start, code at the end
    QRectF headerRule;  // 0.25 mm
    QRectF qr;          // square, at the start side of the body
    QRectF barcode;     // the bars' box, inside the barcode column's padding
    QRectF footerRule;  // 0.2 mm
    QRectF footer;      // fixed text at the start, time stamp at the end
};

inline constexpr double kMillimetresPerPoint = 25.4 / 72.0;
// The barcode column's padding on each side of the bars' box.
inline constexpr double kLabelBarcodePaddingMm = 1.8;

LabelPageGeometry labelPageGeometry(const QSizeF& pageMm, Qt::LayoutDirection direction);

}  // namespace nuvra::identifications
