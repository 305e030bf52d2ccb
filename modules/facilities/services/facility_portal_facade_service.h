#pragma once

#include "modules/facilities/infrastructure/api_facility_portal_repository.h"

#include <QCoro/QCoroTask>

#include <memory>
#include <vector>

namespace nuvra::facilities {

// The portal studio's one way to the back end: each operation forwards to
// the repository, nothing is cached.
class FacilityPortalFacadeService {
public:
    explicit FacilityPortalFacadeService(std::shared_ptr<ApiFacilityPortalRepository> repository)
        : repository_(std::move(repository)) {}

    // Made on first use over a client of the deployment's configuration.
    static FacilityPortalFacadeService& instance();
    // Tests only: the next instance() makes a fresh facade (and client).
    static void resetForTesting();

    QCoro::Task<PortalProfileDTO> loadPortalForFacility(QString facilityId);
    QCoro::Task<std::vector<PortalServicePlacementDTO>> loadServices(QString portalId);
    QCoro::Task<std::vector<PortalServicePlacementDTO>> saveServices(QString portalId,
                                                                     std::vector<PortalServicePlacementDTO> placements);
    QCoro::Task<PortalProfileDTO> saveDraft(QString portalId, PortalProfileDTO profile);
    QCoro::Task<PortalPreviewModel> loadPreview(QString portalId, PortalPreviewRequest request);

private:
    std::shared_ptr<ApiFacilityPortalRepository> repository_;
};

}  // namespace nuvra::facilities
