/*
 * Assembles the studio workspace from three stacked panes: the editor, the query management screen
 * and a slot for the query builder. State lives in the controllers passed in; their changed
 * signals all lead to refresh(), which reads that state again and brings header, banner, data
 * actions, side pane and visible pane into line. Clicks take the opposite way, through handlers
 * that change a controller or call the owner. The query builder and the side pane are created on
 * first use and then kept.
 */
#include "platform/reporting/document_studio/workspace_view/platform_document_studio_workspace.h"

#include "nuvra_documents/src/presentation/studio/nuvra_document_studio.h"
#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/builder_panel/document_studio_query_builder_panel.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/document_studio/presentation/document_studio_preview_controller.h"
#include "platform/reporting/document_studio/presentation/document_studio_workspace_controller.h"
#include "platform/reporting/document_studio/query_management/document_studio_query_management_screen.h"
#include "platform/reporting/document_studio/workspace_view/document_studio_preview_banner.h"
#include "platform/reporting/document_studio/workspace_view/studio_web_only_notice.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPalette>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra::reporting {
namespace {

using Actions = documents::DocumentStudioDataActions;

// Maps an action to the member of the action set that holds its handler, so composeActions() can
// fill the set in a loop. A new action needs a case here.
Actions::Action Actions::*slotOf(StudioDataAction action) {
    switch (action) {
    case StudioDataAction::queryManagement: return &Actions::onQueryManagement;
    case StudioDataAction::queryCreate: return &Actions::onCreateQuery;
    case StudioDataAction::parameters: return &Actions::onParameters;
    case StudioDataAction::insertScalar: return &Actions::onInsertScalar;
    case StudioDataAction::insertFieldGroup: return &Actions::onInsertFieldGroup;
    case StudioDataAction::insertDynamicTable: return &Actions::onInsertTable;
    case StudioDataAction::insertChart: return &Actions::onInsertChart;
    case StudioDataAction::insertKpiCard: return &Actions::onInsertKpiCard;
    case StudioDataAction::manageBindings: return &Actions::onManageBindings;
    case StudioDataAction::editSelectedObject: return &Actions::onEditSelectedObject;
    case StudioDataAction::removeBinding: return &Actions::onRemoveBinding;
    case StudioDataAction::previewSelected: return &Actions::onPreviewSelected;
    case StudioDataAction::previewReport: return &Actions::onPreviewReport;
    case StudioDataAction::refresh: return &Actions::onRefresh;
    case StudioDataAction::validateBindings: return &Actions::onValidateBindings;
    case StudioDataAction::generateDocument: return &Actions::onGenerateDocument;
    case StudioDataAction::exportWord: return &Actions::onExportWord;
    case StudioDataAction::exportPdf: return &Actions::onExportPdf;
    case StudioDataAction::exportHtml: return &Actions::onExportHtml;
    case StudioDataAction::printPreview: return &Actions::onPrintPreview;
    case StudioDataAction::saveCopy: return &Actions::onSaveCopy;
    case StudioDataAction::issue: return &Actions::onIssue;
    case StudioDataAction::importFile: return &Actions::onImportFile;
    }
    // Serves a value that matches no case, so a new action without one would overwrite the query
    // management handler.
    return &Actions::onQueryManagement;
}

}  // namespace

