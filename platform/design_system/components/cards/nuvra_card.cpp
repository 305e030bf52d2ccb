/*
 * Paints a themed surface around one child and turns clicks on it into a callback. restyle()
 * derives style_, outer_ and the layout margins from the parameters and the theme, and must run
 * whenever either changes. bodyRect() follows from outer_ and serves both painting and the tap
 * test, so the two agree. The mouse and hover handlers only keep flags and repaint.
 */
#include "platform/design_system/components/cards/nuvra_card.h"

#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/shadow_painter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>

namespace nuvra::design {

NuvraCard::NuvraCard(QWidget* child, NuvraCardParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)), child_(child) {
    auto* layout = new QVBoxLayout(this);
    // The layout makes the card the child's parent; a null child leaves an empty surface.
    if (child_) layout->addWidget(child_);
    setAttribute(Qt::WA_Hover);
    watchRestyle(this, [this] { restyle(); });
    restyle();
}

void NuvraCard::setParams(NuvraCardParams params) {
    params_ = std::move(params);
    restyle();
}

void NuvraCard::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    style_ = cardStyle(theme, params_.style);
    const int m = int(theme.spacing.md);
    const QMargins padding = params_.padding.value_or(QMargins(m, m, m, m));
    outer_ = params_.margin.value_or(QMargins());
    // Room for the painted shadow inside the widget.
    const int extent = int(std::ceil(shadowExtent(style_.drawnElevation)));
    // The room is uneven, with most below: an extent of 12 gives 6 at each side, 3 on top and 12
    // at the bottom. outer_ was reset just above, so repeated calls do not add up.
    const QMargins shadowRoom(extent / 2, extent / 4, extent / 2, extent);
    outer_ += shadowRoom;
    layout()->setContentsMargins(outer_ + padding);
    setCursor(params_.onTap ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update();
}

QRectF NuvraCard::bodyRect() const { return QRectF(rect().marginsRemoved(outer_)).adjusted(0.5, 0.5, -0.5, -0.5); }

void NuvraCard::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = bodyRect();
    const double r = std::min(style_.radius, std::min(body.width(), body.height()) / 2);
    paintElevationShadow(p, body, r, style_.drawnElevation, style_.shadow);
    QPainterPath shape;
    shape.addRoundedRect(body, r, r);
    p.fillPath(shape, style_.fill);
    if (params_.onTap && (hovered_ || pressed_)) {
        const ControlTheme theme = controlThemeFor(this);
        // A press outranks hover, so the two tints do not stack.
        p.fillPath(shape, withOpacity(theme.onSurface, pressed_ ? 0.08 : 0.04));
    }
    if (style_.border) {
        p.setPen(QPen(*style_.border, 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shape);
    }
}

void NuvraCard::mousePressEvent(QMouseEvent* event) {
    if (params_.onTap && event->button() == Qt::LeftButton) {
        pressed_ = true;
        update();
        // Skipping the base handler, which would ignore the event, keeps the press from also
        // reaching the parent.
        return;
    }
    QWidget::mousePressEvent(event);
}

void NuvraCard::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed_ && event->button() == Qt::LeftButton) {
        pressed_ = false;
        update();
        // Releasing outside the body cancels the tap. onTap is tested again because setParams may
        // have cleared it since the press.
        if (bodyRect().contains(event->position()) && params_.onTap) params_.onTap();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void NuvraCard::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QWidget::enterEvent(event);
}

void NuvraCard::leaveEvent(QEvent* event) {
    hovered_ = false;
    pressed_ = false;
    update();
    QWidget::leaveEvent(event);
}

}  // namespace nuvra::design
