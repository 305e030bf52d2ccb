#pragma once

#include "nuvra_documents/src/presentation/host/document_studio_host_view.h"
#include "nuvra_documents/src/ribbon/document_studio_data_actions.h"
#include "platform/common/async.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_header_actions.h"
#include "platform/reporting/document_studio/workspace_view/studio_action_rules.h"
#include "platform/reporting/models/query_editor_launch_context.h"
#include "platform/reporting/models/query_management_records.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QStackedWidget;

namespace nuvra::reporting {
struct QueryBuilderPanelInputs;
}

namespace nuvra::documents {
class DocumentStudioController;
class NuvraDocumentStudio;
}  // namespace nuvra::documents

namespace nuvra::reporting {

class DocumentDataBindingController;
class DocumentStudioPreviewBanner;
class DocumentStudioPreviewController;
class DocumentStudioQueryBuilderPanel;
class DocumentStudioQueryManagementScreen;
class DocumentStudioWorkspaceController;
class QueryManagementController;
class StatisticalReportRepository;

struct DocumentStudioWorkspaceInputs {
    QString tenantId;
    QString facilityId;
    QString applicationCode;
    documents::DocumentStudioController* studio = nullptr;
    DocumentDataBindingController* binding = nullptr;
    DocumentStudioWorkspaceController* workspace = nullptr;
    DocumentStudioPreviewController* preview = nullptr;
    QueryManagementController* queries = nullptr;
    std::shared_ptr<StatisticalReportRepository> repository;
    std::optional<QueryEditorLaunchContext> launchContext;

    // The ribbon actions the page offers; one missing stays disabled.
    std::map<StudioDataAction, documents::DocumentStudioDataActions::Action> actions;
    // The header's live preview, save, restore, read-only and full screen.
    DocumentStudioHeaderHandlers header;
    std::function<void()> onCloseQueryManagement;
    std::function<void()> onNewQuery;
    std::function<void(const QueryManagementRow&, bool isSimple)> onEditQuery;
    std::function<void()> onCloseQueryBuilder;
    std::function<QCoro::Task<>(Json)> onDraftSaved;
    // Makes the data pane, given its close function; none: a placeholder.
    std::function<QWidget*(std::function<void()> close, QWidget* parent)> makeSidePane;
    documents::DocumentStudioHostOptions hostOptions;
};

// The studio page's body: the editor, query management or the query builder
// on one stack (hidden panes keep their state), with the ribbon's data
// actions and the header enabled by the studio's rules. Everything it shows
// follows the controllers; it keeps no state of its own.
class PlatformDocumentStudioWorkspace final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSidePaneWidth = 340;

    explicit PlatformDocumentStudioWorkspace(DocumentStudioWorkspaceInputs inputs, QWidget* parent = nullptr);
    ~PlatformDocumentStudioWorkspace() override;

    // The builder receives this context (none: a new query).
    void setLaunchContext(std::optional<QueryEditorLaunchContext> context);

    StudioActionInputs actionInputs() const;

    QStackedWidget* panes() const { return panes_; }
    documents::NuvraDocumentStudio* studioView() const { return studioView_; }
    DocumentStudioHeaderActions* header() const { return header_; }
    DocumentStudioPreviewBanner* previewBanner() const { return banner_; }
    DocumentStudioQueryManagementScreen* queryManagement() const { return management_; }
    DocumentStudioQueryBuilderPanel* queryBuilder() const { return builder_; }
    QWidget* sidePane() const { return sidePane_; }
    // The ribbon actions last handed to the studio view.
    const documents::DocumentStudioDataActions& dataActions() const { return dataActions_; }

private:
    void refresh();
    documents::DocumentStudioDataActions composeActions(const StudioActionInputs& inputs, quint32& mask) const;
    QueryBuilderPanelInputs builderInputs() const;
    void toggleDataPane();
    QCoro::Task<> openDataPane();
    void showSidePane(bool open);

    DocumentStudioWorkspaceInputs inputs_;
    QPointer<DocumentStudioWorkspaceController> workspace_;
    QStackedWidget* panes_ = nullptr;
    QWidget* editor_ = nullptr;
    QWidget* editorColumn_ = nullptr;
    documents::NuvraDocumentStudio* studioView_ = nullptr;
    DocumentStudioHeaderActions* header_ = nullptr;
    DocumentStudioPreviewBanner* banner_ = nullptr;
    QWidget* divider_ = nullptr;
    QWidget* sidePane_ = nullptr;
    DocumentStudioQueryManagementScreen* management_ = nullptr;
    QWidget* builderSlot_ = nullptr;
    DocumentStudioQueryBuilderPanel* builder_ = nullptr;
    documents::DocumentStudioDataActions dataActions_;
    quint32 actionMask_ = 0;
    TaskScope tasks_;
};

}  // namespace nuvra::reporting
