/*
 * Draws an icon button that is square without a count and widens to hold a count pill, and tells
 * the layout how large it wants to be. setState stores the flag and the count, then asks for a new
 * size and a repaint; sizeHint and paintEvent both read those two values. They must agree on the
 * pill's font and spacing, or the number no longer fits the width. A click changes nothing here:
 * the owner listens for it and calls setState.
 */
#include "platform/tasks/my_work_page/my_work_filter_toggle.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/tasks/my_work_page/my_work_page_colors.h"

#include <QPainter>

namespace nuvra {
namespace {

constexpr int kIcon = 20;

}  // namespace

MyWorkFilterToggle::MyWorkFilterToggle(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("btn_my_work_toggle_filters"));
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QString MyWorkFilterToggle::icon() const { return expanded_ ? QStringLiteral("filter_alt_off") : QStringLiteral("tune"); }

void MyWorkFilterToggle::setState(bool expanded, int activeCount, const QString& tooltip) {
    expanded_ = expanded;
    count_ = activeCount;
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    // The count decides the width, so a repaint alone would leave the button at its old size.
    updateGeometry();
    update();
}

QSize MyWorkFilterToggle::sizeHint() const {
    const design::ControlTheme t = design::controlThemeFor(this);
    const int height = int(t.density.controlHeight);
    int width = height;
    // The 14 is the 4 px gap before the pill plus the pill's 10 px of padding, so a number 12 px
    // wide adds 26.
    if (count_ > 0)
        width += QFontMetrics(design::themeFont(t, t.type.labelSmall, 700)).horizontalAdvance(QString::number(count_)) + 14;
    return {width, height};
}

void MyWorkFilterToggle::paintEvent(QPaintEvent*) {
    const design::ControlTheme t = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool strong = isHighlighted();
    const double line = strong ? 1.5 : 1.0;
    // Inset by half the pen width, so the whole stroke falls inside the widget and is not clipped.
    const QRectF box = QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2);
    painter.setBrush(expanded_ ? MyWorkPageColors::tinted(t.primary, 0.12) : QColor(Qt::transparent));
    painter.setPen(QPen(strong ? t.primary : t.border, line));
    painter.drawRoundedRect(box, t.radius.md, t.radius.md);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Without a pill the icon is centred. With one it starts 10 px from the leading edge: at width
    // 66 that is x = 10, or 66 - 10 - 20 = 36 from right to left.
    const int iconX = count_ > 0 ? (rtl ? width() - 10 - kIcon : 10) : (width() - kIcon) / 2;
    design::paintIcon(painter, QRectF(iconX, (height() - kIcon) / 2.0, kIcon, kIcon), icon(),
                      strong ? t.primary : t.textSecondary);
    // The same test as in sizeHint, so a pill is drawn just when room was made for it.
    if (count_ <= 0) return;
    const QFont font = design::themeFont(t, t.type.labelSmall, 700);
    const QString number = QString::number(count_);
    const int pillWidth = QFontMetrics(font).horizontalAdvance(number) + 10;
    const int pillHeight = QFontMetrics(font).height() + 2;
    const int pillX = rtl ? iconX - 4 - pillWidth : iconX + kIcon + 4;
    const QRectF pill(pillX, (height() - pillHeight) / 2.0, pillWidth, pillHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(t.primary);
    painter.drawRoundedRect(pill, pillHeight / 2.0, pillHeight / 2.0);
    painter.setFont(font);
    painter.setPen(t.onPrimary);
    painter.drawText(pill, Qt::AlignCenter, number);
}

}  // namespace nuvra
