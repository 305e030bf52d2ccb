/*
 * Paints an on/off switch from the current theme and turns clicks into requests instead of state
 * changes. The base button's click handling ends in nextCheckState, which only emits; the checked
 * state, and with it the picture, changes when the owner calls setChecked. Each paint reads theme,
 * state and layout direction afresh, so a repaint is enough after one of them changes.
 */
#include "platform/design_system/components/toggles/nuvra_switch.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QPainter>
#include <QPainterPath>

namespace nuvra::design {
namespace {

constexpr int kTrackWidth = 40;
constexpr int kTrackHeight = 22;
constexpr int kThumbInset = 3;

}  // namespace

NuvraSwitch::NuvraSwitch(QWidget* parent) : QAbstractButton(parent) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    watchRestyle(this, [this] { update(); });
}

QSize NuvraSwitch::sizeHint() const { return {kTrackWidth + 4, kTrackHeight + 4}; }

double NuvraSwitch::thumbCenterX(const QRectF& track, bool on, Qt::LayoutDirection direction) {
    const double radius = track.height() / 2;
    // The two conditions cancel out: on in a right-to-left layout gives true != true, so the thumb
    // goes left.
    const bool atRight = on != (direction == Qt::RightToLeft);
    return atRight ? track.right() - radius : track.left() + radius;
}

// Leaves out the setChecked call of the base method, which would flip the switch before the owner
// has decided.
void NuvraSwitch::nextCheckState() { emit toggleRequested(!isChecked()); }

void NuvraSwitch::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track(QPointF((width() - kTrackWidth) / 2.0, (height() - kTrackHeight) / 2.0),
                       QSizeF(kTrackWidth, kTrackHeight));
    QColor fill = isChecked() ? theme.primary : theme.border;
    QColor thumb = isChecked() ? theme.onPrimary : theme.cardBackground;
    if (!isEnabled()) {
        // Scales the theme's own alpha, so an already translucent colour fades in proportion.
        fill.setAlphaF(fill.alphaF() * 0.38);
        thumb.setAlphaF(thumb.alphaF() * 0.8);
    }
    QPainterPath shape;
    shape.addRoundedRect(track, track.height() / 2, track.height() / 2);
    painter.fillPath(shape, fill);
    if (hasFocus()) {
        painter.setPen(QPen(theme.primary, 2));
        painter.drawRoundedRect(track.adjusted(-1.5, -1.5, 1.5, 1.5), track.height() / 2 + 1.5, track.height() / 2 + 1.5);
    }
    // 22 / 2 - 3 gives a thumb of radius 8.
    const double radius = track.height() / 2 - kThumbInset;
    const QPointF centre(thumbCenterX(track, isChecked(), layoutDirection()), track.center().y());
    painter.setPen(Qt::NoPen);
    painter.setBrush(thumb);
    painter.drawEllipse(centre, radius, radius);
}

}  // namespace nuvra::design
