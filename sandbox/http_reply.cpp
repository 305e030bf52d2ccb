/*
 * Builds the replies that handlers return. The JSON forms all end in bytes(), which sets status,
 * type and body together; a deferred reply carries only the function that will deliver the real
 * one later.
 */
#include "sandbox/http_reply.h"

#include "sandbox/api_error.h"

#include <QUrl>

namespace nuvra::sandbox {

Json envelopeBody(const Json& data, const Json& meta) {
    Json body = {{"success", true}, {"status", "SUCCESS"}, {"data", data}};
    // A null meta leaves the key out, so clients do not see "meta": null.
    if (!meta.is_null()) body["meta"] = meta;
    return body;
}

HttpReply HttpReply::envelope(const Json& data, int status, const Json& meta) { return json(envelopeBody(data, meta), status); }

HttpReply HttpReply::json(const Json& body, int status) {
    return bytes(QByteArray::fromStdString(body.dump()), "application/json", status);
}

HttpReply HttpReply::error(const ApiError& error) {
    return json(
        Json{{"code", error.code().toStdString()}, {"message", error.message().toStdString()}, {"details", error.details()}},
        error.status());
}

HttpReply HttpReply::empty(int status) {
    HttpReply r;
    r.status = status;
    return r;
}

HttpReply HttpReply::bytes(const QByteArray& body, const QByteArray& contentType, int status) {
    HttpReply r;
    r.status = status;
    r.contentType = contentType;
    r.body = body;
    return r;
}

HttpReply HttpReply::deferred(std::function<void(Delivery)> start) {
    HttpReply r;
    // Status and body keep their defaults here and say nothing about the final answer.
    r.later = std::move(start);
    return r;
}

// Quoted file names keep only printable ASCII; the full name goes in filename*.
QByteArray attachmentDisposition(const QString& fileName) {
    QByteArray fallback;
    for (const QChar c : fileName) {
        const char16_t u = c.unicode();
        // A quote or backslash would end or escape the quoted text, so both become "_", as does
        // each non-ASCII UTF-16 unit: "été.pdf" gives "_t_.pdf", while filename* carries
        // "%C3%A9t%C3%A9.pdf".
        fallback += (u >= 0x20 && u < 0x7f && u != '"' && u != '\\') ? char(u) : '_';
    }
    if (fallback.isEmpty()) fallback = "file";
    return "attachment; filename=\"" + fallback + "\"; filename*=UTF-8''" + QUrl::toPercentEncoding(fileName);
}

}  // namespace nuvra::sandbox
