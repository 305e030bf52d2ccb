#pragma once

#include "nuvra_documents/src/capabilities/canvas_engine_feature_set.h"
#include "nuvra_documents/src/contracts/document_studio_canonical_document.h"
#include "nuvra_documents/src/runtime/document_stats.h"
#include "nuvra_documents/src/runtime/document_studio_bridge.h"
#include "nuvra_documents/src/runtime/document_studio_state.h"
#include "nuvra_documents/src/runtime/editor_selection_state.h"
#include "nuvra_documents/src/runtime/studio_command_result.h"
#include "platform/common/async.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <optional>

namespace nuvra::documents {

// The host-side model of one editing session with the canvas, and the one
// gate through which editor commands reach it.
class DocumentStudioController final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kReadyTimeout{15'000};
    static constexpr int kMaxDiagnostics = 200;

    explicit DocumentStudioController(bool canEdit, Clock& clock = SystemClock::instance(), QObject* parent = nullptr);
    ~DocumentStudioController() override;

    bool canEdit() const { return canEdit_; }
    DocumentStudioBridge& bridge() { return *bridge_; }
    const DocumentStudioState& state() const { return state_; }
    const CanvasEngineFeatureSet& featureSet() const { return featureSet_; }
    const EditorSelectionState& selection() const { return selection_; }
    const DocumentStats& stats() const { return stats_; }
    const QStringList& diagnostics() const { return diagnostics_; }

    // The running or finished initialization; a new one only when none is kept.
    QCoro::Task<> initializeSession();
    QCoro::Task<> waitUntilReady();

    QCoro::Task<bool> loadCanonicalDocument(DocumentStudioCanonicalDocument document);
    QCoro::Task<bool> loadDefinition(Json document);
    QCoro::Task<std::optional<Json>> requestSnapshot();
    QCoro::Task<std::optional<DocumentStudioCanonicalDocument>> requestCanonicalSnapshot();
    QCoro::Task<> setReadOnly(bool readOnly);
    QCoro::Task<DocumentStudioBridgeResponse> printDocument();
    // Never fails: every outcome is a result.
    QCoro::Task<StudioCommandResult> executeCommand(StudioSemanticCommand command);

    void setDirty(bool dirty);
    void setReady();
    void setError(const QString& message);
    // The canvas could not start (its host shows why): the session is in
    // error with `reason` until the canvas is retried.
    void setCanvasUnavailable(const QString& reason);
    bool canvasUnavailable() const { return canvasUnavailable_; }
    // The canvas starts again: loading, and the page that then announces
    // itself is treated as a restarted one.
    void setCanvasRetrying();
    void logDiagnostic(const QString& message);

    void dispose();

signals:
    // Once per real change of state, selection, statistics or feature set.
    void changed();
    // "save" or "print" pressed inside the page; delivered on a later turn.
    void shortcut(const QString& action);
    // A reloaded page announced itself after the session had been set up,
    // or the first page after a retried start; its document is gone (or was
    // never loaded), so the owner loads it again once ready.
    void canvasRestarted();

private:
    void handleBridgeEvent(const DocumentStudioBridgeEvent& event);
    void handleDocumentStats(const Json& payload);
    void handleSelectionChange(const Json& payload);
    void startInitialization();
    QCoro::Task<> initializeOnce(int run);
    void setState(const DocumentStudioState& state);
    StudioCommandResult reject(RibbonRejectReason reason, const QString& message);

    Clock& clock_;
    const bool canEdit_;
    std::unique_ptr<DocumentStudioBridge> bridge_;
    DocumentStudioState state_;
    CanvasEngineFeatureSet featureSet_;
    EditorSelectionState selection_;
    qint64 lastSelectionSeq_ = 0;
    DocumentStats stats_;
    qint64 lastStatsSeq_ = 0;
    QStringList diagnostics_;
    std::shared_ptr<detail::SharedOutcome<void>> cachedInit_;
    int initRuns_ = 0;
    // The page load the session was last set up for (see markPageLoad).
    std::optional<int> initializedPage_;
    bool canvasUnavailable_ = false;
    bool restartOnReady_ = false;
    bool disposed_ = false;
};

}  // namespace nuvra::documents
