/*
 * Passes each portal read and save on to the repository the facade shares, and hands back the
 * repository's answer or its exception unchanged. Callers reach the common facade through
 * instance(). Each operation takes the same three steps: copy the shared pointer, start the call,
 * await it.
 */
#include "modules/facilities/services/facility_portal_facade_service.h"

#include "platform/common/lazy_instance.h"

namespace nuvra::facilities {

FacilityPortalFacadeService& FacilityPortalFacadeService::instance() {
    return LazyInstance<FacilityPortalFacadeService>::get([] {
        return std::make_unique<FacilityPortalFacadeService>(std::make_shared<ApiFacilityPortalRepository>(PlatformApiClient()));
    });
}

void FacilityPortalFacadeService::resetForTesting() { LazyInstance<FacilityPortalFacadeService>::reset(); }

// The repository is held, not borrowed, so a call still running when a
// test resets the facade finishes on live objects.
QCoro::Task<PortalProfileDTO> FacilityPortalFacadeService::loadPortalForFacility(QString facilityId) {
    // The copy lives in the coroutine frame, so nothing after this line reads the facade's own
    // member.
    auto repository = repository_;
    auto call = repository->getPortalProfileByFacility(std::move(facilityId));
    co_return co_await std::move(call);
}

QCoro::Task<std::vector<PortalServicePlacementDTO>> FacilityPortalFacadeService::loadServices(QString portalId) {
    auto repository = repository_;
    auto call = repository->getServices(std::move(portalId));
    co_return co_await std::move(call);
}

QCoro::Task<std::vector<PortalServicePlacementDTO>> FacilityPortalFacadeService::saveServices(
    QString portalId, std::vector<PortalServicePlacementDTO> placements) {
    auto repository = repository_;
    // Both parameters are given up here, so neither may be read afterwards.
    auto call = repository->saveServices(std::move(portalId), std::move(placements));
    co_return co_await std::move(call);
}

QCoro::Task<PortalProfileDTO> FacilityPortalFacadeService::saveDraft(QString portalId, PortalProfileDTO profile) {
    auto repository = repository_;
    auto call = repository->saveDraft(std::move(portalId), std::move(profile));
    co_return co_await std::move(call);
}

QCoro::Task<PortalPreviewModel> FacilityPortalFacadeService::loadPreview(QString portalId, PortalPreviewRequest request) {
    auto repository = repository_;
    auto call = repository->getPreview(std::move(portalId), std::move(request));
    // A failure in the repository's task is rethrown at this await and leaves through the returned
    // task, so the caller meets it on awaiting.
    co_return co_await std::move(call);
}

}  // namespace nuvra::facilities
