/*
 * Paints a one-line rounded label whose size and drawing rest on the same icon, gap and padding
 * constants. The constructor fixes the font, sizeHint() measures with it, and paintEvent() fits
 * icon and text into whatever width the layout grants.
 */
#include "platform/tasks/my_work/ui/my_work_pill.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvra {
namespace {

constexpr int kIconSize = 14;
constexpr int kGap = 4;
constexpr int kPadX = 8;
constexpr int kPadY = 3;

QFont pillFont(const QWidget* widget) {
    const design::ControlTheme theme = design::controlThemeFor(widget);
    return design::themeFont(theme, theme.type.labelSmall, 600);
}

}  // namespace

MyWorkPill::MyWorkPill(QString text, QColor background, QColor foreground, QString icon, QString key, QWidget* parent)
    : QWidget(parent),
      text_(std::move(text)),
      background_(std::move(background)),
      foreground_(std::move(foreground)),
      icon_(std::move(icon)) {
    if (!key.isEmpty()) setObjectName(key);
    setFont(pillFont(this));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    // The text is painted and not held by a child label, so assistive tools get it from here.
    setAccessibleName(text_);
}

// A 50 pixel text with an icon gives 16 + 18 + 50 + 1 = 85 in width; without one, 67.
QSize MyWorkPill::sizeHint() const {
    const QFontMetrics metrics(font());
    const int iconWidth = icon_.isEmpty() ? 0 : kIconSize + kGap;
    return {2 * kPadX + iconWidth + metrics.horizontalAdvance(text_) + 1, 2 * kPadY + std::max(kIconSize, metrics.height())};
}

// Lets a layout squeeze the 85 pixel pill to 40, while a pill narrower than 40 keeps its full
// width.
QSize MyWorkPill::minimumSizeHint() const {
    const QSize full = sizeHint();
    return {std::min(full.width(), 2 * kPadX + 24), full.height()};
}

void MyWorkPill::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = rect();
    QPainterPath shape;
    shape.addRoundedRect(box, box.height() / 2, box.height() / 2);
    painter.fillPath(shape, background_);
    QRectF content = box.adjusted(kPadX, kPadY, -kPadX, -kPadY);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (!icon_.isEmpty()) {
        const qreal top = content.center().y() - kIconSize / 2.0;
        const QRectF iconBox(rtl ? content.right() - kIconSize : content.left(), top, kIconSize, kIconSize);
        design::paintIcon(painter, iconBox, icon_, foreground_);
        // The text gets what the icon leaves: in an 85 pixel pill read left to right, 26 to 77.
        content = rtl ? content.adjusted(0, 0, -(kIconSize + kGap), 0) : content.adjusted(kIconSize + kGap, 0, 0, 0);
    }
    painter.setPen(foreground_);
    painter.setFont(font());
    const QString shown = QFontMetrics(font()).elidedText(text_, Qt::ElideRight, int(content.width()));
    painter.drawText(content, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft), shown);
}

}  // namespace nuvra
