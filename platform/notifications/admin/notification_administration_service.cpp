#include "platform/notifications/admin/notification_administration_service.h"

#include "platform/identity/platform_identity_runtime.h"
#include "platform/network/json_request.h"
#include "platform/notifications/admin/notification_admin_errors.h"
#include "platform/notifications/notification_endpoints.h"

#include <exception>

namespace nuvra {
namespace {

constexpr char kTenantRequired[] = "Active tenant context is required for notification administration.";

Json textOrNull(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return nullptr;
    return toStdString(trimmed);
}

Json providerBody(const QString& routeCode, const QString& channel, const QString& providerAdapter, qint64 precedence,
                  bool isDefault) {
    Json body = Json::object();
    body["route_code"] = toStdString(routeCode.trimmed());
    body["channel"] = toStdString(channel);
    body["provider_adapter"] = toStdString(providerAdapter);
    body["precedence"] = precedence;
    body["is_default"] = isDefault;
    return body;
}

// Awaits the task and keeps its failure instead of throwing it, so that every
// read of the snapshot has finished before any failure is reported.
QCoro::Task<Json> settled(QCoro::Task<Json> task, std::exception_ptr& failure) {
    try {
        Json data = co_await std::move(task);
        co_return data;
    } catch (...) {
        if (!failure) failure = std::current_exception();
    }
    co_return Json();
}

template <typename T>
std::vector<T> readRecords(const Json& data) {
    std::vector<T> out;
    for (const Json& entry : NotificationAdministrationService::listPayload(data)) out.push_back(T::fromJson(entry));
    return out;
}

}  // namespace

NotificationAdministrationService::NotificationAdministrationService(std::optional<PlatformApiClient> apiClient)
    : client_(apiClient ? std::move(*apiClient) : PlatformApiClient()) {}

HttpHeaders NotificationAdministrationService::tenantHeaders() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context || context->execution.tenantId.isEmpty()) throw NotificationAdministrationStateError(kTenantRequired);
    HttpHeaders headers;
    headers.set(QStringLiteral("X-Tenant-Id"), context->execution.tenantId);
    return headers;
}

Json NotificationAdministrationService::parseProviderConfiguration(const QString& text) {
    if (text.trimmed().isEmpty()) return Json::object();
    const std::optional<Json> parsed = parseJson(text.toUtf8());
    if (!parsed) throw NotificationConfigurationError("Provider configuration is not valid JSON.");
    if (!parsed->is_object()) throw NotificationConfigurationError("Provider configuration must be an object.");
    return *parsed;
}

std::vector<Json> NotificationAdministrationService::listPayload(const Json& data) {
    const Json* list = nullptr;
    if (data.is_array()) {
        list = &data;
    } else if (const Json* results = findMember(data, "results"); results != nullptr && results->is_array()) {
        list = results;
    }
    std::vector<Json> out;
    if (list == nullptr) return out;
    for (const Json& entry : *list) {
        if (entry.is_object()) out.push_back(entry);
    }
    return out;
}

QCoro::Task<Json> NotificationAdministrationService::send(EndpointDescriptor endpoint, std::optional<Json> body,
                                                          HttpHeaders headers) {
    RequestArgs args;
    if (body) args.data = std::move(*body);
    args.headers = std::move(headers);
    auto requesting = requestJson(client_, std::move(endpoint), std::move(args), false);
    co_return co_await std::move(requesting);
}

QCoro::Task<> NotificationAdministrationService::write(EndpointDescriptor endpoint, std::optional<Json> body) {
    HttpHeaders headers = tenantHeaders();
    auto sending = send(std::move(endpoint), std::move(body), std::move(headers));
    co_await std::move(sending);
}

QCoro::Task<NotificationAdministrationSnapshot> NotificationAdministrationService::loadSnapshot() {
    const HttpHeaders headers = tenantHeaders();
    std::exception_ptr failure;
    // All four are started before the first is awaited.
    auto summary = settled(send(NotificationEndpoints::operationsSummary(), std::nullopt, headers), failure);
    auto templates = settled(send(NotificationEndpoints::templates(), std::nullopt, headers), failure);
    auto routes = settled(send(NotificationEndpoints::providerRoutes(), std::nullopt, headers), failure);
    auto dispatches = settled(send(NotificationEndpoints::dispatches(), std::nullopt, headers), failure);
    const Json summaryData = co_await std::move(summary);
    const Json templateData = co_await std::move(templates);
    const Json routeData = co_await std::move(routes);
    const Json dispatchData = co_await std::move(dispatches);
    if (failure) std::rethrow_exception(failure);

    NotificationAdministrationSnapshot snapshot;
    if (summaryData.is_object()) {
        snapshot.operations = NotificationOperationsSnapshot::fromJson(summaryData);
    } else if (!summaryData.is_null()) {
        throw NotificationRecordTypeError("The notification operations summary is not an object.");
    }
    snapshot.templates = readRecords<NotificationTemplateItem>(templateData);
    snapshot.providerRoutes = readRecords<NotificationProviderRouteItem>(routeData);
    snapshot.dispatches = readRecords<NotificationDispatchItem>(dispatchData);
    co_return snapshot;
}

