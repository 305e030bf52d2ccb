/*
 * Turns the screen state and a set of callbacks into the look and behaviour of one save button.
 * Each call builds fresh parameters and hands them over whole, so nothing from an earlier state
 * lingers on the button.
 */
#include "modules/laboratory/presentation/request_form/lab_request_save_buttons.h"

#include "modules/laboratory/presentation/request_form/lab_form_layout.h"
#include "platform/design_system/components/buttons/nuvra_button.h"

namespace nuvra::lab {

void styleSaveButton(design::NuvraButton& button, LabSaveButton which, const LabRequestCreateScreenState& state,
                     const LabRequestSaveActions& actions, bool expanded) {
    const bool busy = state.saving || state.savingDraft;
    design::NuvraButtonParams params;
    params.isExpanded = expanded;
    switch (which) {
    case LabSaveButton::draft:
        params.label = labFormText(QStringLiteral("btn_save_draft"));
        params.icon = QStringLiteral("save");
        params.variant = design::NuvraButtonVariant::outlined;
        params.isLoading = state.savingDraft;
        params.onPressed = actions.saveDraft;
        break;
    // Approval has no spinner of its own, and an empty approve callback passes through as an empty
    // press handler.
    case LabSaveButton::approve:
        params.label = labFormText(QStringLiteral("btn_save_and_approve"));
        params.icon = QStringLiteral("verified");
        params.variant = design::NuvraButtonVariant::outlined;
        params.onPressed = actions.approve;
        break;
    case LabSaveButton::submit:
        params.label =
            labFormText(state.isEditMode() ? QStringLiteral("btn_save_changes") : QStringLiteral("btn_submit_request"));
        params.icon = state.isEditMode() ? QStringLiteral("check") : QStringLiteral("send");
        params.isLoading = state.saving;
        params.onPressed = actions.submit;
        break;
    }
    // Disabled while either save runs; the spinner only on its own button.
    if (busy && !params.isLoading) params.onPressed = {};
    button.setParams(std::move(params));
}

}  // namespace nuvra::lab
