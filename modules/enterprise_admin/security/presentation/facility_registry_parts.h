#pragma once

#include "modules/enterprise_admin/security/models/registry_audit_event.h"
#include "modules/enterprise_admin/security/presentation/registry_page_parts.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <QString>

#include <vector>

class QVBoxLayout;
class QWidget;

namespace nuvra {

class FacilityRegistryController;

// What the invitations and memberships pages draw alike.
namespace facility_registry {

using DropdownOptions = decltype(design::NuvraDropdown<QString>::Params{}.options);

// The bar's first two dropdowns: the facility filter (all facilities, then
// each by name) and the role filter of `roleOptions`; choosing an empty
// value sets none.
void renderFacilityAndRoleFilters(const registry_kit::RegistryFilterBar& bar, FacilityRegistryController& controller,
                                  DropdownOptions roleOptions);

// The audit trail `name` of the drawer's row, then the drawer's spare room.
void addAuditTrail(QVBoxLayout* column, QWidget* content, const QString& name, bool loading,
                   const std::vector<RegistryAuditEventDTO>& events);

}  // namespace facility_registry
}  // namespace nuvra
