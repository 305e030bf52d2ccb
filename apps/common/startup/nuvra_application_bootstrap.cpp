/*
 * Runs the process's registrations once, in a fixed order: system applications, platform screens
 * and services, then modules. The lists hold names and small wrappers, while the routines
 * themselves come from StartupHooks and must be filled in before the bootstrap reaches them. A
 * process-wide flag, set after the last registration, turns later calls into a log line.
 */
#include "apps/common/startup/nuvra_application_bootstrap.h"

#include "apps/common/startup/startup_hooks.h"
#include "core/workspace/application_runtime_registry.h"
#include "platform/logging/nuvra_logger.h"

namespace nuvra {

namespace {

bool& bootstrapped() {
    static bool flag = false;
    return flag;
}

// A registration that runs the hook as it is when the bootstrap gets there.
ModuleRegistrar fromHook(const char* name, std::function<void()> StartupHooks::*hook) {
    // Captures which hook to run, not its current value. The lists are built once and kept, so a
    // hook assigned after that is still found when the wrapper runs.
    return {QString::fromLatin1(name), [hook] {
                const auto& routine = StartupHooks::instance().*hook;
                // An empty hook is skipped; calling an empty std::function would throw and stop
                // the bootstrap.
                if (routine) routine();
            }};
}

}  // namespace

const std::vector<ModuleRegistrar>& NuvraApplicationBootstrap::platformRegistrations() {
    static const std::vector<ModuleRegistrar> list{
        fromHook("TaskPlatformOnboarding::registerScreen", &StartupHooks::registerMyWorkScreen),
        fromHook("NotificationPlatformOnboarding::registerScreens", &StartupHooks::registerNotificationScreens),
        fromHook("NotificationPlatformOnboarding::registerPushTokenSync", &StartupHooks::registerPushTokenSync),
        fromHook("SupportPlatformOnboarding::registerScreens", &StartupHooks::registerSupportScreens),
    };
    return list;
}

// The list's order is the order of the calls, so moving an entry changes when its module
// registers.
const std::vector<ModuleRegistrar>& NuvraApplicationBootstrap::registrars() {
    static const std::vector<ModuleRegistrar> list{
        fromHook("EnterpriseAdminModule::registerModule", &StartupHooks::registerEnterpriseAdminModule),
        fromHook("EnterpriseFacilitiesRegistrar::registerPages", &StartupHooks::registerEnterpriseFacilitiesPages),
        fromHook("EnterpriseOrganizationRegistrar::registerPages", &StartupHooks::registerEnterpriseOrganizationPages),
        fromHook("EnterprisePeopleRegistrar::registerPages", &StartupHooks::registerEnterprisePeoplePages),
        fromHook("WorkGroupsRegistrar::registerPages", &StartupHooks::registerWorkGroupsPages),
        fromHook("WorkGroupsRegistrar::registerLookups", &StartupHooks::registerWorkGroupsLookups),
        fromHook("IdentityLookupRegistrar::registerLookups", &StartupHooks::registerIdentityLookups),
        fromHook("LaboratoryModuleOnboarding::registerModule", &StartupHooks::registerLaboratoryModule),
        fromHook("registerEducationUnifiedAdapter", &StartupHooks::registerEducationUnifiedAdapter),
    };
    return list;
}

bool NuvraApplicationBootstrap::hasRun() { return bootstrapped(); }

void NuvraApplicationBootstrap::bootstrap() { bootstrapWith(registrars()); }

// The parameter hides the static `registrars()` inside this body. A list given here replaces the
// modules alone; the system applications and platform registrations still run.
void NuvraApplicationBootstrap::bootstrapWith(const std::vector<ModuleRegistrar>& registrars) {
    if (bootstrapped()) {
        NuvraLogger::info(QStringLiteral("Bootstrap already complete; nothing to register"));
        return;
    }
    NuvraLogger::info(QStringLiteral("Bootstrap: registering platform applications and screens"));
    // Comes first so that the hooks find the system applications already registered.
    ApplicationRuntimeRegistry::seedSystemApplications();
    for (const ModuleRegistrar& registration : platformRegistrations()) registration.registerModule();
    NuvraLogger::info(QStringLiteral("Bootstrap: registering %1 modules").arg(registrars.size()));
    // A contract error propagates: the flag stays unset and the UI never starts.
    for (const ModuleRegistrar& registrar : registrars) registrar.registerModule();
    // Set last, so after an exception `hasRun` stays false and another call would start over from
    // the seeding, repeating the registrations that had succeeded.
    bootstrapped() = true;
    NuvraLogger::info(QStringLiteral("Bootstrap complete"));
}

// Clears the flag alone. What was registered and the hooks stay, so a test that wants a fresh
// start resets those as well.
void NuvraApplicationBootstrap::resetForTesting() { bootstrapped() = false; }

}  // namespace nuvra
