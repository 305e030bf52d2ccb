#include "platform/network/origin.h"

namespace nuvra {

Origin Origin::of(const QUrl& url) {
    Origin origin;
    if (!url.isValid()) return origin;
    origin.scheme = url.scheme().toLower();
    origin.host = url.host().toLower();
    const int defaultPort = origin.scheme == QLatin1String("https") ? 443 : origin.scheme == QLatin1String("http") ? 80 : -1;
    origin.port = url.port(defaultPort);
    return origin;
}

bool isSameOrigin(const QUrl& url, const Origin& origin) {
    const Origin other = Origin::of(url);
    return other.isValid() && origin.isValid() && other == origin;
}

}  // namespace nuvra
