#pragma once

#include "platform/network/http_headers.h"
#include "platform/network/platform_api_client.h"
#include "platform/notifications/notification_records.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

namespace nuvra {

struct NotificationPageQuery {
    int pageSize = 20;
    bool unreadOnly = false;
    std::optional<QString> category;
    int page = 1;
    std::optional<QString> priority;
    std::optional<QString> search;
    std::optional<QString> tenantId;
};

// The client of the person's notification inbox and delivery preferences.
// Holds no state besides its client and default tenant; catches nothing.
class NotificationCenterService {
public:
    struct Options {
        std::optional<PlatformApiClient> apiClient;
        std::optional<QString> defaultTenantId;
    };

    explicit NotificationCenterService(Options options = {});

    QCoro::Task<NotificationPageModel> loadPage(NotificationPageQuery query);
    QCoro::Task<NotificationSummaryModel> loadSummary();
    QCoro::Task<int> unreadCount();
    QCoro::Task<> markAllRead(std::optional<QString> tenantId = std::nullopt);
    QCoro::Task<> markRead(QString uuid, std::optional<QString> tenantId = std::nullopt);
    QCoro::Task<> dismiss(QString uuid, std::optional<QString> tenantId = std::nullopt);
    QCoro::Task<NotificationAppSettings> loadAppSettings(QString application, std::optional<QString> tenantId = std::nullopt);
    QCoro::Task<NotificationAppSettings> saveAppSetting(QString application, QString channel, bool enabled,
                                                        std::optional<QString> eventType = std::nullopt,
                                                        std::optional<QString> tenantId = std::nullopt);

    // The given tenant, else the default, else the context's tenant, else its
    // organization, else empty.
    QString resolveTenant(const std::optional<QString>& tenantId) const;
    // X-Tenant-Id, X-Organization-Id and X-Application-Code, each only when
    // not empty. The client's authentication step writes over the first two
    // from the current context where it has values.
    HttpHeaders tenantHeaders(const std::optional<QString>& tenantId) const;

    const std::optional<QString>& defaultTenantId() const { return defaultTenantId_; }

private:
    QCoro::Task<Json> send(EndpointDescriptor endpoint, RequestArgs args, const std::optional<QString>& tenantId,
                           bool objectRequired = false);

    PlatformApiClient client_;
    std::optional<QString> defaultTenantId_;
};

}  // namespace nuvra
