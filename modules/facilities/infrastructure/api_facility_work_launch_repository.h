#pragma once

#include "modules/facilities/infrastructure/facility_mapper.h"
#include "modules/facilities/infrastructure/facility_work_launch_repository.h"
#include "platform/network/platform_api_client.h"

namespace nuvra {

// The work-launch policy on the back end. The configuration falls back to the
// assignments list, and the available applications to the runtime registry.
class ApiFacilityWorkLaunchRepository final : public FacilityWorkLaunchRepository {
public:
    explicit ApiFacilityWorkLaunchRepository(PlatformApiClient client = PlatformApiClient(), FacilityMapper mapper = {});

    QCoro::Task<FacilityWorkLaunchConfigDTO> fetchConfiguration(QString facilityId) const override;
    QCoro::Task<std::vector<FacilityApplicationAssignmentDTO>> fetchAssignments(QString facilityId) const override;
    QCoro::Task<std::vector<FacilityAvailableApplicationDTO>> fetchAvailableApplications() const override;
    QCoro::Task<FacilityApplicationAssignmentDTO> assignApplication(QString facilityId, QString applicationCode) const override;
    QCoro::Task<> removeApplication(QString facilityId, QString applicationCode) const override;
    QCoro::Task<FacilityApplicationAssignmentDTO> updateApplicationEnabled(QString facilityId, QString applicationCode,
                                                                           bool enabled) const override;
    QCoro::Task<FacilityApplicationAssignmentDTO> updateApplicationPresentation(FacilityPresentationUpdate update) const override;

private:
    std::vector<FacilityApplicationAssignmentDTO> assignmentsIn(const Json& list) const;
    FacilityApplicationAssignmentDTO assignmentOf(const Json& data) const;

    PlatformApiClient client_;
    FacilityMapper mapper_;
};

}  // namespace nuvra
