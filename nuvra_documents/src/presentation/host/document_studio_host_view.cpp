/*
 * Starts the canvas and shows its progress in a stack of spinner, web view, error state and
 * fallback. start finds and verifies the canvas folder, serves it from a local server, makes the
 * web view and loads the page; a failure is kept with the step it happened in. After that the view
 * relays messages: the bridge's requests go to the page through sendToPage, and the page's texts
 * come back through receive. What is shown follows failed_, loaded_ and startFailure_, so code
 * that changes them calls showPhase afterwards.
 */
#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"

#include "nuvra_documents/src/capabilities/document_studio_pins.h"
#include "nuvra_documents/src/presentation/host/local_document_studio_server.h"
#include "nuvra_documents/src/presentation/host/studio_host_channel.h"
#include "nuvra_documents/src/presentation/host/studio_print_service.h"
#include "nuvra_documents/src/presentation/host/studio_start_error_state.h"
#include "nuvra_documents/src/presentation/host/studio_web_environment.h"
#include "nuvra_documents/src/presentation/host/studio_web_library.h"
#include "nuvra_documents/src/presentation/host/web_engine_sandbox.h"
#include "nuvra_documents/src/presentation/url_policy/studio_url_policy.h"
#include "platform/common/async.h"
#include "platform/common/error_kinds.h"
#include "platform/common/ui/desktop_external_opener.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"

#include <QLoggingCategory>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace nuvra::documents {

namespace {

Q_LOGGING_CATEGORY(lcHost, "nuvra.documents.host")

QWidget* centredSpinner(QWidget* parent) {
    auto* surface = new QWidget(parent);
    surface->setObjectName(QStringLiteral("documentStudioHostSpinner"));
    surface->setAttribute(Qt::WA_TranslucentBackground);
    auto* layout = new QVBoxLayout(surface);
    layout->addWidget(new design::NuvraSpinner(36, surface), 0, Qt::AlignCenter);
    return surface;
}

}  // namespace

namespace {

// One hook for the whole process, created on first use. It stays set for later views until it is
// replaced; an empty function turns it off.
DocumentStudioHostView::TestTransport& testTransport() {
    static DocumentStudioHostView::TestTransport attach;
    return attach;
}

}  // namespace

void DocumentStudioHostView::setTestTransport(TestTransport attach) { testTransport() = std::move(attach); }

DocumentStudioHostView::DocumentStudioHostView(DocumentStudioBridge& bridge, CanvasStudioAssetLocator assetLocator,
                                               QString locale, StudioFallbackBuilder fallbackBuilder,
                                               DocumentStudioHostOptions options, QWidget* parent)
    : QWidget(parent),
      bridge_(&bridge),
      assetLocator_(std::move(assetLocator)),
      locale_(std::move(locale)),
      fallbackBuilder_(std::move(fallbackBuilder)),
      options_(std::move(options)) {
    setObjectName(QStringLiteral("documentStudioHostView"));
    // The defaults fill what the caller left empty, and must be in place before start, which reads
    // them.
    if (options_.expectedAssetHash.isEmpty()) options_.expectedAssetHash = DocumentStudioPins::assetHash();
    if (!options_.opener) options_.opener = std::make_shared<DesktopExternalOpener>();
    if (!options_.printService) options_.printService = std::make_shared<DialogStudioPrintService>();
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);
    spinner_ = centredSpinner(this);
    stack_->addWidget(spinner_);
    if (const TestTransport& attach = testTransport()) {
        // Failed without a startFailure_: showPhase then picks the caller's fallback, not the
        // error state with its retry.
        failed_ = true;
        attach(bridge);
    } else if (!studioWebViewsEnabled()) {
        failed_ = true;
    } else {
        // The task runs at once up to its first suspension, so an early failure calls showPhase
        // inside this constructor. The stack and spinner must exist by now, and nobody can yet be
        // connected to phaseChanged.
        start();  // runs on its own; failures end in the fallback
    }
    showPhase();
}

DocumentStudioHostView::~DocumentStudioHostView() {
    // The sender stays on the bridge and drops everything from now on.
    if (webView_) {
        delete webView_->widget();
        webView_ = nullptr;
    }
    if (server_) fireAndForget(server_->stop());
}

DocumentStudioHostView::Phase DocumentStudioHostView::phase() const {
    // Failure is tested first and outranks a finished load.
    if (failed_) return Phase::failed;
    return loaded_ ? Phase::loaded : Phase::starting;
}

