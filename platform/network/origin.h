#pragma once

#include <QString>
#include <QUrl>

namespace nuvra {

// Scheme, host and port of a URL (default ports filled in).
struct Origin {
    QString scheme;
    QString host;
    int port = -1;

    static Origin of(const QUrl& url);
    bool isValid() const { return !scheme.isEmpty() && !host.isEmpty() && port > 0; }
    bool operator==(const Origin&) const = default;
};

// Same scheme, host and port; an invalid URL is never the same origin.
bool isSameOrigin(const QUrl& url, const Origin& origin);

struct RequestOptions;
// Whether the request goes to `origin` (without building its whole URL when
// the path is relative to the base URL).
bool targetsOrigin(const RequestOptions& options, const Origin& origin);

}  // namespace nuvra
