/*
 * Checks what one registerPages() call leaves behind in the page registry and the enterprise
 * facade, both shared by the whole process. The fixture points the facade at a scripted back end,
 * clears both and registers afresh, so no test meets the pages or services of another. The tests
 * then look at the outcome from four sides: pages built by id, services across sign-ins, gate
 * screens with breadcrumbs, and the hub's card grid at several widths.
 */
#include "modules/enterprise_admin/theme/theme_studio_registrar.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/shell/enterprise_navigation_provider.h"
#include "modules/enterprise_admin/shell/enterprise_shell_rules.h"
#include "modules/enterprise_admin/theme/presentation/theme_editor_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_library_page.h"
#include "modules/enterprise_admin/theme/presentation/theme_studio_page.h"
#include "modules/enterprise_admin/theme/services/appearance_policy_service.h"
#include "modules/enterprise_admin/theme/services/theme_studio_service.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/views/nuvra_fluid_card_grid.h"
#include "platform/identity/identity_runtime_test_support.h"
#include "platform/navigation/page_registry.h"
#include "testing/run_task.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

class ThemeStudioRegistrarTest : public identitytest::IdentityRuntimeFixture {
protected:
    void SetUp() override {
        IdentityRuntimeFixture::SetUp();
        // The facade's own clients reach the scripted back end.
        qputenv("NUVRA_API_ORIGIN", backend.baseUrl().toString().toUtf8());
        // Both are cleared before registering, so what a test finds was put there by this one
        // call.
        PageRegistry::resetForTesting();
        EnterpriseAdminFacade::resetForTesting();
        ThemeStudioRegistrar::registerPages();
    }
    // The base fixture goes last; until then the shared state and the origin variable that SetUp
    // changed are put back, so a later test does not inherit them.
    void TearDown() override {
        PageRegistry::resetForTesting();
        EnterpriseAdminFacade::resetForTesting();
        qunsetenv("NUVRA_API_ORIGIN");
        IdentityRuntimeFixture::TearDown();
    }
};

TEST_F(ThemeStudioRegistrarTest, RegistersTheHubAndEveryStudioPageUnderOnePrefix) {
    const QStringList ids = PageRegistry::instance().pageIds();
    // An id that was given the prefix twice would start this way.
    for (const QString& id : ids) EXPECT_FALSE(id.startsWith(QStringLiteral("enterprise.enterprise."))) << id.toStdString();
    QStringList pages = ThemeStudioRegistrar::studioPageIds();
    // The id list leaves the hub out, so it is added here for the loop to cover it too.
    pages.prepend(QStringLiteral("enterprise.studios.theme"));
    for (const QString& id : pages) {
        SCOPED_TRACE(id.toStdString());
        EXPECT_TRUE(ids.contains(id));
        // Each id builds the page of that name.
        std::unique_ptr<QWidget> page(PageRegistry::instance().build(id, nullptr));
        // Stops the test on null, because the next line reads through the pointer.
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->objectName(), id);
    }
    // Any widget could carry the right object name; the cast shows that the id builds the library
    // page itself.
    std::unique_ptr<QWidget> library(PageRegistry::instance().build(QStringLiteral("enterprise.studios.theme.library"), nullptr));
    EXPECT_NE(qobject_cast<ThemeLibraryPage*>(library.get()), nullptr);
}

TEST_F(ThemeStudioRegistrarTest, TheFacadeMakesEachServiceOnceAndTheStudioForgetsOnSignOut) {
    EnterpriseAdminFacade& facade = EnterpriseAdminFacade::instance();
    const auto studio = facade.themeStudio();
    ASSERT_TRUE(studio);
    EXPECT_EQ(facade.themeStudio(), studio);
    ASSERT_TRUE(facade.appearancePolicy());
    EXPECT_EQ(facade.appearancePolicy(), facade.appearancePolicy());
    EXPECT_EQ(facade.appearancePolicy()->provider(), nullptr);

    signInAs("u1", "ten-1");
    studio->createAssignment("Org", "org-1", "Org One", "organization", "theme-x", "X");
    // The server's list is empty, so the one entry counted next is the assignment made above, kept
    // by the service.
    backend.on("GET", QStringLiteral("/api/v1/organizations/theme-packages/")).reply(200, Json{{"data", Json::array()}});
    EXPECT_EQ(testing::runTask(studio->listAssignments()).size(), 1u);
    // Only the user changes and the tenant stays ten-1, so the change of user alone must drop the
    // kept assignment.
    signInAs("u2", "ten-1");
    EXPECT_TRUE(testing::runTask(studio->listAssignments()).empty());
}

