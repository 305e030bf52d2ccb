/*
 * Paints the footer band of one page: a dashed grey rule near its top, then two texts resting on
 * its bottom edge. The reading direction decides which text goes to which side. The painter's
 * state is saved and restored around each step, so the caller's pen and origin survive.
 */
#include "modules/laboratory/presentation/request_document/request_document_footer.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

namespace nuvra::lab {

namespace {

const QColor kFooterGrey(0x94, 0xa3, 0xb8);

// Drawn through the document layout, so the part scales with the page as the body does.
void paintPart(QPainter& painter, const QString& text, const RequestDocumentFooter& footer, const QRectF& band, bool atRight) {
    QTextDocument part;
    part.setDocumentMargin(0);
    part.setDefaultFont(footer.font);
    QTextOption option = part.defaultTextOption();
    option.setTextDirection(footer.rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    part.setDefaultTextOption(option);
    part.setPlainText(text);
    const qreal width = part.idealWidth();
    // Making the layout as wide as its text lets the right-hand case subtract that width: in a
    // band ending at 700, a 120 wide text starts at 580 and ends on the edge.
    part.setTextWidth(width);
    const qreal x = atRight ? band.right() - width : band.left();
    const qreal y = band.bottom() - part.size().height();
    painter.save();
    painter.translate(x, y);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, kFooterGrey);
    part.documentLayout()->draw(&painter, context);
    painter.restore();
}

}  // namespace

void paintRequestDocumentFooter(QPainter& painter, const RequestDocumentFooter& footer, const QRectF& band) {
    painter.save();
    QPen rule(kFooterGrey);
    rule.setStyle(Qt::DashLine);
    rule.setWidthF(0.75);
    painter.setPen(rule);
    const qreal ruleY = band.top() + 2;
    painter.drawLine(QPointF(band.left(), ruleY), QPointF(band.right(), ruleY));
    painter.restore();
    // In a right-to-left document the start text takes the right edge and the end text the left;
    // otherwise they swap.
    paintPart(painter, footer.start, footer, band, footer.rightToLeft);
    paintPart(painter, footer.end, footer, band, !footer.rightToLeft);
}

}  // namespace nuvra::lab
