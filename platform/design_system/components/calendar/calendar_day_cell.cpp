/*
 * Shows one calendar day by mixing painting with child widgets: paintEvent draws the tint,
 * borders, number and item count or dots, while the owner's widgets stack in a layout below the
 * number. The constructor reserves the strip that the painting fills, so margins and pill height
 * must agree in both places. The look is fixed at construction; its itemCount is not derived from
 * the widgets given to addItem.
 */
#include "platform/design_system/components/calendar/calendar_day_cell.h"

#include "platform/design_system/components/calendar/calendar_grid.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"

#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

constexpr int kPillHeight = 20;
constexpr int kDot = 7;

}  // namespace

CalendarDayCell::CalendarDayCell(CalendarDayLook look, std::function<void(QDate)> onTap, QWidget* parent)
    : QWidget(parent), look_(std::move(look)), onTap_(std::move(onTap)) {
    setObjectName(QStringLiteral("calendar_day_") + calendar::dayKey(look_.day));
    // The compact form wins over week mode when both flags are set.
    const int minHeight = look_.compact ? 52 : look_.weekMode ? 180 : 108;
    setMinimumHeight(minHeight);
    auto* column = new QVBoxLayout(this);
    if (look_.compact) {
        // These margins are repeated as `pad` in paintEvent; change both together, or the items
        // and the painted number drift apart.
        column->setContentsMargins(2, 4, 2, 4);
        setCursor(Qt::PointingHandCursor);
    } else {
        column->setContentsMargins(6, 6, 6, 6);
    }
    column->setSpacing(0);
    // Keeps the layout clear of the painted number: 20 pixels of pill and a gap of 4.
    column->addSpacing(kPillHeight + 4);
    items_ = design::flushColumn(nullptr, 4);
    column->addLayout(items_);
    column->addStretch(1);
}

void CalendarDayCell::addItem(QWidget* item) {
    if (!item) return;
    item->setParent(this);
    items_->addWidget(item);
}

void CalendarDayCell::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the cell does not count as a tap, so a press can be cancelled by dragging
    // away.
    if (look_.compact && onTap_ && rect().contains(event->position().toPoint())) onTap_(look_.day);
    QWidget::mouseReleaseEvent(event);
}

void CalendarDayCell::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The first match wins: a selected compact cell drops the tint for other months, and a compact
    // cell gets no tint for being today, just the filled pill.
    if (look_.compact && look_.isSelected)
        p.fillRect(rect(), withOpacity(theme.primary, 0.10));
    else if (!look_.compact && look_.isToday)
        p.fillRect(rect(), withOpacity(theme.primary, 0.05));
    else if (look_.outsideTint)
        p.fillRect(rect(), withOpacity(theme.surfaceContainerHighest.value_or(theme.surface), 0.18));

    // Borders on the end and bottom edges.
    p.setPen(QPen(withOpacity(theme.border, 0.6), 1));
    // The half-pixel offset centres the one-pixel pen on a pixel column, so antialiasing does not
    // smear the line over two.
    const double endX = rtl ? 0.5 : width() - 0.5;
    p.drawLine(QPointF(endX, 0), QPointF(endX, height()));
    p.drawLine(QPointF(0, height() - 0.5), QPointF(width(), height() - 0.5));

    const QMargins pad = look_.compact ? QMargins(2, 4, 2, 4) : QMargins(6, 6, 6, 6);
    QFont number = themeFont(theme, theme.type.labelMedium, look_.isToday ? 700 : 600);
    const QString text = QString::number(look_.day.day());  // Western digits in every language
    const int pillWidth = QFontMetrics(number).horizontalAdvance(text) + 12;
    // Centred in compact form, otherwise at the start edge, which is the right one in a
    // right-to-left layout.
    const int pillX = look_.compact ? (width() - pillWidth) / 2 : rtl ? width() - pad.right() - pillWidth : pad.left();
    const QRectF pill(pillX, pad.top(), pillWidth, kPillHeight);
    if (look_.isToday) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme.primary);
        p.drawRoundedRect(pill, kPillHeight / 2.0, kPillHeight / 2.0);
    }
    p.setFont(number);
    p.setPen(look_.isToday ? theme.onPrimary : look_.inAnchorMonth ? theme.onSurface : theme.textSecondary);
    p.drawText(pill, Qt::AlignCenter, text);

    if (!look_.compact && look_.itemCount > 0) {
        QFont small = themeFont(theme, theme.type.labelSmall);
        setLogicalPixelSize(small, 10);
        p.setFont(small);
        p.setPen(theme.textSecondary);
        const QRectF line(pad.left(), pad.top(), width() - pad.left() - pad.right(), kPillHeight);
        // The geometry here is already mirrored: the painter must not mirror the alignment again.
        p.drawText(line, (rtl ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignAbsolute | Qt::AlignVCenter,
                   QString::number(look_.itemCount));
    }
    if (look_.compact && look_.itemCount > 0) {
        const calendar::CompactDots dots = calendar::compactDots(look_.itemCount);
        QFont small = themeFont(theme, theme.type.labelSmall);
        setLogicalPixelSize(small, 9);
        const int overflowWidth = dots.overflow.isEmpty() ? 0 : QFontMetrics(small).horizontalAdvance(dots.overflow) + 2;
        // Dots are 7 pixels wide with gaps of 2, so three take 3 * 7 + 2 * 2 = 25 pixels before
        // the counter's width is added.
        const int total = dots.dots * kDot + (dots.dots - 1) * 2 + overflowWidth;
        int x = (width() - total) / 2;
        const int y = int(pill.bottom()) + 4;
        p.setPen(Qt::NoPen);
        for (int i = 0; i < dots.dots; ++i) {
            // Mirrors the position for right-to-left: in a cell 100 wide, a dot at x 40 moves to
            // 100 - 40 - 7 = 53.
            const int at = rtl ? width() - x - kDot : x;
            // Dots beyond the supplied colours fall back to the primary colour.
            p.setBrush(i < int(look_.dotColors.size()) ? look_.dotColors[size_t(i)] : theme.primary);
            p.drawEllipse(QRectF(at, y, kDot, kDot));
            x += kDot + 2;
        }
        if (!dots.overflow.isEmpty()) {
            p.setFont(small);
            p.setPen(theme.textSecondary);
            const int at = rtl ? width() - x - overflowWidth : x;
            p.drawText(QRectF(at, y - 3, overflowWidth, kDot + 6), Qt::AlignCenter, dots.overflow);
        }
    }
}

}  // namespace nuvra::design
