/*
 * Paints a push button by hand and swaps its content for a spinner while work runs. setBusy sets
 * the flag, the enabled state and the animation together; the animation only stores a phase and
 * asks for a repaint, and paintEvent reads flag and phase to choose what to draw. Theme values are
 * looked up at each paint, so none are cached here.
 */
#include "modules/identity/sign_in_screen/gradient_action_button.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/spinner_painter.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace nuvra {

GradientActionButton::GradientActionButton(QString icon, QString label, QWidget* parent)
    : QAbstractButton(parent), icon_(std::move(icon)), label_(std::move(label)) {
    setText(label_);
    setAccessibleName(label_);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(48);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    spin_ = design::makeSpinnerAnimation(this, [this](double phase) {
        phase_ = phase;
        update();
    });
}

void GradientActionButton::setBusy(bool busy) {
    busy_ = busy;
    setEnabled(!busy);
    // With reduced animations the timer never starts; the spinner is still painted, standing at
    // the last phase.
    const bool animate = busy && !design::controlThemeFor(this).reduceAnimations;
    if (animate)
        spin_->start();
    else
        spin_->stop();
    update();
}

// Of the 72 extra pixels, 28 are the icon and its gap as painted below, which leaves 22 on each
// side.
QSize GradientActionButton::sizeHint() const { return {fontMetrics().horizontalAdvance(label_) + 72, 48}; }

void GradientActionButton::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, theme.radius.lg, theme.radius.lg);
    if (busy_ || !isEnabled()) {
        p.fillPath(shape, theme.muted.isValid() ? theme.muted.lighter(160) : QColor(Qt::lightGray));
        if (busy_) {
            const QRectF spinner(r.center().x() - 10, r.center().y() - 10, 20, 20);
            design::paintSpinner(p, spinner, theme.onPrimary, 2.5, phase_);
        }
        return;
    }
    QLinearGradient gradient(r.topLeft(), r.topRight());
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The stops swap in right-to-left layouts, so the lighter end stays where reading starts.
    gradient.setColorAt(rtl ? 1 : 0, theme.primary.lighter(112));
    gradient.setColorAt(rtl ? 0 : 1, theme.primary.darker(135));
    p.fillPath(shape, gradient);
    if (underMouse() || isDown()) p.fillPath(shape, QColor(255, 255, 255, isDown() ? 40 : 22));

    QFont font = design::themeFont(theme, theme.type.labelLarge, 600);
    p.setFont(font);
    const int textWidth = QFontMetrics(font).horizontalAdvance(label_);
    const int iconSize = 20;
    const int gap = 8;
    const double total = iconSize + gap + textWidth;
    // Icon, gap and text are centred as one block: 300 wide with a 92 wide text gives a total of
    // 120 and x = 90, so the icon spans 90 to 110 and the text starts at 118.
    double x = r.center().x() - total / 2;
    QRectF iconRect, textRect;
    if (rtl) {
        textRect = QRectF(x, r.top(), textWidth, r.height());
        iconRect = QRectF(x + textWidth + gap, r.center().y() - iconSize / 2.0, iconSize, iconSize);
    } else {
        iconRect = QRectF(x, r.center().y() - iconSize / 2.0, iconSize, iconSize);
        textRect = QRectF(x + iconSize + gap, r.top(), textWidth, r.height());
    }
    design::paintIcon(p, iconRect, icon_, theme.onPrimary);
    p.setPen(theme.onPrimary);
    p.drawText(textRect, Qt::AlignCenter, label_);
}

}  // namespace nuvra
