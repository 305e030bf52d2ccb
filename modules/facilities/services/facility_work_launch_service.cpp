/*
 * Puts the work launch operations of a facility behind one service that holds a repository and
 * passes each call to it. The methods are plain functions, not coroutines: they return the
 * repository's own task, so its result and its failures reach the caller untouched.
 */
#include "modules/facilities/services/facility_work_launch_service.h"

#include "modules/facilities/infrastructure/api_facility_work_launch_repository.h"

namespace nuvra {

// A null repository selects the API one, so after construction the pointer is set and the methods
// use it without a check.
FacilityWorkLaunchService::FacilityWorkLaunchService(std::shared_ptr<const FacilityWorkLaunchRepository> repository)
    : repository_(repository ? std::move(repository) : std::make_shared<const ApiFacilityWorkLaunchRepository>()) {}

QCoro::Task<FacilityWorkLaunchConfigDTO> FacilityWorkLaunchService::getConfiguration(QString facilityId) const {
    // The id is moved into the call and the task returned unawaited; waiting for it is up to the
    // caller.
    return repository_->fetchConfiguration(std::move(facilityId));
}

QCoro::Task<std::vector<FacilityAvailableApplicationDTO>> FacilityWorkLaunchService::getAvailableApplications() const {
    return repository_->fetchAvailableApplications();
}

QCoro::Task<FacilityApplicationAssignmentDTO> FacilityWorkLaunchService::assignApplication(QString facilityId,
                                                                                           QString applicationCode) const {
    return repository_->assignApplication(std::move(facilityId), std::move(applicationCode));
}

// Gives no value back, so success shows only in the task finishing without an exception.
QCoro::Task<> FacilityWorkLaunchService::removeApplication(QString facilityId, QString applicationCode) const {
    return repository_->removeApplication(std::move(facilityId), std::move(applicationCode));
}

QCoro::Task<FacilityApplicationAssignmentDTO> FacilityWorkLaunchService::updateApplicationEnabled(QString facilityId,
                                                                                                  QString applicationCode,
                                                                                                  bool enabled) const {
    return repository_->updateApplicationEnabled(std::move(facilityId), std::move(applicationCode), enabled);
}

QCoro::Task<FacilityApplicationAssignmentDTO> FacilityWorkLaunchService::updateApplicationPresentation(
    FacilityPresentationUpdate update) const {
    // The update is one record, passed on whole; no facility id or code travels beside it as in
    // the calls above.
    return repository_->updateApplicationPresentation(std::move(update));
}

}  // namespace nuvra
