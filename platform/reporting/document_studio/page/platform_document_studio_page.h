#pragma once

#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/navigation/leave_guard.h"
#include "platform/reporting/document_studio/dispatcher/document_studio_message.h"
#include "platform/reporting/document_studio/page/document_studio_page_parameters.h"
#include "platform/reporting/document_studio/page/document_studio_runtime.h"
#include "platform/reporting/models/query_editor_launch_context.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace nuvra::reporting {

class PlatformDocumentStudioWorkspace;

// What the page reads of its surroundings; tests give their own.
struct DocumentStudioPageOptions {
    // The repository of a new runtime; none: one over a new API client.
    std::function<std::shared_ptr<StatisticalReportRepository>(const DocumentStudioPageParameters&)> makeRepository;
    // Called with each new studio controller before anything talks to it,
    // so a test can attach its canvas as the bridge's transport.
    std::function<void(documents::DocumentStudioController&)> onStudioMade;
    // One line per runtime step, for the event logs of tests.
    std::function<void(const QString&)> trace;
    // Autosave's clock; none: the system clock.
    Clock* clock = nullptr;
    documents::DocumentStudioHostOptions hostOptions;
};

// The document studio's entry screen: it opens one template of an
// application (or a new document) for editing, owns the studio's runtime for
// its scope, rebuilds it when the scope changes and disposes it when closed.
class PlatformDocumentStudioPage final : public QWidget {
    Q_OBJECT
public:
    explicit PlatformDocumentStudioPage(DocumentStudioPageParameters parameters, DocumentStudioPageOptions options = {},
                                        QWidget* parent = nullptr);
    ~PlatformDocumentStudioPage() override;

    // New parameters; the runtime is rebuilt only by the scope rule.
    void setParameters(DocumentStudioPageParameters parameters);
    const DocumentStudioPageParameters& parameters() const { return parameters_; }

    // Asked before the shell goes back: true lets it leave; otherwise the
    // page closed a query view or waits for its mode transition.
    bool allowBack();

    // The one message channel of the studio.
    void showMessage(const DocumentStudioMessage& message, std::optional<design::NuvraSnackBarType> type = std::nullopt);

    // None without a usable scope.
    DocumentStudioRuntime* runtime() const { return runtime_.get(); }
    PlatformDocumentStudioWorkspace* workspaceView() const { return view_; }
    bool holdsUnsavedWork() const { return leaveClaim_.isHeld(); }
    const std::optional<QueryEditorLaunchContext>& launchContext() const { return launchContext_; }

    // The handlers the view offers; public so shortcuts and tests reach them.
    void saveDocument();
    void generateDocument();
    void toggleFullscreen();
    QCoro::Task<> openQueryManagement();
    void openNewQueryBuilder();
    QCoro::Task<> editQuery(QueryManagementRow row);
    QCoro::Task<> validateDataBindings();

private:
    void initializeRuntime();
    void adoptController(DocumentStudioRuntime& runtime);
    void createRuntimeControllers(DocumentStudioRuntime& runtime);
    void setupCoordinators(DocumentStudioRuntime& runtime);
    void rebuildRuntime();
    // Stops the old runtime's timer, listeners, hooks and tasks.
    void detachRuntime(DocumentStudioRuntime& old);
    void closeRuntime(std::shared_ptr<DocumentStudioRuntime> old);
    void buildView();
    void showContextUnavailable();
    void loadDocumentAsset(const QString& reportUuid);
    void onShortcut(const QString& action);
    void syncImmersive();
    void syncLeaveGuard();
    bool isShown() const;
    void log(const QString& line) const;
    DocumentStudioViewContext viewContext();
    void start(QCoro::Task<> task, const QString& what);

    DocumentStudioPageParameters parameters_;
    DocumentStudioPageOptions options_;
    std::shared_ptr<DocumentStudioRuntime> runtime_;
    int generation_ = 0;
    std::optional<QueryEditorLaunchContext> launchContext_;
    QVBoxLayout* layout_ = nullptr;
    PlatformDocumentStudioWorkspace* view_ = nullptr;
    QWidget* unavailable_ = nullptr;
    LeaveGuardClaim leaveClaim_;
    bool closing_ = false;
};

}  // namespace nuvra::reporting
