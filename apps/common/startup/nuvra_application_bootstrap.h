#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace nuvra {

// One module's registration routine, called once by the bootstrap.
struct ModuleRegistrar {
    QString name;
    std::function<void()> registerModule;
};

// Fills every registry of the process once. Later calls register nothing.
class NuvraApplicationBootstrap {
public:
    static void bootstrap();
    // The platform's own screens and services, registered after the system
    // applications and before the modules, in this order.
    static const std::vector<ModuleRegistrar>& platformRegistrations();
    // The modules the bootstrap registers, in the order they must register.
    static const std::vector<ModuleRegistrar>& registrars();
    static bool hasRun();

    // Tests only: runs the bootstrap with another module registrar list.
    static void bootstrapWith(const std::vector<ModuleRegistrar>& registrars);
    // Tests only: the next bootstrap runs again.
    static void resetForTesting();
};

}  // namespace nuvra
