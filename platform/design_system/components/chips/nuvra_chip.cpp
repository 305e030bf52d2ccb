#include "platform/design_system/components/chips/nuvra_chip.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::design {

namespace {
constexpr int kHeight = 32;
constexpr int kPadding = 12;
constexpr int kMarkSize = 18;
constexpr int kGap = 6;
}  // namespace

NuvraChip::NuvraChip(const QString& text, NuvraChipKind kind, QWidget* parent) : QAbstractButton(parent), kind_(kind) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateAccessibleName();
    watchRestyle(this, [this] {
        updateGeometry();
        update();
    });
}

void NuvraChip::setSelected(bool selected) {
    if (selected_ == selected) return;
    selected_ = selected;
    updateAccessibleName();
    update();
}

void NuvraChip::setLeadingIcon(const QString& name, const QColor& color) {
    leadingIcon_ = name;
    leadingIconColor_ = color;
    updateGeometry();
    update();
}

void NuvraChip::updateAccessibleName() {
    setAccessibleName(text());
    if (kind_ == NuvraChipKind::choice || kind_ == NuvraChipKind::filter) {
        setAccessibleDescription(selected_ ? QStringLiteral("selected") : QString());
    }
}

QFont NuvraChip::chipFont() const {
    const ControlTheme theme = controlThemeFor(this);
    return themeFont(theme, theme.type.labelLarge, selected_ ? std::optional<int>(600) : std::nullopt);
}

QSize NuvraChip::sizeHint() const {
    const QFontMetrics metrics(chipFont());
    int width = kPadding * 2 + metrics.horizontalAdvance(text());
    if (kind_ == NuvraChipKind::tag) width += kGap + kMarkSize;
    if ((selected_ && kind_ == NuvraChipKind::filter) || !leadingIcon_.isEmpty()) width += kGap + kMarkSize;
    return {width, kHeight};
}

QRect NuvraChip::deleteMarkRect() const {
    if (kind_ != NuvraChipKind::tag) return {};
    const int y = (height() - kMarkSize) / 2;
    const int x = layoutDirection() == Qt::RightToLeft ? kPadding - 4 : width() - kPadding + 4 - kMarkSize;
    return {x, y, kMarkSize, kMarkSize};
}

void NuvraChip::mouseReleaseEvent(QMouseEvent* event) {
    if (kind_ == NuvraChipKind::tag && event->button() == Qt::LeftButton &&
        deleteMarkRect().contains(event->position().toPoint())) {
        setDown(false);
        event->accept();
        emit deleteRequested();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

void NuvraChip::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NuvraChip::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void NuvraChip::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, box.height() / 2, box.height() / 2);

    QColor fill = theme.surface;
    QColor border = theme.border;
    QColor ink = theme.textPrimary;
    if (selected_) {
        fill = theme.primary;
        fill.setAlphaF(0.14);
        border = theme.primary;
        ink = theme.primary;
    } else if (kind_ == NuvraChipKind::suggestion) {
        ink = theme.primary;
    }
    if (hovered_ && isEnabled()) fill = fill.darker(104);
    painter.fillPath(path, fill);
    painter.setPen(QPen(border, hasFocus() ? 2 : 1));
    painter.drawPath(path);

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRect textRect = rect().adjusted(kPadding, 0, -kPadding, 0);
    if (kind_ == NuvraChipKind::tag) {
        const QRect mark = deleteMarkRect();
        paintIcon(painter, mark, QStringLiteral("cancel"), theme.muted);
        if (rtl)
            textRect.setLeft(mark.right() + kGap);
        else
            textRect.setRight(mark.left() - kGap);
    } else if ((selected_ && kind_ == NuvraChipKind::filter) || !leadingIcon_.isEmpty()) {
        const int y = (height() - kMarkSize) / 2;
        const QRect mark(rtl ? width() - kPadding - kMarkSize : kPadding, y, kMarkSize, kMarkSize);
        const bool checked = selected_ && kind_ == NuvraChipKind::filter;
        paintIcon(painter, mark, checked ? QStringLiteral("check") : leadingIcon_, checked ? theme.primary : leadingIconColor_);
        if (rtl)
            textRect.setRight(mark.left() - kGap);
        else
            textRect.setLeft(mark.right() + kGap);
    }
    painter.setFont(chipFont());
    painter.setPen(isEnabled() ? ink : theme.muted);
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignHCenter | Qt::TextSingleLine,
                     painter.fontMetrics().elidedText(text(), Qt::ElideRight, textRect.width()));
}

}  // namespace nuvra::design
