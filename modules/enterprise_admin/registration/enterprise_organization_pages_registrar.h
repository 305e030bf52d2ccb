#pragma once

namespace nuvra {

// The organization's own pages in the frame: dashboard, profile, regional
// settings, and the security audit log and policies.
class EnterpriseOrganizationPagesRegistrar {
public:
    static void registerPages();
};

}  // namespace nuvra
