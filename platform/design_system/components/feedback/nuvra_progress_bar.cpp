/*
 * Paints a rounded track and over it either a fixed share or a moving segment. An endless
 * animation feeds phase_, which paintEvent turns into the segment's place; updateAnimation decides
 * whether it ticks whenever the value or theme changes or the bar is shown, while hiding stops it
 * outright. Positions stay fractions of the track until the last step, where right-to-left layouts
 * are mirrored.
 */
#include "platform/design_system/components/feedback/nuvra_progress_bar.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace nuvra::design {

namespace {
void paintRoundedSpan(QPainter& painter, const QRectF& rect, const QColor& color) {
    if (rect.width() <= 0) return;
    QPainterPath path;
    path.addRoundedRect(rect, rect.height() / 2, rect.height() / 2);
    painter.fillPath(path, color);
}
}  // namespace

NuvraProgressBar::NuvraProgressBar(QWidget* parent) : QWidget(parent), animation_(new QVariantAnimation(this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QStringLiteral("progress"));
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(1400);
    animation_->setLoopCount(-1);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        phase_ = v.toDouble();
        update();
    });
    watchRestyle(this, [this] {
        updateAnimation();
        update();
    });
}

void NuvraProgressBar::setValue(std::optional<double> value) {
    // 1.5 becomes 1.0 and -1.0 becomes 0.0, so paintEvent can use the value as a share directly.
    if (value) value = std::clamp(*value, 0.0, 1.0);
    value_ = value;
    updateAnimation();
    update();
}

// Reports the mode, not the animation: it stays true while the bar is hidden or animations are
// reduced.
bool NuvraProgressBar::isRunning() const { return !value_.has_value(); }

QSize NuvraProgressBar::sizeHint() const { return {120, 3}; }

void NuvraProgressBar::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateAnimation();
}

void NuvraProgressBar::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    animation_->stop();
}

void NuvraProgressBar::updateAnimation() {
    const bool animate = isRunning() && isVisible() && !controlThemeFor(this).reduceAnimations;
    if (animate && animation_->state() != QAbstractAnimation::Running) animation_->start();
    if (!animate) animation_->stop();
}

void NuvraProgressBar::setColors(const QColor& bar, const QColor& track) {
    bar_ = bar;
    track_ = track;
    update();
}

void NuvraProgressBar::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect());
    QColor trackColor = theme.primary;
    trackColor.setAlphaF(0.16);
    paintRoundedSpan(painter, track, track_.isValid() ? track_ : trackColor);
    double start = 0;
    double span = 0;
    if (value_) {
        span = *value_;
    } else {
        // A segment of a third of the track sweeping across it.
        span = 1.0 / 3.0;
        // Phase 0 puts the segment at -1/3, just before the track; 0.25 puts it at 0, 0.5 at 1/3
        // and 1 just past the end, so the loop restarts with the segment out of sight.
        start = phase_ * (1.0 + span) - span;
    }
    const double from = std::max(0.0, start);
    const double to = std::min(1.0, start + span);
    if (to <= from) return;
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const double width = track.width();
    // A quarter of a 200-wide track covers x 0 to 50, or 150 to 200 right to left.
    const double x = rtl ? track.right() - to * width : track.left() + from * width;
    paintRoundedSpan(painter, QRectF(x, track.top(), (to - from) * width, track.height()), bar_.isValid() ? bar_ : theme.primary);
}

}  // namespace nuvra::design