// The studio controller is required, as it is dereferenced below; workspace, binding and preview
// may be null. workspace_ is read from inputs_ because the parameter has been moved from by then.
PlatformDocumentStudioWorkspace::PlatformDocumentStudioWorkspace(DocumentStudioWorkspaceInputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), workspace_(inputs_.workspace) {
    setObjectName(QStringLiteral("studio-workspace"));
    auto* outer = design::flushColumn(this);
    panes_ = new QStackedWidget(this);
    panes_->setObjectName(QStringLiteral("studio-panes"));
    outer->addWidget(panes_);

    editor_ = new QWidget(panes_);
    editor_->setObjectName(QStringLiteral("studio-editor-pane"));
    auto* editorRow = design::flushRow(editor_, 0);
    editorColumn_ = new QWidget(editor_);
    auto* column = design::flushColumn(editorColumn_, 0);
    // Works on a copy, as the data pane button is handled here: the owner's onDataPane is
    // replaced, while the other handlers pass through unchanged.
    DocumentStudioHeaderHandlers header = inputs_.header;
    header.onDataPane = [this] { toggleDataPane(); };
    header_ = new DocumentStudioHeaderActions(std::move(header));
    // Leaving through the banner runs the same callback as the live preview button.
    banner_ = new DocumentStudioPreviewBanner(inputs_.header.onLivePreview, editorColumn_);
    banner_->hide();
    // The studio view takes its actions in the constructor, so they are composed first. Storing
    // the mask at the same time lets the refresh() below see that the view is already up to date.
    const StudioActionInputs initial = actionInputs();
    dataActions_ = composeActions(initial, actionMask_);
    studioView_ = new documents::NuvraDocumentStudio(*inputs_.studio, studioWebOnlyNotice,
                                                     documents::DocumentStudioConfiguration::defaults(), dataActions_, header_,
                                                     inputs_.hostOptions, editorColumn_);
    column->addWidget(banner_);
    column->addWidget(studioView_, 1);
    editorRow->addWidget(editorColumn_, 1);
    divider_ = new QFrame(editor_);
    divider_->setObjectName(QStringLiteral("studio-side-pane-divider"));
    divider_->setFixedWidth(1);
    divider_->setStyleSheet(QStringLiteral("background: %1;").arg(design::controlThemeFor(this).outlineVariant.name()));
    divider_->hide();
    editorRow->addWidget(divider_);

    QueryManagementScreenInputs management;
    management.tenantId = inputs_.tenantId;
    management.facilityId = inputs_.facilityId;
    management.applicationCode = inputs_.applicationCode;
    management.repository = inputs_.repository;
    management.controller = inputs_.queries;
    management.onBack = inputs_.onCloseQueryManagement;
    management.onNewQuery = inputs_.onNewQuery;
    management.onEdit = inputs_.onEditQuery;
    management_ = new DocumentStudioQueryManagementScreen(std::move(management), panes_);
    // Stays empty until refresh() finds that the query builder has been opened, but has its layout
    // ready for that moment.
    builderSlot_ = new QWidget(panes_);
    builderSlot_->setObjectName(QStringLiteral("studio-builder-slot"));
    design::flushColumn(builderSlot_);
    panes_->addWidget(editor_);
    panes_->addWidget(management_);
    panes_->addWidget(builderSlot_);

    // With `this` as context, Qt drops these connections when the workspace is destroyed, so a
    // controller that lives longer cannot call into it.
    if (inputs_.workspace) connect(inputs_.workspace, &DocumentStudioWorkspaceController::changed, this, [this] { refresh(); });
    if (inputs_.binding) connect(inputs_.binding, &DocumentDataBindingController::changed, this, [this] { refresh(); });
    if (inputs_.preview) connect(inputs_.preview, &DocumentStudioPreviewController::changed, this, [this] { refresh(); });
    connect(inputs_.studio, &documents::DocumentStudioController::changed, this, [this] { refresh(); });
    // Brings the finished widgets into line with the current state; it uses the header, banner,
    // divider and panes, so it has to stay last.
    refresh();
}

PlatformDocumentStudioWorkspace::~PlatformDocumentStudioWorkspace() = default;

// Gathers a snapshot of the controllers' state for the rules. Where a controller is missing, its
// fields keep the defaults of StudioActionInputs.
StudioActionInputs PlatformDocumentStudioWorkspace::actionInputs() const {
    StudioActionInputs in;
    if (inputs_.studio) {
        in.studioReadOnly = inputs_.studio->state().isReadOnly;
        in.canEdit = inputs_.studio->canEdit();
        in.isDirty = inputs_.studio->state().isDirty;
    }
    if (workspace_) {
        const DocumentStudioWorkspaceState& state = workspace_->state();
        in.canMutateData = workspace_->canMutateData();
        in.mode = state.authoringMode;
        in.reportUuid = state.reportUuid;
        in.isBusy = state.isBusy;
        in.hasLastSavedSnapshot = state.lastSavedSnapshot.has_value();
        in.canSave = workspace_->canSave();
        in.isSidePaneOpen = state.isSidePaneOpen;
        in.isFullscreen = state.isFullscreen;
    }
    if (inputs_.binding) in.isRepairRequired = inputs_.binding->isRepairRequired();
    if (inputs_.preview) in.canRefresh = inputs_.preview->canRefresh();
    return in;
}

// Puts a handler into the set only if the owner offers a non-empty one and the rules enable the
// action now. The mask records which ones made it, by position in allStudioDataActions(): with
// only the first and third enabled it is 1 + 4 = 5. A quint32 has room for 32 positions; slotOf()
// knows 23 actions.
documents::DocumentStudioDataActions PlatformDocumentStudioWorkspace::composeActions(const StudioActionInputs& inputs,
                                                                                     quint32& mask) const {
    Actions actions;
    mask = 0;
    int bit = 0;
    for (StudioDataAction action : allStudioDataActions()) {
        const auto offered = inputs_.actions.find(action);
        if (offered != inputs_.actions.end() && offered->second && isStudioDataActionEnabled(action, inputs)) {
            actions.*slotOf(action) = offered->second;
            mask |= 1u << bit;
        }
        // Advances for skipped actions too, so a bit keeps standing for the same action from one
        // call to the next.
        ++bit;
    }
    return actions;
}

// The context is stored even when no builder exists yet, because builderInputs() reads it when the
// builder is made later.
void PlatformDocumentStudioWorkspace::setLaunchContext(std::optional<QueryEditorLaunchContext> context) {
    inputs_.launchContext = std::move(context);
    if (builder_) builder_->setInputs(builderInputs());
}

