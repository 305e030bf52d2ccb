#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "modules/facilities/models/facility_filter.h"
#include "modules/facilities/services/facility_work_launch_service.h"
#include "platform/registry/registry_result.h"

#include <QCoro/QCoroTask>

#include <QHash>
#include <QObject>

#include <functional>
#include <optional>

namespace nuvra::facilities {

// The presentation a facility gives one of its applications; unset names and
// icon are left as they are.
struct PresentationChoice {
    std::optional<QString> displayIcon;
    std::optional<QString> displayNameAr;
    std::optional<QString> displayNameEn;
    std::optional<QString> displayNameKu;
    std::optional<QString> displayNameTr;
    bool resetToDefault = false;
};

// The update that gives one application of one facility the chosen presentation.
FacilityPresentationUpdate presentationUpdateFor(QString facilityId, QString applicationCode, const PresentationChoice& choice);

// The work-launch page's data: the facilities to choose from, the selected
// facility's configuration and the organization's applications. Every load
// and change runs here and ends in changed(); none lets a failure through,
// it becomes errorMessage() instead.
class FacilityWorkLaunchController : public QObject {
    Q_OBJECT
public:
    // Reads one page of facilities (the module's facility service unless given).
    using FacilityLoader = std::function<QCoro::Task<RegistryResult<FacilityDTO>>(FacilityFilter)>;

    explicit FacilityWorkLaunchController(FacilityWorkLaunchService service = FacilityWorkLaunchService(),
                                          FacilityLoader loadFacilities = {}, QObject* parent = nullptr);

    // Facilities, then applications, then the given facility.
    QCoro::Task<> initialize(std::optional<QString> facilityId);
    QCoro::Task<> selectFacility(QString facilityId);
    QCoro::Task<> assignApplication(QString applicationCode);
    QCoro::Task<> toggleEnabled(QString applicationCode, bool enabled);
    QCoro::Task<> removeApplication(QString applicationCode);
    QCoro::Task<> updateApplicationPresentation(QString applicationCode, PresentationChoice choice);

    const std::optional<QString>& selectedFacilityId() const { return selectedFacilityId_; }
    const std::vector<FacilityWorkLaunchItemDTO>& facilities() const { return facilities_; }
    const std::optional<FacilityWorkLaunchConfigDTO>& config() const { return config_; }
    const std::vector<FacilityAvailableApplicationDTO>& availableApplications() const { return availableApplications_; }
    bool isLoadingFacilities() const { return isLoadingFacilities_; }
    bool isLoadingConfig() const { return isLoadingConfig_; }
    bool isBusy() const { return isBusy_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    // By application code; a later assignment of a code replaces an earlier one.
    QHash<QString, FacilityApplicationAssignmentDTO> assignmentMap() const;
    int assignedCount() const;
    int enabledCount() const;
    int unassignedCount() const;

signals:
    void changed();

private:
    using Operation = std::function<QCoro::Task<>(const FacilityWorkLaunchService&, QString facilityId)>;

    QCoro::Task<> loadFacilities();
    QCoro::Task<> loadApplications();
    QCoro::Task<> loadConfig(QString facilityId);
    QCoro::Task<> runOperation(Operation operation);
    void fail(const std::exception_ptr& error);

    FacilityWorkLaunchService service_;
    FacilityLoader facilityLoader_;
    std::optional<QString> selectedFacilityId_;
    std::vector<FacilityWorkLaunchItemDTO> facilities_;
    std::optional<FacilityWorkLaunchConfigDTO> config_;
    std::vector<FacilityAvailableApplicationDTO> availableApplications_;
    bool isLoadingFacilities_ = false;
    bool isLoadingConfig_ = false;
    int configLoads_ = 0;  // configuration reads in flight
    bool isBusy_ = false;
    std::optional<QString> errorMessage_;
};

}  // namespace nuvra::facilities
