#pragma once

#include "platform/network/http_headers.h"
#include "platform/network/platform_api_client.h"
#include "platform/notifications/admin/notification_admin_records.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>

namespace nuvra {

// The client of the tenant's notification administration: pipeline summary,
// templates and their versions, provider routes and dispatches. Keeps no
// state besides its client; every call reads the tenant anew.
class NotificationAdministrationService {
public:
    explicit NotificationAdministrationService(std::optional<PlatformApiClient> apiClient = std::nullopt);

    // The four reads are in flight together; any failure fails the whole load.
    QCoro::Task<NotificationAdministrationSnapshot> loadSnapshot();

    QCoro::Task<> cancelDispatch(QString uuid);
    QCoro::Task<> retryDispatch(QString uuid);

    QCoro::Task<> createProviderRoute(QString channel, QString configJson, bool isDefault, qint64 precedence,
                                      QString providerAdapter, QString routeCode, QString secretRefKey);
    QCoro::Task<> updateProviderRoute(QString channel, QString configJson, bool isDefault, qint64 precedence,
                                      QString providerAdapter, QString routeCode, QString secretRefKey, bool isActive,
                                      QString uuid);
    QCoro::Task<> enableProviderRoute(QString uuid);
    QCoro::Task<> disableProviderRoute(QString uuid);

    QCoro::Task<> createTemplate(QString category, QString templateCode, QString defaultLocale, QString name);
    QCoro::Task<> updateTemplate(QString category, QString templateCode, QString defaultLocale, QString description, QString name,
                                 QString uuid);

    QCoro::Task<> createTemplateVersion(QString body, QString channel, QString languageCode, QString subject,
                                        QString templateUuid, qint64 versionNumber);
    QCoro::Task<> updateTemplateVersion(QString body, QString channel, QString languageCode, QString subject, QString uuid);
    QCoro::Task<> publishTemplateVersion(QString uuid);
    QCoro::Task<> retireTemplateVersion(QString uuid);
    QCoro::Task<NotificationTemplatePreviewResult> previewTemplateVersion(Json templateData, QString uuid);

    // A provider configuration text as the object sent: blank is {}, else it
    // must parse as a JSON object. Throws NotificationConfigurationError.
    static Json parseProviderConfiguration(const QString& text);
    // The list entries of a list call's data: a bare array or a {results} array.
    static std::vector<Json> listPayload(const Json& data);

private:
    // X-Tenant-Id from the signed-in context; throws
    // NotificationAdministrationStateError when it names no tenant.
    static HttpHeaders tenantHeaders();
    QCoro::Task<Json> send(EndpointDescriptor endpoint, std::optional<Json> body, HttpHeaders headers);
    QCoro::Task<> write(EndpointDescriptor endpoint, std::optional<Json> body);

    PlatformApiClient client_;
};

}  // namespace nuvra
