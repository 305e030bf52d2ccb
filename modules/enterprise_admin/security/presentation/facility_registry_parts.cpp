/*
 * Fills the first two dropdowns of a filter bar from the controller's current state and appends
 * the audit section to a drawer's column. A pick goes back through the controller's setters, which
 * restart the load at page one.
 */
#include "modules/enterprise_admin/security/presentation/facility_registry_parts.h"

#include "modules/enterprise_admin/security/models/invitation_models.h"
#include "modules/enterprise_admin/security/presentation/facility_registry_controller.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/optional_text.h"

#include <QVBoxLayout>

namespace nuvra::facility_registry {

using invitation_texts::text;
using security_text::noneWhenEmpty;

void renderFacilityAndRoleFilters(const registry_kit::RegistryFilterBar& bar, FacilityRegistryController& controller,
                                  DropdownOptions roleOptions) {
    using Option = design::NuvraDropdownOption<QString>;
    design::NuvraDropdown<QString>::Params facility;
    facility.label = text("invFacilityLabel", "Facility");
    // No filter becomes the empty id, which matches the "all" option added first below.
    facility.value = controller.facilityFilter().value_or(QString());
    facility.options.push_back(Option{QString(), text("lblFilterAll", "All Facilities")});
    for (const FacilityDTO& f : controller.facilities()) facility.options.push_back(Option{f.id, f.name});
    // The controller is held by reference, so it must outlive the dropdown or at least these
    // parameters.
    facility.onChanged = [&controller](const QString& id) { controller.setFacilityFilter(noneWhenEmpty(id)); };
    // The bar must bring at least two dropdowns, the facility one at index 0 and the role one at
    // index 1.
    bar.dropdowns[0]->setParams(std::move(facility));

    design::NuvraDropdown<QString>::Params role;
    role.label = text("invRoleLabel", "Role");
    role.value = controller.roleFilter().value_or(QString());
    // Nothing is added to the caller's options, so an "all roles" entry with an empty value has to
    // be among them.
    role.options = std::move(roleOptions);
    role.onChanged = [&controller](const QString& code) { controller.setRoleFilter(noneWhenEmpty(code)); };
    bar.dropdowns[1]->setParams(std::move(role));
}

void addAuditTrail(QVBoxLayout* column, QWidget* content, const QString& name, bool loading,
                   const std::vector<RegistryAuditEventDTO>& events) {
    registry_kit::addAuditSection(column, content, name, text("invAuditHistory", "Audit History Timeline"), loading,
                                  registry_kit::auditItems(events, invitationDate));
    // The stretch takes the spare height, so this must be the last addition to the column.
    column->addStretch();
}

}  // namespace nuvra::facility_registry
