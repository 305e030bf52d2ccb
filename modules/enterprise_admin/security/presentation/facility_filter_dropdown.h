#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

// The facility filter of the invitations and memberships registries: all
// facilities, then each one by name; choosing "all" gives none.
design::NuvraDropdown<QString>::Params facilityFilterDropdown(const std::vector<FacilityDTO>& facilities,
                                                              const std::optional<QString>& chosen,
                                                              std::function<void(std::optional<QString>)> onChosen);

}  // namespace nuvra
