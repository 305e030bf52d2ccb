/*
 * Wires the start-up steps to the real services. The preference store is handed to the services as
 * soon as productionStartupSteps is called, while the work itself sits in lambdas that wait for
 * the runner, so the store is in place before a step runs. Modules take part through StartupHooks,
 * which the lambdas look up when they run: a hook filled after this call but before its step still
 * counts. The clock is left null, which makes the runner use the system clock.
 */
#include "apps/common/startup/startup_steps.h"

#include "apps/common/startup/nuvra_application_bootstrap.h"
#include "apps/common/startup/startup_hooks.h"
#include "platform/common/preference_store.h"
#include "platform/connectivity/connectivity_monitor.h"
#include "platform/design_system/components/inputs/cache/shared_prefs_recent_lookup_storage.h"
#include "platform/design_system/components/tables/table_layout_store.h"
#include "platform/dynamic_builder/services/dynamic_draft_storage_service.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/control_translations.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_catalogue_session_cache.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/sync/sync_manager.h"
#include "platform/theme/appearance/appearance_storage.h"
#include "platform/theme/application/engine_appearance_events.h"
#include "platform/theme/provider/theme_preference_service.h"

namespace nuvra {

StartupSteps productionStartupSteps(std::shared_ptr<PreferenceStore> preferences, std::function<void(QWidget*)> startUi) {
    // Every service reads and writes the same store.
    PlatformRoutingService::setPreferenceStore(preferences);
    PlatformLocalizationEngine::setPreferenceStore(preferences);
    SyncManager::instance().setPreferenceStore(preferences);
    theme::ThemeDeviceStorage::setStore(preferences);
    design::SharedPrefsTableLayoutStore::setPreferenceStore(preferences);

    StartupSteps steps;
    steps.bindUiToolkit = [] {
        // Providers made from now on follow the desktop's colour scheme.
        theme::EngineAppearanceEvents::installForRunningEngine();
        ControlTranslations::installForApplication();
    };
    steps.prepareLanguage = [] { PlatformLocalizationEngine::preloadStoredCatalog(); };
    steps.bootstrap = [] { NuvraApplicationBootstrap::bootstrap(); };
    steps.installErrorHandlers = [] { NuvraLogger::initErrorHandlers(); };
    steps.initializeRoutingStorage = [] { return PlatformRoutingService::initializeStorage(); };
    steps.initializeLocalizationStorage = [] { return PlatformLocalizationEngine::initializeStorage(); };
    // The follow calls run at once inside the step; init() comes last and its task is what the
    // runner waits for, so the time limit applies to that part.
    steps.initializeSyncQueue = [] {
        // Each signed-in user and tenant has a queue, definition drafts and
        // studio query catalogues of its own.
        SyncManager::instance().followIdentity(PlatformIdentityRuntime::instance());
        dynamic_builder::DynamicDraftStorageService::instance().followIdentity(PlatformIdentityRuntime::instance());
        reporting::DocumentStudioCatalogueSessionCache::instance().followIdentity(PlatformIdentityRuntime::instance());
        // Writes queued while the server could not be reached go once it can.
        ConnectivityMonitor::instance().followSystemNetwork();
        SyncManager::instance().followConnectivity(ConnectivityMonitor::instance());
        return SyncManager::instance().init();
    };
    // The captured pointer keeps the store alive with the step, and each run makes a new storage
    // object over it.
    steps.persistRecentLookups = [preferences] {
        const auto& replace = StartupHooks::instance().replaceRecentLookupStorage;
        if (replace) replace(std::make_shared<SharedPrefsRecentLookupStorage>(preferences));
    };
    steps.loadBootPreference = [] { return theme::ThemePreferenceService::loadFromBootStorage(); };
    // May be empty; the runner then builds the view without showing it.
    steps.startUi = std::move(startUi);
    steps.initializePush = []() -> QCoro::Task<> {
        // Completes at once while no push module fills the hook.
        const auto push = StartupHooks::instance().initializePush;
        if (!push) co_return;
        // `push` is a copy in this coroutine's frame, so emptying or refilling the hook while the
        // push bootstrap runs does not destroy the function it is running from.
        auto running = push();
        co_await std::move(running);
    };
    return steps;
}

}  // namespace nuvra
