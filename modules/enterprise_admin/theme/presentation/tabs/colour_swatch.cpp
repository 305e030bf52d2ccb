/*
 * Paints single colours, either as a bare swatch or as a tone tile with its key and colour text
 * written on it. The swatch is given a QColor, while the tile keeps only the text and parses it
 * anew whenever its fill is asked for. A text that does not parse therefore paints grey and still
 * appears as written. The setters only store and call update(), and the drawing follows in
 * paintEvent.
 */
#include "modules/enterprise_admin/theme/presentation/tabs/colour_swatch.h"

#include "platform/design_system/support/label_style.h"
#include "platform/theme/color/hex_color_codec.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvra {

QColor editorColorOf(const QString& text) {
    const auto colour = theme::HexColorCodec::tryParse(text);
    return colour ? QColor::fromRgba(colour->argb32()) : QColor(Qt::gray);
}

// "60" gives true, while "59" and a key that is not a number give false and so get light text.
bool toneTakesDarkText(const QString& toneKey) {
    bool isNumber = false;
    const int tone = toneKey.toInt(&isNumber);
    return isNumber && tone >= 60;
}

ColourSwatch::ColourSwatch(int size, double radius, QWidget* parent) : QWidget(parent), radius_(radius) {
    setFixedSize(size, size);
}

void ColourSwatch::setColour(const QColor& colour) {
    if (colour_ == colour) return;
    colour_ = colour;
    update();
}

void ColourSwatch::setBorderColour(const QColor& colour) {
    border_ = colour;
    update();
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // An unset border is looked up in the palette at paint time, so it follows the widget's
    // current palette.
    painter.setPen(QPen(border_.isValid() ? border_ : palette().color(QPalette::Mid), 1));
    painter.setBrush(colour_);
    // The one-pixel pen is centred on the outline, so half a pixel of inset keeps the border
    // inside the widget. A swatch of 48 is outlined from 0.5 to 47.5 and its line covers 0 to 48.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radius_, radius_);
}

ToneTile::ToneTile(QString toneKey, QWidget* parent) : QAbstractButton(parent), toneKey_(std::move(toneKey)) {
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(QStringLiteral("T") + toneKey_);
}

void ToneTile::setColourText(const QString& text) {
    if (colourText_ == text) return;
    colourText_ = text;
    setToolTip(text);
    update();
}

QColor ToneTile::keyColour() const { return toneTakesDarkText(toneKey_) ? QColor(Qt::black) : QColor(Qt::white); }

QColor ToneTile::valueColour() const {
    QColor colour = toneTakesDarkText(toneKey_) ? Qt::black : Qt::white;
    // The value text is slightly transparent so that it stands back behind the opaque key.
    colour.setAlphaF(toneTakesDarkText(toneKey_) ? 0.87f : 0.7f);
    return colour;
}

void ToneTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill());
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
    QFont keyFont = font();
    keyFont.setBold(true);
    design::setLogicalPixelSize(keyFont, 11);
    painter.setFont(keyFont);
    painter.setPen(keyColour());
    // At the fixed size of 82 by 56 the key gets the strip from y 6 to 28 and sits at its bottom,
    // and the value gets the one from y 30 to 50 and starts at its top, so the two lines meet
    // around the middle.
    const QRect top = rect().adjusted(6, 6, -6, -height() / 2);
    painter.drawText(top, Qt::AlignLeading | Qt::AlignBottom, QStringLiteral("T") + toneKey_);
    QFont valueFont = font();
    design::setLogicalPixelSize(valueFont, 9);
    painter.setFont(valueFont);
    painter.setPen(valueColour());
    const QRect bottom = rect().adjusted(6, height() / 2 + 2, -6, -6);
    // The value font must already be set on the painter, because its metrics decide where the text
    // is cut to fit the 70 pixels. The tooltip holds the full text.
    painter.drawText(bottom, Qt::AlignLeading | Qt::AlignTop,
                     painter.fontMetrics().elidedText(colourText_, Qt::ElideRight, bottom.width()));
}

}  // namespace nuvra
