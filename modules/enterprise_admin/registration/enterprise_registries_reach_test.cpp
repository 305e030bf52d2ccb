// The demo administrator opens the invitations registry from the frame's
// sidebar, against the in-process stand-in back end.

#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/enterprise_admin/security/presentation/enterprise_invitations_page.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/localization/catalog_store.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/invitations/invitation_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;

void resetRegistries() {
    PageRegistry::resetForTesting();
    ScreenRuntimeRegistry::resetForTesting();
    NuvraApplicationSDK::resetForTesting();
    ModuleRouteRegistry::resetForTesting();
    NuvraNavigationHierarchyRegistry::resetForTesting();
    EnterpriseAdminFacade::resetForTesting();
}

QAbstractButton* visibleButton(const QWidget* root, const QString& name) {
    for (auto* button : root->findChildren<QAbstractButton*>(name)) {
        if (button->isVisible()) return button;
    }
    return nullptr;
}

TEST(InvitationsFromTheSidebar, TheDemoAdministratorReachesTheRegistry) {
    sandbox::SandboxServer server(sandbox::testsupport::quickSettings());
    sandbox::registerIdentityEndpoints(server);
    sandbox::registerHomeEndpoints(server);
    sandbox::registerEnterpriseEndpoints(server);
    sandbox::registerSecurityEndpoints(server);
    sandbox::registerFacilityEndpoints(server);
    sandbox::registerInvitationEndpoints(server);
    std::optional<sandbox::testsupport::SignedInStandIn> session(std::in_place, server);
    resetRegistries();
    EnterpriseAdminModule::registerModule();
    {
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        frame.resize(1400, 860);
        frame.show();
        const QString entry = QStringLiteral("enterpriseNav:enterprise.security.invitations");
        ASSERT_TRUE(waitUntil(
            [&] {
                if (visibleButton(&frame, entry)) return true;
                // The entry sits in the people group, which may start folded.
                if (auto* group = visibleButton(&frame, QStringLiteral("enterpriseNavGroup:enterprise.people"));
                    group && !group->property("expanded").toBool()) {
                    group->click();
                }
                return false;
            },
            std::chrono::seconds(10)));
        visibleButton(&frame, entry)->click();
        EnterpriseInvitationsPage* page = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                page = frame.findChild<EnterpriseInvitationsPage*>();
                return page && page->isVisible() && !page->controller().isFirstLoad() && !page->controller().isLoading();
            },
            std::chrono::seconds(10)));
        EXPECT_EQ(page->state(), EnterpriseInvitationsPage::State::registry);
        EXPECT_EQ(page->controller().totalCount(), 8);
        waitUntil([] { return false; }, std::chrono::milliseconds(300));  // the last layout pass
        testing::saveScreenshot(&frame, QStringLiteral("enterprise"), QStringLiteral("invitations_in_frame"));
    }
    resetRegistries();
    session.reset();
    CatalogStore::instance().resetForTesting();
}

}  // namespace
}  // namespace nuvra
