#pragma once

#include "modules/facilities/models/facility_work_launch_records.h"

#include <QCoro/QCoroTask>

#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

// A change of how one assigned application is presented in one facility.
struct FacilityPresentationUpdate {
    QString facilityId;
    QString applicationCode;
    std::optional<QString> displayNameAr;
    std::optional<QString> displayNameEn;
    std::optional<QString> displayNameKu;
    std::optional<QString> displayNameTr;
    std::optional<QString> displayIcon;
    bool resetToDefault = false;
};

// The request body of a presentation change: "reset_to_default" first, then
// the given overrides; a reset carries nothing else.
Json presentationUpdateBody(const FacilityPresentationUpdate& update);

// Where the work-launch policy of facilities is read and changed.
class FacilityWorkLaunchRepository {
public:
    virtual ~FacilityWorkLaunchRepository() = default;

    virtual QCoro::Task<FacilityWorkLaunchConfigDTO> fetchConfiguration(QString facilityId) const = 0;
    virtual QCoro::Task<std::vector<FacilityApplicationAssignmentDTO>> fetchAssignments(QString facilityId) const = 0;
    virtual QCoro::Task<std::vector<FacilityAvailableApplicationDTO>> fetchAvailableApplications() const = 0;
    virtual QCoro::Task<FacilityApplicationAssignmentDTO> assignApplication(QString facilityId,
                                                                            QString applicationCode) const = 0;
    virtual QCoro::Task<> removeApplication(QString facilityId, QString applicationCode) const = 0;
    virtual QCoro::Task<FacilityApplicationAssignmentDTO> updateApplicationEnabled(QString facilityId, QString applicationCode,
                                                                                   bool enabled) const = 0;
    virtual QCoro::Task<FacilityApplicationAssignmentDTO> updateApplicationPresentation(
        FacilityPresentationUpdate update) const = 0;
};

}  // namespace nuvra
