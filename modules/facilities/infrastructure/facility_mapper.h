#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "modules/facilities/models/facility_records.h"
#include "platform/network/base_read_repository.h"

namespace nuvra {

// Reads the facility API's records. Facilities are read tolerantly; the
// small records throw FacilityRecordError on a field of the wrong kind.
class FacilityMapper final : public BaseDtoMapper<FacilityDTO> {
public:
    FacilityDTO fromJson(const Json& json) const override { return FacilityDTO::fromJson(json); }
    Json toJson(const FacilityDTO& facility) const { return facility.toJson(); }

    FacilityTypeDTO typeFromJson(const Json& json) const;
    FacilityCategoryDTO categoryFromJson(const Json& json) const;
    FacilityStatsDTO statsFromJson(const Json& json) const;
    FacilityApplicationAssignmentDTO workLaunchAssignmentFromJson(const Json& json) const;
};

}  // namespace nuvra
