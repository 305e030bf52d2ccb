/*
 * Joins a read and a write repository behind one service. Most calls return the repository's task
 * as it is; load() reshapes a page into a registry result, and createFacility() adds a context
 * refresh after the write.
 */
#include "modules/facilities/services/facility_service.h"

#include "platform/identity/platform_identity_runtime.h"

namespace nuvra {

namespace {

// Adapts the identity runtime's fetch to the refresher's signature; only completion or failure
// reaches the caller.
QCoro::Task<> refreshRuntimeContext() {
    auto fetching = PlatformIdentityRuntime::instance().fetchRuntimeContext();
    co_await std::move(fetching);
}

}  // namespace

FacilityService::FacilityService() : read_(PlatformApiClient()), write_(PlatformApiClient()), refresher_(refreshRuntimeContext) {}

// An empty refresher is replaced here because calling an empty std::function throws, and
// createFacility() would swallow that, so the context would silently stay old.
FacilityService::FacilityService(PlatformApiClient client, ContextRefresher refresher)
    : read_(client), write_(client), refresher_(refresher ? std::move(refresher) : ContextRefresher(refreshRuntimeContext)) {}

QCoro::Task<RegistryResult<FacilityDTO>> FacilityService::load(FacilityFilter filter) const {
    auto fetching = read_.fetchFacilities(std::move(filter));
    PaginationResponse<FacilityDTO> page = co_await std::move(fetching);
    RegistryResult<FacilityDTO> result;
    result.items = std::move(page.items);
    result.totalCount = page.totalCount;
    result.page = page.page;
    // Both flags come from the page the answer reports, not the one asked for: page 2 of 3 sets
    // both, page 1 of 1 sets neither.
    result.hasNext = page.page < page.totalPages;
    result.hasPrevious = page.page > 1;
    co_return result;
}

QCoro::Task<std::optional<FacilityDTO>> FacilityService::getFacility(QString id) const {
    return read_.getFacilityById(std::move(id));
}

QCoro::Task<FacilityDTO> FacilityService::createFacility(CreateFacilityCommand command) const {
    auto creating = write_.createFacility(std::move(command));
    // A failed creation throws here, outside the try, so it reaches the caller and no refresh is
    // started.
    FacilityDTO created = co_await std::move(creating);
    try {
        // The call itself sits inside the try too, so a refresher that throws before giving a task
        // is ignored like one whose task fails.
        auto refreshing = refresher_();
        co_await std::move(refreshing);
    } catch (...) {
        // The facility exists; a stale context only delays its appearance.
    }
    co_return created;
}

QCoro::Task<FacilityDTO> FacilityService::updateFacility(FacilityDTO facility) const {
    return write_.updateFacility(std::move(facility));
}

QCoro::Task<std::vector<FacilityTypeDTO>> FacilityService::getFacilityTypes() const { return read_.fetchFacilityTypes(); }

QCoro::Task<std::vector<FacilityCategoryDTO>> FacilityService::getCategories() const { return read_.fetchCategories(); }

QCoro::Task<FacilityStatsDTO> FacilityService::getStats() const { return read_.fetchFacilityStats(); }

QCoro::Task<> FacilityService::performBulkAction(QString action, QStringList ids) const {
    return write_.performBulkAction(std::move(action), std::move(ids));
}

}  // namespace nuvra
