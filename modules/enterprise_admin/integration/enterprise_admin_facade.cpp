/*
 * Keeps the module's single facade and the two service factories in one process-wide slot.
 * instance() builds the facade from default parts on first use, unless a test has injected one.
 * The factories live beside the facade, not in it, so they can be installed before it exists and
 * survive its reset.
 */
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"

#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/page_registry.h"

namespace nuvra {

namespace {

struct FacadeSlot {
    EnterpriseAdminFacade* facade = nullptr;  // never destroyed outside tests
    EnterpriseAdminFacade::ThemeStudioFactory themeStudioFactory;
    EnterpriseAdminFacade::AppearancePolicyFactory appearancePolicyFactory;
};

FacadeSlot& slot() {
    // Allocated and never freed, so the slot stays usable while other static objects are destroyed
    // at exit.
    static FacadeSlot* held = new FacadeSlot();
    return *held;
}

}  // namespace

// Both adapters are built over process-wide instances, so building a facade touches those as well.
EnterpriseAdminFacade::Parts EnterpriseAdminFacade::defaultParts() {
    Parts parts;
    parts.identity = std::make_unique<IdentityAdapter>(PlatformIdentityRuntime::instance());
    parts.navigation = std::make_unique<NavigationAdapter>(PageRegistry::instance());
    parts.management = std::make_unique<EnterpriseManagementService>();
    parts.security = std::make_unique<SecurityService>();
    return parts;
}

EnterpriseAdminFacade& EnterpriseAdminFacade::instance() {
    FacadeSlot& held = slot();
    if (!held.facade) held.facade = new EnterpriseAdminFacade(defaultParts());
    return *held.facade;
}

void EnterpriseAdminFacade::resetForTesting() {
    FacadeSlot& held = slot();
    // References taken from instance() earlier dangle after this. The installed factories stay.
    delete held.facade;
    held.facade = nullptr;
}

void EnterpriseAdminFacade::injectForTesting(Parts parts) {
    // Drops the old facade first; overwriting the pointer would leak it.
    resetForTesting();
    slot().facade = new EnterpriseAdminFacade(std::move(parts));
}

void EnterpriseAdminFacade::installThemeStudioFactory(ThemeStudioFactory factory) {
    slot().themeStudioFactory = std::move(factory);
}

void EnterpriseAdminFacade::installAppearancePolicyFactory(AppearancePolicyFactory factory) {
    slot().appearancePolicyFactory = std::move(factory);
}

std::shared_ptr<ThemeStudioService> EnterpriseAdminFacade::themeStudio() {
    // A null result is not kept, so a factory installed later still takes effect. Once a service
    // is held, a new factory changes nothing for this facade.
    if (!themeStudio_ && slot().themeStudioFactory) themeStudio_ = slot().themeStudioFactory();
    return themeStudio_;
}

std::shared_ptr<AppearancePolicyService> EnterpriseAdminFacade::appearancePolicy() {
    if (!appearancePolicy_ && slot().appearancePolicyFactory) appearancePolicy_ = slot().appearancePolicyFactory();
    return appearancePolicy_;
}

}  // namespace nuvra
