/*
 * Starts the edit dialog that matches a binding's kind and returns at once, leaving the dialog's
 * coroutine to run detached.
 */
#include "platform/reporting/document_studio/binding/management/binding_editor_launch.h"

#include "platform/common/async.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_binding_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_scalar_binding_dialog.h"
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"

namespace nuvra::reporting {

void openBindingEditor(QWidget* context, DocumentDataBindingController& controller,
                       const documents::DocumentStudioReportBinding& binding) {
    // Only kind() is read, so a card or a field-group member stored as a scalar reaches the scalar
    // dialog. There is no default: a new kind needs its own case here, or the call opens nothing.
    switch (binding.kind()) {
    case documents::ReportObjectKind::scalar:
        fireAndForget(DocumentStudioScalarBindingDialog::show(context, controller, binding), QStringLiteral("edit scalar"));
        break;
    case documents::ReportObjectKind::table:
        fireAndForget(DocumentStudioTableBindingWizard::show(context, controller, binding), QStringLiteral("edit table"));
        break;
    case documents::ReportObjectKind::chart:
        fireAndForget(DocumentStudioChartBindingDialog::show(context, controller, binding), QStringLiteral("edit chart"));
        break;
    }
}

}  // namespace nuvra::reporting
