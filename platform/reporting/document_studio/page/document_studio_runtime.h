#pragma once

#include "nuvra_documents/src/runtime/document_studio_controller.h"
#include "platform/common/async.h"
#include "platform/reporting/document_studio/binding/authoring/document_data_binding_controller.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_authoring_catalogue_service.h"
#include "platform/reporting/document_studio/dispatcher/document_studio_dialog_dispatcher.h"
#include "platform/reporting/document_studio/io/document_studio_io_coordinator.h"
#include "platform/reporting/document_studio/presentation/document_studio_preview_controller.h"
#include "platform/reporting/document_studio/presentation/document_studio_save_coordinator.h"
#include "platform/reporting/document_studio/presentation/document_studio_workspace_controller.h"
#include "platform/reporting/document_studio/preview/document_preview_coordinator.h"
#include "platform/reporting/document_studio/preview_runner/document_studio_preview_runner.h"
#include "platform/reporting/document_studio/query_management/query_management_controller.h"
#include "platform/reporting/repositories/statistical_report_repository.h"

#include <QMetaObject>

#include <memory>

namespace nuvra::reporting {

// Every object of one studio scope. The page holds it through a shared
// pointer and so does each of its running tasks, so a task that outlives a
// rebuild still finds what it works on. Members are destroyed in reverse
// order: the coordinators before the controllers they use, the binding
// controller before the studio controller whose bridge it listens to.
struct DocumentStudioRuntime {
    int generation = 0;
    std::shared_ptr<StatisticalReportRepository> repository;
    std::unique_ptr<QueryManagementController> queries;
    std::unique_ptr<documents::DocumentStudioController> studio;
    std::unique_ptr<DocumentStudioAuthoringCatalogueService> catalogueService;
    std::unique_ptr<DocumentDataBindingController> binding;
    std::unique_ptr<DocumentPreviewCoordinator> previewCoordinator;
    std::unique_ptr<DocumentStudioPreviewController> preview;
    std::unique_ptr<DocumentStudioWorkspaceController> workspace;
    std::unique_ptr<DocumentStudioDialogDispatcher> dispatcher;
    // None where the platform offers no file dialogs.
    std::shared_ptr<FileDialogService> ioFiles;
    std::unique_ptr<DocumentStudioIOCoordinator> io;
    std::unique_ptr<DocumentStudioPreviewRunner> previewRunner;
    std::unique_ptr<DocumentStudioSaveCoordinator> save;
    QMetaObject::Connection selectionListener;
    QMetaObject::Connection shortcutSubscription;
    QMetaObject::Connection restartListener;
    TaskScope tasks;
};

}  // namespace nuvra::reporting
