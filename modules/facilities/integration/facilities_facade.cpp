/*
 * Builds the facade on first use and binds its identity and navigation adapters to the
 * process-wide runtime and page registry.
 */
#include "modules/facilities/integration/facilities_facade.h"

#include "platform/common/lazy_instance.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/page_registry.h"

namespace nuvra::facilities {

FacilitiesFacade::FacilitiesFacade()
    : identityAdapter_(PlatformIdentityRuntime::instance()), navigationAdapter_(PageRegistry::instance()) {}

FacilitiesFacade& FacilitiesFacade::instance() {
    // The constructor is private, so std::make_unique could not call it.
    return LazyInstance<FacilitiesFacade>::get([] { return std::unique_ptr<FacilitiesFacade>(new FacilitiesFacade()); });
}

void FacilitiesFacade::resetForTesting() { LazyInstance<FacilitiesFacade>::reset(); }

}  // namespace nuvra::facilities
