#pragma once

#include "modules/enterprise_admin/integration/identity_adapter.h"
#include "modules/enterprise_admin/integration/navigation_adapter.h"
#include "modules/enterprise_admin/management/services/enterprise_management_service.h"
#include "modules/enterprise_admin/security/services/security_service.h"

#include <functional>
#include <memory>

namespace nuvra {

class ThemeStudioService;
class AppearancePolicyService;

// The module's one process-wide object: its adapters and long-lived
// services, made on first use and kept until the process ends.
class EnterpriseAdminFacade {
public:
    // The theme studio module installs how its services are made.
    using ThemeStudioFactory = std::function<std::shared_ptr<ThemeStudioService>()>;
    using AppearancePolicyFactory = std::function<std::shared_ptr<AppearancePolicyService>()>;

    struct Parts {
        std::unique_ptr<IdentityAdapter> identity;
        std::unique_ptr<NavigationAdapter> navigation;
        std::unique_ptr<EnterpriseManagementService> management;
        std::unique_ptr<SecurityService> security;
    };

    static EnterpriseAdminFacade& instance();
    // Tests only: the next instance() makes a fresh facade.
    static void resetForTesting();
    // Tests only: instance() answers a facade made of these parts.
    static void injectForTesting(Parts parts);

    static void installThemeStudioFactory(ThemeStudioFactory factory);
    static void installAppearancePolicyFactory(AppearancePolicyFactory factory);

    IdentityAdapter& identity() const { return *parts_.identity; }
    NavigationAdapter& navigation() const { return *parts_.navigation; }
    EnterpriseManagementService& management() const { return *parts_.management; }
    SecurityService& security() const { return *parts_.security; }
    // Made once through the installed factory; null while none is installed.
    std::shared_ptr<ThemeStudioService> themeStudio();
    std::shared_ptr<AppearancePolicyService> appearancePolicy();

    EnterpriseAdminFacade(const EnterpriseAdminFacade&) = delete;
    EnterpriseAdminFacade& operator=(const EnterpriseAdminFacade&) = delete;

private:
    explicit EnterpriseAdminFacade(Parts parts) : parts_(std::move(parts)) {}
    static Parts defaultParts();

    Parts parts_;
    std::shared_ptr<ThemeStudioService> themeStudio_;
    std::shared_ptr<AppearancePolicyService> appearancePolicy_;
};

}  // namespace nuvra
