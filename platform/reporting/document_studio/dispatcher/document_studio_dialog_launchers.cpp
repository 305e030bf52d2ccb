/*
 * Fills one DocumentStudioDialogLaunchers with callables that forward their arguments to the
 * dialogs' show functions. The lambdas capture nothing, so the finished set carries no page,
 * controller or language: each of these arrives with a call or is looked up during it. The task a
 * dialog returns is handed straight back, so the caller awaits the dialog itself and no result is
 * altered on the way.
 */
#include "platform/reporting/document_studio/dispatcher/document_studio_dialog_launchers.h"

#include "platform/reporting/document_studio/binding/management/document_binding_management_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/binding_dialog_parts.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_chart_binding_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_field_group_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_rename_object_dialog.h"
#include "platform/reporting/document_studio/binding/presentation/document_studio_scalar_binding_dialog.h"
#include "platform/reporting/document_studio/binding/table_wizard/document_studio_table_binding_wizard.h"
#include "platform/reporting/document_studio/localization/platform_document_studio_localizations.h"
#include "platform/reporting/document_studio/parameters/document_studio_parameters_dialog.h"

namespace nuvra::reporting {

namespace {

// Adapts confirmBindingRemoval, which also wants the text table, to the two-argument shape of the
// launcher. The table is looked up at each call, so a language switched after the launchers were
// built still takes effect.
QCoro::Task<bool> confirmRemovalInCurrentLanguage(QWidget* context, QString bindingId) {
    return confirmBindingRemoval(context, PlatformDocumentStudioLocalizations::current(), std::move(bindingId));
}

}  // namespace

// A member left unassigned here stays an empty std::function, which the dispatcher reads as a
// dialog that is not available. A launcher added to the struct therefore needs its assignment here
// as well.
DocumentStudioDialogLaunchers landedDocumentStudioDialogLaunchers() {
    DocumentStudioDialogLaunchers launchers;
    launchers.scalar = [](QWidget* context, DocumentDataBindingController& controller,
                          std::optional<documents::DocumentStudioReportBinding> existing, DocumentStudioScalarBindingMode mode) {
        return DocumentStudioScalarBindingDialog::show(context, controller, std::move(existing), mode);
    };
    // Shares the scalar dialog but passes no existing binding, so it starts a new card. Editing a
    // KPI card goes through `scalar`, which takes the binding and the mode.
    launchers.kpi = [](QWidget* context, DocumentDataBindingController& controller) {
        return DocumentStudioScalarBindingDialog::show(context, controller, std::nullopt, DocumentStudioScalarBindingMode::kpi);
    };
    launchers.fieldGroup = [](QWidget* context, DocumentDataBindingController& controller) {
        return DocumentStudioFieldGroupDialog::show(context, controller);
    };
    launchers.chart = [](QWidget* context, DocumentDataBindingController& controller,
                         std::optional<documents::DocumentStudioReportBinding> existing) {
        return DocumentStudioChartBindingDialog::show(context, controller, std::move(existing));
    };
    launchers.tableWizard = [](QWidget* context, DocumentDataBindingController& controller,
                               std::optional<documents::DocumentStudioReportBinding> existing) {
        return DocumentStudioTableBindingWizard::show(context, controller, std::move(existing));
    };
    launchers.bindingManagement = [](QWidget* context, DocumentDataBindingController& controller) {
        return DocumentBindingManagementDialog::show(context, controller);
    };
    // An empty `editQuery` is passed on as it is, since its absence is what hides the edit
    // actions.
    launchers.parameters = [](QWidget* context, QueryManagementController& queries, DocumentStudioEditQuery editQuery,
                              QStringList usedQueryRefs) {
        return DocumentStudioParametersDialog::show(context, queries, std::move(editQuery), std::move(usedQueryRefs));
    };
    launchers.rename = [](QWidget* context, QString label) {
        return DocumentStudioRenameObjectDialog::show(context, std::move(label));
    };
    launchers.confirmRemoval = confirmRemovalInCurrentLanguage;
    return launchers;
}

}  // namespace nuvra::reporting
