/*
 * Implements a themed button that paints itself from cached values. New params and theme changes
 * both end in restyle(), which derives metrics, look and font from the theme and brings the
 * widget's enabled state, texts, size limits and spinner into line. The size hints and most of
 * paintEvent() read that cache, so a new input to the appearance has to pass through restyle() to
 * take effect. While loading, the spinner animation stores its phase and requests repaints.
 */
#include "platform/design_system/components/buttons/nuvra_button.h"

#include "platform/design_system/components/buttons/nuvra_fixed_control_height.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/shadow_painter.h"
#include "platform/design_system/support/spinner_painter.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace nuvra::design {

// Tests whether a change is present, not what it holds, so false, an empty text or an empty
// function can be set on purpose. A present tooltip replaces the old one, but a copy cannot return
// it to nullopt.
NuvraButtonParams NuvraButtonParams::copyWith(const Changes& c) const {
    NuvraButtonParams p = *this;
    if (c.label) p.label = *c.label;
    if (c.icon) p.icon = *c.icon;
    if (c.tooltip) p.tooltip = *c.tooltip;
    if (c.onPressed) p.onPressed = *c.onPressed;
    if (c.variant) p.variant = *c.variant;
    if (c.isLoading) p.isLoading = *c.isLoading;
    if (c.isExpanded) p.isExpanded = *c.isExpanded;
    if (c.isCompact) p.isCompact = *c.isCompact;
    if (c.isIconOnly) p.isIconOnly = *c.isIconOnly;
    return p;
}

std::optional<QString> NuvraButtonParams::effectiveTooltip() const {
    // The icon-only form hides the label, so the tooltip has to carry it. With isIconOnly set but
    // no icon, the label is still painted and no tooltip is made up from it.
    if (showsIconOnly() || tooltip) return tooltip.value_or(label);
    return std::nullopt;
}

NuvraButton::NuvraButton(NuvraButtonParams params, QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // Must exist before setParams() at the end of this constructor, because restyle() uses spin_
    // without a null check.
    spin_ = design::makeSpinnerAnimation(this, [this](double phase) {
        spinnerPhase_ = phase;
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Calling an empty std::function throws, so the check comes before the call.
        if (!params_.isEnabled()) return;
        // A copy: the action may give this button new params, which would free the running function.
        const auto action = params_.onPressed;
        action();
    });
    watchRestyle(this, [this] { restyle(); });
    setParams(std::move(params));
}

void NuvraButton::setParams(NuvraButtonParams params) {
    params_ = std::move(params);
    restyle();
}

void NuvraButton::restyle() {
    const ControlTheme theme = controlThemeFor(this);
    // Whether the marker applies depends on where the button sits in the widget tree, so it is
    // asked again at each restyle.
    metrics_ = buttonMetrics(theme, params_.isCompact, NuvraFixedControlHeight::isActive(this));
    look_ = buttonLook(theme, params_.variant);
    textFont_ = themeFont(theme, metrics_.text);
    reduceAnimations_ = theme.reduceAnimations;
    setEnabled(params_.isEnabled());
    setText(params_.label);
    setAccessibleName(params_.label);
    setToolTip(params_.effectiveTooltip().value_or(QString()));
    setSizePolicy(params_.isExpanded ? QSizePolicy::Expanding : QSizePolicy::Preferred,
                  metrics_.exactHeight ? QSizePolicy::Fixed : QSizePolicy::Minimum);
    if (metrics_.exactHeight) {
        setFixedHeight(int(*metrics_.exactHeight));
    } else {
        setMinimumHeight(int(std::ceil(metrics_.minHeight)));
        // setFixedHeight() pins the maximum as well; without raising it again, a button that
        // leaves the fixed-height mode could not grow past its old height.
        setMaximumHeight(QWIDGETSIZE_MAX);
    }
    // A restyle during loading leaves a running animation alone, so the spinner does not jump.
    // With reduced animations the spinner is still painted, but stands still at its last phase.
    if (params_.isLoading && !reduceAnimations_) {
        if (spin_->state() != QAbstractAnimation::Running) spin_->start();
    } else {
        spin_->stop();
    }
    updateGeometry();
    update();
}

QSize NuvraButton::contentSize() const {
    const QFontMetrics fm(textFont_);
    if (params_.isLoading) return QSize(16, 16);
    if (params_.showsIconOnly()) return QSize(metrics_.iconSize, metrics_.iconSize);
    int width = fm.horizontalAdvance(params_.label);
    int height = fm.height();
    if (!params_.icon.isEmpty()) {
        width += metrics_.iconSize + int(metrics_.iconGap);
        height = std::max(height, metrics_.iconSize);
    }
    return QSize(width, height);
}

// Adds padding to the content and applies the height rules. In the ordinary mode with padding 16
// and 12, a label 40 wide and 20 high gives 40 + 32 + 2 = 74 by 20 + 24 = 44, and a minimum height
// of 48 raises the latter to 48. An exact height overrides both.
QSize NuvraButton::sizeHint() const {
    const QSize content = contentSize();
    // Loading keeps the size the label would take.
    QSize basis = content;
    if (params_.isLoading) {
        const QFontMetrics fm(textFont_);
        basis = QSize(std::max(16, fm.horizontalAdvance(params_.label)), std::max(16, fm.height()));
    }
    // Two pixels of slack so the label never elides at its own width.
    const int w = int(std::ceil(basis.width() + 2 * metrics_.paddingHorizontal)) + 2;
    int h = int(std::ceil(basis.height() + 2 * metrics_.paddingVertical));
    h = std::max(h, int(std::ceil(metrics_.minHeight)));
    if (metrics_.exactHeight) h = int(*metrics_.exactHeight);
    return QSize(w, h);
}

