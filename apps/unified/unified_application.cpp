/*
 * Wires the unified client together: it fills a table of screen factories, builds the scaffold
 * around that table and runs the program's startup as a coroutine. Startup receives the scaffold
 * builder as a function, so no widget is created by handing it over; the builder asks for the
 * factory table when it is called. The factories carry the scaffold's context and callbacks into
 * each screen's own parameters. The application code and title come from the same source for
 * startup and scaffold, so the two agree.
 */
#include "apps/unified/unified_application.h"

#include "apps/common/scaffold/nuvra_app_scaffold.h"
#include "apps/common/startup/run_nuvra_application.h"
#include "apps/unified/unified_module_hooks.h"
#include "apps/unified/unified_route_builder.h"
#include "modules/identity/sign_in_screen/production_auth_screen.h"
#include "modules/person/profile/user_profile_settings_screen.h"
#include "platform/common/preference_store.h"
#include "platform/notifications/ui/notification_center_page.h"
#include "platform/notifications/ui/notification_settings_page.h"
#include "platform/onboarding/facility_switcher_screen.h"
#include "platform/onboarding/invitation_center_screen.h"
#include "platform/onboarding/model/home_json.h"
#include "platform/onboarding/model/home_launch.h"
#include "platform/onboarding/nuvra_home_launcher_screen.h"

namespace nuvra {

QString unifiedApplicationTitle() { return QStringLiteral("Quillon | كويلون"); }

// The factories capture nothing, so the returned table can outlive this call and be copied freely.
// Whatever a screen needs has to arrive through the factory's arguments.
ScaffoldScreenFactories unifiedScreens() {
    ScaffoldScreenFactories screens;
    screens.signIn = [](QWidget* host, bool showRegistrationInitially, std::function<void(const QString&)> onAuthenticated) {
        ProductionAuthScreen::Options options;
        options.onAuthenticated = std::move(onAuthenticated);
        options.showRegistrationInitially = showRegistrationInitially;
        return new ProductionAuthScreen(std::move(options), host);
    };
    screens.homeLauncher = [](QWidget* host, const Json& context, const ScaffoldCallbacks& callbacks) {
        NuvraHomeLauncherScreenParams params;
        params.platformContext = context;
        params.onNavigate = callbacks.onNavigate;
        params.onApplicationLaunched = callbacks.onApplicationLaunched;
        params.onRefreshContext = callbacks.onRefreshContext;
        params.onLogout = callbacks.onLogout;
        params.opensApplication = [](const Json& application) {
            // A missing route and an empty one are treated alike: an application without
            // "workspace_route", or with "" there, is judged by kFallbackWorkspaceRoute. The
            // application code is passed on as read, with no fallback.
            const auto route = presentText(application, "workspace_route");
            return unifiedRouteOpensWorkspace(route && !route->isEmpty() ? *route : QString::fromLatin1(kFallbackWorkspaceRoute),
                                              presentText(application, "application_code"));
        };
        auto* launcher = new NuvraHomeLauncherScreen(std::move(params), host);
        // The context given at construction is only the starting value; later ones reach the
        // launcher through this connection. The feed may be null, and then the launcher keeps its
        // first context unless something else sets it. With the launcher as receiver, Qt drops the
        // connection when it is destroyed.
        if (callbacks.contextFeed) {
            QObject::connect(callbacks.contextFeed, &PlatformContextFeed::changed, launcher,
                             &NuvraHomeLauncherScreen::setPlatformContext);
        }
        return launcher;
    };
    // Unlike sign-in and home, this factory gets no host to pass as parent, so the caller must
    // take charge of the returned widget.
    screens.facilitySwitcher = [](const Json& context, std::function<void()> onFacilityActivated) {
        FacilitySwitcherScreenParams params;
        params.platformContext = context;
        params.onFacilityActivated = std::move(onFacilityActivated);
        return new FacilitySwitcherScreen(std::move(params));
    };
    screens.invitationCenter = [](const Json& context) {
        InvitationCenterScreenParams params;
        params.platformContext = context;
        return new InvitationCenterScreen(std::move(params));
    };
    screens.profile = [](const Json& context) {
        UserProfileSettingsScreenParams params;
        // The session is a separate Json built from the context, so it stays valid after the
        // caller's reference ends.
        params.session = std::make_shared<Json>(context);
        return new UserProfileSettingsScreen(std::move(params));
    };
    screens.notifications = [] { return new NotificationCenterPage(NotificationCenterPageOptions{}); };
    // No service and no tenant: the page makes its own for the current context.
    screens.notificationSettings = [] { return new NotificationSettingsPage(NotificationSettingsPageOptions{}); };
    return screens;
}

QWidget* buildUnifiedScaffold(const ScaffoldInitialAppearance& appearance) {
    NuvraAppScaffoldParams params;
    params.applicationCode = QString::fromLatin1(kUnifiedApplicationCode);
    params.appTitle = unifiedApplicationTitle();
    params.defaultRoute = QString::fromLatin1(kHomeRoute);
    params.routeBuilder = buildUnifiedRoute;
    params.screens = unifiedScreens();
    params.initialBrightness = appearance.initialBrightness;
    params.initialFontFamily = appearance.initialFontFamily;
    params.initialFontScale = appearance.initialFontScale;
    params.initialUserPreference = appearance.initialUserPreference;
    return new NuvraAppScaffold(std::move(params));
}

QCoro::Task<> runUnifiedApplication(std::function<void(QWidget*)> startUi) {
    // The hooks go in before the startup steps are made and before startup can call the scaffold
    // builder.
    installUnifiedModuleHooks();
    // One store for every service that keeps preferences.
    auto preferences = std::make_shared<SettingsPreferenceStore>();
    // Named values, not temporaries, inside the co_await (GCC 12 destroys such temporaries twice).
    ApplicationDescription application{QString::fromLatin1(kUnifiedApplicationCode), unifiedApplicationTitle()};
    StartupSteps steps = productionStartupSteps(preferences, std::move(startUi));
    // Both the description and the steps are moved from here, so neither may be read afterwards.
    auto running = runNuvraApplication(std::move(application), buildUnifiedScaffold, std::move(steps));
    co_await std::move(running);
}

}  // namespace nuvra