quint16 DocumentStudioHostView::port() const { return server_ ? server_->port() : 0; }

// Runs the whole start in one coroutine. Exceptions from the steps end in the catch below and
// become a StudioStartFailure, so callers need not await the task or handle errors.
QCoro::Task<> DocumentStudioHostView::start() {
    // The view may be deleted while the coroutine waits for the server; this pointer then turns
    // null.
    QPointer<DocumentStudioHostView> self = this;
    // The step running now names the failure.
    StudioStartFailure failure{StudioStartFailureKind::canvasFolder, {}};
    try {
        const CanvasAssetSearch search = options_.assetSearch.value_or(CanvasAssetSearch::fromProcess());
        const std::optional<QString> folder = findCanvasFolder(search);
        if (!folder) throw StateError(QStringLiteral("Could not locate document-studio asset directory on local filesystem."));
        // The kind is set before the step it describes. If verifyCanvasFolder throws, the failure
        // reads canvasDigest and not canvasFolder.
        failure.kind = StudioStartFailureKind::canvasDigest;
        verifyCanvasFolder(*folder, options_.expectedAssetHash);
        failure.kind = StudioStartFailureKind::canvasPage;
        server_ = std::make_unique<LocalDocumentStudioServer>(*folder);
        auto starting = server_->start();
        const quint16 port = co_await std::move(starting);
        // After the wait no member may be touched until this check has passed.
        if (!self) co_return;
        // The bridge can go during the wait as well, independently of the view.
        if (!bridge_) throw StateError(QStringLiteral("The studio session is gone."));
        // Before the engine first starts, which it does in the maker.
        applyWebEngineSandboxRule();
        failure.kind = StudioStartFailureKind::webLibrary;
        QString reason;
        // Both ways of getting a maker write their explanation to `reason`, which becomes the
        // failure's detail if there is none.
        const StudioWebViewMaker makeWebView =
            options_.webLibraryPath ? loadStudioWebViewMaker(*options_.webLibraryPath, &reason) : studioWebViewMaker(&reason);
        if (!makeWebView) throw StateError(reason);
        failure.kind = StudioStartFailureKind::webRuntime;

        const QString origin = QStringLiteral("http://127.0.0.1:") + QString::number(port);
        canvasUrl_ = assetLocator_.resolve(QUrl(origin), origin + QLatin1Char('/'), bridge_->sessionId(),
                                           {{QStringLiteral("locale"), locale_}});

        // Made before the web view because the request hands it over as the host object.
        hostChannel_ = new StudioHostChannel(this);
        connect(hostChannel_, &StudioHostChannel::posted, this, &DocumentStudioHostView::receive);
        StudioWebViewRequest request;
        request.canvasPage = canvasUrl_;
        request.opener = options_.opener;
        request.hostObject = hostChannel_;
        // The callbacks hold the weak pointer, so one that comes after the view's deletion does
        // nothing.
        request.loadStarted = [self] {
            if (self && self->bridge_) self->bridge_->markPageLoad();
        };
        request.loadFinished = [self](bool ok) {
            if (self) self->pageLoadFinished(ok);
        };
        request.printRequested = [self] {
            if (self && self->webView_)
                fireAndForget(self->options_.printService->print(self->webView_), QStringLiteral("studio print"));
        };
        webView_ = makeWebView(request, this, &reason);
        if (!webView_) throw StateError(reason);
        failure.kind = StudioStartFailureKind::canvasPage;
        stack_->addWidget(webView_->widget());

        // Sender and initialized_ are set before the load; otherwise sendToPage could drop an
        // answer to the page's first message.
        bridge_->setSender([view = QPointer<DocumentStudioHostView>(this)](const Json& request) {
            if (view) view->sendToPage(request);
        });
        initialized_ = true;
        webView_->load(canvasUrl_);
        co_return;
    } catch (const std::exception& error) {
        failure.detail = errorText(error);
    }
    // Covers failures on both sides of the wait; if the view is gone there is nothing left to show
    // the error in.
    if (self) fail(std::move(failure));
}

void DocumentStudioHostView::pageLoadFinished(bool ok) {
    // Only the first load decides; later ones are the renderer's restarts.
    if (loaded_ || failed_) return;
    if (!ok) {
        // A page that fails to load ends like a failed step of start, with the error state and a
        // retry.
        fail({StudioStartFailureKind::canvasPage, QStringLiteral("The canvas page did not load.")});
        return;
    }
    loaded_ = true;
    showPhase();
}

