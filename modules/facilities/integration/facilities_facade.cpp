#include "modules/facilities/integration/facilities_facade.h"

#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/page_registry.h"

namespace nuvra::facilities {

namespace {

std::unique_ptr<FacilitiesFacade>& slot() {
    static std::unique_ptr<FacilitiesFacade> facade;
    return facade;
}

}  // namespace

FacilitiesFacade::FacilitiesFacade()
    : identityAdapter_(PlatformIdentityRuntime::instance()), navigationAdapter_(PageRegistry::instance()) {}

FacilitiesFacade& FacilitiesFacade::instance() {
    auto& facade = slot();
    if (!facade) facade.reset(new FacilitiesFacade());
    return *facade;
}

void FacilitiesFacade::resetForTesting() { slot().reset(); }

}  // namespace nuvra::facilities
