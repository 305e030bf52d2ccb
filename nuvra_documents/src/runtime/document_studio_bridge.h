#pragma once

#include "nuvra_documents/src/capabilities/canvas_engine_feature_set.h"
#include "nuvra_documents/src/runtime/document_studio_bridge_messages.h"
#include "nuvra_documents/src/runtime/observable_flag.h"
#include "nuvra_documents/src/runtime/studio_semantic_command.h"
#include "platform/common/clock.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace nuvra::documents {

// The host end of the message conversation with the canvas: one request,
// one awaited reply, and a checked stream of the canvas's own events.
class DocumentStudioBridge final : public QObject {
    Q_OBJECT
public:
    // Posts one request map to the page.
    using Sender = std::function<void(const Json& request)>;

    static constexpr std::chrono::milliseconds kRequestTimeout{10'000};

    explicit DocumentStudioBridge(Clock& clock = SystemClock::instance(), QObject* parent = nullptr);
    ~DocumentStudioBridge() override;

    static QString channel();
    const QString& sessionId() const { return sessionId_; }

    void setSender(Sender sender) { sender_ = std::move(sender); }
    bool hasSender() const { return static_cast<bool>(sender_); }

    // One decoded message of the page.
    void handleIncomingMessage(const Json& message);

    // The reply resumes its caller on a later turn of the event loop; refusals
    // are StateErrors, a missing reply a TimeoutError after kRequestTimeout.
    QCoro::Task<DocumentStudioBridgeResponse> sendRequest(QString action, std::optional<Json> payload = std::nullopt,
                                                          bool isReadOnly = false);

    // None unless the reply succeeded with an object; a malformed handshake
    // is a FormatError.
    QCoro::Task<std::optional<CanvasEngineFeatureSet>> describeCapabilities();
    QCoro::Task<DocumentStudioBridgeResponse> executeSemanticCommand(StudioSemanticCommand command, bool isReadOnly);
    QCoro::Task<DocumentStudioBridgeResponse> insertReportObject(QString kind, QString savedQueryRef, Json fieldMappings,
                                                                 QString label, QString objectId, Json bindingSpec,
                                                                 Json displayConfig);
    QCoro::Task<DocumentStudioBridgeResponse> removeReportObject(QString objectId);
    QCoro::Task<DocumentStudioBridgeResponse> moveReportObject(QString objectId, bool up);
    QCoro::Task<DocumentStudioBridgeResponse> describeChart(QString savedQueryRef, Json fieldMappings, Json bindingSpec,
                                                            Json displayConfig);
    QCoro::Task<DocumentStudioBridgeResponse> updateReportObjectBinding(QString objectId, Json bindingSpec,
                                                                        std::optional<Json> fieldMappings = std::nullopt,
                                                                        std::optional<Json> displayConfig = std::nullopt);
    QCoro::Task<DocumentStudioBridgeResponse> previewReportBindings(Json resolvedValues);
    QCoro::Task<DocumentStudioBridgeResponse> exitPreviewMode();
    QCoro::Task<DocumentStudioBridgeResponse> exportDocumentHtml();
    QCoro::Task<DocumentStudioBridgeResponse> exportDocx();
    QCoro::Task<DocumentStudioBridgeResponse> importDocumentHtml(QString html, bool isReadOnly);
    QCoro::Task<DocumentStudioBridgeResponse> importDocx(QString contentBase64, bool isReadOnly);
    QCoro::Task<DocumentStudioBridgeResponse> printDocument();

    // Raised while a studio dialog is open.
    bool modalActive() const { return modalActive_->value(); }
    void setModalActive(bool active) { modalActive_->set(active); }
    ObservableFlag& modalActiveFlag() { return *modalActive_; }

    // One flag for the whole process: a shell's drawer covers the window.
    static bool globalOverlayActive() { return globalOverlay().value(); }
    static void setGlobalOverlayActive(bool active) { globalOverlay().set(active); }
    static ObservableFlag& globalOverlay();

    // The host calls this for every page it loads into the view, so a page
    // that announces itself after a reload can be told from the one the
    // session was initialised with.
    void markPageLoad() { ++pageLoads_; }
    int pageLoads() const { return pageLoads_; }

    // Fails the pending requests; later calls fail and messages are ignored.
    void dispose();
    bool isDisposed() const { return disposed_; }

    // Requests still awaiting their reply.
    int pendingRequests() const { return static_cast<int>(pending_.size()); }

signals:
    // Delivered inside handleIncomingMessage, in connection order.
    void eventReceived(const nuvra::documents::DocumentStudioBridgeEvent& event);

private:
    struct PendingReply;
    struct PendingAwaiter;

    void finish(const QString& requestId, std::optional<DocumentStudioBridgeResponse> response, std::exception_ptr error);

    Clock& clock_;
    QString sessionId_;
    Sender sender_;
    std::map<QString, std::shared_ptr<PendingReply>> pending_;
    std::map<QString, Clock::CallId> timers_;
    std::unique_ptr<ObservableFlag> modalActive_;
    int pageLoads_ = 0;
    bool disposed_ = false;
};

// Whether the bridge lets `action` through at all.
bool isAllowedBridgeAction(const QString& action);

}  // namespace nuvra::documents
