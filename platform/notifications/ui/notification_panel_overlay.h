#pragma once

#include "platform/notifications/ui/notification_panel.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QVariantAnimation;

namespace nuvra {

// The quick panel as a modal layer over its top-level window: a 25 % scrim
// that closes the panel on a press outside the card or on any back key, and the
// card in the window's top end corner (top left in right-to-left), 8 pixels
// from the edges, following the window's size.
class NotificationPanelOverlay : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 8;
    static constexpr int kElevation = 8;
    static constexpr double kScrimOpacity = 0.25;

    // `params.onClose` is replaced by the overlay's own dismiss().
    NotificationPanelOverlay(QWidget* window, NotificationPanelParams params);
    ~NotificationPanelOverlay() override;

    NotificationPanel* panel() const { return panel_; }
    // The card's place when it has come in.
    QRect cardGeometry() const { return cardRect_; }
    // Hides the layer, reports closed() once and deletes it later.
    Q_INVOKABLE void dismiss();
    bool isDismissed() const { return dismissed_; }

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void place();
    void applyEntrance(double progress);

    QPointer<QWidget> window_;
    NotificationPanel* panel_;
    QRect cardRect_;
    QVariantAnimation* entrance_ = nullptr;
    double progress_ = 1;
    bool dismissed_ = false;
};

// Opens the quick panel over the window of `anchor` and completes once it
// has closed, however it closed.
QCoro::Task<> showNotificationPanel(QWidget* anchor, std::function<void()> onViewAll,
                                    std::shared_ptr<NotificationCenterService> center, NotificationNavigator navigate = {});

}  // namespace nuvra