void DocumentStudioHostView::fail(StudioStartFailure failure) {
    qCWarning(lcHost).noquote() << "Initialization error:" << failure.detail;
    failed_ = true;
    startFailure_ = std::move(failure);
    showPhase();
}

void DocumentStudioHostView::retry() {
    // A view that failed for want of web views, or under a test transport, has no stored failure,
    // so retry leaves its fallback alone.
    if (!startFailure_) return;
    // Clears the old attempt before the flags change, so the new start finds no leftover view,
    // channel or server.
    dropStart();
    startFailure_.reset();
    failed_ = false;
    loaded_ = false;
    showPhase();
    start();  // runs on its own, as the first start
}

// What a failed start left: its view, channel and server.
void DocumentStudioHostView::dropStart() {
    initialized_ = false;
    // The sender is emptied first, so the bridge stops sending before the page and its channel go.
    if (bridge_) bridge_->setSender({});
    if (webView_) {
        delete webView_->widget();
        webView_ = nullptr;
    }
    // std::exchange clears the member before the delete, so code running during the deletion sees
    // null, not a dying object.
    delete std::exchange(hostChannel_, nullptr);
    if (server_) fireAndForget(server_->stop());
    server_.reset();
    // showPhase builds the error state only when there is none; keeping this one would show the
    // old failure after a second one.
    delete std::exchange(startError_, nullptr);
}

void DocumentStudioHostView::sendToPage(const Json& request) {
    // Requests sent before the start is complete or after it was dropped are discarded, not
    // queued.
    if (!initialized_ || !hostChannel_) return;
    // Compact, on one line. With the replace handler, invalid UTF-8 becomes a replacement
    // character; by default dump would throw.
    emit hostChannel_->hostMessage(toQString(request.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

void DocumentStudioHostView::receive(const QString& text) {
    // Texts are dropped silently unless the page's present address passes the policy against
    // canvasUrl_. It is asked anew for each message, as the page may have moved on.
    if (!bridge_ || !webView_ || !studioPageMayTalk(webView_->pageUrl(), canvasUrl_)) return;
    const std::optional<Json> message = parseJson(text.toUtf8());
    if (!message) {
        qCWarning(lcHost) << "Failed to parse web message: not JSON";
        return;
    }
    // Valid JSON that is no object, such as [1] or "x", is dropped without a warning.
    if (!message->is_object()) return;
    try {
        // A message the bridge throws on is logged and dropped; the exception must not pass
        // through Qt's signal delivery.
        bridge_->handleIncomingMessage(*message);
    } catch (const std::exception& error) {
        qCWarning(lcHost).noquote() << "Failed to parse web message:" << errorText(error);
    }
}

// Puts the widget for the present state on top of the stack and then reports the phase. The error
// state and the fallback are built when first needed.
void DocumentStudioHostView::showPhase() {
    if (phase() == Phase::failed && startFailure_) {
        if (!startError_) {
            startError_ = studioStartErrorState(
                *startFailure_, locale_,
                [self = QPointer<DocumentStudioHostView>(this)] {
                    // On a later turn: the button is deleted with its state.
                    if (self) QMetaObject::invokeMethod(self.data(), &DocumentStudioHostView::retry, Qt::QueuedConnection);
                },
                this);
            stack_->addWidget(startError_);
        }
        if (webView_) webView_->widget()->hide();
        stack_->setCurrentWidget(startError_);
    } else if (phase() == Phase::failed) {
        // The fallback, once built, is kept and reused. Without a builder, or if it returns null,
        // the stack keeps showing what it showed before.
        if (!fallback_ && fallbackBuilder_) {
            fallback_ = fallbackBuilder_(this);
            if (fallback_) stack_->addWidget(fallback_);
        }
        if (webView_) webView_->widget()->hide();
        if (fallback_) stack_->setCurrentWidget(fallback_);
    } else if (phase() == Phase::loaded && webView_) {
        stack_->setCurrentWidget(webView_->widget());
    } else {
        stack_->setCurrentWidget(spinner_);
    }
    // Sent on each call, even if the phase is the same as before, and after the stack has
    // switched.
    emit phaseChanged(phase());
}

}  // namespace nuvra::documents
