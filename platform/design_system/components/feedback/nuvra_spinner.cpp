/*
 * Draws a busy indicator from a phase that an animation drives: each step stores the new phase and
 * requests a repaint, and painting reads it back. Showing starts the animation unless the theme
 * reduces animations, and hiding stops it.
 */
#include "platform/design_system/components/feedback/nuvra_spinner.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/spinner_painter.h"

#include <QPainter>
#include <QVariantAnimation>

namespace nuvra::design {

NuvraSpinner::NuvraSpinner(int size, QWidget* parent) : QWidget(parent), size_(size) {
    setFixedSize(size, size);
    setAccessibleName(QStringLiteral("busy"));
    animation_ = makeSpinnerAnimation(this, [this](double phase) {
        phase_ = phase;
        update();
    });
}

void NuvraSpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!controlThemeFor(this).reduceAnimations) animation_->start();
}

void NuvraSpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    animation_->stop();
}

void NuvraSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // At the default size of 18 the inset leaves a 14 by 14 square.
    paintSpinner(painter, QRectF(rect()).adjusted(2, 2, -2, -2), controlThemeFor(this).primary, 2, phase_);
}

}  // namespace nuvra::design
