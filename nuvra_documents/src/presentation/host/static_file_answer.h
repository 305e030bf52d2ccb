#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

namespace nuvra::documents {

// The first header of that name, compared without case; empty when none.
QByteArray headerIn(const QList<QPair<QByteArray, QByteArray>>& headers, const QByteArray& name);

// One request as the static handler reads it.
struct StaticFileRequest {
    QByteArray method;
    // The path as it came on the wire, still percent-encoded.
    QByteArray encodedPath;
    // Without "?"; kept on a redirect.
    QByteArray encodedQuery;
    QList<QPair<QByteArray, QByteArray>> headers;

    QByteArray header(const QByteArray& name) const;
};

// What the server writes back. `writeBody` is false for HEAD, so the headers
// (Content-Length included) describe a body that is not sent.
struct StaticFileAnswer {
    int status = 200;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    bool writeBody = true;

    void setHeader(const QByteArray& name, const QByteArray& value);
    QByteArray header(const QByteArray& name) const;
};

// The path prefix the canvas folder is served under; everything else is 404.
inline constexpr QLatin1String kCanvasPathPrefix{"/document-studio"};

// The canvas's own Content-Security-Policy, sent with its entry page too.
QByteArray canvasContentSecurityPolicy();

// Serves the folder `canonicalRoot` (its links resolved) under the prefix:
// never a file outside it, never a listing.
StaticFileAnswer answerStaticFile(const QString& canonicalRoot, const StaticFileRequest& request);

// The filter in front of the handler: OPTIONS answered at once, and the four
// cross-origin and sniffing headers on every answer.
StaticFileAnswer answerCanvasRequest(const QString& canonicalRoot, const StaticFileRequest& request);

}  // namespace nuvra::documents
