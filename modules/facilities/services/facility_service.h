#pragma once

#include "modules/facilities/infrastructure/api_facility_read_repository.h"
#include "modules/facilities/infrastructure/api_facility_write_repository.h"
#include "modules/facilities/models/facility_filter.h"
#include "modules/facilities/models/facility_records.h"
#include "platform/registry/registry_result.h"

#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

// The one way the system lists, reads and writes facilities.
class FacilityService {
public:
    // Fetches the signed-in user's runtime context again.
    using ContextRefresher = std::function<QCoro::Task<>()>;

    // Over new REST clients and the process-wide identity runtime.
    FacilityService();
    // Both repositories over `client`; no refresher: the identity runtime.
    explicit FacilityService(PlatformApiClient client, ContextRefresher refresher = {});

    QCoro::Task<RegistryResult<FacilityDTO>> load(FacilityFilter filter) const;
    QCoro::Task<std::optional<FacilityDTO>> getFacility(QString id) const;
    // Then refreshes the runtime context, whose failure is ignored.
    QCoro::Task<FacilityDTO> createFacility(CreateFacilityCommand command) const;
    QCoro::Task<FacilityDTO> updateFacility(FacilityDTO facility) const;
    QCoro::Task<std::vector<FacilityTypeDTO>> getFacilityTypes() const;
    QCoro::Task<std::vector<FacilityCategoryDTO>> getCategories() const;
    QCoro::Task<FacilityStatsDTO> getStats() const;
    QCoro::Task<> performBulkAction(QString action, QStringList ids) const;

private:
    ApiFacilityReadRepository read_;
    ApiFacilityWriteRepository write_;
    ContextRefresher refresher_;
};

}  // namespace nuvra
