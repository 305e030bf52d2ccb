#pragma once

#include "modules/facilities/infrastructure/facility_mapper.h"
#include "modules/facilities/models/facility_filter.h"
#include "platform/network/base_read_repository.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

// Reads facilities and the facility API's small records.
class ApiFacilityReadRepository final : public BaseReadRepository<FacilityDTO> {
public:
    explicit ApiFacilityReadRepository(PlatformApiClient client = PlatformApiClient());

    // A page object, a bare list (all items, one page) or anything else (an
    // empty page).
    QCoro::Task<PaginationResponse<FacilityDTO>> fetchFacilities(FacilityFilter filter) const;
    // None when the answer's data is null.
    QCoro::Task<std::optional<FacilityDTO>> getFacilityById(QString id) const;
    QCoro::Task<std::vector<FacilityTypeDTO>> fetchFacilityTypes() const;
    QCoro::Task<std::vector<FacilityCategoryDTO>> fetchCategories() const;
    QCoro::Task<FacilityStatsDTO> fetchFacilityStats() const;

    // The page of a list answer's data, as fetchFacilities reads it.
    static PaginationResponse<FacilityDTO> readPage(const Json& data, const FacilityFilter& filter);

protected:
    EndpointDescriptor listEndpoint() const override;
};

}  // namespace nuvra