QCoro::Task<> NotificationAdministrationService::cancelDispatch(QString uuid) {
    auto writing = write(NotificationEndpoints::cancelDispatch(uuid), Json::object());
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::retryDispatch(QString uuid) {
    auto writing = write(NotificationEndpoints::retryDispatch(uuid), Json::object());
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::createProviderRoute(QString channel, QString configJson, bool isDefault,
                                                                     qint64 precedence, QString providerAdapter,
                                                                     QString routeCode, QString secretRefKey) {
    Json config = parseProviderConfiguration(configJson);
    Json body = providerBody(routeCode, channel, providerAdapter, precedence, isDefault);
    body["secret_ref_key"] = textOrNull(secretRefKey);
    body["config_json"] = std::move(config);
    body["healthcheck_config_json"] = Json::object();
    body["is_active"] = true;
    auto writing = write(NotificationEndpoints::createProviderRoute(), std::move(body));
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::updateProviderRoute(QString channel, QString configJson, bool isDefault,
                                                                     qint64 precedence, QString providerAdapter,
                                                                     QString routeCode, QString secretRefKey, bool isActive,
                                                                     QString uuid) {
    Json config = parseProviderConfiguration(configJson);
    Json body = providerBody(routeCode, channel, providerAdapter, precedence, isDefault);
    // Without a key the back end keeps the stored secret reference.
    if (!secretRefKey.trimmed().isEmpty()) body["secret_ref_key"] = toStdString(secretRefKey.trimmed());
    body["config_json"] = std::move(config);
    body["is_active"] = isActive;
    auto writing = write(NotificationEndpoints::updateProviderRoute(uuid), std::move(body));
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::enableProviderRoute(QString uuid) {
    auto writing = write(NotificationEndpoints::updateProviderRoute(uuid), Json{{"is_active", true}});
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::disableProviderRoute(QString uuid) {
    auto writing = write(NotificationEndpoints::disableProviderRoute(uuid), std::nullopt);
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::createTemplate(QString category, QString templateCode, QString defaultLocale,
                                                                QString name) {
    Json body = Json::object();
    body["template_code"] = toStdString(templateCode.trimmed());
    body["name"] = toStdString(name.trimmed());
    body["category"] = toStdString(category);
    body["description"] = "";
    body["status"] = "ACTIVE";
    body["default_locale"] = toStdString(defaultLocale);
    body["is_active"] = true;
    auto writing = write(NotificationEndpoints::createTemplate(), std::move(body));
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::updateTemplate(QString category, QString templateCode, QString defaultLocale,
                                                                QString description, QString name, QString uuid) {
    Json body = Json::object();
    body["template_code"] = toStdString(templateCode.trimmed());
    body["name"] = toStdString(name.trimmed());
    body["category"] = toStdString(category);
    body["description"] = toStdString(description.trimmed());
    body["default_locale"] = toStdString(defaultLocale);
    auto writing = write(NotificationEndpoints::updateTemplate(uuid), std::move(body));
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::createTemplateVersion(QString body, QString channel, QString languageCode,
                                                                       QString subject, QString templateUuid,
                                                                       qint64 versionNumber) {
    Json payload = Json::object();
    payload["notification_template_uuid"] = toStdString(templateUuid);
    payload["version_number"] = versionNumber;
    payload["channel"] = toStdString(channel);
    payload["language_code"] = toStdString(languageCode);
    payload["subject_template"] = textOrNull(subject);
    payload["body_template"] = toStdString(body);
    payload["rendering_engine"] = "JINJA";
    payload["variables_schema_json"] = Json::object();
    auto writing = write(NotificationEndpoints::createTemplateVersion(), std::move(payload));
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::updateTemplateVersion(QString body, QString channel, QString languageCode,
                                                                       QString subject, QString uuid) {
    Json payload = Json::object();
    payload["channel"] = toStdString(channel);
    payload["language_code"] = toStdString(languageCode);
    payload["subject_template"] = textOrNull(subject);
    payload["body_template"] = toStdString(body);
    auto writing = write(NotificationEndpoints::updateTemplateVersion(uuid), std::move(payload));
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::publishTemplateVersion(QString uuid) {
    auto writing = write(NotificationEndpoints::publishTemplateVersion(uuid), Json::object());
    co_await std::move(writing);
}

QCoro::Task<> NotificationAdministrationService::retireTemplateVersion(QString uuid) {
    auto writing = write(NotificationEndpoints::retireTemplateVersion(uuid), Json::object());
    co_await std::move(writing);
}

QCoro::Task<NotificationTemplatePreviewResult> NotificationAdministrationService::previewTemplateVersion(Json templateData,
                                                                                                         QString uuid) {
    EndpointDescriptor endpoint = NotificationEndpoints::previewTemplateVersion(uuid);
    HttpHeaders headers = tenantHeaders();
    RequestArgs args;
    args.data = Json{{"template_data", std::move(templateData)}};
    args.headers = std::move(headers);
    ResponseMapper<NotificationTemplatePreviewResult> mapper = [](const Json& data) {
        if (!data.is_object()) throw std::runtime_error("The preview answer is not a JSON object");
        return NotificationTemplatePreviewResult::fromJson(data);
    };
    auto requesting = client_.request<NotificationTemplatePreviewResult>(std::move(endpoint), std::move(args), std::move(mapper));
    ApiResponse<NotificationTemplatePreviewResult> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

}  // namespace nuvra
