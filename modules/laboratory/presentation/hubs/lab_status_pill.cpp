/*
 * Measures and paints a small rounded pill, either straight onto a painter or through the
 * LabStatusPill widget. Both ways share labStatusPillSize and paintLabStatusPill, so size and
 * drawing agree as long as they get the same base font. The widget stores the current look and,
 * when followLook gave it a function, asks that function again after palette and language changes.
 */
#include "modules/laboratory/presentation/hubs/lab_status_pill.h"

#include "platform/design_system/support/icons.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::lab {

namespace {

constexpr double kPadH = 10;
constexpr double kPadV = 4;
constexpr double kIconSize = 14;
constexpr double kIconGap = 4;

}  // namespace

QFont labStatusPillFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(11);
    font.setWeight(QFont::Bold);
    return font;
}

// A text 40 wide with an icon gives 40 + 20 + 14 + 4 = 78; with a font 13 high the height is 14 +
// 8 = 22, the icon being the taller.
QSizeF labStatusPillSize(const LabStatusPillLook& look, const QFont& base) {
    const QFontMetricsF metrics(labStatusPillFont(base));
    double width = metrics.horizontalAdvance(look.text) + 2 * kPadH;
    if (!look.icon.isEmpty()) width += kIconSize + kIconGap;
    return {std::ceil(width), std::ceil(std::max(metrics.height(), kIconSize) + 2 * kPadV)};
}

void paintLabStatusPill(QPainter& painter, const QRectF& box, const LabStatusPillLook& look, const QFont& base) {
    const QSizeF size = labStatusPillSize(look, base);
    // A box smaller than the pill shrinks it, and the text is elided further down.
    const QSizeF shown(std::min(size.width(), box.width()), std::min(size.height(), box.height()));
    const QRectF pill(box.center().x() - shown.width() / 2, box.center().y() - shown.height() / 2, shown.width(), shown.height());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // The half-pixel inset keeps the one-pixel border inside the pill; a radius of half the height
    // rounds the ends fully.
    path.addRoundedRect(pill.adjusted(0.5, 0.5, -0.5, -0.5), pill.height() / 2, pill.height() / 2);
    painter.fillPath(path, look.background);
    if (look.border) {
        painter.setPen(QPen(*look.border, 1));
        painter.drawPath(path);
    }
    QRectF content = pill.adjusted(kPadH, 0, -kPadH, 0);
    const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
    if (!look.icon.isEmpty()) {
        const double x = rtl ? content.right() - kIconSize : content.left();
        design::paintIcon(painter, QRectF(x, pill.center().y() - kIconSize / 2, kIconSize, kIconSize), look.icon, look.tone);
        // Takes the icon and its gap off the side where the icon sits, the right one in
        // right-to-left layouts, so the text centres in what is left.
        content.adjust(rtl ? 0 : kIconSize + kIconGap, 0, rtl ? -(kIconSize + kIconGap) : 0, 0);
    }
    painter.setFont(labStatusPillFont(base));
    painter.setPen(look.tone);
    const QString text = QFontMetricsF(painter.font()).elidedText(look.text, Qt::ElideRight, content.width());
    painter.drawText(content, Qt::AlignCenter | Qt::TextSingleLine, text);
    painter.restore();
}

LabStatusPill::LabStatusPill(LabStatusPillLook look, QWidget* parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setLook(std::move(look));
}

void LabStatusPill::setLook(LabStatusPillLook look) {
    look_ = std::move(look);
    setAccessibleName(look_.text);
    // The size hint depends on the text and icon, so the layout has to ask for it again.
    updateGeometry();
    update();
}

// The function is kept, so what it captures must outlive the pill. A look set directly afterwards
// lasts only until the next restyle.
void LabStatusPill::followLook(std::function<LabStatusPillLook()> look) {
    lookOf_ = std::move(look);
    restyle();
}

void LabStatusPill::restyle() {
    if (lookOf_) setLook(lookOf_());
}

void LabStatusPill::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange) restyle();
}

// The size is already rounded up to whole pixels, so toSize cuts nothing off.
QSize LabStatusPill::sizeHint() const { return labStatusPillSize(look_, font()).toSize(); }

void LabStatusPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // paintLabStatusPill picks the icon's side from the painter, so the widget's own direction is
    // handed over.
    painter.setLayoutDirection(layoutDirection());
    paintLabStatusPill(painter, rect(), look_, font());
}

}  // namespace nuvra::lab
