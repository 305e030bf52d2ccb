#include "platform/network/request_options.h"

#include "platform/network/endpoint_path.h"

#include <QHash>

#include <utility>

namespace nuvra {

namespace {

// Whole URLs are for clients without an API base (a REST client refuses
// them before they get here).
QString joinedUrlText(const QString& baseUrl, const QString& path) {
    if (path.startsWith(QLatin1String("http:")) || path.startsWith(QLatin1String("https:"))) return path;
    return joinBaseAndPath(baseUrl, path);
}

// The URL of a joined text and an encoded query.
QUrl urlOf(const QString& text, const QString& query) {
    QUrl url(text, QUrl::TolerantMode);
    if (!query.isEmpty()) {
        const QString existing = url.query(QUrl::FullyEncoded);
        url.setQuery(existing.isEmpty() ? query : existing + u'&' + query, QUrl::StrictMode);
    }
    // Without a "." in the path there is no dot segment to remove.
    if (!url.path().contains(u'.')) return url;
    return url.adjusted(QUrl::NormalizePathSegments);
}

// What a parsed URL is kept under: the parts it is made of, compared as
// they are (joining them first would cost a string per request).
struct UrlParts {
    QString baseUrl;
    QString path;
    QString query;

    bool operator==(const UrlParts& other) const = default;
};

size_t qHash(const UrlParts& parts, size_t seed = 0) { return qHashMulti(seed, parts.baseUrl, parts.path, parts.query); }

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
    // A client calls the same few URLs again and again, and parsing one costs
    // more than the rest of a request's setup: up to 256 parsed ones are kept,
    // and all dropped when that many are.
    constexpr qsizetype kUrlsKept = 256;
    thread_local QHash<UrlParts, QUrl> parsed;
    UrlParts key{baseUrl, path, QString()};
    if (!queryParameters.isEmpty()) key.query = queryParameters.toApiQuery().toString();
    if (const auto found = parsed.constFind(key); found != parsed.cend()) return *found;
    if (parsed.size() >= kUrlsKept) parsed.clear();
    QUrl url = urlOf(joinedUrlText(baseUrl, path), key.query);
    parsed.insert(std::move(key), url);
    return url;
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
