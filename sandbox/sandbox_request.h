#pragma once

#include "platform/common/json.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <optional>

namespace nuvra::sandbox {

struct WireRequest;

// Untrusted JSON text parsed with the request limits: too deep (400
// INVALID_JSON), too many object members (413 TOO_MANY_KEYS), not JSON
// (400 INVALID_JSON); each thrown as an ApiError.
Json parseRequestJson(const QByteArray& text);

// A request as the sandbox's handlers see it: decoded once at the edge.
struct SandboxRequest {
    QString method;                                // upper case, e.g. "PATCH"
    QString path;                                  // wire form, without the query
    QStringList segments;                          // percent-decoded path segments, no empty ones
    QList<QPair<QString, QString>> query;          // percent-decoded; "+" stays "+"
    QList<QPair<QByteArray, QByteArray>> headers;  // names lower-cased
    QByteArray body;
    QString peer;  // the client's address; empty when not from a socket

    static SandboxRequest fromWire(const WireRequest& request, const QString& peer);
    // Builds the path, segments and query from a wire-form target ("/a/b/?x=1").
    void setTarget(const QByteArray& target);

    QByteArray header(const QByteArray& name) const;
    QString headerText(const QByteArray& name) const;  // trimmed UTF-8
    // The first of the platform's languages (ar, en, ku, tr) the
    // Accept-Language header names; empty when it names none.
    QString interfaceLanguage() const;
    std::optional<QString> queryValue(const QString& name) const;

    // The body parsed as JSON. An empty body gives an empty object; a body
    // without Content-Type application/json is refused with 415, one with
    // too many object members with 413, anything that is not JSON with 400
    // INVALID_JSON.
    Json jsonBody() const;
    // Like jsonBody() but the value must be an object (400 INVALID_BODY otherwise).
    Json jsonObjectBody() const;
};

}  // namespace nuvra::sandbox
