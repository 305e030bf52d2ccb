/*
 * Builds the studio's web view and wires its page to the callbacks and host object in the request.
 * The maker checks the runtime first and constructs a view only if that passes. The constructor
 * sets up the page, signals, channel and script and loads nothing, so the caller's first load
 * already finds the script in place. If the renderer ends, the view loads the canvas page again.
 */
#include "nuvra_documents/src/presentation/web/webengine_studio_view.h"

#include "nuvra_documents/src/presentation/web/studio_web_profile.h"

#include <QLoggingCategory>
#include <QWebChannel>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <memory>

namespace nuvra::documents {

namespace {

Q_LOGGING_CATEGORY(lcView, "nuvra.documents.host")

QWebEngineScript channelShim() {
    QWebEngineScript shim;
    shim.setName(QStringLiteral("nuvra-studio-host"));
    shim.setSourceCode(studioChannelScriptSource());
    shim.setInjectionPoint(QWebEngineScript::DocumentCreation);
    // The main world shares `window` with the canvas's own scripts; in an isolated world they
    // would not see the object the shim defines.
    shim.setWorldId(QWebEngineScript::MainWorld);
    shim.setRunsOnSubFrames(false);
    return shim;
}

}  // namespace

WebEngineStudioView::WebEngineStudioView(const StudioWebViewRequest& request, QWidget* parent) : QWebEngineView(parent) {
    setObjectName(QStringLiteral("documentStudioWebView"));
    // The view owns the page as its child, while the profile must outlive the page and does, since
    // it is never deleted.
    page_ = new StudioWebPage(studioWebProfile(), request.canvasPage, request.opener, this);
    setPage(page_);
    if (request.loadStarted) connect(page_, &QWebEnginePage::loadStarted, this, request.loadStarted);
    if (request.loadFinished) connect(page_, &QWebEnginePage::loadFinished, this, request.loadFinished);
    if (request.printRequested) connect(page_, &QWebEnginePage::printRequested, this, request.printRequested);
    // The address is captured by value because `request` is a reference that need not outlive the
    // constructor.
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this, canvasPage = request.canvasPage](QWebEnginePage::RenderProcessTerminationStatus status, int code) {
                qCWarning(lcView) << "The canvas renderer ended" << status << code << "; reloading";
                QWebEngineView::load(canvasPage);
            });
    auto* channel = new QWebChannel(page_);
    // The channel does not take ownership of the object. The name must match the one the shim
    // reads from `channel.objects`.
    if (request.hostObject) channel->registerObject(kStudioHostObjectName, request.hostObject);
    page_->setWebChannel(channel);
    page_->scripts().insert(channelShim());
}

void WebEngineStudioView::print(QPrinter* printer, std::function<void(bool ok)> finished) {
    // The handler needs its own connection to disconnect itself; otherwise a second print would
    // call the first one's callback again. The printer must stay valid until the print has
    // finished.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(this, &QWebEngineView::printFinished, this, [connection, finished = std::move(finished)](bool ok) {
        QObject::disconnect(*connection);
        if (finished) finished(ok);
    });
    QWebEngineView::print(printer);
}

StudioWebView* makeWebEngineStudioView(const StudioWebViewRequest& request, QWidget* parent, QString* failure) {
    QString reason;
    if (!studioWebRuntimeAvailable(&reason)) {
        if (failure) *failure = reason;
        return nullptr;
    }
    return new WebEngineStudioView(request, parent);
}

}  // namespace nuvra::documents
