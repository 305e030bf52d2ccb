/*
 * Checks what a module registration leaves in the shared registries by looking entries up,
 * building a screen and navigating through the route registry. Those registries outlive a single
 * test, so the fixture empties them on both sides of each one and each fixture test registers the
 * module itself. The last test needs no registration: it runs the argument readers on fixed
 * inputs.
 */
#include "modules/enterprise_admin/registration/enterprise_admin_module.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/registration/enterprise_reach_test_support.h"
#include "modules/enterprise_admin/shell/enterprise_shell_state.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

class ModuleRegistration : public ::testing::Test {
protected:
    // Clearing beforehand as well keeps entries left by other tests in the same process from
    // satisfying the checks.
    void SetUp() override { reset(); }
    void TearDown() override { reset(); }
    static void reset() { enterprise_reach::resetRegistries(); }
};

TEST_F(ModuleRegistration, RegistersTheFrameScreensRoutesAndNavigators) {
    EnterpriseAdminModule::registerModule();
    const auto application = NuvraApplicationSDK::registeredContract(QStringLiteral("enterprise_admin"));
    ASSERT_TRUE(application.has_value());
    EXPECT_EQ(application->nameAr, QStringLiteral("إدارة المؤسسة"));
    EXPECT_EQ(application->icon, QStringLiteral("admin_panel_settings"));
    // Fatal on a mismatch, because front(), at(19) and back() below need a list long enough to
    // index.
    ASSERT_EQ(application->screenCodes.size(), 22);
    EXPECT_EQ(application->screenCodes.front(), QStringLiteral("EA_DASHBOARD"));
    // Index 19 counts from zero, so this is the twentieth code, third from the end of the 22.
    EXPECT_EQ(application->screenCodes.at(19), QStringLiteral("platform.task_management"));
    EXPECT_EQ(application->screenCodes.back(), QStringLiteral("EA_THEME_STUDIO"));
    for (const QString& code : application->screenCodes) {
        EXPECT_TRUE(ScreenRuntimeRegistry::isScreenRegistered(code)) << code.toStdString();
    }
    EXPECT_TRUE(PageRegistry::instance().resolve(QStringLiteral("enterprise_admin")).has_value());
    EXPECT_TRUE(PageRegistry::instance().resolve(QStringLiteral("enterprise.facility.applications")).has_value());
    EXPECT_TRUE(PageRegistry::instance().resolve(QStringLiteral("enterprise.notifications.management")).has_value());
    // The registrar passes this bare id, yet the page must be found only under the prefixed one
    // above.
    EXPECT_FALSE(PageRegistry::instance().resolve(QStringLiteral("notifications.management")).has_value());
    for (const QString& route : EnterpriseAdminModule::routes()) {
        EXPECT_TRUE(ModuleRouteRegistry::resolve(route).has_value()) << route.toStdString();
    }
    EXPECT_EQ(NuvraNavigationHierarchyRegistry::instance().parentOf(QStringLiteral("enterprise.security.user_roles")),
              QStringLiteral("enterprise.people.users_memberships"));
}

// A screen looks its page up when it is built, not when it is registered, so a page registered
// later appears without registering the screen again.
TEST_F(ModuleRegistration, ScreensBuildWhateverThePageRegistryHoldsWhenBuilt) {
    EnterpriseAdminModule::registerModule();
    std::unique_ptr<QWidget> before(ScreenRuntimeRegistry::buildScreenWidget(nullptr, QStringLiteral("EA_FACILITIES_REGISTRY")));
    ASSERT_NE(before, nullptr);
    // With no page behind it the screen still yields a widget, held to 0 by 0 so that it takes up
    // no room.
    EXPECT_EQ(before->maximumSize(), QSize(0, 0));
    PageRegistry::instance().registerPage(QStringLiteral("enterprise.facilities.registry"),
                                          [](QWidget*) { return new QLabel(QStringLiteral("registry")); });
    std::unique_ptr<QWidget> after(ScreenRuntimeRegistry::buildScreenWidget(nullptr, QStringLiteral("EA_FACILITIES_REGISTRY")));
    // The cast succeeds only if the screen hands back the page's own widget, not a wrapper around
    // it.
    auto* label = qobject_cast<QLabel*>(after.get());
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("registry"));
}

