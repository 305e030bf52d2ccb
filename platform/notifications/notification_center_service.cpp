/*
 * Sends the person's inbox, count and preference calls over HTTP and turns the JSON answers into
 * models. Each call fills a RequestArgs and passes it to send, which adds the tenant headers and
 * awaits requestJson; the caller then parses the payload. Tenant, organization, application and
 * language are looked up anew for each call that uses them, so a change of context takes effect on
 * the next request. The coroutines work on the service's own client, so the service must outlive
 * the tasks it hands out.
 */
#include "platform/notifications/notification_center_service.h"

#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/network/json_request.h"
#include "platform/notifications/notification_endpoints.h"
#include "platform/tasks/my_work/my_work_application_context.h"

namespace nuvra {
namespace {

// A missing and an empty text count alike, so an empty filter is left out of a request and an
// empty tenant falls through to the next source.
bool filled(const std::optional<QString>& text) { return text && !text->isEmpty(); }

// The pointer leads into the current context, so callers read it at once and must not keep it
// across a co_await, where the context may change.
const ExecutionLocationDTO* currentLocation() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context) return nullptr;
    return &context->execution;
}

}  // namespace

NotificationCenterService::NotificationCenterService(Options options)
    : client_(options.apiClient ? std::move(*options.apiClient) : PlatformApiClient()),
      defaultTenantId_(std::move(options.defaultTenantId)) {}

// An empty string is passed over like a missing one: argument "" with default "d" gives "d".
QString NotificationCenterService::resolveTenant(const std::optional<QString>& tenantId) const {
    if (filled(tenantId)) return *tenantId;
    if (filled(defaultTenantId_)) return *defaultTenantId_;
    if (const ExecutionLocationDTO* location = currentLocation()) {
        if (!location->tenantId.isEmpty()) return location->tenantId;
        // With tenant "" and organization "o2" both the tenant and the organization header carry
        // "o2".
        if (!location->organizationId.isEmpty()) return location->organizationId;
    }
    return {};
}

// The argument and the default affect the tenant header only. The organization still comes from
// the context, so a given "arg" can travel with "o1".
HttpHeaders NotificationCenterService::tenantHeaders(const std::optional<QString>& tenantId) const {
    HttpHeaders headers;
    const QString tenant = resolveTenant(tenantId);
    if (!tenant.isEmpty()) headers.set(QStringLiteral("X-Tenant-Id"), tenant);
    if (const ExecutionLocationDTO* location = currentLocation(); location && !location->organizationId.isEmpty()) {
        headers.set(QStringLiteral("X-Organization-Id"), location->organizationId);
    }
    if (const std::optional<QString> app = MyWorkApplicationContext::current()) {
        headers.set(QStringLiteral("X-Application-Code"), *app);
    }
    return headers;
}

QCoro::Task<Json> NotificationCenterService::send(EndpointDescriptor endpoint, RequestArgs args,
                                                  const std::optional<QString>& tenantId, bool objectRequired) {
    // Replaces any headers the caller put into args. tenantId must be read here, before the first
    // suspension: loadSummary and unreadCount pass a temporary that is gone after their own
    // statement, and this works because a QCoro::Task starts running when it is called.
    args.headers = tenantHeaders(tenantId);
    auto requesting = requestJson(client_, std::move(endpoint), std::move(args), objectRequired);
    co_return co_await std::move(requesting);
}

QCoro::Task<NotificationPageModel> NotificationCenterService::loadPage(NotificationPageQuery query) {
    RequestArgs args;
    // The order of these set calls is the order in the query string, which the tests compare as
    // text.
    if (query.unreadOnly) args.queryParameters.set(QStringLiteral("unread"), "true");
    if (filled(query.category)) args.queryParameters.set(QStringLiteral("category"), toStdString(*query.category));
    if (filled(query.priority)) args.queryParameters.set(QStringLiteral("priority"), toStdString(*query.priority));
    // Trimmed before the test for emptiness, so a search of blanks sends no search key.
    const QString search = query.search.value_or(QString()).trimmed();
    if (!search.isEmpty()) args.queryParameters.set(QStringLiteral("search"), toStdString(search));
    args.queryParameters.set(QStringLiteral("page"), query.page);
    args.queryParameters.set(QStringLiteral("page_size"), query.pageSize);
    args.queryParameters.set(QStringLiteral("lang"), toStdString(PlatformLocalizationEngine::currentLanguage()));
    auto sending = send(NotificationEndpoints::inbox(), std::move(args), query.tenantId);
    const Json data = co_await std::move(sending);
    co_return NotificationPageModel::fromPayload(data);
}

