#pragma once

#include "modules/facilities/infrastructure/facility_work_launch_repository.h"

#include <memory>

namespace nuvra {

// The work-launch policy of facilities, as the work-launch page uses it: each
// operation goes to the repository unchanged, failures included.
class FacilityWorkLaunchService {
public:
    // Over the back end when no repository is given.
    explicit FacilityWorkLaunchService(std::shared_ptr<const FacilityWorkLaunchRepository> repository = nullptr);

    QCoro::Task<FacilityWorkLaunchConfigDTO> getConfiguration(QString facilityId) const;
    QCoro::Task<std::vector<FacilityAvailableApplicationDTO>> getAvailableApplications() const;
    QCoro::Task<FacilityApplicationAssignmentDTO> assignApplication(QString facilityId, QString applicationCode) const;
    QCoro::Task<> removeApplication(QString facilityId, QString applicationCode) const;
    QCoro::Task<FacilityApplicationAssignmentDTO> updateApplicationEnabled(QString facilityId, QString applicationCode,
                                                                           bool enabled) const;
    QCoro::Task<FacilityApplicationAssignmentDTO> updateApplicationPresentation(FacilityPresentationUpdate update) const;

private:
    std::shared_ptr<const FacilityWorkLaunchRepository> repository_;
};

}  // namespace nuvra
