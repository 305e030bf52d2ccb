#pragma once

#include "nuvra_documents/src/contracts/document_studio_report_binding.h"
#include "platform/reporting/document_studio/binding/models/binding_dialog_options.h"
#include "platform/reporting/models/query_management_records.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace nuvra::reporting {

class DocumentDataBindingController;
class QueryManagementController;

// Opens a saved query for editing: the management row and the simple-mode flag.
using DocumentStudioEditQuery = std::function<void(const QueryManagementRow& row, bool simpleMode)>;

// The dialogs the dispatcher opens, injected so that each dialog plugs in when
// it exists. An empty member means the dialog is not available: the action
// that would open it is not offered, and calling it does nothing.
// Each completes when its dialog has closed; the bool ones say whether the
// document changed.
struct DocumentStudioDialogLaunchers {
    using BindingDialog = std::function<QCoro::Task<bool>(QWidget* context, DocumentDataBindingController& controller,
                                                          std::optional<documents::DocumentStudioReportBinding> existing)>;

    // A single field or, with the mode, a KPI card; editing any scalar object.
    std::function<QCoro::Task<bool>(QWidget* context, DocumentDataBindingController& controller,
                                    std::optional<documents::DocumentStudioReportBinding> existing,
                                    DocumentStudioScalarBindingMode mode)>
        scalar;
    // A new KPI card.
    std::function<QCoro::Task<bool>(QWidget* context, DocumentDataBindingController& controller)> kpi;
    // A new field group.
    std::function<QCoro::Task<bool>(QWidget* context, DocumentDataBindingController& controller)> fieldGroup;
    // A new chart, or the existing one edited.
    BindingDialog chart;
    // A new table, or the existing one edited.
    BindingDialog tableWizard;
    // Every binding of the document, dismissible.
    std::function<QCoro::Task<>(QWidget* context, DocumentDataBindingController& controller)> bindingManagement;
    // The parameters of the saved queries `usedQueryRefs`; without `editQuery`
    // the dialog offers no edit actions.
    std::function<QCoro::Task<>(QWidget* context, QueryManagementController& queries, DocumentStudioEditQuery editQuery,
                                QStringList usedQueryRefs)>
        parameters;
    // The new name of an object currently labelled `label`; none when cancelled.
    std::function<QCoro::Task<std::optional<QString>>(QWidget* context, QString label)> rename;
    // True only when the removal of binding `bindingId` is confirmed.
    std::function<QCoro::Task<bool>(QWidget* context, QString bindingId)> confirmRemoval;
};

// The launchers of the dialogs that exist today: scalar, KPI, field group,
// chart, table wizard, binding management, parameters, rename and the
// removal confirmation.
DocumentStudioDialogLaunchers landedDocumentStudioDialogLaunchers();

}  // namespace nuvra::reporting