TEST_F(ThemeStudioRegistrarTest, EveryStudioPageIsGatedByTheHubsScreen) {
    for (const QString& id : ThemeStudioRegistrar::studioPageIds()) {
        EXPECT_EQ(enterpriseGateScreenCode(id), QStringLiteral("theme_studio")) << id.toStdString();
    }
    EXPECT_EQ(enterpriseGateScreenCode(QStringLiteral("enterprise.studios.theme")), QStringLiteral("theme_studio"));
    // The frame's trail names the built pages under the studio, never by their raw ids.
    for (const char* page : {"library", "editor"}) {
        const auto crumbs = resolveEnterpriseBreadcrumbs(QStringLiteral("enterprise.studios.theme.") + QLatin1String(page),
                                                         std::nullopt, Qt::LeftToRight);
        // Stops here on a wrong count, since crumbs 1 and 2 are read by index below.
        ASSERT_EQ(crumbs.size(), 3u) << page;
        EXPECT_EQ(crumbs[1].targetPageId, QStringLiteral("enterprise.studios.theme"));
        EXPECT_NE(crumbs[2].label, QLatin1String(page));
        EXPECT_FALSE(crumbs[2].label.isEmpty());
    }
}

TEST_F(ThemeStudioRegistrarTest, TheHubShowsBuiltPagesOnlyAndItsColumnsFollowTheWidth) {
    struct Row {
        double width;
        int columns;
    };
    // Cards at least 280 wide with gaps of 16 need 4*280 + 3*16 = 1168 for four columns: 1252
    // fits, 1152 gives three. Two need 576, so 528 gives one. The last row shows the cap at four.
    for (const Row& row : {Row{1252, 4}, Row{1152, 3}, Row{528, 1}, Row{100000, 4}}) {
        EXPECT_EQ(design::NuvraFluidCardGrid::resolveColumns(4, row.width, 280, 16), row.columns) << row.width;
    }
    ThemeStudioPage hub;
    QStringList shown;
    for (const auto& card : hub.shownCards()) shown << card.pageId;
    // Comparing whole lists pins the order of the cards as well as their ids.
    EXPECT_EQ(
        shown,
        (QStringList{QStringLiteral("enterprise.studios.theme.library"), QStringLiteral("enterprise.studios.theme.marketplace"),
                     QStringLiteral("enterprise.studios.theme.editor"), QStringLiteral("enterprise.studios.theme.preview"),
                     QStringLiteral("enterprise.studios.theme.assignment"), QStringLiteral("enterprise.studios.theme.versions"),
                     QStringLiteral("enterprise.studios.theme.import_export")}));
    // The full list also holds seven, so no card is held back at present.
    EXPECT_EQ(ThemeStudioPage::allCards().size(), 7u);
    hub.resize(1300, 700);
    hub.show();
    // The new size reaches the grid through the event loop, so the test waits before it checks.
    testing::waitUntil([&] { return hub.grid()->columns() == 4; });
    EXPECT_EQ(hub.grid()->columns(), 4);
    EXPECT_FALSE(hub.isCompact());
    // 560 is below the 576 that two columns need, even before any page margin is taken off.
    hub.resize(560, 700);
    testing::waitUntil([&] { return hub.isCompact(); });
    EXPECT_TRUE(hub.isCompact());
    EXPECT_EQ(hub.grid()->columns(), 1);
    EXPECT_NE(hub.findChild<design::NuvraCard*>(QStringLiteral("theme_studio_card.enterprise.studios.theme.library")), nullptr);
    // Plain text makes the label show markup characters as they are instead of rendering them.
    EXPECT_EQ(hub.findChild<QLabel*>(QStringLiteral("theme_studio_headline"))->textFormat(), Qt::PlainText);
}

}  // namespace
}  // namespace nuvra
