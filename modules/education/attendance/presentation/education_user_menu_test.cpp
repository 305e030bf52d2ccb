/*
 * Tests the menu in two layers: the pure function that picks name, role and picture from a
 * context, and the widget that follows the identity runtime and acts on its entries. The widget
 * tests replace routing with recorders, so opening the profile leaves a route or a page name in a
 * list instead of showing anything. They invoke the callbacks held in the avatar menu's
 * parameters, which also checks that redraw wired them. Routing and both registries are
 * process-wide state, so the fixture resets them around each test.
 */
#include "modules/education/attendance/presentation/education_user_menu.h"

#include "platform/common/preference_store.h"
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

// The texts are read as UTF-8 because some cases use Arabic names. A value that is absent is
// passed as "", which the menu treats as blank.
RuntimeContext contextOf(const char* displayName, const char* username, const char* role, const char* avatar) {
    RuntimeContext context;
    context.identity.displayName = QString::fromUtf8(displayName);
    context.identity.username = QString::fromUtf8(username);
    context.authorization.activeRoleId = QString::fromUtf8(role);
    context.identity.avatarUrl = QString::fromUtf8(avatar);
    return context;
}

TEST(EducationMenuIdentity, NameRoleAndPictureFallBackInBothDirections) {
    struct Case {
        const char* what;
        std::optional<RuntimeContext> context;
        Qt::LayoutDirection direction;
        EducationMenuIdentity shown;
    };
    const QString avatar = QStringLiteral("https://cdn.example/a.png");
    const Case cases[] = {
        {"display name trimmed",
         contextOf("  سارة  ", "sara", " TEACHER ", " https://cdn.example/a.png "),
         Qt::RightToLeft,
         {QStringLiteral("سارة"), QStringLiteral("TEACHER"), avatar}},
        {"blank display name gives the username",
         contextOf("   ", " sara.k ", "", "   "),
         Qt::LeftToRight,
         {QStringLiteral("sara.k"), std::nullopt, std::nullopt}},
        {"both blank, right to left",
         contextOf(" ", " ", "STUDENT", ""),
         Qt::RightToLeft,
         {QStringLiteral("المستخدم"), QStringLiteral("STUDENT"), std::nullopt}},
        {"both blank, left to right",
         contextOf("", "", "", ""),
         Qt::LeftToRight,
         {QStringLiteral("User"), std::nullopt, std::nullopt}},
        {"no context, right to left", std::nullopt, Qt::RightToLeft, {QStringLiteral("المستخدم"), std::nullopt, std::nullopt}},
        {"no context, left to right", std::nullopt, Qt::LeftToRight, {QStringLiteral("User"), std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The defaulted equality compares all three fields, so a blank role or picture must come
        // out as nullopt and not as an empty string.
        EXPECT_EQ(educationMenuIdentity(c.context, c.direction), c.shown);
    }
}

class EducationUserMenuTest : public identitytest::IdentityRuntimeFixture {
protected:
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        // Clears what earlier tests left in the shared services before the recorders below are
        // installed.
        PlatformRoutingService::resetForTesting();
        // An in-memory store keeps the routing service away from stored preferences.
        PlatformRoutingService::setPreferenceStore(std::make_shared<MemoryPreferenceStore>());
        PageRegistry::resetForTesting();
        ModuleRouteRegistry::resetForTesting();
        // Stands in for the profile route and records each request, so a test can tell the
        // fallback was taken.
        ModuleRouteRegistry::registerRoutes({QStringLiteral("/user/profile")},
                                            [this](QWidget*, ModuleRouteRequest request) -> QCoro::Task<> {
                                                routes << request.route;
                                                co_return;
                                            });
        // Stands in for showing a page. It has to dispose of the page it receives, and the name is
        // read first because the page is gone afterwards.
        PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            pushed << page->objectName();
            delete page;
            co_return;
        });
    }
    void TearDown() override {
        // The recorders capture this fixture, so they are removed before it is destroyed.
        ModuleRouteRegistry::resetForTesting();
        PageRegistry::resetForTesting();
        PlatformRoutingService::resetForTesting();
        IdentityRuntimeFixture::TearDown();
    }

    QStringList routes;
    QStringList pushed;
};

TEST_F(EducationUserMenuTest, FollowsTheContextAndTheDirection) {
    EducationUserMenu menu;
    // Sets the direction explicitly, as the built-in name would otherwise follow the application's
    // direction.
    menu.setLayoutDirection(Qt::LeftToRight);
    EXPECT_EQ(menu.avatarMenu()->params().userName, "User");
    EXPECT_FALSE(menu.avatarMenu()->params().role);

    runtime().currentContextNotifier.setValue(contextOf("Dana Ali", "dana", "TEACHER", ""));
    // Read with no event processing in between, so the redraw must happen within setValue itself.
    EXPECT_EQ(menu.avatarMenu()->params().userName, "Dana Ali");
    EXPECT_EQ(menu.avatarMenu()->params().role, QStringLiteral("TEACHER"));
    EXPECT_FALSE(menu.avatarMenu()->params().avatarUrl);

    // Clearing the context while still left to right gives "User". Only the direction change on
    // the next line can turn that into the Arabic name, so the last check proves the menu redraws
    // on it.
    runtime().currentContextNotifier.setValue(std::nullopt);
    menu.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(menu.avatarMenu()->params().userName, QStringLiteral("المستخدم"));
}

TEST_F(EducationUserMenuTest, ProfileOpensTheRegisteredPageElseTheRoute) {
    EducationUserMenu menu;
    menu.avatarMenu()->params().onProfile();
    // The entry starts its navigation without waiting for it, so the event loop gets time to run
    // before the lists are read.
    settle(20);
    EXPECT_EQ(routes, QStringList{QStringLiteral("/user/profile")});
    EXPECT_TRUE(pushed.isEmpty());

    // Registered while the menu already exists, which shows that the lookup happens at the click
    // and not at construction.
    PageRegistry::instance().registerPage(QStringLiteral("person.profile.settings"), [](QWidget*) {
        auto* page = new QLabel;
        page->setObjectName(QStringLiteral("profileSettings"));
        return page;
    });
    // Emptied so that the final check proves the route was not used as well.
    routes.clear();
    menu.avatarMenu()->params().onProfile();
    settle(20);
    EXPECT_EQ(pushed, QStringList{QStringLiteral("profileSettings")});
    EXPECT_TRUE(routes.isEmpty());
}

TEST_F(EducationUserMenuTest, LogoutRunsTheShellsActionElseEndsTheSession) {
    int shellLogouts = 0;
    runtime().currentContextNotifier.setValue(contextOf("Dana", "dana", "STUDENT", ""));
    {
        // The scope destroys this menu before the second part, so only the menu without an action
        // is left when the session ends.
        EducationUserMenu withAction([&shellLogouts] { ++shellLogouts; });
        withAction.avatarMenu()->params().onLogout();
        settle(20);
    }
    EXPECT_EQ(shellLogouts, 1);
    EXPECT_TRUE(runtime().currentContext());  // the shell decides

    // With no action given, the same entry must clear the session through the routing service.
    EducationUserMenu withoutAction;
    withoutAction.avatarMenu()->params().onLogout();
    settle(100);
    EXPECT_FALSE(runtime().currentContext());
    // Ending the session changes the context, which redraws the menu without a further call:
    // "Dana" gives way to the built-in name.
    EXPECT_EQ(withoutAction.avatarMenu()->params().userName, "User");
}

}  // namespace
}  // namespace nuvra::attendance
