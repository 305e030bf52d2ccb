#include "sandbox/sandbox_request.h"

#include "sandbox/api_error.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QUrl>

namespace nuvra::sandbox {

namespace {

QString methodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get: return QStringLiteral("GET");
    case QHttpServerRequest::Method::Put: return QStringLiteral("PUT");
    case QHttpServerRequest::Method::Delete: return QStringLiteral("DELETE");
    case QHttpServerRequest::Method::Post: return QStringLiteral("POST");
    case QHttpServerRequest::Method::Head: return QStringLiteral("HEAD");
    case QHttpServerRequest::Method::Options: return QStringLiteral("OPTIONS");
    case QHttpServerRequest::Method::Patch: return QStringLiteral("PATCH");
    case QHttpServerRequest::Method::Connect: return QStringLiteral("CONNECT");
    case QHttpServerRequest::Method::Trace: return QStringLiteral("TRACE");
    default: return QStringLiteral("UNKNOWN");
    }
}

}  // namespace

SandboxRequest SandboxRequest::from(const QHttpServerRequest& request) {
    SandboxRequest r;
    r.method = methodName(request.method());
    const QUrl url = request.url();
    QByteArray target = url.path(QUrl::FullyEncoded).toLatin1();
    if (url.hasQuery()) target += "?" + url.query(QUrl::FullyEncoded).toLatin1();
    r.setTarget(target);
    for (const auto& h : request.headers()) r.headers.append({h.first.toLower(), h.second});
    r.body = request.body();
    r.remoteAddress = request.remoteAddress().toString();
    return r;
}

void SandboxRequest::setTarget(const QByteArray& target) {
    const qsizetype q = target.indexOf('?');
    path = QString::fromLatin1(q < 0 ? target : target.left(q));
    segments.clear();
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        segments.append(QUrl::fromPercentEncoding(part.toLatin1()));
    }
    query.clear();
    if (q < 0) return;
    const QByteArray raw = target.mid(q + 1);
    for (const QByteArray& item : raw.split('&')) {
        if (item.isEmpty()) continue;
        const qsizetype eq = item.indexOf('=');
        const QByteArray name = eq < 0 ? item : item.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : item.mid(eq + 1);
        query.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
}

QByteArray SandboxRequest::header(const QByteArray& name) const {
    for (const auto& h : headers) {
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    }
    return {};
}

QString SandboxRequest::headerText(const QByteArray& name) const {
    return QString::fromUtf8(header(name)).trimmed();
}

std::optional<QString> SandboxRequest::queryValue(const QString& name) const {
    for (const auto& item : query) {
        if (item.first == name) return item.second;
    }
    return std::nullopt;
}


Json SandboxRequest::jsonBody() const {
    if (body.trimmed().isEmpty()) return Json::object();
    if (!jsonNestingWithin(std::string_view(body.constData(), std::size_t(body.size())))) {
        throw ApiError::badRequest(QStringLiteral("INVALID_JSON"), QStringLiteral("The request body is nested too deeply."));
    }
    try {
        return Json::parse(body.constBegin(), body.constEnd());
    } catch (const Json::exception&) {
        throw ApiError::badRequest(QStringLiteral("INVALID_JSON"), QStringLiteral("The request body is not valid JSON."));
    }
}

Json SandboxRequest::jsonObjectBody() const {
    Json value = jsonBody();
    if (!value.is_object()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_BODY"), QStringLiteral("The request body must be a JSON object."));
    }
    return value;
}

}  // namespace nuvra::sandbox
