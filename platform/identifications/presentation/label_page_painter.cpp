#include "platform/identifications/presentation/label_page_painter.h"

#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/identifications/codecs/code_geometry.h"
#include "platform/identifications/presentation/label_page_geometry.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace nuvra::identifications {
namespace {

QFont labelFont(double sizeMm, int weight, bool monospace) {
    QFont font = monospace ? design::fixedPitchFont(QFont()) : QFont();
    font.setPixelSize(std::max(1, qRound(sizeMm)));
    font.setWeight(QFont::Weight(weight));
    return font;
}

// Two texts on one line: `start` at the start side (elided), `end` at the end side.
void paintLine(QPainter& painter, const QRectF& box, const QString& start, const QFont& startFont, const QString& end,
               const QFont& endFont, double gap, Qt::LayoutDirection direction) {
    const bool rtl = direction == Qt::RightToLeft;
    painter.setFont(endFont);
    const double endWidth = std::min(box.width(), QFontMetricsF(endFont).horizontalAdvance(end));
    const QRectF endBox(rtl ? box.left() : box.right() - endWidth, box.top(), endWidth, box.height());
    painter.drawText(endBox, Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextSingleLine, end);
    const double startWidth = std::max(0.0, box.width() - endWidth - gap);
    const QRectF startBox(rtl ? box.right() - startWidth : box.left(), box.top(), startWidth, box.height());
    painter.setFont(startFont);
    const QString elided = QFontMetricsF(startFont).elidedText(start, Qt::ElideRight, startWidth);
    painter.drawText(startBox, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextSingleLine, elided);
}

// The bars' box in device dots: each module a whole number of dots (one at
// least), centred on the barcode's box and free to use its column's padding,
// so a label printer's coarse dots never merge or drop a module. Where even
// one dot a module does not fit the column, the box as it is.
QRectF dotAlignedBars(const std::vector<int>& widths, const QRectF& box, double paddingDots) {
    int modules = 0;
    for (const int width : widths) modules += width;
    if (modules <= 0) return box;
    const int dotsPerModule = std::max(1, int(std::floor(box.width() / modules)));
    const double width = double(dotsPerModule) * modules;
    if (width > box.width() + 2 * paddingDots) return box;
    const double left = std::round(box.center().x() - width / 2);
    return QRectF(left, box.top(), width, box.height());
}

}  // namespace

void paintLabelPage(QPainter& painter, const QRectF& page, const LabelSheet& sheet, const LabelBlock& label,
                    Qt::LayoutDirection direction) {
    const double scale = page.width() / sheet.widthMm;  // device units per millimetre
    const LabelPageGeometry g = labelPageGeometry(QSizeF(sheet.widthMm, sheet.heightMm), direction);
    const auto device = [&](const QRectF& mm) {
        return QRectF(page.left() + mm.left() * scale, page.top() + mm.top() * scale, mm.width() * scale, mm.height() * scale);
    };
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(page, Qt::white);
    painter.setPen(Qt::black);
    paintLine(painter, device(g.header), sheet.title, labelFont(7 * kMillimetresPerPoint * scale, 700, false), label.code,
              labelFont(8 * kMillimetresPerPoint * scale, 800, true), 2 * scale, direction);
    painter.fillRect(device(g.headerRule), Qt::black);
    for (const QRectF& module : layoutQrModules(*label.artwork->qr, device(g.qr), 2).darkModules) {
        painter.fillRect(module, Qt::black);
    }
    const QRectF bars = dotAlignedBars(label.artwork->barWidths, device(g.barcode), kLabelBarcodePaddingMm * scale);
    for (const QRectF& bar : layoutCode128Bars(label.artwork->barWidths, bars)) {
        painter.fillRect(bar, Qt::black);
    }
    painter.fillRect(device(g.footerRule), QColor(0xcc, 0xcc, 0xcc));
    painter.setPen(QColor(0x33, 0x33, 0x33));
    const QFont footerFont = labelFont(5.5 * kMillimetresPerPoint * scale, 400, false);
    paintLine(painter, device(g.footer), QStringLiteral("ملصق عينة معتمدة"), footerFont, sheet.stamp, footerFont, 2 * scale,
              direction);
    painter.restore();
}

}  // namespace nuvra::identifications
