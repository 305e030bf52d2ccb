/*
 * Checks how laboratory route strings turn into pages, first through the plain mapping of a route
 * to its target and then through the registered route handlers. The fixture installs a full-page
 * pusher that keeps the pages it gets in `pushed`, which tells the two outcomes apart: a route
 * opened inside a shell changes that shell's state, and one opened elsewhere adds a new shell to
 * `pushed`. Registration has to follow the registry reset, and the pusher has to be in place
 * before a route is opened.
 */
#include "modules/laboratory/presentation/shell/routes/laboratory_navigation.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/routes/lab_route_target.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "testing/run_task.h"

#include <QLabel>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace nuvra::lab {
namespace {

// Each row pairs a route with the page id, arguments and entity it must give. A segment after the
// entity is dropped (`samples/S-17/labels` keeps S-17), a trailing slash gives no entity instead
// of an empty one, and the `filter` query adds no arguments while `tab` does. `/laboratory-x`
// merely shares a prefix with the module's routes and lands on the same page as an unknown
// segment.
TEST(LabRouteTarget, RoutesGiveTheirPageEntityAndTab) {
    struct Row {
        const char* route;
        LabRouteTarget expected;
    };
    const QVariantMap historyTab{{QStringLiteral("tab"), QStringLiteral("history")}};
    const std::vector<Row> rows{
        {"/laboratory/samples/S-17/labels", {"lab.samples", std::nullopt, QStringLiteral("S-17")}},
        {"/laboratory/requests/", {"lab.requests", std::nullopt, std::nullopt}},
        {"/laboratory/catalog?tab=history", {"lab.catalog", historyTab, std::nullopt}},
        {"/laboratory/reports", {"lab.command_center", std::nullopt, std::nullopt}},
        {"/laboratory/nowhere/known", {"platform.my_work", std::nullopt, std::nullopt}},
        {"/laboratory-x", {"platform.my_work", std::nullopt, std::nullopt}},
        {"/laboratory/results?filter=open", {"lab.results", std::nullopt, std::nullopt}},
    };
    for (const Row& row : rows) EXPECT_EQ(labRouteTargetOf(QString::fromLatin1(row.route)), row.expected) << row.route;
}

class LaboratoryRoutes : public ::testing::Test {
protected:
    void SetUp() override {
        ModuleRouteRegistry::resetForTesting();
        // The pusher receives a raw page and takes ownership of it here, so pushed shells live as
        // long as the fixture.
        PlatformRoutingService::setFullPagePusher([this](QWidget*, QWidget* page) -> QCoro::Task<> {
            pushed.emplace_back(page);
            co_return;
        });
        LaboratoryNavigation::registerRoutes();
    }
    void TearDown() override {
        // The installed pusher captures the fixture, so it must be dropped before the fixture is
        // destroyed.
        PlatformRoutingService::setFullPagePusher({});
        ModuleRouteRegistry::resetForTesting();
    }

    // A view inside an open shell, as a page of it would be.
    QWidget* viewInside(LaboratoryShell& shell) {
        auto* view = new QLabel(&shell);
        return view;
    }

    // A failed assertion in here ends this helper and not the calling test, so callers still check
    // the outcome themselves.
    void openRoute(QWidget* origin, const char* route) {
        const std::optional<ModuleRouteHandler> handler = ModuleRouteRegistry::resolve(QString::fromLatin1(route));
        ASSERT_TRUE(handler.has_value()) << route;
        nuvra::testing::runTask((*handler)(origin, ModuleRouteRequest{QString::fromLatin1(route)}));
    }

    // Null for an index past the end as well as for a page of another type, so tests assert on it
    // before reading its state.
    LaboratoryShell* pushedShell(std::size_t index) const {
        return index < pushed.size() ? qobject_cast<LaboratoryShell*>(pushed[index].get()) : nullptr;
    }

