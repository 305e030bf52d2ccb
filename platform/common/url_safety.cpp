#include "platform/common/url_safety.h"

#include <QHostAddress>
#include <QUrl>

namespace nuvra {

bool isHttpUrl(const QUrl& url) {
    if (!url.isValid() || url.isRelative()) return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == u"http" || scheme == u"https") && !url.host().isEmpty();
}

bool isHttpUrl(const QString& text) { return isHttpUrl(QUrl(text.trimmed(), QUrl::StrictMode)); }

bool isAllowedImageUrl(const QUrl& url) {
    if (isHttpUrl(url)) return true;
    if (!url.isValid() || url.scheme().toLower() != u"data") return false;
    return url.path().startsWith(u"image/", Qt::CaseInsensitive);
}

bool isAllowedImageUrl(const QString& text) {
    const QString trimmed = text.trimmed();
    // QUrl would percent-decode and normalise large data URLs; a prefix check is enough.
    if (trimmed.startsWith(u"data:", Qt::CaseInsensitive)) {
        return trimmed.mid(5).startsWith(u"image/", Qt::CaseInsensitive);
    }
    return isHttpUrl(trimmed);
}

bool isLoopbackHost(const QString& host) {
    QStringView h = QStringView(host).trimmed();
    if (h.startsWith(u'[') && h.endsWith(u']')) h = h.sliced(1, h.size() - 2);
    // The usual spellings are known without parsing an address (checked on every plain-http request).
    if (h.compare(u"localhost", Qt::CaseInsensitive) == 0 || h == u"127.0.0.1" || h == u"::1") return true;
    const QHostAddress address(h.toString().toLower());
    return !address.isNull() && address.isLoopback();
}

}  // namespace nuvra
