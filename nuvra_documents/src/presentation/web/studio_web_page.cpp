/*
 * Applies the URL policy to a live web engine page. Requests go through the interceptor and
 * navigations through acceptNavigationRequest, both judged against the same canvas page, while
 * permission prompts are answered with a refusal as they arrive. New windows are turned down, and
 * script errors go to the debug log.
 */
#include "nuvra_documents/src/presentation/web/studio_web_page.h"

#include "nuvra_documents/src/presentation/url_policy/studio_url_policy.h"

#include <QLoggingCategory>
#include <QWebEngineFileSystemAccessRequest>
#include <QWebEngineRegisterProtocolHandlerRequest>

namespace nuvra::documents {

namespace {

Q_LOGGING_CATEGORY(lcPage, "nuvra.documents.host")

}  // namespace

// A request that is not blocked here simply goes on; there is no redirect or change to it.
void StudioRequestFilter::interceptRequest(QWebEngineUrlRequestInfo& info) {
    if (!studioRequestAllowed(info.requestUrl(), canvasPage_)) {
        qCDebug(lcPage) << "Blocked a request of the studio page";
        info.block(true);
    }
}

StudioWebPage::StudioWebPage(QWebEngineProfile* profile, QUrl canvasPage, std::shared_ptr<ExternalOpener> opener, QObject* parent)
    : QWebEnginePage(profile, parent), canvasPage_(std::move(canvasPage)), opener_(std::move(opener)) {
    // Uses the member, because the parameter of nearly the same name has already been moved from.
    setUrlRequestInterceptor(new StudioRequestFilter(canvasPage_, this));
    // The three handlers below answer at once, so no request is left waiting for a user, and they
    // share one count of refusals.
    connect(this, &QWebEnginePage::featurePermissionRequested, this, [this](const QUrl& origin, Feature feature) {
        ++refusedPermissions_;
        setFeaturePermission(origin, feature, PermissionDeniedByUser);
    });
    connect(this, &QWebEnginePage::fileSystemAccessRequested, this, [this](QWebEngineFileSystemAccessRequest request) {
        ++refusedPermissions_;
        request.reject();
    });
    connect(this, &QWebEnginePage::registerProtocolHandlerRequested, this,
            [this](QWebEngineRegisterProtocolHandlerRequest request) {
                ++refusedPermissions_;
                request.reject();
            });
}

bool StudioWebPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    switch (studioNavigationFor(url, canvasPage_, type == NavigationTypeLinkClicked, isMainFrame)) {
    case StudioNavigation::allow: return true;
    case StudioNavigation::openExternally:
        // Without an opener the link goes nowhere, but the navigation is still turned down.
        if (opener_) opener_->openUrl(url);
        // False keeps the page where it is, so the canvas stays loaded while the link opens
        // elsewhere.
        return false;
    case StudioNavigation::refuse: break;
    }
    qCDebug(lcPage) << "Refused a navigation of the studio page";
    return false;
}

// With null the engine has no page to put a new window in, so window.open and links that ask for a
// new window open nothing.
QWebEnginePage* StudioWebPage::createWindow(WebWindowType) { return nullptr; }

void StudioWebPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                             const QString&) {
    // Messages below error level are dropped, and the script's source name is left out of the log.
    if (level == ErrorMessageLevel) qCDebug(lcPage).noquote() << "Page error at line" << line << ":" << message;
}

}  // namespace nuvra::documents
