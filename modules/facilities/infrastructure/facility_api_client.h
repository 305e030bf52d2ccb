#pragma once

#include "modules/facilities/models/facility_lookup_records.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

namespace nuvra {

// The light facility client of the lookup: strict records only.
class FacilityApiClient {
public:
    explicit FacilityApiClient(PlatformApiClient client) : client_(std::move(client)) {}

    QCoro::Task<PaginationResponse<FacilityResultDTO>> listFacilities(FacilityFilterDTO filter) const;
    QCoro::Task<FacilityResultDTO> getFacility(QString id) const;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
