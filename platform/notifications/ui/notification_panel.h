#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/notifications/notification_center_service.h"
#include "platform/notifications/ui/notification_navigator.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QScrollArea;
class QStackedWidget;

namespace nuvra {

class NotificationPanelTile;

struct NotificationPanelParams {
    std::shared_ptr<NotificationCenterService> center;
    // Where the panel was opened from; it navigates from here once closed.
    QPointer<QWidget> anchor;
    // Closes the overlay that holds the panel.
    std::function<void()> onClose;
    // Shows all notifications; none: the route "/notifications".
    std::function<void()> onViewAll;
    NotificationNavigator navigate;
};

// The quick panel's card: the unread count with mark all read and the
// settings, the latest notifications, and the way to all of them.
class NotificationPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxWidth = 420;
    static constexpr int kMaxHeight = 560;
    static constexpr char kTaskRouteKey[] = "my_work.task_detail";

    explicit NotificationPanel(NotificationPanelParams params, QWidget* parent = nullptr);

    // "Notifications", or "Notifications (3)" with unread ones.
    static QString titleText(int unreadCount);

    // The user's actions.
    void retry();
    void markAll();
    void openItem(const NotificationItem& item);
    void openSettings();
    void viewAll();
    // The overlay has closed by other means: answers that come later change nothing.
    void markClosed() { closed_ = true; }

    const NotificationSummaryModel& summary() const { return summary_; }
    bool isLoading() const { return loading_; }
    bool hasError() const { return error_; }
    bool isClosed() const { return closed_; }
    // The height that shows every part without scrolling, at `width`.
    int naturalHeight(int width) const;

    QLabel* titleLabel() const { return title_; }
    design::NuvraButton* markAllButton() const { return markAll_; }
    design::NuvraIconButton* settingsButton() const { return settings_; }
    QStackedWidget* body() const { return body_; }
    QWidget* spinnerView() const { return spinner_; }
    design::NuvraButton* retryButton() const { return retry_; }
    QScrollArea* listView() const { return list_; }
    QLabel* emptyLabel() const { return empty_; }
    design::NuvraButton* viewAllButton() const { return viewAll_; }
    const std::vector<NotificationPanelTile*>& tiles() const { return tiles_; }

signals:
    // What the panel shows changed, and with it maybe its height.
    void contentChanged();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void load(bool showSpinner);
    void render();
    void retranslate();
    void restyle();
    // Closes the overlay once; false when it had already closed.
    bool close();

    static QCoro::Task<> runLoad(QPointer<NotificationPanel> self, std::shared_ptr<NotificationCenterService> center,
                                 quint64 generation);
    static QCoro::Task<> runMarkAll(QPointer<NotificationPanel> self, std::shared_ptr<NotificationCenterService> center);
    static QCoro::Task<> runOpen(QPointer<NotificationPanel> self, std::shared_ptr<NotificationCenterService> center,
                                 NotificationItem item);

    NotificationPanelParams params_;
    NotificationSummaryModel summary_;
    bool loading_ = true;
    bool error_ = false;
    bool closed_ = false;
    bool started_ = false;
    quint64 loadGeneration_ = 0;
    QColor background_;
    double radius_ = 12;

    QWidget* header_;
    QLabel* title_;
    design::NuvraButton* markAll_;
    design::NuvraIconButton* settings_;
    QStackedWidget* body_;
    QWidget* spinner_;
    QWidget* retryView_;
    design::NuvraButton* retry_;
    QScrollArea* list_;
    QWidget* listContent_;
    QWidget* emptyView_;
    QLabel* empty_;
    QWidget* footer_;
    design::NuvraButton* viewAll_;
    std::vector<QWidget*> dividers_;
    std::vector<NotificationPanelTile*> tiles_;
};

}  // namespace nuvra
