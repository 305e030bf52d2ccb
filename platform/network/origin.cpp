/*
 * Reduces URLs to lower-case scheme, host and port, then compares those triples. Whole URLs go
 * through isSameOrigin, while relative request paths are judged by their base URL, whose parsed
 * origin is kept per thread between calls.
 */
#include "platform/network/origin.h"

#include "platform/network/request_options.h"

namespace nuvra {

Origin Origin::of(const QUrl& url) {
    Origin origin;
    if (!url.isValid()) return origin;
    origin.scheme = url.scheme().toLower();
    origin.host = url.host().toLower();
    // Any other scheme without an explicit port gets -1, which isValid() rejects.
    const int defaultPort = origin.scheme == QLatin1String("https") ? 443 : origin.scheme == QLatin1String("http") ? 80 : -1;
    origin.port = url.port(defaultPort);
    return origin;
}

bool isSameOrigin(const QUrl& url, const Origin& origin) {
    const Origin other = Origin::of(url);
    return other.isValid() && origin.isValid() && other == origin;
}

bool targetsOrigin(const RequestOptions& options, const Origin& origin) {
    if (options.path.startsWith(QLatin1String("http:")) || options.path.startsWith(QLatin1String("https:"))) {
        return isSameOrigin(options.uri(), origin);
    }
    // The base URL rarely changes: remember the last one read.
    thread_local QString lastBase;
    thread_local Origin lastOrigin;
    // A null and an empty QString compare equal, so isNull() is what forces the first read on a
    // thread; storing "" for a null base then marks the cache as filled.
    if (options.baseUrl != lastBase || lastBase.isNull()) {
        lastBase = options.baseUrl.isNull() ? QStringLiteral("") : options.baseUrl;
        lastOrigin = Origin::of(QUrl(options.baseUrl));
    }
    return lastOrigin.isValid() && origin.isValid() && lastOrigin == origin;
}

}  // namespace nuvra
