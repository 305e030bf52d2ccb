#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/notifications/notification_records.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QSet>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <optional>

class QLabel;
class QStackedWidget;

namespace nuvra {

class NotificationCenterService;
class NotificationChannelCard;
class NotificationPageHeader;

struct NotificationSettingsPageOptions {
    // None: the page makes its own, with `tenantId` as its default tenant.
    std::shared_ptr<NotificationCenterService> service{};
    // Passed on every call.
    std::optional<QString> tenantId{};
};

// The person's delivery choices for the application they work in: in-app
// and push, and within a channel that is on, each event. Every change is
// saved at once; the switches always show the last settings received, so a
// click shows only once the server has answered.
class NotificationSettingsPage : public QWidget {
    Q_OBJECT
public:
    explicit NotificationSettingsPage(NotificationSettingsPageOptions options = {}, QWidget* parent = nullptr);

    void load();
    // At most one save per channel and event ("*" for the whole channel) runs at a time.
    void save(const QString& channel, bool enabled, const std::optional<QString>& event = std::nullopt);

    // Fixed for the page's life once computed.
    const QString& application();
    const std::optional<NotificationAppSettings>& settings() const { return settings_; }
    const QSet<QString>& saving() const { return saving_; }
    bool isLoading() const { return loading_; }
    bool hasFailed() const { return failed_; }
    const std::shared_ptr<NotificationCenterService>& service() const { return service_; }
    const std::optional<QString>& tenantId() const { return options_.tenantId; }

    NotificationPageHeader* header() const { return header_; }
    design::NuvraIconButton* refreshButton() const { return refresh_; }
    QStackedWidget* body() const { return body_; }
    design::NuvraEmptyState* errorState() const { return errorState_; }
    // The card of "IN_APP" or "PUSH" while it is shown, else null.
    NotificationChannelCard* channelCard(const QString& channel) const;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ensureService();
    void render();
    void restyle();

    static QCoro::Task<> runLoad(QPointer<NotificationSettingsPage> self, std::shared_ptr<NotificationCenterService> service,
                                 QString application, std::optional<QString> tenant);
    static QCoro::Task<> runSave(QPointer<NotificationSettingsPage> self, std::shared_ptr<NotificationCenterService> service,
                                 QString application, QString channel, bool enabled, std::optional<QString> event,
                                 std::optional<QString> tenant, QString key);

    NotificationSettingsPageOptions options_;
    std::shared_ptr<NotificationCenterService> service_;
    std::optional<QString> application_;
    std::optional<NotificationAppSettings> settings_;
    QSet<QString> saving_;
    bool loading_ = true;
    bool failed_ = false;
    bool started_ = false;

    NotificationPageHeader* header_;
    design::NuvraIconButton* refresh_;
    QStackedWidget* body_;
    QWidget* content_;
    QLabel* heading_;
    QLabel* intro_;
    QLabel* defaults_;
    std::map<QString, NotificationChannelCard*> cards_;
    design::NuvraEmptyState* errorState_;
};

}  // namespace nuvra