QCoro::Task<NotificationSummaryModel> NotificationCenterService::loadSummary() {
    RequestArgs args;
    args.queryParameters.set(QStringLiteral("limit"), 8);
    args.queryParameters.set(QStringLiteral("lang"), toStdString(PlatformLocalizationEngine::currentLanguage()));
    auto sending = send(NotificationEndpoints::summary(), std::move(args), std::nullopt);
    const Json data = co_await std::move(sending);
    co_return NotificationSummaryModel::fromPayload(data);
}

QCoro::Task<int> NotificationCenterService::unreadCount() {
    auto sending = send(NotificationEndpoints::unreadCount(), {}, std::nullopt);
    const Json data = co_await std::move(sending);
    // An array or null counts as nothing unread, while a failed request still throws out of the
    // co_await above.
    if (!data.is_object()) co_return 0;
    const std::optional<qint64> count = readWholeNumber(data, "unread_count");
    // The range is checked before narrowing: 3000000000 is above the largest 32-bit int and gives
    // 0 instead of a wrapped number.
    if (!count || *count > std::numeric_limits<int>::max() || *count < std::numeric_limits<int>::min()) co_return 0;
    co_return int(*count);
}

QCoro::Task<> NotificationCenterService::markAllRead(std::optional<QString> tenantId) {
    RequestArgs args;
    args.data = Json::object();
    auto sending = send(NotificationEndpoints::markAllRead(), std::move(args), tenantId);
    co_await std::move(sending);
}

QCoro::Task<> NotificationCenterService::markRead(QString uuid, std::optional<QString> tenantId) {
    RequestArgs args;
    args.data = Json::object();
    // The endpoint builder escapes the uuid into one path segment and throws InvalidPathSegment
    // for "", "." and "..". That happens before send is entered, so no request goes out.
    auto sending = send(NotificationEndpoints::markRead(uuid), std::move(args), tenantId);
    co_await std::move(sending);
}

QCoro::Task<> NotificationCenterService::dismiss(QString uuid, std::optional<QString> tenantId) {
    RequestArgs args;
    args.data = Json::object();
    auto sending = send(NotificationEndpoints::dismiss(uuid), std::move(args), tenantId);
    co_await std::move(sending);
}

QCoro::Task<NotificationAppSettings> NotificationCenterService::loadAppSettings(QString application,
                                                                                std::optional<QString> tenantId) {
    RequestArgs args;
    args.queryParameters.set(QStringLiteral("application"), toStdString(application));
    // The last argument demands an object, so an array, a text or null throws instead of being
    // read as settings.
    auto sending = send(NotificationEndpoints::loadAppSettings(), std::move(args), tenantId, true);
    const Json data = co_await std::move(sending);
    co_return NotificationAppSettings::fromJson(data);
}

QCoro::Task<NotificationAppSettings> NotificationCenterService::saveAppSetting(QString application, QString channel, bool enabled,
                                                                               std::optional<QString> eventType,
                                                                               std::optional<QString> tenantId) {
    Json body = Json::object();
    body["application"] = toStdString(application);
    body["channel"] = toStdString(channel);
    body["enabled"] = enabled;
    // Without an event type the key is left out of the body, not sent empty.
    if (filled(eventType)) body["event_type"] = toStdString(*eventType);
    RequestArgs args;
    args.data = std::move(body);
    auto sending = send(NotificationEndpoints::saveAppSetting(), std::move(args), tenantId, true);
    const Json data = co_await std::move(sending);
    co_return NotificationAppSettings::fromJson(data);
}

}  // namespace nuvra
