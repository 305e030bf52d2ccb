#pragma once

#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/presentation/document_studio_workspace_state.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace nuvra::reporting {

// The details of one save; a copy or a never saved document creates a template.
struct DocumentStudioWorkspaceSave {
    QString code;
    LabelMap name;
    bool asCopy = false;
    LabelMap description;
};

// The studio page's workspace: the shown view, the document's authoring mode,
// the busy flag, and the server template the canvas edits. It loads and saves
// that template and decides whether report data may change.
class DocumentStudioWorkspaceController final : public QObject {
    Q_OBJECT
public:
    using PreviewStep = std::function<QCoro::Task<>()>;

    DocumentStudioWorkspaceController(DocumentDataBindingController& bindingController,
                                      documents::DocumentStudioController& studioController, QString facilityId,
                                      std::optional<QString> reportUuid, StatisticalReportRepository& repository,
                                      QString tenantId, QObject* parent = nullptr);

    const DocumentStudioWorkspaceState& state() const { return state_; }

    bool canSave() const;
    bool canMutateData() const;

    void setBusy(bool busy);
    void setFullscreen(bool fullscreen);
    void setSidePaneOpen(bool open);
    void setView(DocumentStudioWorkspaceView view);
    void openQueryBuilder();
    void closeQueryBuilder();
    void closeQueryManagement();

    QCoro::Task<> loadAsset(QString reportUuid);
    QCoro::Task<> save(DocumentStudioWorkspaceSave details);
    // After a save lost to someone else's: the canvas's document becomes a new
    // template (`copy` gives its code and names), then the server's copy of
    // this template is loaded again, so the next save starts from it.
    QCoro::Task<> keepEditsAsCopyAndReload(DocumentStudioWorkspaceSave copy);
    QCoro::Task<std::optional<documents::DocumentStudioCanonicalDocument>> captureCanonicalDocument();
    // Fails with a StateError carrying the first refusal's code.
    QCoro::Task<> ensureDataMutationAllowed();
    QCoro::Task<> setReadOnly(bool readOnly);
    QCoro::Task<bool> restoreLastSnapshot();
    QCoro::Task<> enterPreview(PreviewStep action);
    QCoro::Task<> exitPreview(PreviewStep stop);

signals:
    // Once per change of state.
    void changed();

private:
    void update(const DocumentStudioWorkspaceChanges& changes);
    // Runs a preview step while the mode changes: `done` after it, or `failed`
    // and the step's error.
    QCoro::Task<> changeMode(PreviewStep step, DocumentStudioWorkspaceChanges failed, DocumentStudioWorkspaceChanges done);
    ReportingScope scope() const { return ReportingScope{tenantId_, facilityId_}; }
    QString repairMessage() const;
    bool studioReadOnly() const { return studioController_->state().isReadOnly; }
    void adoptBindings(const documents::DocumentStudioCanonicalDocument& document);

    QPointer<DocumentDataBindingController> bindingController_;
    QPointer<documents::DocumentStudioController> studioController_;
    StatisticalReportRepository& repository_;
    QString tenantId_;
    QString facilityId_;
    DocumentStudioWorkspaceState state_;
    // Count of the canvas's "dirty" reports; a save clears the flag only when
    // none came in after its capture, so later edits stay unsaved-marked.
    quint64 dirtyMarks_ = 0;
};

}  // namespace nuvra::reporting
