#pragma once

// For widget tests of laboratory screens: the process-wide state a shell
// reads, reset to a fresh start with animations off and an identity runtime
// over an in-memory secure store.

#include "core/config/nuvra_app_config.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/immersive_mode.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/signed_in_stand_in.h"

#include "testing/screenshot_look.h"

#include <memory>

namespace nuvra::lab {

// The running theme with animations off, so widget tests need not wait for them.
inline void useThemeWithoutAnimations() {
    design::setControlThemeSource([base = design::controlThemeFor(nullptr)](const QWidget*) {
        design::ControlTheme theme = base;
        theme.reduceAnimations = true;
        return theme;
    });
}

inline void resetLabShellTestState() {
    design::setControlThemeSource({});
    useThemeWithoutAnimations();
    PlatformRoutingService::resetForTesting();
    PlatformRoutingService::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    PlatformLocalizationEngine::resetForTesting();
    PlatformLocalizationEngine::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
    PageRegistry::resetForTesting();
    LabPageRegistrar::resetForTesting();
    NuvraNavigationHierarchyRegistry::resetForTesting();
    ImmersiveMode::resetForTesting();
    IdentityRuntimeDependencies dependencies;
    dependencies.secureStore = std::make_shared<MemorySecureStore>();
    dependencies.identityBaseUrl = NuvraAppConfig::identityApiBaseUrl();
    PlatformIdentityRuntime::resetForTesting(dependencies);
}

// The language a test runs in, with its layout direction and screenshot face.
inline void useLabTestLanguage(const QString& language) {
    sandbox::testsupport::SignedInStandIn::useLanguage(language);
    nuvra::testing::ScreenshotLook::useFontFor(language);
}

}  // namespace nuvra::lab
