#pragma once

#include "modules/facilities/models/facility_dto.h"

#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

struct FacilitySelection {
    QString id;
    QString name;
    bool operator==(const FacilitySelection&) const = default;
};

// The facility the units screen starts with: its own id and name, else the
// runtime context's facility (a placeholder counts as none) without a name,
// else none.
FacilitySelection initialFacilitySelection(const QString& ownId, const QString& ownName,
                                           const std::optional<QString>& contextFacilityId);

// What the loaded facility list changes: with nothing selected, the first
// facility is selected; a selection without a name takes the listed name.
struct FacilityListOutcome {
    std::optional<FacilitySelection> select;
    std::optional<QString> name;
};
FacilityListOutcome afterFacilitiesLoaded(const FacilitySelection& current, const std::vector<FacilityDTO>& facilities);

}  // namespace nuvra
