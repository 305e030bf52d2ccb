#include "apps/common/startup/startup_steps.h"

#include "apps/common/startup/nuvra_application_bootstrap.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/tables/table_layout_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/sync/sync_manager.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/provider/theme_preference_service.h"

namespace nuvra {

StartupSteps productionStartupSteps(std::shared_ptr<PreferenceStore> preferences,
                                    std::function<void(QWidget*)> startUi) {
    // Every service reads and writes the same store.
    PlatformRoutingService::setPreferenceStore(preferences);
    PlatformLocalizationEngine::setPreferenceStore(preferences);
    SyncManager::instance().setPreferenceStore(preferences);
    theme::ThemeDeviceStorage::setStore(preferences);
    design::SharedPrefsTableLayoutStore::setPreferenceStore(preferences);

    StartupSteps steps;
    steps.bootstrap = [] { NuvraApplicationBootstrap::bootstrap(); };
    steps.installErrorHandlers = [] { NuvraLogger::initErrorHandlers(); };
    steps.initializeRoutingStorage = [] { return PlatformRoutingService::initializeStorage(); };
    steps.initializeLocalizationStorage = [] { return PlatformLocalizationEngine::initializeStorage(); };
    steps.initializeSyncQueue = [] {
        // Each signed-in user and tenant has a queue of its own.
        SyncManager::instance().followIdentity(PlatformIdentityRuntime::instance());
        return SyncManager::instance().init();
    };
    steps.loadBootPreference = [] { return theme::ThemePreferenceService::loadFromBootStorage(); };
    steps.startUi = std::move(startUi);
    return steps;
}

}  // namespace nuvra