QSize NuvraButton::minimumSizeHint() const {
    const int h = metrics_.exactHeight ? int(*metrics_.exactHeight) : int(std::ceil(metrics_.minHeight));
    // Leaves 16 pixels between the paddings, enough for the spinner; a label that does not fit is
    // elided when painted.
    return QSize(int(2 * metrics_.paddingHorizontal) + 16, h);
}

void NuvraButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void NuvraButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void NuvraButton::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool enabled = isEnabled();
    const double elevation = enabled ? look_.elevation : 0;
    // A widget cannot paint outside its own rectangle, so a raised body gives up room at the
    // bottom for its shadow: elevation 1 costs 1 pixel, elevation 6 the cap of 2. Unfilled and
    // disabled buttons give up none.
    const double lift = (look_.fill && elevation > 0) ? std::min(2.0, elevation) : 0;
    QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5 - lift);
    // Capped at half the height, so an oversized radius gives round ends instead of a distorted
    // corner.
    const double radius = std::min(look_.radius, body.height() / 2);

    QColor label = look_.label;
    std::optional<QColor> fill = look_.fill;
    std::optional<QColor> outline = look_.outline;
    if (!enabled) {
        label = withOpacity(theme.onSurface, 0.38);
        // Recolours only the parts the variant has, so a disabled text button does not suddenly
        // gain a box.
        if (fill) fill = withOpacity(theme.onSurface, 0.12);
        if (outline) outline = withOpacity(theme.onSurface, 0.12);
    }
    if (fill) {
        if (lift > 0) paintElevationShadow(p, body, radius, elevation, theme.shadow.value_or(Qt::black));
        p.setPen(Qt::NoPen);
        p.setBrush(*fill);
        p.drawRoundedRect(body, radius, radius);
    }
    if (enabled && (hovered_ || isDown())) {
        p.setPen(Qt::NoPen);
        // A thin wash of the label colour shows up on filled and unfilled variants alike. It goes
        // under the outline, focus ring and content, which stay at full strength.
        p.setBrush(withOpacity(look_.label, isDown() ? 0.12 : 0.08));
        p.drawRoundedRect(body, radius, radius);
    }
    if (outline) {
        p.setPen(QPen(*outline, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(body, radius, radius);
    }
    if (hasFocus()) {
        p.setPen(QPen(withOpacity(theme.primary, 0.6), 2));
        p.setBrush(Qt::NoBrush);
        // The inset of 1 keeps the 2-wide pen within the body's edge.
        p.drawRoundedRect(body.adjusted(1, 1, -1, -1), radius, radius);
    }

    const QRectF inner = body.adjusted(metrics_.paddingHorizontal, 0, -metrics_.paddingHorizontal, 0);
    if (params_.isLoading) {
        // Loading makes isEnabled() of the params false, so after a restyle the spinner is painted
        // at the reduced opacity.
        const QColor spinner = enabled ? look_.spinner : withOpacity(look_.spinner, 0.6);
        paintSpinner(p, QRectF(body.center() - QPointF(8, 8), QSizeF(16, 16)), spinner, 2, spinnerPhase_);
        return;
    }
    const int iconSize = metrics_.iconSize;
    if (params_.showsIconOnly()) {
        paintIcon(p, QRectF(body.center() - QPointF(iconSize / 2.0, iconSize / 2.0), QSizeF(iconSize, iconSize)), params_.icon,
                  label);
        return;
    }
    const QFontMetrics fm(textFont_);
    const double iconPart = params_.icon.isEmpty() ? 0 : iconSize + metrics_.iconGap;
    // The extra pixel absorbs rounding, so a label that just fits is not shortened.
    const double textRoom = std::max(0.0, inner.width() - iconPart + 1);
    const QString shown = fm.horizontalAdvance(params_.label) <= textRoom
                              ? params_.label
                              : fm.elidedText(params_.label, Qt::ElideRight, int(textRoom));
    // Icon, gap and text are centred as one block. With an 18 icon, gap 8 and text 40, the block
    // is 66 wide; around centre 100 it starts at 67 and the text at 93. Right to left, the text
    // starts at 67 and the icon at 67 + 66 - 18 = 115, which leaves the same gap of 8.
    const double contentWidth = iconPart + fm.horizontalAdvance(shown);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    double x = inner.center().x() - contentWidth / 2;
    double textX = x + iconPart;
    double iconX = x;
    if (rtl) {
        iconX = x + contentWidth - iconSize;
        textX = x;
    }
    if (!params_.icon.isEmpty()) {
        paintIcon(p, QRectF(iconX, body.center().y() - iconSize / 2.0, iconSize, iconSize), params_.icon, label);
    }
    p.setFont(textFont_);
    p.setPen(label);
    // The rectangle is just one pixel wider than the text, so textX rather than the alignment
    // decides where it lands.
    p.drawText(QRectF(textX, body.top(), contentWidth - iconPart + 1, body.height()), Qt::AlignVCenter | Qt::AlignLeft, shown);
}

}  // namespace nuvra::design
