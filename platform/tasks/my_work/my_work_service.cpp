/*
 * Sends the inbox requests and maps their answers to records. Each call first builds its headers
 * from the current identity, so a missing tenant ends it before a request is made, then awaits the
 * client with a mapper for the answer. Listing, fingerprint and open target insist on a JSON
 * object, while an action accepts whatever body comes back. Two API errors get a meaning of their
 * own: a refusal for lack of an application context when listing, and 304 for the fingerprint.
 */
#include "platform/tasks/my_work/my_work_service.h"

#include "platform/identity/platform_identity_runtime.h"
#include "platform/tasks/my_work/my_work_application_context.h"
#include "platform/tasks/my_work/my_work_endpoints.h"
#include "platform/tasks/my_work/my_work_errors.h"

#include <QRegularExpression>

#include <stdexcept>

namespace nuvra {
namespace {

// Stops an array, null or plain value here, because the fromJson readers behind it use defaults
// and would not report that the fields are missing.
Json objectData(const Json& data) {
    if (!data.is_object()) throw std::runtime_error("The My Work answer is not a JSON object");
    return data;
}

// Status and code must both match: another 403, or one of these codes with a different status,
// stays an ordinary API error.
bool isContextRequired(const NuvraApiException& error) {
    const QString& code = error.error().code;
    return error.error().statusCode == 403 &&
           (code == QLatin1String("APPLICATION_CONTEXT_REQUIRED") || code == QLatin1String("CONTEXT_REQUIRED"));
}

}  // namespace

// Having no context and having one with an empty tenant id raise the same error. The application
// header is added only when an application is current, so its absence is a valid state here.
HttpHeaders MyWorkService::tenantHeaders() {
    const auto& context = PlatformIdentityRuntime::instance().currentContext();
    if (!context || context->execution.tenantId.isEmpty()) throw MyWorkStateError(QLatin1String(kMyWorkTenantRequired));
    HttpHeaders headers;
    headers.set(QStringLiteral("X-Tenant-Id"), context->execution.tenantId);
    if (const std::optional<QString> app = MyWorkApplicationContext::current()) {
        headers.set(QStringLiteral("X-Application-Code"), *app);
    }
    return headers;
}

// Converts first, so the text names the same moment whatever the zone of the input: 01:30 at
// +03:00 on 8 March becomes 22:30 on the 7th, with milliseconds and a final Z.
QString MyWorkService::utcText(const QDateTime& moment) { return moment.toUTC().toString(Qt::ISODateWithMs); }

// The query is taken by value because the coroutine goes on after its caller has returned from the
// call; a reference could dangle by then.
QCoro::Task<MyWorkPageModel> MyWorkService::getMyWork(MyWorkQuery query) {
    RequestArgs args;
    args.headers = tenantHeaders();
    QueryParameters& q = args.queryParameters;
    // Unset and empty filters are both left out, and the flags below are sent only when true, so
    // the back end sees just what was chosen. Page and page size are sent every time.
    if (query.provider && !query.provider->isEmpty()) q.set(QStringLiteral("provider"), toStdString(*query.provider));
    if (!query.search.isEmpty()) q.set(QStringLiteral("search"), toStdString(query.search));
    if (!query.scope.isEmpty()) q.set(QStringLiteral("scope"), toStdString(query.scope));
    if (query.overdueOnly) q.set(QStringLiteral("overdue_only"), "true");
    if (query.includeCompleted) q.set(QStringLiteral("include_completed"), "true");
    if (query.includeVoided) q.set(QStringLiteral("include_voided"), "true");
    if (query.sort && !query.sort->isEmpty()) q.set(QStringLiteral("sort"), toStdString(*query.sort));
    if (query.dueFrom) q.set(QStringLiteral("due_from"), toStdString(utcText(*query.dueFrom)));
    if (query.dueTo) q.set(QStringLiteral("due_to"), toStdString(utcText(*query.dueTo)));
    if (query.includeUnscheduled) q.set(QStringLiteral("include_unscheduled"), "true");
    q.set(QStringLiteral("page"), query.page);
    q.set(QStringLiteral("page_size"), query.pageSize);
    ResponseMapper<MyWorkPageModel> read = [](const Json& data) { return MyWorkPageModel::fromJson(objectData(data)); };
    try {
        auto requesting = client_.request<MyWorkPageModel>(MyWorkEndpoints::list(), std::move(args), std::move(read));
        ApiResponse<MyWorkPageModel> response = co_await std::move(requesting);
        co_return std::move(response.data);
    } catch (const NuvraApiException& error) {
        // Callers get a separate exception type that carries the code, so they can tell a missing
        // application context from other failures, which pass on unchanged.
        if (isContextRequired(error)) throw MyWorkContextRequiredException(error.error().code);
        throw;
    }
}

QCoro::Task<std::optional<Json>> MyWorkService::getFingerprint(std::optional<QString> etag) {
    RequestArgs args;
    args.headers = tenantHeaders();
    // Without a stored tag the request is unconditional and a full answer is expected.
    if (etag && !etag->isEmpty()) args.headers.set(QStringLiteral("If-None-Match"), *etag);
    ResponseMapper<Json> read = [](const Json& data) { return objectData(data); };
    try {
        auto requesting = client_.request<Json>(MyWorkEndpoints::fingerprint(), std::move(args), std::move(read));
        ApiResponse<Json> response = co_await std::move(requesting);
        co_return std::move(response.data);
    } catch (const NuvraApiException& error) {
        // The client reports 304 as an exception. Here it means that the fingerprint still matches
        // the tag, so it becomes an empty result; callers must read nullopt as "unchanged", not as
        // a failure.
        if (error.error().statusCode != 304) throw;
    }
    co_return std::nullopt;
}

// Only the item's provider and id go into the request. API errors reach the caller as they are,
// without the translation done when listing.
QCoro::Task<MyWorkOpenTargetModel> MyWorkService::resolveOpenTarget(WorkItemModel item) {
    RequestArgs args;
    args.headers = tenantHeaders();
    ResponseMapper<MyWorkOpenTargetModel> read = [](const Json& data) {
        return MyWorkOpenTargetModel::fromJson(objectData(data));
    };
    auto requesting = client_.request<MyWorkOpenTargetModel>(MyWorkEndpoints::openTarget(item.provider, item.id), std::move(args),
                                                             std::move(read));
    ApiResponse<MyWorkOpenTargetModel> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

QCoro::Task<MyWorkActionResultModel> MyWorkService::executeAction(WorkItemModel item, QString action,
                                                                  std::optional<Json> payload) {
    static const QRegularExpression kCode(QStringLiteral("^[A-Z_]+$"));
    // Trimmed and upper-cased before the check, so " claim " is sent as CLAIM.
    const QString code = action.trimmed().toUpper();
    // The code goes into the endpoint, so only letters A to Z and underscores pass. An empty
    // action or "re-open" fails here, before the tenant is looked up or a request is sent.
    if (!kCode.match(code).hasMatch()) throw MyWorkStateError(QStringLiteral("Unknown My Work action: ") + code);
    RequestArgs args;
    args.headers = tenantHeaders();
    // Without a payload an empty object is sent rather than no body.
    args.data = payload.value_or(Json::object());
    // No objectData here: the result has no fields, so the shape of the answer does not matter.
    ResponseMapper<MyWorkActionResultModel> read = [](const Json& data) { return MyWorkActionResultModel::fromJson(data); };
    auto requesting = client_.request<MyWorkActionResultModel>(MyWorkEndpoints::action(item.provider, item.id, code),
                                                               std::move(args), std::move(read));
    ApiResponse<MyWorkActionResultModel> response = co_await std::move(requesting);
    co_return std::move(response.data);
}

}  // namespace nuvra
