/*
 * Sets the text format, font, colours and alignment of labels, and sizes fonts in pixels or
 * points. scaleFontSize goes through setLogicalPixelSize for fonts sized in pixels.
 */
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QLabel>

#include <cmath>

namespace nuvra::design {

void applyLabelStyle(QLabel* label, const QFont& font, const QColor& color) {
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    palette.setColor(QPalette::Text, color);
    label->setPalette(palette);
}

QLabel* makePlainLabel(const QString& text, QWidget* parent) {
    auto* label = design::plainText(new QLabel(parent));
    label->setText(text);
    return label;
}

void setLogicalPixelSize(QFont& font, double pixels) {
    // QFont takes only whole pixel sizes, so a fraction goes in as points: 13.5 pixels become 13.5
    // * 72 / 96 = 10.125 points.
    if (pixels == std::floor(pixels))
        font.setPixelSize(int(pixels));
    else
        font.setPointSizeF(pixels * 72.0 / 96.0);
}

void scaleFontSize(QFont& font, double factor) {
    if (font.pointSizeF() > 0) {
        font.setPointSizeF(font.pointSizeF() * factor);
    } else if (font.pixelSize() > 0) {
        // Rounding first keeps the font in pixels: 14 * 1.15 = 16.1 becomes 16.
        setLogicalPixelSize(font, std::round(font.pixelSize() * factor));
    }
}

void alignToStartEdge(QLabel* label, const QWidget* view) {
    const bool rtl = view != nullptr && view->layoutDirection() == Qt::RightToLeft;
    // AlignAbsolute stops Qt from swapping left and right again for a right-to-left label.
    label->setAlignment((rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignAbsolute | Qt::AlignVCenter);
}

}  // namespace nuvra::design
