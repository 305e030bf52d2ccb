#pragma once

#include "nuvra_documents/src/presentation/host/canvas_asset_folder.h"
#include "nuvra_documents/src/presentation/host/canvas_studio_asset_locator.h"
#include "nuvra_documents/src/presentation/host/studio_start_failure.h"
#include "nuvra_documents/src/runtime/document_studio_bridge.h"
#include "platform/common/external_opener.h"

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class QStackedLayout;

namespace nuvra::documents {

class LocalDocumentStudioServer;
class StudioHostChannel;
class StudioPrintService;
class StudioWebView;

// Makes the view shown instead of the canvas.
using StudioFallbackBuilder = std::function<QWidget*(QWidget* parent)>;

// What a host view reads of its surroundings; tests give their own.
struct DocumentStudioHostOptions {
    // From the process when none.
    std::optional<CanvasAssetSearch> assetSearch;
    // "sha256:" and the digest the canvas folder must have; this build's pin when empty.
    QString expectedAssetHash;
    std::shared_ptr<ExternalOpener> opener;
    std::shared_ptr<StudioPrintService> printService;
    // The web view library to load; none: the process's own (see studioWebViewMaker).
    std::optional<QString> webLibraryPath;
};

// Starts the loopback server and the web view for one bridge, wires the
// page's messages to it, and shows a spinner while starting, the canvas once
// loaded, the fallback where web views are off, or the start's error with a
// Retry when the canvas could not start.
class DocumentStudioHostView final : public QWidget {
    Q_OBJECT
public:
    enum class Phase { starting, loaded, failed };

    DocumentStudioHostView(DocumentStudioBridge& bridge, CanvasStudioAssetLocator assetLocator, QString locale,
                           StudioFallbackBuilder fallbackBuilder, DocumentStudioHostOptions options = {},
                           QWidget* parent = nullptr);
    ~DocumentStudioHostView() override;

    // Tests only: while set, a new host view starts no web view and hands its
    // bridge to this instead (a scripted canvas attaches as its transport);
    // it shows the fallback meanwhile. None: the usual start.
    using TestTransport = std::function<void(DocumentStudioBridge& bridge)>;
    static void setTestTransport(TestTransport attach);

    Phase phase() const;
    // Why the last start failed; none while starting, loaded or off.
    const std::optional<StudioStartFailure>& startFailure() const { return startFailure_; }
    // Starts again after a failed start; nothing otherwise.
    void retry();
    const QString& locale() const { return locale_; }
    // The page address once known; its origin is the server's.
    const QUrl& canvasUrl() const { return canvasUrl_; }
    quint16 port() const;
    // Null until the web view is made; tests reach the web engine's own view through it.
    StudioWebView* webView() const { return webView_; }

signals:
    void phaseChanged(nuvra::documents::DocumentStudioHostView::Phase phase);

private:
    QCoro::Task<> start();
    void sendToPage(const Json& request);
    void receive(const QString& text);
    void pageLoadFinished(bool ok);
    void fail(StudioStartFailure failure);
    void dropStart();
    void showPhase();

    QPointer<DocumentStudioBridge> bridge_;
    CanvasStudioAssetLocator assetLocator_;
    QString locale_;
    StudioFallbackBuilder fallbackBuilder_;
    DocumentStudioHostOptions options_;
    QStackedLayout* stack_ = nullptr;
    QWidget* spinner_ = nullptr;
    QWidget* fallback_ = nullptr;
    QWidget* startError_ = nullptr;
    std::optional<StudioStartFailure> startFailure_;
    StudioWebView* webView_ = nullptr;
    StudioHostChannel* hostChannel_ = nullptr;
    std::unique_ptr<LocalDocumentStudioServer> server_;
    QUrl canvasUrl_;
    bool loaded_ = false;
    bool failed_ = false;
    bool initialized_ = false;
};

}  // namespace nuvra::documents
