#pragma once

namespace nuvra {

// The organization pages of the enterprise administration frame: the
// creation wizard, the tree, departments, units and positions. Each build
// makes a fresh page over a fresh service.
class EnterpriseOrganizationRegistrar {
public:
    static void registerPages();
};

}  // namespace nuvra
