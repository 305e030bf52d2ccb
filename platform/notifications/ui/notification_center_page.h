#pragma once

#include "platform/common/clock.h"
#include "platform/design_system/design_forward.h"
#include "platform/network/platform_api_client.h"
#include "platform/notifications/notification_center_service.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QString>
#include <QWidget>

#include <chrono>
#include <memory>
#include <optional>

class QStackedWidget;

namespace nuvra {

class NotificationCardList;
class NotificationFilterBar;
class NotificationPageHeader;
class NotificationPaginationRow;

struct NotificationCenterPageOptions {
    // Inside another shell's frame: a header band instead of a title bar.
    bool embedded = false;
    std::optional<QString> tenantId{};
    // The client of the service the page makes when first shown; none: the
    // client's default settings.
    std::optional<PlatformApiClient> apiClient{};
    // Times the search debounce; null: the system clock.
    Clock* clock = nullptr;
};

// The signed-in person's notification inbox: pages of 20 with an all/unread
// selector, search, category and priority filters, mark all read, dismiss,
// opening a notification's target and the way to the delivery settings.
class NotificationCenterPage : public QWidget {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSearchDebounce{350};

    explicit NotificationCenterPage(NotificationCenterPageOptions options = {}, QWidget* parent = nullptr);
    ~NotificationCenterPage() override;

    // The page's tenant when given and not empty, else the current context's
    // tenant (maybe empty); none without a context.
    std::optional<QString> effectiveTenantId() const;

    // The user actions; every one that reloads starts a load of its own, and
    // only the newest load's answer is shown.
    void reload(int page = 1);
    void markAll();
    void open(const NotificationItem& item);
    void dismiss(const NotificationItem& item);
    void searchChanged(const QString& text);
    void clearSearch();
    void setUnreadOnly(bool unreadOnly);
    void setCategory(const QString& category);
    void setPriority(const QString& priority);
    void openSettings();

    const NotificationPageModel& page() const { return page_; }
    bool isLoading() const { return loading_; }
    bool unreadOnly() const { return unreadOnly_; }
    const QString& category() const { return category_; }
    const QString& priority() const { return priority_; }
    const std::optional<QString>& error() const { return error_; }
    QString searchText() const;
    bool isSearchPending() const { return debounce_ != 0; }
    // Made when the page is first shown.
    const std::shared_ptr<NotificationCenterService>& service() const { return service_; }

    NotificationPageHeader* header() const { return header_; }
    design::NuvraIconButton* refreshButton() const { return refresh_; }
    design::NuvraIconButton* settingsButton() const { return settings_; }
    design::NuvraSegmentedControl* modeSelector() const { return mode_; }
    design::NuvraButton* markAllButton() const { return markAll_; }
    NotificationFilterBar* filterBar() const { return filters_; }
    QStackedWidget* body() const { return body_; }
    NotificationCardList* list() const { return list_; }
    design::NuvraEmptyState* emptyState() const { return empty_; }
    design::NuvraEmptyState* errorState() const { return failed_; }
    NotificationPaginationRow* pagination() const { return pagination_; }

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ensureService();
    void retranslate();
    void render();
    void restyle();
    void cancelSearchDebounce();

    static QCoro::Task<> runLoad(QPointer<NotificationCenterPage> self, std::shared_ptr<NotificationCenterService> service,
                                 NotificationPageQuery query, quint64 generation);
    static QCoro::Task<> runMarkAll(QPointer<NotificationCenterPage> self, std::shared_ptr<NotificationCenterService> service,
                                    std::optional<QString> tenant);
    static QCoro::Task<> runOpen(QPointer<NotificationCenterPage> self, std::shared_ptr<NotificationCenterService> service,
                                 NotificationItem item, std::optional<QString> tenant);
    static QCoro::Task<> runDismiss(QPointer<NotificationCenterPage> self, std::shared_ptr<NotificationCenterService> service,
                                    QString uuid, std::optional<QString> tenant);

    NotificationCenterPageOptions options_;
    Clock* clock_;
    std::shared_ptr<NotificationCenterService> service_;
    NotificationPageModel page_;
    bool loading_ = true;
    bool unreadOnly_ = false;
    QString category_;
    QString priority_;
    std::optional<QString> error_;
    std::shared_ptr<design::NuvraTextController> search_;
    Clock::CallId debounce_ = 0;
    quint64 loadGeneration_ = 0;
    bool started_ = false;

    NotificationPageHeader* header_;
    design::NuvraIconButton* refresh_;
    design::NuvraIconButton* settings_;
    design::NuvraSegmentedControl* mode_;
    design::NuvraButton* markAll_;
    NotificationFilterBar* filters_;
    QStackedWidget* body_;
    QWidget* spinner_;
    NotificationCardList* list_;
    design::NuvraEmptyState* empty_;
    design::NuvraEmptyState* failed_;
    NotificationPaginationRow* pagination_;
};

}  // namespace nuvra
