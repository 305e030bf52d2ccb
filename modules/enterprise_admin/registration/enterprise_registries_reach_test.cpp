// The demo administrator opens the invitations and memberships registries
// from the frame's sidebar, against the in-process stand-in back end.

#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/security/presentation/enterprise_invitations_page.h"
#include "modules/enterprise_admin/security/presentation/enterprise_memberships_page.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/user_security_roles_page.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/localization/catalog_store.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/invitations/invitation_endpoints.h"
#include "sandbox/memberships/membership_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QAbstractButton>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using enterprise_reach::visibleButton;
using testing::runTask;
using testing::waitUntil;

// The stand-in with the families the registries read.
struct RegistryStandIn : enterprise_reach::SignedInFrameStandIn {
    // A page under test that calls a further endpoint family needs that family's register function
    // in this list.
    RegistryStandIn()
        : SignedInFrameStandIn({sandbox::registerIdentityEndpoints, sandbox::registerHomeEndpoints,
                                sandbox::registerEnterpriseEndpoints, sandbox::registerSecurityEndpoints,
                                sandbox::registerFacilityEndpoints, sandbox::registerAccountLookupEndpoints,
                                sandbox::registerInvitationEndpoints, sandbox::registerMembershipEndpoints}) {}
};

// Clicks the sidebar entry of `pageId` (unfolding the people group when
// needed) and waits for the registry page it shows to settle.
template <typename Page>
Page* openFromSidebar(EnterpriseAdminShell& frame, const char* pageId) {
    // The key the button is looked up by is the prefix followed by the page id, so
    // "enterprise.security.invitations" gives "enterpriseNav:enterprise.security.invitations".
    const QString entry = QStringLiteral("enterpriseNav:") + QLatin1String(pageId);
    // The entry sits in the people group, which may start folded.
    if (!enterprise_reach::sidebarShows(frame, QStringLiteral("enterpriseNavGroup:enterprise.people"), entry)) return nullptr;
    visibleButton(&frame, entry)->click();
    // Set from inside the wait. When the wait runs out it may still point at a page that is hidden
    // or loading, which is why the return depends on `settled` and not on the pointer.
    Page* page = nullptr;
    const bool settled = waitUntil(
        [&] {
            // Looked up again on each poll, because the page may appear only some time after the
            // click. findChild also finds hidden widgets, hence the visibility check.
            page = frame.findChild<Page*>();
            // Both flags must be clear: isLoading() alone could be false before the first request
            // has started.
            return page && page->isVisible() && !page->controller().isFirstLoad() && !page->controller().isLoading();
        },
        std::chrono::seconds(10));
    return settled ? page : nullptr;
}

TEST(InvitationsFromTheSidebar, TheDemoAdministratorReachesTheRegistry) {
    // Declared before the frame and so destroyed after it; the frame's pages never outlive the
    // back end they read from.
    RegistryStandIn standIn;
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    frame.resize(1400, 860);
    frame.show();
    auto* page = openFromSidebar<EnterpriseInvitationsPage>(frame, "enterprise.security.invitations");
    // Fatal, since the lines below dereference the page.
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->state(), EnterpriseInvitationsPage::State::registry);
    EXPECT_EQ(page->controller().totalCount(), 8);
    // The predicate never holds, so this is a plain pause of 300 ms and its false result is of no
    // interest.
    waitUntil([] { return false; }, std::chrono::milliseconds(300));  // the last layout pass
    testing::saveScreenshot(&frame, QStringLiteral("enterprise"), QStringLiteral("invitations_in_frame"));
}

TEST(MembershipsFromTheSidebar, TheDemoAdministratorReachesTheRegistryAndOpensRoles) {
    RegistryStandIn standIn;
    EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
    frame.resize(1400, 860);
    frame.show();
    auto* page = openFromSidebar<EnterpriseMembershipsPage>(frame, "enterprise.people.users_memberships");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->state(), EnterpriseMembershipsPage::State::registry);
    // A lower bound, so further demo memberships do not break the test.
    EXPECT_GE(page->controller().totalCount(), 12);
    waitUntil([] { return false; }, std::chrono::milliseconds(300));  // the last layout pass
    // Arabic comes last and stays in force after the loop, which is why the role page's picture at
    // the end carries "ar" in its name.
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        // Delivers the events the language switch has queued before the picture is taken.
        QCoreApplication::processEvents();
        testing::saveScreenshot(&frame, QStringLiteral("enterprise"), QStringLiteral("memberships_in_frame_") + language);
    }

    // Inside the frame Manage Roles opens the role page with the member's account.
    const FacilityMembershipDTO member = page->controller().memberships().front();
    // The member was copied out of the controller's list, so the comparisons below hold even if
    // that list is reloaded while the role page opens.
    runTask(page->openAssignRolesModal(member));
    UserSecurityRolesPage* roles = nullptr;
    // The assignment inside the condition keeps the page for the checks below; a page that exists
    // but is not yet visible keeps the wait going.
    ASSERT_TRUE(waitUntil([&] { return (roles = frame.findChild<UserSecurityRolesPage*>()) && roles->isVisible(); }));
    EXPECT_EQ(frame.state().activePageId(), QStringLiteral("enterprise.security.user_roles"));
    EXPECT_EQ(roles->userId(), member.userId);
    // Without this, two empty ids would satisfy the comparison above.
    EXPECT_FALSE(member.userId.isEmpty());
    EXPECT_EQ(roles->userDisplayName(), member.personName);
    EXPECT_EQ(roles->defaultFacilityId(), member.facilityId);
    // The ids are checked in the navigation's stored arguments as well as on the page, so both
    // ends of the hand-over are covered.
    const QVariantMap stored = EnterpriseAdminFacade::instance().navigation().lastArguments->toMap();
    EXPECT_EQ(stored.value(QStringLiteral("userId")).toString(), member.userId);
    EXPECT_EQ(stored.value(QStringLiteral("defaultFacilityId")).toString(), member.facilityId);
    testing::saveScreenshot(&frame, QStringLiteral("enterprise"), QStringLiteral("memberships_user_roles_ar"));
}

}  // namespace
}  // namespace nuvra
