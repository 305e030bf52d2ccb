/*
 * Decides what the studio page may open, request and say, by comparing URLs with the canvas page.
 * The functions keep no state, so the answer depends on the arguments alone.
 */
#include "nuvra_documents/src/presentation/url_policy/studio_url_policy.h"

#include "nuvra_documents/src/presentation/url_policy/same_origin.h"

namespace nuvra::documents {

namespace {

bool isCanvasPage(const QUrl& target, const QUrl& canvasPage) {
    // The query is left out, so another locale is still the same page; the path must match
    // exactly, case included.
    return isSameOrigin(target, canvasPage) && target.path() == canvasPage.path();
}

bool isWebUrl(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

}  // namespace

StudioNavigation studioNavigationFor(const QUrl& target, const QUrl& canvasPage, bool linkClicked, bool mainFrame) {
    if (mainFrame && isCanvasPage(target, canvasPage)) return StudioNavigation::allow;
    // A clicked link to the canvas page's own origin is not sent out; it falls through to refusal.
    if (linkClicked && isWebUrl(target) && !isSameOrigin(target, canvasPage)) return StudioNavigation::openExternally;
    return StudioNavigation::refuse;
}

bool studioRequestAllowed(const QUrl& request, const QUrl& canvasPage) {
    const QString scheme = request.scheme().toLower();
    // These URLs have no host of their own and would fail the origin test, so they are let through
    // before it.
    if (scheme == QLatin1String("data") || scheme == QLatin1String("blob")) return true;
    return isSameOrigin(request, canvasPage);
}

bool studioPageMayTalk(const QUrl& pageUrl, const QUrl& canvasPage) { return isCanvasPage(pageUrl, canvasPage); }

}  // namespace nuvra::documents
