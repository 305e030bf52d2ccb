#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/notifications/notification_center_service.h"
#include "platform/notifications/ui/notification_navigator.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace nuvra {

class Clock;
class NotificationRealtimeService;

struct NotificationBellButtonParams {
    // None: a service with the client's defaults and the context's tenant.
    std::shared_ptr<NotificationCenterService> center{};
    std::chrono::milliseconds pollInterval{std::chrono::seconds(30)};
    // Handed to the panel for its "View all notifications".
    std::function<void()> onViewAll{};
    // Times the polls (the system clock when null).
    Clock* clock = nullptr;
    NotificationNavigator navigate{};
};

// The top bars' bell: the unread count as a badge, polled while the bell
// lives; a rise announces the newest unread notification in a toast, and a
// press opens the quick panel, after which the count is fetched at once.
class NotificationBellButton : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::seconds kPollInterval{30};
    static constexpr std::chrono::seconds kToastDuration{5};
    static constexpr int kToastLines = 2;

    explicit NotificationBellButton(NotificationBellButtonParams params = {}, QWidget* parent = nullptr);
    ~NotificationBellButton() override;

    // What the badge reads: nothing at 0, the number up to 99, then "99+".
    static QString badgeText(int count);

    // Opens the quick panel (ignored while it is open).
    void open();

    int displayedCount() const { return displayed_; }
    const std::optional<int>& lastReportedCount() const { return lastReported_; }
    bool isPanelOpen() const { return panelOpen_; }
    // Both made when the bell is first shown.
    const std::shared_ptr<NotificationCenterService>& center() const { return center_; }
    NotificationRealtimeService* realtime() const { return realtime_; }
    const NotificationBellButtonParams& params() const { return params_; }
    design::NuvraIconButton* button() const { return button_; }
    QWidget* badge() const { return badge_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setUnreadCount(int count);
    void retranslate();
    void placeBadge();

    static QCoro::Task<> announceNew(QPointer<NotificationBellButton> self, std::shared_ptr<NotificationCenterService> center);
    static QCoro::Task<> runOpen(QPointer<NotificationBellButton> self);

    NotificationBellButtonParams params_;
    std::shared_ptr<NotificationCenterService> center_;
    NotificationRealtimeService* realtime_ = nullptr;
    int displayed_ = 0;
    std::optional<int> lastReported_;
    bool panelOpen_ = false;
    design::NuvraIconButton* button_;
    QWidget* badge_;
};

}  // namespace nuvra
