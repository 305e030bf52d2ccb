/*
 * Sends a single request through the client's HTTP transport and returns the bare status and JSON
 * body, and builds the query shared by paged facility lists. The operations classes await sendRaw
 * and then judge the body themselves.
 */
#include "modules/enterprise_admin/security/repositories/raw_security_call.h"

#include "platform/network/http_client.h"
#include "platform/network/http_response.h"
#include "platform/network/request_options.h"

namespace nuvra {

QCoro::Task<RawAnswer> sendRaw(PlatformApiClient client, QString method, QString path, std::optional<Json> body,
                               QueryParameters query) {
    RequestOptions options;
    options.method = std::move(method);
    options.path = std::move(path);
    options.queryParameters = std::move(query);
    if (body) {
        options.setBody(std::move(*body));
        options.contentType = QStringLiteral("application/json");
    }
    // This shared pointer sits in the coroutine frame and keeps the transport alive until the
    // answer arrives, even if the client is gone by then. The transport must already be owned by a
    // shared pointer, or shared_from_this throws.
    const std::shared_ptr<HttpClient> http = client.httpClient().shared_from_this();
    auto fetching = http->fetch(std::move(options));
    HttpResponse response = co_await std::move(fetching);
    // A missing status becomes 0, which fails the callers' tests for 200.
    co_return RawAnswer{response.statusCode.value_or(0), std::move(response.data)};
}

const Json* answerData(const Json& body) { return findMember(body, "data"); }

// Only missing or empty filters are dropped; a value of "ALL" is sent as it stands.
QueryParameters security_query::facilityListQuery(qint64 page, qint64 pageSize, const std::optional<QString>& facilityId,
                                                  const char* roleKey, const std::optional<QString>& roleCode,
                                                  const std::optional<QString>& status, const QString& search) {
    QueryParameters query;
    query.set(QStringLiteral("page"), page);
    query.set(QStringLiteral("page_size"), pageSize);
    if (given(facilityId)) query.set(QStringLiteral("facility"), toStdString(*facilityId));
    if (given(roleCode)) query.set(QString::fromLatin1(roleKey), toStdString(*roleCode));
    if (given(status)) query.set(QStringLiteral("status"), toStdString(*status));
    if (!search.isEmpty()) query.set(QStringLiteral("search"), toStdString(search));
    return query;
}

}  // namespace nuvra
