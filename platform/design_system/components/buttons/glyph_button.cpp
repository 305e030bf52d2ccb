/*
 * Paints a small icon-only button whose look and action come from one params struct. setParams()
 * replaces the struct, derives the enabled state, tooltip and minimum size from it and asks for a
 * repaint. paintEvent() then layers fill, outline, highlight and icon in that order.
 */
#include "platform/design_system/components/buttons/glyph_button.h"

#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/icons.h"

#include <QPainter>

namespace nuvra::design {

GlyphButton::GlyphButton(Params params, QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setFocusPolicy(Qt::TabFocus);
    // Connected once: the handler reads params_ at click time, so setParams() never has to
    // reconnect.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (!params_.onPressed) return;
        // A copy: the action may give this button new params, which would free the running function.
        const auto action = params_.onPressed;
        action();
    });
    setParams(std::move(params));
}

void GlyphButton::setParams(Params params) {
    params_ = std::move(params);
    setEnabled(bool(params_.onPressed));
    setToolTip(params_.tooltip);
    // The button has no text for assistive tools to read, so the icon name stands in when there is
    // no tooltip.
    setAccessibleName(params_.tooltip.isEmpty() ? params_.icon : params_.tooltip);
    setMinimumSize(params_.minimumSize);
    updateGeometry();
    update();
}

QSize GlyphButton::sizeHint() const { return params_.minimumSize.expandedTo(QSize(params_.iconSize, params_.iconSize)); }

void GlyphButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards centres the 1-wide outline on the edge pixels, which keeps it sharp and
    // unclipped.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool enabled = isEnabled();
    if (params_.fill) {
        p.setPen(Qt::NoPen);
        p.setBrush(enabled ? *params_.fill : withOpacity(*params_.fill, 0.38));
        p.drawRoundedRect(box, params_.radius, params_.radius);
    }
    if (params_.outline) {
        p.setPen(QPen(*params_.outline, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box, params_.radius, params_.radius);
    }
    if (enabled && (underMouse() || isDown())) {
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(params_.color, isDown() ? 0.16 : 0.1));
        if (params_.radius > 0) {
            p.drawRoundedRect(box, params_.radius, params_.radius);
        } else {
            p.drawEllipse(box.center(), params_.splashRadius, params_.splashRadius);
        }
    }
    const QColor color = enabled ? params_.color : params_.disabledColor.value_or(withOpacity(params_.color, 0.38));
    const double s = params_.iconSize;
    // Centred on the box: an 18 pixel icon in a 28 by 28 button runs from 14 - 9 = 5 to 23 on both
    // axes.
    paintIcon(p, QRectF(box.center() - QPointF(s / 2, s / 2), QSizeF(s, s)), params_.icon, color);
}

}  // namespace nuvra::design
