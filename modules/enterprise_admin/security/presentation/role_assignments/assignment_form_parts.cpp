/*
 * Builds the closing button row of an assignment form and the settings of its facility lookup,
 * both bound to one RoleAssignmentsState. Their callbacks write to that state through a plain
 * captured pointer, so the state must outlive whatever holds them.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/assignment_form_parts.h"

#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_rules.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_texts.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignments_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace nuvra::role_assignments {

FormButtons addFormButtons(QVBoxLayout* column, QWidget* parent, RoleAssignmentsState* state, const QString& cancelName,
                           const QString& confirmName) {
    FormButtons made;
    auto* buttons = new QHBoxLayout;
    // The stretch comes before the buttons and takes the spare width, pushing both to the end of
    // the line.
    buttons->addStretch();
    design::NuvraButtonParams cancel;
    cancel.label = texts::cancel();
    cancel.variant = design::NuvraButtonVariant::text;
    cancel.onPressed = [state] { state->setFormOpen(false); };
    made.cancel = new design::NuvraButton(cancel, parent);
    made.cancel->setObjectName(cancelName);
    buttons->addWidget(made.cancel);
    // Starts with default params; the caller fills in label and action through the returned
    // struct.
    made.confirm = new design::NuvraButton({}, parent);
    made.confirm->setObjectName(confirmName);
    buttons->addWidget(made.confirm);
    column->addLayout(buttons);
    return made;
}

NuvraFacilityAutocompleteSettings facilityTargetSettings(RoleAssignmentsState* state, Clock* clock, const QString& hint) {
    NuvraFacilityAutocompleteSettings facility;
    facility.hint = hint;
    facility.clock = clock;
    facility.onChanged = [state](const std::optional<design::NuvraSelectedEntity<FacilityLookupItem>>& chosen) {
        if (state->scopeType() != kFacility) return;
        // Clearing the field passes nullopt on, so the uuid of the facility chosen before does not
        // linger as the scope id.
        state->setScopeId(chosen ? std::optional(chosen->entity.uuid) : std::nullopt);
    };
    return facility;
}

}  // namespace nuvra::role_assignments
