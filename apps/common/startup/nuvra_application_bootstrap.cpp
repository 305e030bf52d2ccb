#include "apps/common/startup/nuvra_application_bootstrap.h"

#include "core/workspace/application_runtime_registry.h"
#include "modules/identity/lookups/identity_lookup_registrar.h"
#include "platform/logging/nuvra_logger.h"

namespace nuvra {

namespace {
bool& bootstrapped() {
    static bool flag = false;
    return flag;
}
}  // namespace

const std::vector<ModuleRegistrar>& NuvraApplicationBootstrap::registrars() {
    // Modules join this list, in their fixed place, as they become part of the build.
    static const std::vector<ModuleRegistrar> list{
        {QStringLiteral("IdentityLookupRegistrar::registerLookups"), &IdentityLookupRegistrar::registerLookups},
    };
    return list;
}

bool NuvraApplicationBootstrap::hasRun() { return bootstrapped(); }

void NuvraApplicationBootstrap::bootstrap() { bootstrapWith(registrars()); }

void NuvraApplicationBootstrap::bootstrapWith(const std::vector<ModuleRegistrar>& registrars) {
    if (bootstrapped()) {
        NuvraLogger::info(QStringLiteral("Bootstrap already complete; nothing to register"));
        return;
    }
    NuvraLogger::info(QStringLiteral("Bootstrap: registering platform applications and screens"));
    ApplicationRuntimeRegistry::seedSystemApplications();
    NuvraLogger::info(QStringLiteral("Bootstrap: registering %1 modules").arg(registrars.size()));
    // A contract error propagates: the flag stays unset and the UI never starts.
    for (const ModuleRegistrar& registrar : registrars) registrar.registerModule();
    bootstrapped() = true;
    NuvraLogger::info(QStringLiteral("Bootstrap complete"));
}

void NuvraApplicationBootstrap::resetForTesting() { bootstrapped() = false; }

}  // namespace nuvra
