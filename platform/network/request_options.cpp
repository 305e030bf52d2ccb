#include "platform/network/request_options.h"

namespace nuvra {

namespace {

QString joinedUrlText(const QString& baseUrl, const QString& path) {
    if (path.startsWith(QLatin1String("http:")) || path.startsWith(QLatin1String("https:"))) return path;
    QString text = baseUrl + path;
    const qsizetype schemeEnd = text.indexOf(QLatin1String(":/"));
    const qsizetype from = schemeEnd < 0 ? 0 : schemeEnd + 2;
    QString rest = text.mid(from);
    while (rest.contains(QLatin1String("//"))) rest.replace(QLatin1String("//"), QLatin1String("/"));
    return text.left(from) + rest;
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
