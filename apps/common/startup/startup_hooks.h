#pragma once

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace nuvra {

class NuvraRecentLookupStorage;

// The places in the start-up that belong to modules which join the build
// later: each module fills its own hook from the application that links it
// (apps/common may not depend on modules). An empty hook is skipped.
struct StartupHooks {
    // Platform registrations the bootstrap makes before the module registrars.
    std::function<void()> registerMyWorkScreen;
    std::function<void()> registerNotificationScreens;
    std::function<void()> registerPushTokenSync;
    std::function<void()> registerSupportScreens;

    // The module registrars, in the order the bootstrap calls them.
    std::function<void()> registerEnterpriseAdminModule;
    std::function<void()> registerEnterpriseFacilitiesPages;
    std::function<void()> registerEnterpriseOrganizationPages;
    std::function<void()> registerEnterprisePeoplePages;
    std::function<void()> registerWorkGroupsPages;
    std::function<void()> registerWorkGroupsLookups;
    std::function<void()> registerIdentityLookups;
    std::function<void()> registerLaboratoryModule;
    std::function<void()> registerEducationUnifiedAdapter;

    // Gives the shared recent-lookup store the storage it keeps its lists in
    // from then on.
    std::function<void(std::shared_ptr<NuvraRecentLookupStorage>)> replaceRecentLookupStorage;
    // The push bootstrap, started once the UI is up and not awaited.
    std::function<QCoro::Task<>()> initializePush;

    static StartupHooks& instance();
    // Tests only: every hook empty again.
    static void resetForTesting();
};

}  // namespace nuvra
