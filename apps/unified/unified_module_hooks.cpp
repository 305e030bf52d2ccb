/*
 * Wires the shared start-up code to the concrete modules of the unified application. Most of the
 * work is storing functions in the StartupHooks singleton; those run later, when a caller invokes
 * the hook. The navigator, the page closers and the enterprise administration page pusher are
 * instead handed over during the install call itself. The two helpers read the widget tree to
 * learn where a page sits in a PageHost, and the callbacks use them to decide whether a page may
 * be closed and which route it belongs to.
 */
#include "apps/unified/unified_module_hooks.h"

#include "apps/common/scaffold/page_host.h"
#include "apps/common/startup/startup_hooks.h"
#include "apps/unified/unified_route_builder.h"
#include "modules/education/registration/education_unified_adapter.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/facilities/presentation/enterprise_facilities_registrar.h"
#include "modules/identity/lookups/identity_lookup_registrar.h"
#include "modules/laboratory/registration/laboratory_module_onboarding.h"
#include "modules/organization/pages/enterprise_organization_registrar.h"
#include "modules/person/profile/user_profile_settings_screen.h"
#include "modules/person/registry/enterprise_people_registrar.h"
#include "modules/work_groups/registration/work_groups_registrar.h"
#include "platform/design_system/components/inputs/cache/nuvra_recent_lookup_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/notifications/onboarding/notification_platform_onboarding.h"
#include "platform/notifications/push/firebase_push_bootstrap.h"
#include "platform/support/presentation/support_ticket_create_screen.h"
#include "platform/support/support_platform_onboarding.h"
#include "platform/tasks/my_work_page/my_work_page.h"
#include "platform/tasks/my_work_page/task_platform_onboarding.h"
#include "platform/tasks/screens/task_detail/task_detail_page.h"

namespace nuvra {
namespace {

// Only a page pushed over the screen, and the top one, can go back; the
// screen itself has nothing under it.
bool isTopPushedPage(QWidget* page) {
    // The host has to be the direct parent, so a widget nested deeper inside a pushed page gives
    // false. A page without a parent gives false too, since qobject_cast passes null through.
    auto* host = qobject_cast<PageHost*>(page->parentWidget());
    return host != nullptr && host->topPage() == page;
}

// The route of the screen `context` sits on; none inside a pushed page,
// which has no route of its own.
std::optional<QString> screenRouteOf(QWidget* context) {
    // Climbs to the nearest widget whose parent is a PageHost. That widget settles the answer
    // either way, so a host further out is not consulted.
    for (QWidget* widget = context; widget != nullptr; widget = widget->parentWidget()) {
        auto* host = qobject_cast<PageHost*>(widget->parentWidget());
        if (host == nullptr) continue;
        // An empty route is reported as none, so callers never receive an empty string as a route.
        if (widget != host->screen() || host->route().isEmpty()) return std::nullopt;
        return host->route();
    }
    return std::nullopt;
}

}  // namespace

void installUnifiedModuleHooks() {
    auto& hooks = StartupHooks::instance();
    // One hook makes two registrations: the My Work screen and the routed task detail page.
    hooks.registerMyWorkScreen = [] {
        TaskPlatformOnboarding::registerScreen();
        TaskDetailPage::registerRoutedPage();
    };
    hooks.registerNotificationScreens = &NotificationPlatformOnboarding::registerScreens;
    // The unregistrar is set inside the hook, so logout can remove the token only after this hook
    // has run.
    hooks.registerPushTokenSync = [] {
        NotificationPlatformOnboarding::registerPushTokenSync();
        // Logout takes this device's token back while the bearer token is still valid.
        PlatformIdentityRuntime::instance().setPushTokenUnregistrar(&NotificationPlatformOnboarding::unregisterPushToken);
    };
    hooks.initializePush = &FirebasePushBootstrap::initialize;
    hooks.registerSupportScreens = &SupportPlatformOnboarding::registerScreens;
    // The members are given by position: may the page go back, go back, and the route of a context
    // widget.
    SupportTicketCreateScreen::setNavigator({&isTopPushedPage,
                                             [](QWidget* page) {
                                                 // Checked again at the moment of closing, because
                                                 // another page may have been pushed on top since the
                                                 // screen last asked.
                                                 if (isTopPushedPage(page)) PageHost::closePage(page);
                                             },
                                             &screenRouteOf});
    hooks.registerEnterpriseAdminModule = &EnterpriseAdminModule::registerModule;
    installEnterpriseAdminPagePusher();
    hooks.registerEnterpriseFacilitiesPages = &EnterpriseFacilitiesRegistrar::registerPages;
    hooks.registerEnterpriseOrganizationPages = &EnterpriseOrganizationRegistrar::registerPages;
    hooks.registerEnterprisePeoplePages = &EnterprisePeopleRegistrar::registerPages;
    // Here the question and the action are one call: false means the page was not on top and
    // nothing was closed.
    UserProfileSettingsScreen::setPageCloser([](QWidget* page) {
        if (!isTopPushedPage(page)) return false;
        PageHost::closePage(page);
        return true;
    });
    MyWorkPage::setPageCloser({&isTopPushedPage, [](QWidget* page) {
                                   if (isTopPushedPage(page)) PageHost::closePage(page);
                               }});
    hooks.registerWorkGroupsPages = &WorkGroupsRegistrar::registerPages;
    hooks.registerWorkGroupsLookups = &WorkGroupsRegistrar::registerLookups;
    hooks.registerIdentityLookups = &IdentityLookupRegistrar::registerLookups;
    hooks.registerLaboratoryModule = &lab::LaboratoryModuleOnboarding::registerModule;
    hooks.registerEducationUnifiedAdapter = &attendance::registerEducationUnifiedAdapter;
    // The shared store is looked up when the hook runs, not when it is installed.
    hooks.replaceRecentLookupStorage = [](std::shared_ptr<NuvraRecentLookupStorage> storage) {
        NuvraRecentLookupStore::shared().setStorage(std::move(storage));
    };
}

}  // namespace nuvra
