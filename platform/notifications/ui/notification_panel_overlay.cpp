/*
 * Lays a layer over the window, places the panel's card on it and fades and slides the card in.
 * place() works out the resting rectangle from the window and the panel's natural height, and
 * applyEntrance() moves the card towards it, so a resize or new content in mid-entrance keeps its
 * progress. A press outside, a back key, the back button and the panel's own close() all end in
 * dismiss(), which acts once. showNotificationPanel() creates the layer and waits for its end.
 */
#include "platform/notifications/ui/notification_panel_overlay.h"

#include "platform/design_system/support/back_keys.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/shadow_painter.h"
#include "platform/localization/localization_extension.h"

#include <QCoro/QCoroSignal>

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace nuvra {
namespace {

constexpr int kEntranceMs = 200;
// The card slides in from this share of its own height above its place.
constexpr double kEntranceLift = 0.04;

// Reports the overlay's end, also when it is destroyed without closing, so
// the awaiting coroutine always resumes.
class OverlayEnd : public QObject {
    Q_OBJECT
public:
    // A dismissed overlay emits closed() first and destroyed() later; the first of them is enough
    // to resume the waiter.
    explicit OverlayEnd(NotificationPanelOverlay* overlay) {
        connect(overlay, &NotificationPanelOverlay::closed, this, &OverlayEnd::ended);
        connect(overlay, &QObject::destroyed, this, &OverlayEnd::ended);
    }
signals:
    void ended();
};

}  // namespace

// The order matters: onClose is set before params is moved away, contentChanged() is connected
// before show() starts the first load, and place() fills cardRect_ before the entrance uses it.
NotificationPanelOverlay::NotificationPanelOverlay(QWidget* window, NotificationPanelParams params)
    : QWidget(window), window_(window) {
    setObjectName(QStringLiteral("notification_panel_overlay"));
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(nuvra::tr(u"modalBarrierDismissLabel"));
    design::markClosesOnBack(this);
    params.onClose = [this] { dismiss(); };
    panel_ = new NotificationPanel(std::move(params), this);
    connect(panel_, &NotificationPanel::contentChanged, this, &NotificationPanelOverlay::place);
    window->installEventFilter(this);
    setGeometry(window->rect());
    place();
    // With reduced animations entrance_ stays null and progress_ stays 1: the card stands in
    // place, opaque, from the first paint.
    if (!design::controlThemeFor(this).reduceAnimations) {
        auto* fade = new QGraphicsOpacityEffect(panel_);
        panel_->setGraphicsEffect(fade);
        entrance_ = new QVariantAnimation(this);
        entrance_->setDuration(kEntranceMs);
        entrance_->setEasingCurve(QEasingCurve::OutCubic);
        entrance_->setStartValue(0.0);
        entrance_->setEndValue(1.0);
        connect(entrance_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { applyEntrance(value.toDouble()); });
        connect(entrance_, &QVariantAnimation::finished, this, [this] {
            // Drawn without the effect once it is in: sharper text, cheaper repaints.
            panel_->setGraphicsEffect(nullptr);
            applyEntrance(1);
        });
        // Puts the card at its start before show(), so it is not seen at rest first.
        applyEntrance(0);
        entrance_->start();
    }
    show();
    raise();
    // Back keys reach keyPressEvent() through the keyboard focus.
    setFocus(Qt::PopupFocusReason);
}

// Covers an overlay destroyed without dismiss(); after dismiss() the second removal has no effect.
NotificationPanelOverlay::~NotificationPanelOverlay() {
    if (window_) window_->removeEventFilter(this);
}

// The flag comes first, since hiding or a slot on closed() could lead back here. The deletion is
// deferred because the call often comes from an event handler of this widget or from inside the
// panel.
void NotificationPanelOverlay::dismiss() {
    if (dismissed_) return;
    dismissed_ = true;
    panel_->markClosed();
    if (entrance_) entrance_->stop();
    if (window_) window_->removeEventFilter(this);
    hide();
    emit closed();
    deleteLater();
}

bool NotificationPanelOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Resize) {
        setGeometry(window_->rect());
        place();
    }
    // The resize is watched, not taken: the window still gets it.
    return QWidget::eventFilter(watched, event);
}

