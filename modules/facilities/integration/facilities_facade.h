#pragma once

#include "modules/facilities/integration/facilities_identity_adapter.h"
#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/integration/facilities_navigation_adapter.h"
#include "modules/facilities/services/facility_service.h"

#include <memory>

namespace nuvra::facilities {

// The module's one process-wide object: its service and its adapters to
// identity, navigation and localization. Made on first use.
class FacilitiesFacade {
public:
    static FacilitiesFacade& instance();
    // Tests only: the next instance() makes a fresh facade.
    static void resetForTesting();

    FacilityService& facilityService() { return facilityService_; }
    IdentityAdapter& identityAdapter() { return identityAdapter_; }
    NavigationAdapter& navigationAdapter() { return navigationAdapter_; }
    const LocalizationAdapter& localizationAdapter() const { return localizationAdapter_; }

    FacilitiesFacade(const FacilitiesFacade&) = delete;
    FacilitiesFacade& operator=(const FacilitiesFacade&) = delete;

private:
    FacilitiesFacade();
    friend struct std::default_delete<FacilitiesFacade>;
    ~FacilitiesFacade() = default;

    FacilityService facilityService_;
    IdentityAdapter identityAdapter_;
    NavigationAdapter navigationAdapter_;
    LocalizationAdapter localizationAdapter_;
};

}  // namespace nuvra::facilities
