// The demo administrator opens the roles registry from the frame's sidebar,
// creates a role through the wizard and opens the role's holders dialog
// from its drawer. Against the in-process stand-in back end.

#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"
#include "modules/enterprise_admin/security/presentation/create_security_role_wizard.h"
#include "modules/enterprise_admin/security/presentation/permissions/role_permissions_matrix_page.h"
#include "modules/enterprise_admin/security/presentation/permissions/role_permissions_review_dialog.h"
#include "modules/enterprise_admin/security/presentation/registry_kit.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assigned_users_dialog.h"
#include "modules/enterprise_admin/security/presentation/roles_list_page.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/catalog_store.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"
#include "sandbox/accounts/account_lookup_endpoints.h"
#include "sandbox/demo_seed.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/facilities/facility_endpoints.h"
#include "sandbox/home/home_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/memberships/membership_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "sandbox/security/security_store.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/run_task.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::runTask;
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

template <typename T>
T* shownTopLevel() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = qobject_cast<T*>(top); found && found->isVisible()) return found;
    }
    return nullptr;
}

class RolesRegistryJourney : public ::testing::Test {
protected:
    RolesRegistryJourney() : server(sandbox::testsupport::quickSettings()) {
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerHomeEndpoints(server);
        sandbox::registerEnterpriseEndpoints(server);
        sandbox::registerSecurityEndpoints(server);
        sandbox::registerFacilityEndpoints(server);
        sandbox::registerAccountLookupEndpoints(server);
        sandbox::registerMembershipEndpoints(server);
        session.emplace(server);
        resetRegistries();
        EnterpriseAdminModule::registerModule();
    }
    ~RolesRegistryJourney() override {
        waitUntil([] { return !PlatformIdentityRuntime::instance().isContextLoading(); }, std::chrono::seconds(10));
        waitUntil([] { return false; }, std::chrono::milliseconds(500));
        resetRegistries();
        session.reset();
        CatalogStore::instance().resetForTesting();
    }

    static void useLanguage(const QString& language) {
        sandbox::testsupport::SignedInStandIn::useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
    }
    static void shoot(QWidget* widget, const QString& name) {
        waitUntil([] { return false; }, std::chrono::milliseconds(200));
        const QImage image =
            testing::saveScreenshot(widget, QStringLiteral("enterprise_security"), QStringLiteral("roles_reach_") + name);
        EXPECT_FALSE(image.isNull()) << name.toStdString();
    }

    static RolesListPage* openRoles(EnterpriseAdminShell& frame) {
        const QString entry = QStringLiteral("enterpriseNav:enterprise.security.roles");
        const bool shown = waitUntil([&] {
            if (visibleButton(&frame, entry)) return true;
            if (auto* group = visibleButton(&frame, QStringLiteral("enterpriseNavGroup:enterprise.security"));
                group && !group->property("expanded").toBool()) {
                group->click();
            }
            return false;
        });
        if (!shown) return nullptr;
        visibleButton(&frame, entry)->click();
        RolesListPage* page = nullptr;
        const bool loaded = waitUntil(
            [&] {
                page = frame.findChild<RolesListPage*>();
                return page && page->isVisible() && page->state() == RolesListPage::State::registry;
            },
            std::chrono::seconds(10));
        return loaded ? page : nullptr;
    }

    sandbox::SandboxServer server;
    std::optional<sandbox::testsupport::SignedInStandIn> session;
    testing::ScreenshotLook look;
};

TEST_F(RolesRegistryJourney, SidebarRegistryWizardAndHoldersDialog) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        EnterpriseAdminShell frame{EnterpriseAdminShellParams{}};
        frame.resize(1440, 900);
        frame.show();
        RolesListPage* page = openRoles(frame);
        ASSERT_NE(page, nullptr);
        // The Arabic round created one role already.
        EXPECT_EQ(page->controller().totalCount(), language == QLatin1String("ar") ? 25 : 26);
        shoot(&frame, QStringLiteral("registry_") + language);

        page->findChild<design::NuvraButton*>(QStringLiteral("rolesCreate"))->click();
        CreateSecurityRoleWizard* wizard = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (wizard = shownTopLevel<CreateSecurityRoleWizard>()) != nullptr; }));
        const QString code = QStringLiteral("LAB_SECURITY_DESK_") + language.toUpper();
        wizard->codeInput()->setText(code);
        wizard->nameInput()->setText(QStringLiteral("Security desk"));
        wizard->frame()->nextButton()->click();
        wizard->descriptionInput()->setText(QStringLiteral("Reads the security registry."));
        wizard->frame()->submitButton()->click();
        ASSERT_TRUE(waitUntil([&] { return shownTopLevel<CreateSecurityRoleWizard>() == nullptr; }));
        // The reload after creation keeps the registry on screen; then find the new role.
        EXPECT_EQ(page->state(), RolesListPage::State::registry);
        page->controller().setSearchQuery(code);
        ASSERT_TRUE(waitUntil([&] { return page->controller().roles().size() == 1; }, std::chrono::seconds(10)));
        EnterpriseRoleDTO created;
        for (const EnterpriseRoleDTO& role : page->controller().roles()) {
            if (role.code == code) created = role;
        }
        EXPECT_EQ(created.description, QStringLiteral("Reads the security registry."));
        EXPECT_FALSE(created.isSystemRole);

        runTask(page->controller().openDrawer(created));
        QWidget* drawer = page->drawerHost()->drawer();
        ASSERT_NE(drawer, nullptr);
        shoot(&frame, QStringLiteral("drawer_") + language);
        drawer->findChild<design::NuvraButton*>(QStringLiteral("roleDrawerHolders"))->click();
        RoleAssignedUsersDialog* holders = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (holders = shownTopLevel<RoleAssignedUsersDialog>()) != nullptr; }));
        shoot(holders, QStringLiteral("holders_") + language);
        holders->reject();
        QCoreApplication::processEvents();

        // The drawer's matrix button opens the role's matrix in the frame; grant, review, save.
        page->drawerHost()->drawer()->findChild<design::NuvraButton*>(QStringLiteral("roleDrawerMatrix"))->click();
        permissions::RolePermissionsMatrixPage* matrix = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                matrix = frame.findChild<permissions::RolePermissionsMatrixPage*>();
                return matrix && matrix->isVisible() &&
                       matrix->matrixState() == permissions::RolePermissionsMatrixPage::MatrixState::loaded;
            },
            std::chrono::seconds(10)));
        EXPECT_EQ(matrix->selectedRoleId(), created.id);
        ASSERT_TRUE(matrix->isEditable());
        matrix->togglePermission(QStringLiteral("enterprise_admin.access"));
        matrix->togglePermission(QStringLiteral("security.view"));
        EXPECT_EQ(matrix->unsavedCount(), 2);
        shoot(&frame, QStringLiteral("matrix_") + language);
        matrix->reviewButton()->click();
        permissions::RolePermissionsReviewDialog* review = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (review = shownTopLevel<permissions::RolePermissionsReviewDialog>()) != nullptr; }));
        shoot(review, QStringLiteral("review_") + language);
        review->confirmButton()->click();
        ASSERT_TRUE(waitUntil([&] { return !matrix->isSaving() && matrix->unsavedCount() == 0; }, std::chrono::seconds(10)));
        const auto stored = sandbox::security::roleByCode(server, sandbox::demo::organizationId, code);
        ASSERT_TRUE(stored);
        EXPECT_EQ(stored->document["permissions"], Json::array({"enterprise_admin.access", "security.view"}));
    }
}

}  // namespace
}  // namespace nuvra