TEST_F(ModuleRegistration, FrameNavigatorsAnswerOnlyInsideAFrame) {
    PlatformIdentityRuntime::resetForTesting();
    EnterpriseAdminModule::registerModule();
    QWidget outside;
    EXPECT_FALSE(ModuleRouteRegistry::navigateInActiveShell(&outside, QStringLiteral("enterprise.profile")));
    EXPECT_FALSE(ModuleRouteRegistry::navigateBackInActiveShell(&outside));
    // Declared before the content widget, so it is destroyed after the widget it is attached to.
    EnterpriseShellState state;
    QWidget content;
    // The scope is attached to the parent, so navigating from this child shows that the frame is
    // found through its ancestors.
    auto* page = new QWidget(&content);
    EnterpriseShellScope::attach(&content, &state);
    // True means that a frame took the request, not that the page exists: an unknown id still
    // becomes the active one.
    EXPECT_TRUE(ModuleRouteRegistry::navigateInActiveShell(page, QStringLiteral("no.such.page")));
    EXPECT_EQ(state.activePageId(), QStringLiteral("no.such.page"));
    EXPECT_TRUE(ModuleRouteRegistry::navigateBackInActiveShell(page));
    EXPECT_EQ(state.activePageId(), QStringLiteral("enterprise.dashboard"));
    // The single step was undone by the call before, so there is nothing left to go back to and
    // the answer is false.
    EXPECT_FALSE(ModuleRouteRegistry::navigateBackInActiveShell(page));
    PlatformIdentityRuntime::resetForTesting();
}

TEST(SecurityPageArguments, ReadersTable) {
    struct Matrix {
        std::optional<QVariant> route, last;
        const char* role;
    };
    // The number 42 is read as the text "42". In the third row the route's role is empty, so the
    // last arguments decide and give "r-9". A bare 5 is neither text nor a map and yields the
    // empty text.
    for (const Matrix& row : std::vector<Matrix>{
             {QVariant(QVariantMap{{"roleId", 42}}), std::nullopt, "42"},
             {std::nullopt, QVariant(QStringLiteral("r-7")), "r-7"},
             {QVariant(QVariantMap{{"roleId", ""}}), QVariant(QVariantMap{{"roleId", "r-9"}}), "r-9"},
             {QVariant(QVariantMap{{"other", 1}}), std::nullopt, ""},
             {QVariant(5), std::nullopt, ""},
             {std::nullopt, std::nullopt, ""},
         }) {
        EXPECT_EQ(resolveRolesMatrixRoleId(row.route, row.last), QString::fromLatin1(row.role));
    }
    const UserRolesArguments a =
        readUserRolesArguments(QVariant(QVariantMap{{"userId", "u1"}, {"userDisplayName", "Dana"}, {"defaultFacilityId", "f1"}}));
    EXPECT_EQ(a.identityKey(), QStringLiteral("user_roles_u1"));
    EXPECT_EQ(a.userDisplayName, QStringLiteral("Dana"));
    EXPECT_EQ(a.defaultFacilityId, QStringLiteral("f1"));
    // Unlike the role reader, this one does not take a plain text as the id: "u2" is dropped and
    // the key is the prefix alone.
    const UserRolesArguments b = readUserRolesArguments(QVariant(QStringLiteral("u2")));
    EXPECT_EQ(b.identityKey(), QStringLiteral("user_roles_"));
    EXPECT_TRUE(b.userDisplayName.isEmpty());
    EXPECT_FALSE(b.defaultFacilityId.has_value());
    EXPECT_NE(a.identityKey(), readUserRolesArguments(QVariant(QVariantMap{{"userId", "u3"}})).identityKey());
}

}  // namespace
}  // namespace nuvra
