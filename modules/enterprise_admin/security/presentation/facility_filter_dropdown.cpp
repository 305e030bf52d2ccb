/*
 * Builds the parameters of a facility filter dropdown in which the empty id stands for "no filter"
 * both ways. An absent choice selects the "all" option, and picking that option hands nullopt to
 * the callback.
 */
#include "modules/enterprise_admin/security/presentation/facility_filter_dropdown.h"

#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/presentation/optional_text.h"

namespace nuvra {

design::NuvraDropdown<QString>::Params facilityFilterDropdown(const std::vector<FacilityDTO>& facilities,
                                                              const std::optional<QString>& chosen,
                                                              std::function<void(std::optional<QString>)> onChosen) {
    using Option = design::NuvraDropdownOption<QString>;
    design::NuvraDropdown<QString>::Params facility;
    facility.label = invitation_texts::text("invFacilityLabel", "Facility");
    facility.value = chosen.value_or(QString());
    facility.options.push_back(Option{QString(), invitation_texts::text("lblFilterAll", "All Facilities")});
    for (const FacilityDTO& f : facilities) facility.options.push_back(Option{f.id, f.name});
    // The lambda takes the callback over, so the returned parameters can be stored and used after
    // this call has ended.
    facility.onChanged = [onChosen = std::move(onChosen)](const QString& id) { onChosen(security_text::noneWhenEmpty(id)); };
    return facility;
}

}  // namespace nuvra
