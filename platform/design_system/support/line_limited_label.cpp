/*
 * A text widget that wraps its text to its width and cuts it off after an optional number of
 * lines, with an ellipsis. Measuring and painting both go through limitedLines, so the height
 * reported for a width fits the lines drawn at it. Setters that can change the line count also ask
 * the layout for new geometry; the others only repaint.
 */
#include "platform/design_system/support/line_limited_label.h"

#include <QFontMetrics>
#include <QFontMetricsF>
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
    // The accessible name holds the whole text, even where the painted lines are elided.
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

// Empty text or a width of zero or less gives no lines.
QStringList limitedLines(const QString& text, const QFont& font, qreal width, std::optional<int> maxLines,
                         Qt::LayoutDirection direction) {
    QStringList lines;
    if (text.isEmpty() || width <= 0) return lines;
    const QFontMetricsF fm(font);
    QTextLayout layout(text, font);
    QTextOption option;
    // A word wider than the line is broken inside instead of running past the edge.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    layout.setTextOption(option);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(width);
        // With maxLines 2 this holds at the second line (1 + 1 == 2) if text remains after it; a
        // text that ends on that line is added unelided below.
        if (maxLines && lines.size() + 1 == *maxLines && line.textStart() + line.textLength() < text.size()) {
            // The last allowed line takes the rest of the text, elided.
            lines.append(fm.elidedText(text.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
        if (maxLines && lines.size() >= *maxLines) break;
    }
    layout.endLayout();
    return lines;
}

QStringList LineLimitedLabel::shownLines(int width) const {
    return limitedLines(text_, font(), width, maxLines_, layoutDirection());
}

int LineLimitedLabel::heightForWidth(int width) const {
    // An empty label still takes the height of one line.
    const int count = std::max<int>(1, int(shownLines(width).size()));
    return count * QFontMetrics(font()).lineSpacing();
}

QSize LineLimitedLabel::sizeHint() const {
    const QFontMetrics fm(font());
    // The preferred width stops at 480 pixels; a longer text gets the height of its wrapped lines
    // at that width.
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
    // Swaps left and right for a right-to-left widget, since drawText takes the flags as they are.
    const int align = int(QStyle::visualAlignment(layoutDirection(), horizontal_)) | Qt::AlignTop;
    for (const QString& line : shownLines(width())) {
        p.drawText(QRect(0, y, width(), fm.lineSpacing()), align, line);
        y += fm.lineSpacing();
    }
}

}  // namespace nuvra::design
