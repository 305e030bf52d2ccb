#include "platform/network/request_options.h"

#include "platform/network/endpoint_path.h"

namespace nuvra {

namespace {

// Whole URLs are for clients without an API base (a REST client refuses
// them before they get here).
QString joinedUrlText(const QString& baseUrl, const QString& path) {
    if (path.startsWith(QLatin1String("http:")) || path.startsWith(QLatin1String("https:"))) return path;
    return joinBaseAndPath(baseUrl, path);
}

}  // namespace

void RequestOptions::setBody(RequestBody value) {
    if (std::holds_alternative<std::monostate>(value)) {
        body.reset();
        return;
    }
    body = std::make_shared<const RequestBody>(std::move(value));
}

bool RequestOptions::hasBody() const { return body && !std::holds_alternative<std::monostate>(*body); }

QUrl RequestOptions::uri() const {
    QUrl url(joinedUrlText(baseUrl, path), QUrl::TolerantMode);
    const ApiQuery query = queryParameters.toApiQuery();
    if (!query.isEmpty()) {
        const QString existing = url.query(QUrl::FullyEncoded);
        url.setQuery(existing.isEmpty() ? query.toString() : existing + u'&' + query.toString(), QUrl::StrictMode);
    }
    // Without a "." in the path there is no dot segment to remove.
    if (!url.path().contains(u'.')) return url;
    return url.adjusted(QUrl::NormalizePathSegments);
}

bool RequestOptions::extraIsTrue(const char* key) const {
    const Json* value = findMember(extra, key);
    return value != nullptr && value->is_boolean() && value->get<bool>();
}

bool RequestOptions::extraIsFalse(const char* key) const {
    const Json* value = findMember(extra, key);
    return value != nullptr && value->is_boolean() && !value->get<bool>();
}

qint64 RequestOptions::extraInt(const char* key, qint64 fallback) const { return readInt(extra, key, fallback); }

}  // namespace nuvra
