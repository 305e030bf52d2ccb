/*
 * Draws a label's one line itself, stepping the font down a pixel at a time until the text fits,
 * and elides what still doesn't fit at the minimum size.
 */
#include "platform/design_system/support/fit_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace nuvra::design {

FitLabel::FitLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
}

int FitLabel::fittedPixelSize(int width) const {
    QFont f = font();
    // pixelSize() is -1 for a font set in points, so the search starts from the line height
    // instead.
    int size = f.pixelSize() > 0 ? f.pixelSize() : QFontMetrics(f).height();
    while (size > minimumPixelSize_) {
        f.setPixelSize(size);
        if (QFontMetrics(f).horizontalAdvance(text()) <= width) break;
        --size;
    }
    return size;
}

QSize FitLabel::minimumSizeHint() const {
    QFont f = font();
    f.setPixelSize(minimumPixelSize_);
    // Zero width lets a layout squeeze the label below its text's width.
    return QSize(0, QFontMetrics(f).height());
}

void FitLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    QFont f = font();
    f.setPixelSize(fittedPixelSize(area.width()));
    painter.setFont(f);
    painter.setPen(palette().color(foregroundRole()));
    const QString shown = QFontMetrics(f).elidedText(text(), Qt::ElideRight, area.width());
    painter.drawText(area, int(QStyle::visualAlignment(layoutDirection(), alignment())), shown);
}

}  // namespace nuvra::design
