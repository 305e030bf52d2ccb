#include "nuvra_documents/src/presentation/url_policy/same_origin.h"

namespace nuvra::documents {

namespace {

int effectivePort(const QUrl& url) {
    // QUrl gives -1 when the URL names no port.
    if (url.port() >= 0) return url.port();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http")) return 80;
    if (scheme == QLatin1String("https")) return 443;
    return 0;
}

}  // namespace

bool isSameOrigin(const QUrl& a, const QUrl& b) {
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0 &&
           effectivePort(a) == effectivePort(b);
}

}  // namespace nuvra::documents
