#include "platform/design_system/support/line_limited_label.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace nuvra::design {

LineLimitedLabel::LineLimitedLabel(QWidget* parent) : QWidget(parent) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void LineLimitedLabel::setText(const QString& text) {
    text_ = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

void LineLimitedLabel::setMaxLines(std::optional<int> lines) {
    maxLines_ = lines;
    updateGeometry();
    update();
}

void LineLimitedLabel::setColor(const QColor& color) {
    color_ = color;
    update();
}

void LineLimitedLabel::setHorizontalAlignment(Qt::Alignment alignment) {
    horizontal_ = alignment & Qt::AlignHorizontal_Mask;
    update();
}

QStringList LineLimitedLabel::shownLines(int width) const {
    QStringList lines;
    if (text_.isEmpty() || width <= 0) return lines;
    const QFontMetrics fm(font());
    QTextLayout layout(text_, font());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        if (maxLines_ && lines.size() + 1 == *maxLines_ && line.textStart() + line.textLength() < text_.size()) {
            // The last allowed line takes the rest of the text, elided.
            lines.append(fm.elidedText(text_.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(text_.mid(line.textStart(), line.textLength()).trimmed());
        if (maxLines_ && lines.size() >= *maxLines_) break;
    }
    layout.endLayout();
    return lines;
}

int LineLimitedLabel::heightForWidth(int width) const {
    const int count = std::max<int>(1, int(shownLines(width).size()));
    return count * QFontMetrics(font()).lineSpacing();
}

QSize LineLimitedLabel::sizeHint() const {
    const QFontMetrics fm(font());
    const int natural = std::min(fm.horizontalAdvance(text_), 480);
    return QSize(natural, heightForWidth(std::max(natural, 1)));
}

QSize LineLimitedLabel::minimumSizeHint() const { return QSize(40, QFontMetrics(font()).lineSpacing()); }

void LineLimitedLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(color_);
    p.setFont(font());
    const QFontMetrics fm(font());
    int y = 0;
    const int align = int(QStyle::visualAlignment(layoutDirection(), horizontal_)) | Qt::AlignTop;
    for (const QString& line : shownLines(width())) {
        p.drawText(QRect(0, y, width(), fm.lineSpacing()), align, line);
        y += fm.lineSpacing();
    }
}

}  // namespace nuvra::design
