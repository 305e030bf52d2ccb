/*
 * Builds the canvas page's address and refuses input that would leave the application's origin.
 * resolve checks the session, the relative path and the base in turn, joins them with the query,
 * then compares the joined result with the origin again. Each refusal is a std::invalid_argument.
 */
#include "nuvra_documents/src/presentation/host/canvas_studio_asset_locator.h"

#include "platform/common/api_query.h"

#include <stdexcept>

namespace nuvra::documents {

namespace {

[[noreturn]] void refuse(const QString& message) { throw std::invalid_argument(message.toStdString()); }

bool hasAuthority(const QUrl& url) { return !url.authority().isEmpty(); }

}  // namespace

QUrl CanvasStudioAssetLocator::resolve(const QUrl& applicationOrigin, const QString& baseHref, const QString& bridgeSession,
                                       const QueryParameters& queryParameters) const {
    // Trimmed for this test only; the session goes into the query as given.
    if (bridgeSession.trimmed().isEmpty()) refuse(QStringLiteral("bridgeSession must not be empty."));
    const QString relative = relativePath.trimmed();
    if (relative.isEmpty()) refuse(QStringLiteral("relativePath must not be empty."));
    if (relative.startsWith(QLatin1String("//")) || baseHref.startsWith(QLatin1String("//"))) {
        refuse(QStringLiteral("Protocol-relative URIs are strictly prohibited."));
    }
    const QUrl relativeUrl(relative);
    // "javascript:alert(1)" has a scheme but no authority, so both are tested.
    if (!relativeUrl.scheme().isEmpty() || hasAuthority(relativeUrl)) {
        refuse(QStringLiteral("External URIs with scheme or authority are not allowed in CanvasStudioAssetLocator: ") +
               relativePath);
    }

    // Without the closing slash, resolving would replace the last segment: "/app" with
    // "x/index.html" would give "/x/index.html" instead of "/app/x/index.html".
    const QUrl base(baseHref.endsWith(QLatin1Char('/')) ? baseHref : baseHref + QLatin1Char('/'));
    const QString scheme = base.scheme().toLower();
    if (!scheme.isEmpty() && scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
        refuse(QStringLiteral("baseHref must use HTTP(S) or be a relative path."));
    }
    if (!scheme.isEmpty() && !hasAuthority(base)) refuse(QStringLiteral("baseHref with a scheme must include an authority."));
    if (hasAuthority(base) && !isSameOrigin(base, applicationOrigin)) {
        refuse(QStringLiteral("Absolute baseHref must match the explicit application origin."));
    }

    ApiQuery query;
    for (const auto& [name, value] : queryParameters) {
        // A caller's own bridgeSession is dropped, so the name occurs once, last, with the real
        // session.
        if (name != QLatin1String("bridgeSession")) query.add(name, value);
    }
    query.add(QStringLiteral("bridgeSession"), bridgeSession);
    QUrl reference;
    // Only the path is taken over; a query or fragment in relativePath is left behind.
    reference.setPath(relativeUrl.path());
    query.applyTo(reference);
    const QUrl result = base.resolved(reference);

    if (hasAuthority(base) && result.host() != base.host()) {
        refuse(QStringLiteral("Resolved URI origin does not match base origin: ") + result.toString());
    }
    if (!hasAuthority(base) && !result.host().isEmpty()) {
        refuse(QStringLiteral("Resolved URI injected foreign authority: ") + result.toString());
    }
    // A relative base such as "app/" gives an address without a host, so there is no origin to
    // compare.
    if (result.host().isEmpty()) return result;
    if (!isSameOrigin(result, applicationOrigin)) refuse(QStringLiteral("Resolved URI does not match application origin."));
    return result;
}

}  // namespace nuvra::documents
