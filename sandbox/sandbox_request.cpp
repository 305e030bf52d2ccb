/*
 * Turns a request from the wire into a SandboxRequest and answers the handlers' questions about
 * it. fromWire() copies the parts and lets setTarget() split and decode the target once; header
 * and query lookups then scan the resulting lists. The body stays raw until a handler asks for it
 * as JSON, which ends in parseRequestJson(). Refusals are thrown as ApiError, which the server
 * turns into replies.
 */
#include "sandbox/sandbox_request.h"

#include "sandbox/api_error.h"
#include "sandbox/http_request_reader.h"
#include "sandbox/json_size_check.h"

#include <QUrl>

namespace nuvra::sandbox {

Json parseRequestJson(const QByteArray& text) {
    // Nesting and member counts are checked on the plain text first, because Json::parse() builds
    // the whole tree in memory and would do so before a limit could stop it.
    if (!jsonNestingWithin(std::string_view(text.constData(), std::size_t(text.size())))) {
        throw ApiError::badRequest(QStringLiteral("INVALID_JSON"), QStringLiteral("The request body is nested too deeply."));
    }
    switch (checkJsonSize(std::string_view(text.constData(), std::size_t(text.size())))) {
    case JsonSizeVerdict::Fits: break;
    case JsonSizeVerdict::TooManyKeys: {
        const JsonSizeLimits limits;
        throw ApiError(413, QStringLiteral("TOO_MANY_KEYS"), QStringLiteral("The request body has too many object members."),
                       Json{{"max_keys_per_object", limits.maxKeysPerObject}, {"max_keys", limits.maxKeys}});
    }
    case JsonSizeVerdict::Invalid:
        throw ApiError::badRequest(QStringLiteral("INVALID_JSON"), QStringLiteral("The request body is not valid JSON."));
    }
    // Text that passed the checks can still fail here. Without the catch, the parser's exception
    // would reach the client as a 500 instead of a 400.
    try {
        return Json::parse(text.constBegin(), text.constEnd());
    } catch (const Json::exception&) {
        throw ApiError::badRequest(QStringLiteral("INVALID_JSON"), QStringLiteral("The request body is not valid JSON."));
    }
}

SandboxRequest SandboxRequest::fromWire(const WireRequest& request, const QString& peer) {
    SandboxRequest r;
    r.method = QString::fromLatin1(request.method);
    r.setTarget(request.target);
    r.headers = request.headers;
    r.body = request.body;
    r.peer = peer;
    return r;
}

void SandboxRequest::setTarget(const QByteArray& target) {
    // Only the first "?" separates: "/a?x=1?y" has the path "/a" and the value "1?y" for x.
    const qsizetype q = target.indexOf('?');
    path = QString::fromLatin1(q < 0 ? target : target.left(q));
    segments.clear();
    for (const QString& part : path.split(u'/', Qt::SkipEmptyParts)) {
        // Decoded after the split, so "/files/a%2Fb" gives the two segments "files" and "a/b";
        // decoding first would give three.
        segments.append(QUrl::fromPercentEncoding(part.toLatin1()));
    }
    // Cleared before the early return, so a second call with a target without a query leaves
    // nothing of the old one.
    query.clear();
    if (q < 0) return;
    const QByteArray raw = target.mid(q + 1);
    for (const QByteArray& item : raw.split('&')) {
        if (item.isEmpty()) continue;
        // Only the first "=" counts: "a=b=c" gives a the value "b=c", and a bare "flag" gets an
        // empty value.
        const qsizetype eq = item.indexOf('=');
        const QByteArray name = eq < 0 ? item : item.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : item.mid(eq + 1);
        query.append({QUrl::fromPercentEncoding(name), QUrl::fromPercentEncoding(value)});
    }
}

QByteArray SandboxRequest::header(const QByteArray& name) const {
    for (const auto& h : headers) {
        // The first match wins when a header is repeated. A missing header and an empty one both
        // give an empty result.
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
    }
    return {};
}

QString SandboxRequest::headerText(const QByteArray& name) const { return QString::fromUtf8(header(name)).trimmed(); }

std::optional<QString> SandboxRequest::queryValue(const QString& name) const {
    for (const auto& item : query) {
        if (item.first == name) return item.second;
    }
    return std::nullopt;
}

Json SandboxRequest::jsonBody() const {
    if (body.trimmed().isEmpty()) return Json::object();
    // A cross-site form can post text/plain without asking first; JSON it cannot.
    const QByteArray mediaType = header("content-type").split(';').first().trimmed().toLower();
    // Parameters and letter case are gone by now, so "Application/JSON; charset=utf-8" passes. An
    // empty body returned earlier and needs no Content-Type.
    if (mediaType != "application/json") {
        throw ApiError(415, QStringLiteral("UNSUPPORTED_MEDIA_TYPE"),
                       QStringLiteral("JSON bodies need Content-Type application/json."));
    }
    return parseRequestJson(body);
}

QString SandboxRequest::interfaceLanguage() const {
    for (const QString& item : headerText("accept-language").split(u',', Qt::SkipEmptyParts)) {
        // Region and weight are cut off and the order in the header decides: "de, tr-TR;q=0.5, en"
        // gives "tr".
        const QString code = item.section(u';', 0, 0).trimmed().section(u'-', 0, 0).toLower();
        for (const char* supported : {"ar", "en", "ku", "tr"}) {
            if (code == QLatin1String(supported)) return code;
        }
    }
    return {};
}

Json SandboxRequest::jsonObjectBody() const {
    Json value = jsonBody();
    if (!value.is_object()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_BODY"), QStringLiteral("The request body must be a JSON object."));
    }
    return value;
}

}  // namespace nuvra::sandbox
