/*
 * Paints a round colour swatch with an optional caption and a ring for the checked or focused
 * state. The ring and caption lie on the colour itself, so both take a dark or light tone from its
 * estimated brightness.
 */
#include "platform/design_system/components/color_picker/color_swatch_button.h"

#include <QPainter>

namespace nuvra::design {

bool prefersDarkForeground(const QColor& color) {
    // Perceived brightness (ITU-R BT.601 weights), as light/dark estimates usually are.
    return 0.299 * color.redF() + 0.587 * color.greenF() + 0.114 * color.blueF() > 0.6;
}

ColorSwatchButton::ColorSwatchButton(const QColor& color, const QString& caption, int diameter, QWidget* parent)
    : QAbstractButton(parent), color_(color), diameter_(diameter) {
    setText(caption);
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(caption.isEmpty() ? color.name(QColor::HexRgb).toUpper() : caption);
    setToolTip(color.name(QColor::HexRgb).toUpper());
    // Works in the constructor because diameter_ is already set by the initialiser list.
    setFixedSize(sizeHint());
}

void ColorSwatchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 3 px margin matches the 6 px sizeHint() adds, so the disc is diameter_ wide.
    const QRectF disc = QRectF(rect()).adjusted(3, 3, -3, -3);
    const QColor mark = prefersDarkForeground(color_) ? QColor(0, 0, 0, 222) : QColor(Qt::white);
    // The faint outline keeps a white swatch visible on a white background.
    painter.setPen(QPen(QColor(0, 0, 0, 40), 1));
    painter.setBrush(color_);
    painter.drawEllipse(disc);
    if (isChecked() || hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(mark, 2));
        painter.drawEllipse(disc.adjusted(3, 3, -3, -3));
    }
    if (!text().isEmpty()) {
        QFont font = painter.font();
        font.setPixelSize(diameter_ >= 36 ? 10 : 8);
        painter.setFont(font);
        painter.setPen(mark);
        painter.drawText(disc, Qt::AlignCenter, text());
    }
}

}  // namespace nuvra::design