QueryBuilderPanelInputs PlatformDocumentStudioWorkspace::builderInputs() const {
    QueryBuilderPanelInputs panel;
    panel.tenantId = inputs_.tenantId;
    panel.facilityId = inputs_.facilityId;
    panel.onClose = inputs_.onCloseQueryBuilder;
    panel.onApplied = inputs_.onDraftSaved;
    panel.repository = inputs_.repository;
    panel.launchContext = inputs_.launchContext;
    return panel;
}

void PlatformDocumentStudioWorkspace::refresh() {
    // Without a workspace controller there is no state to mirror, and the widgets stay as they
    // are.
    if (!workspace_ || !inputs_.studio) return;
    const DocumentStudioWorkspaceState& state = workspace_->state();
    const StudioActionInputs in = actionInputs();
    header_->apply(in);
    const bool preview = state.authoringMode == DocumentStudioAuthoringMode::preview;
    banner_->setVisible(preview);
    // The way out is blocked during a transition, so a second mode change cannot be started from
    // the banner.
    banner_->setExitEnabled(!state.isModeTransitioning);
    quint32 mask = 0;
    Actions actions = composeActions(in, mask);
    // Handlers cannot be compared, but the offered ones do not change after construction, so equal
    // masks mean equal action sets. The studio view is therefore left alone on the many refreshes
    // that enable or disable nothing.
    if (mask != actionMask_) {
        actionMask_ = mask;
        dataActions_ = actions;
        studioView_->setDataActions(std::move(actions));
    }
    // Created once, on first opening. Moving to another pane merely hides it, so its contents are
    // still there on return.
    if (state.hasOpenedQueryBuilder && !builder_) {
        builder_ = new DocumentStudioQueryBuilderPanel(builderInputs(), builderSlot_);
        builderSlot_->layout()->addWidget(builder_);
    }
    showSidePane(state.isSidePaneOpen);
    QWidget* shown = state.view == DocumentStudioWorkspaceView::queryManagement ? static_cast<QWidget*>(management_)
                     : state.view == DocumentStudioWorkspaceView::queryBuilder  ? builderSlot_
                                                                                : editor_;
    if (panes_->currentWidget() != shown) panes_->setCurrentWidget(shown);
    // In full screen the body sits on the opaque surface colour.
    setAutoFillBackground(state.isFullscreen);
    if (state.isFullscreen) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, design::controlThemeFor(this).surface);
        setPalette(palette);
    }
}

// Mirrors the controller's open flag. The pane is built at the first opening and appended behind
// the divider, which makes it the last item of the editor row; closing only hides it.
void PlatformDocumentStudioWorkspace::showSidePane(bool open) {
    if (open && !sidePane_) {
        // The pane's close callback holds the controller weakly instead of capturing this widget,
        // so a late call after the controller is gone does nothing. Closing goes through the
        // controller, whose changed signal then brings refresh() back here.
        const QPointer<DocumentStudioWorkspaceController> workspace = workspace_;
        auto close = [workspace] {
            if (workspace) workspace->setSidePaneOpen(false);
        };
        // A workspace made without the binding layer (its own tests) shows an empty pane.
        sidePane_ = inputs_.makeSidePane ? inputs_.makeSidePane(std::move(close), editor_) : new QWidget(editor_);
        sidePane_->setFixedWidth(kSidePaneWidth);
        editor_->layout()->addWidget(sidePane_);
    }
    divider_->setVisible(open);
    // Still null if the pane has never been opened.
    if (sidePane_) sidePane_->setVisible(open);
}

// Closing takes effect at once. Opening may have to load the catalogue first, so it runs as a
// task.
void PlatformDocumentStudioWorkspace::toggleDataPane() {
    if (!workspace_) return;
    if (workspace_->state().isSidePaneOpen) {
        workspace_->setSidePaneOpen(false);
        return;
    }
    tasks_.start(openDataPane(), QStringLiteral("studio data pane"));
}

QCoro::Task<> PlatformDocumentStudioWorkspace::openDataPane() {
    // The workspace can be destroyed while the load is suspended. After the await only this
    // guarded pointer is used, not `this`.
    const QPointer<PlatformDocumentStudioWorkspace> self(this);
    const QPointer<DocumentDataBindingController> binding(inputs_.binding);
    // Once the catalogue is loaded, or when there is no binding controller, nothing is awaited and
    // the pane opens straight away.
    if (binding && !binding->isCatalogueLoaded()) {
        // Local copies live in the coroutine's frame, so they last through the load even if this
        // widget does not.
        const QString tenantId = inputs_.tenantId;
        const QString facilityId = inputs_.facilityId;
        const QString applicationCode = inputs_.applicationCode;
        try {
            auto loading = binding->loadCatalogue(tenantId, facilityId, applicationCode);
            co_await std::move(loading);
        } catch (...) {
            // The pane shows the catalogue's error itself.
        }
    }
    // Reached after a failed load as well, so the pane opens either way. Only the flag is set
    // here; the controller's changed signal makes refresh() show the pane.
    if (self && self->workspace_) self->workspace_->setSidePaneOpen(true);
}

}  // namespace nuvra::reporting
