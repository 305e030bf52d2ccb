#pragma once

#include "modules/facilities/contracts/ui/lookup/nuvra_facility_autocomplete.h"
#include "platform/design_system/design_forward.h"

#include <QString>

#include <functional>

class QVBoxLayout;
class QWidget;

namespace nuvra {
class Clock;
class RoleAssignmentsState;
}  // namespace nuvra

// The assignment form pieces the role page and the role holders dialog share.
namespace nuvra::role_assignments {

struct FormButtons {
    design::NuvraButton* cancel = nullptr;   // closes the form
    design::NuvraButton* confirm = nullptr;  // its label and action follow the state
};

// The cancel and confirm buttons at the end of the form's last line, named
// `cancelName` and `confirmName`.
FormButtons addFormButtons(QVBoxLayout* column, QWidget* parent, RoleAssignmentsState* state, const QString& cancelName,
                           const QString& confirmName);

// The facility target: while the scope is a facility its choice is the scope
// id; an answer arriving under another scope kind is dropped.
NuvraFacilityAutocompleteSettings facilityTargetSettings(RoleAssignmentsState* state, Clock* clock, const QString& hint);

}  // namespace nuvra::role_assignments
