/*
 * Tells paths relative to the API base from those naming their own scheme or host, and joins base
 * and path as plain text without repeating that check.
 */
#include "platform/network/endpoint_path.h"

namespace nuvra {

namespace {

bool isSchemeStart(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

bool isSchemeChar(QChar c) { return isSchemeStart(c) || (c >= u'0' && c <= u'9') || c == u'+' || c == u'-' || c == u'.'; }

// RFC 3986: ALPHA *( ALPHA / DIGIT / "+" / "-" / "." ) ":" before any "/", "?" or "#".
bool startsWithScheme(const QString& path) {
    if (path.isEmpty() || !isSchemeStart(path.front())) return false;
    for (qsizetype i = 1; i < path.size(); ++i) {
        if (path[i] == u':') return true;
        // A slash before the colon ends the search: "api/x:1" has no scheme, while "mailto:x" has
        // one.
        if (!isSchemeChar(path[i])) return false;
    }
    return false;
}

}  // namespace

bool isPathOnApiBase(const QString& path) {
    const QString trimmed = path.trimmed();
    // Works on the trimmed text, so leading spaces before "//host" do not change the answer.
    return !trimmed.startsWith(QLatin1String("//")) && !trimmed.startsWith(QLatin1String("\\\\")) && !startsWithScheme(trimmed);
}

QString joinBaseAndPath(const QString& baseUrl, const QString& path) {
    // Drops one of two meeting slashes: "b/" and "/x" give "b/x". With no slash on either side,
    // none is added.
    if (baseUrl.endsWith(u'/') && path.startsWith(u'/')) return baseUrl + path.mid(1);
    return baseUrl + path;
}

}  // namespace nuvra