    std::vector<std::unique_ptr<QWidget>> pushed;
};

TEST_F(LaboratoryRoutes, InsideAShellRoutesPushOntoItsHistory) {
    LaboratoryShell shell;
    QWidget* origin = viewInside(shell);
    openRoute(origin, "/laboratory/requests");
    EXPECT_EQ(shell.state().activePageId(), QStringLiteral("lab.requests"));
    openRoute(origin, "/laboratory/catalog?tab=history");
    EXPECT_EQ(shell.state().activePageId(), QStringLiteral("lab.catalog"));
    ASSERT_TRUE(shell.state().history().current()->args.has_value());
    EXPECT_EQ(shell.state().history().current()->args->value(QStringLiteral("tab")), QStringLiteral("history"));
    EXPECT_TRUE(pushed.empty());

    // The history ran from the default page to requests to catalog, so one step back shows
    // requests.
    EXPECT_TRUE(ModuleRouteRegistry::navigateBackInActiveShell(origin));
    EXPECT_EQ(shell.state().activePageId(), QStringLiteral("lab.requests"));
    EXPECT_TRUE(
        ModuleRouteRegistry::navigateInActiveShell(origin, QStringLiteral("lab.samples"), std::nullopt, QStringLiteral("S-3")));
    EXPECT_EQ(shell.state().activeEntityId(), QStringLiteral("S-3"));
}

TEST_F(LaboratoryRoutes, OutsideAShellRoutesPushANewShellOnTheirPage) {
    QWidget elsewhere;
    openRoute(&elsewhere, "/laboratory/requests");
    openRoute(&elsewhere, "/laboratory/samples/S-17/labels");
    openRoute(&elsewhere, "/laboratory-x");
    openRoute(&elsewhere, "/laboratory/test_builder");
    ASSERT_EQ(pushed.size(), 4u);
    // The route segment and the page id differ here: `test_builder` opens `lab.dynamic_builder`.
    ASSERT_NE(pushedShell(3), nullptr);
    EXPECT_EQ(pushedShell(3)->state().activePageId(), QStringLiteral("lab.dynamic_builder"));
    ASSERT_NE(pushedShell(0), nullptr);
    EXPECT_EQ(pushedShell(0)->state().activePageId(), QStringLiteral("lab.requests"));
    ASSERT_NE(pushedShell(1), nullptr);
    EXPECT_EQ(pushedShell(1)->state().activePageId(), QStringLiteral("lab.samples"));
    EXPECT_EQ(pushedShell(1)->state().activeEntityId(), QStringLiteral("S-17"));
    ASSERT_NE(pushedShell(2), nullptr);
    EXPECT_EQ(pushedShell(2)->state().activePageId(), QStringLiteral("platform.my_work"));

    // The bare widget has no shell among its parents, so both calls return false.
    EXPECT_FALSE(ModuleRouteRegistry::navigateInActiveShell(&elsewhere, QStringLiteral("lab.samples")));
    EXPECT_FALSE(ModuleRouteRegistry::navigateBackInActiveShell(&elsewhere));
}

// The command center is a root: with nothing on the stack and no parent to climb to, going back
// returns false and the page stays.
TEST_F(LaboratoryRoutes, BackWithAnEmptyHistoryIsDeclined) {
    LaboratoryShellParams params;
    params.initialPageId = QStringLiteral("lab.command_center");
    LaboratoryShell shell(std::move(params));
    EXPECT_FALSE(LaboratoryNavigation::navigateBackInLabShell(viewInside(shell)));
    EXPECT_EQ(shell.state().activePageId(), QStringLiteral("lab.command_center"));
}

TEST_F(LaboratoryRoutes, OpenPageAlwaysPushesASecondShellWithTheGivenScope) {
    LaboratoryShell shell;
    const QVariantMap args{{QStringLiteral("requestUuid"), QStringLiteral("R-9")}};
    LaboratoryNavigation::openPage(viewInside(shell), QStringLiteral("lab.requests.detail"), args, QStringLiteral("R-9"),
                                   QStringLiteral("tenant-7"), QStringLiteral("fac-7"));
    ASSERT_EQ(pushed.size(), 1u);
    LaboratoryShell* second = pushedShell(0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->state().activePageId(), QStringLiteral("lab.requests.detail"));
    EXPECT_EQ(second->state().activeEntityId(), QStringLiteral("R-9"));
    EXPECT_EQ(second->state().tenantId(), QStringLiteral("tenant-7"));
    EXPECT_EQ(second->state().facilityId(), QStringLiteral("fac-7"));
    // The shell that asked keeps its default page and an empty stack, so the new page went to the
    // second shell alone.
    EXPECT_EQ(shell.state().activePageId(), QString::fromLatin1(LabShellState::kDefaultPageId));
    EXPECT_FALSE(shell.state().canGoBack());
}

}  // namespace
}  // namespace nuvra::lab