void NotificationPanelOverlay::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange) place();
}

// A window of 1000 x 500 gives width min(420, 984) = 420, a height of at most min(560, 400) = 400,
// and x = 1000 - 8 - 420 = 572, or 8 in right-to-left. The max() calls keep a window narrower than
// both margins from yielding a negative size.
void NotificationPanelOverlay::place() {
    if (!window_) return;
    const QSize view = window_->size();
    const int width = std::max(0, std::min(NotificationPanel::kMaxWidth, view.width() - 2 * kMargin));
    const int cap = std::min(NotificationPanel::kMaxHeight, int(view.height() * 0.8));
    const int height = std::max(0, std::min(panel_->naturalHeight(width), cap));
    const int x = isRightToLeft() ? kMargin : view.width() - kMargin - width;
    cardRect_ = QRect(x, kMargin, width, height);
    applyEntrance(progress_);
}

// A card 400 high starts int(400 * 0.04) = 16 pixels up and is 8 up at half progress. Once the
// effect is removed the cast gives null and only the position is set.
void NotificationPanelOverlay::applyEntrance(double progress) {
    progress_ = progress;
    const int lift = int(cardRect_.height() * kEntranceLift * (1 - progress));
    panel_->setGeometry(cardRect_.translated(0, -lift));
    if (auto* fade = qobject_cast<QGraphicsOpacityEffect*>(panel_->graphicsEffect())) fade->setOpacity(progress);
    update();
}

void NotificationPanelOverlay::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The scheme has no scrim colour of its own: black.
    painter.fillRect(rect(), QColor(0, 0, 0, int(255 * kScrimOpacity)));
    const design::ControlTheme theme = design::controlThemeFor(this);
    QColor shadow = theme.shadow.value_or(QColor(Qt::black));
    // The shadow grows with the card. It is painted here because the panel cannot draw outside its
    // own rectangle.
    shadow.setAlphaF(shadow.alphaF() * progress_);
    design::paintElevationShadow(painter, QRectF(panel_->geometry()), theme.radius.lg, kElevation, shadow);
}

void NotificationPanelOverlay::mousePressEvent(QMouseEvent* event) {
    event->accept();
    // The back button closes on its release, once, like the back keys.
    if (design::isBackButton(event)) return;
    // Both sides are in the overlay's coordinates, as the panel is its direct child.
    if (!panel_->geometry().contains(event->position().toPoint())) dismiss();
}

// A release over the bare card arrives here as well: the panel does not handle releases, so Qt
// passes them to its parent.
void NotificationPanelOverlay::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (design::isBackButton(event)) dismiss();
}

// Every back key closes the panel, not the screen under it.
void NotificationPanelOverlay::keyPressEvent(QKeyEvent* event) {
    if (design::isBackKey(event)) {
        event->accept();
        dismiss();
        return;
    }
    QWidget::keyPressEvent(event);
}

QCoro::Task<> showNotificationPanel(QWidget* anchor, std::function<void()> onViewAll,
                                    std::shared_ptr<NotificationCenterService> center, NotificationNavigator navigate) {
    if (anchor == nullptr || anchor->window() == nullptr) co_return;
    NotificationPanelParams params;
    params.center = std::move(center);
    params.anchor = anchor;
    params.onViewAll = std::move(onViewAll);
    params.navigate = std::move(navigate);
    auto* overlay = new NotificationPanelOverlay(anchor->window(), std::move(params));
    // Made before the coroutine first suspends, so the overlay cannot end unnoticed. After the
    // wait, neither the overlay nor the anchor is touched.
    auto end = std::make_unique<OverlayEnd>(overlay);
    co_await qCoro(end.get(), &OverlayEnd::ended);
}

}  // namespace nuvra

#include "notification_panel_overlay.moc"
