#pragma once

namespace nuvra {

// The people pages of the shared page registry: the person registry and
// the user's own profile settings. Run once at start-up.
class EnterprisePeopleRegistrar {
public:
    static void registerPages();
};

}  // namespace nuvra
