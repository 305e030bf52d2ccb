/*
 * Exercises the registry through its public functions, with lambdas that record each call in a
 * string list, so that both the outcome and the order of calls can be compared. Route tests run
 * the resolved handler to see which registration won and what route text it was given. Navigator
 * tests flip local flags to choose which shell accepts. The registry is process-wide, so the
 * fixture empties it around each test.
 */
#include "platform/routing/module_route_registry.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

class ModuleRouteRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { ModuleRouteRegistry::resetForTesting(); }
    // Clearing afterwards matters too: the registered lambdas capture the fixture or locals of the
    // test by pointer or reference, and would dangle if left in the registry.
    void TearDown() override { ModuleRouteRegistry::resetForTesting(); }

    // A handler that records its name and the route it was asked for.
    ModuleRouteHandler handler(const QString& name) {
        // The captures live in the closure, not in the coroutine's own frame, so the std::function
        // holding it must outlive the task. resolvedBy does this by keeping its copy in a local
        // while the task runs.
        return [this, name](QWidget*, ModuleRouteRequest request) -> QCoro::Task<> {
            calls << name + u'@' + request.route;
            co_return;
        };
    }

    // The handler `route` resolves to, run once; "" when none.
    QString resolvedBy(const QString& route) {
        calls.clear();
        auto resolved = ModuleRouteRegistry::resolve(route);
        if (!resolved) return {};
        testing::runTask((*resolved)(nullptr, ModuleRouteRequest{route}));
        // value(0) gives an empty string if the handler recorded nothing, where at(0) would
        // assert.
        return calls.value(0);
    }

    QStringList calls;
};

TEST_F(ModuleRouteRegistryTest, ExactRoutesComeBeforeMatchersInRegistrationOrder) {
    ModuleRouteRegistry::registerRoutes({"/admin", "/facility_admin"}, handler("admin"));
    ModuleRouteRegistry::registerRoutes({"/laboratory/requests", "/laboratory/samples"}, handler("lab-exact"));
    ModuleRouteRegistry::registerMatcher([](const QString& r) { return r.startsWith("/laboratory"); }, handler("lab-shell"));
    // "/lab" is a prefix of "/laboratory", so both matchers hold for "/laboratory/results" and the
    // earlier one must win. "/labx" fits this one alone, which proves that it is still reached.
    ModuleRouteRegistry::registerMatcher([](const QString& r) { return r.startsWith("/lab"); }, handler("late"));
    // Registers "/admin" a second time: it must now give "admin-2", while "/facility_admin" from
    // the same first call keeps "admin".
    ModuleRouteRegistry::registerRoutes({"/admin"}, handler("admin-2"));

    const std::pair<QString, QString> cases[] = {
        {"/laboratory/requests", "lab-exact@/laboratory/requests"},
        {"/laboratory/requests?tab=x", "lab-shell@/laboratory/requests?tab=x"},
        {"/laboratory/results", "lab-shell@/laboratory/results"},
        {"/labx", "late@/labx"},
        {"/admin", "admin-2@/admin"},
        {"/facility_admin", "admin@/facility_admin"},
        {"/admin/", ""},
        {"/teacher", ""},
    };
    for (const auto& [route, expected] : cases) EXPECT_EQ(resolvedBy(route), expected) << route.toStdString();
}

TEST_F(ModuleRouteRegistryTest, ShellNavigatorsAreAskedInOrderUntilOneAccepts) {
    QStringList asked;
    bool adminActive = false;
    bool labActive = false;
    ModuleRouteRegistry::registerShellNavigator(
        [&](QWidget*, const QString& pageId, const std::optional<QVariantMap>&, const std::optional<QString>&) {
            asked << "admin:" + pageId;
            return adminActive;
        });
    ModuleRouteRegistry::registerShellNavigator([&](QWidget*, const QString& pageId, const std::optional<QVariantMap>& args,
                                                    const std::optional<QString>& entityId) {
        // Absent arguments print as an empty string and an absent entity id as "-", so the
        // recorded text shows whether each was passed on.
        asked << "lab:" + pageId + ":" + args.value_or(QVariantMap{}).value("taskUuid").toString() + ":" + entityId.value_or("-");
        return labActive;
    });

    EXPECT_FALSE(ModuleRouteRegistry::navigateInActiveShell(nullptr, "platform.task_detail"));
    // Both refuse, so both must have been asked, in the order of registration.
    EXPECT_EQ(asked, (QStringList{"admin:platform.task_detail", "lab:platform.task_detail::-"}));

    asked.clear();
    labActive = true;
    EXPECT_TRUE(ModuleRouteRegistry::navigateInActiveShell(nullptr, "platform.task_detail", QVariantMap{{"taskUuid", "t-1"}},
                                                           QStringLiteral("t-1")));
    EXPECT_EQ(asked, (QStringList{"admin:platform.task_detail", "lab:platform.task_detail:t-1:t-1"}));

    asked.clear();
    adminActive = true;
    EXPECT_TRUE(ModuleRouteRegistry::navigateInActiveShell(nullptr, "platform.support.create"));
    // The lab flag is still true here, yet lab is missing from the list: asking stops at the first
    // shell that accepts.
    EXPECT_EQ(asked, QStringList{"admin:platform.support.create"});
}

TEST_F(ModuleRouteRegistryTest, BackNavigatorsWorkTheSameWay) {
    // With no navigators registered the answer is false.
    EXPECT_FALSE(ModuleRouteRegistry::navigateBackInActiveShell(nullptr));
    QStringList asked;
    ModuleRouteRegistry::registerShellBackNavigator([&](QWidget*) {
        asked << "first";
        return true;
    });
    ModuleRouteRegistry::registerShellBackNavigator([&](QWidget*) {
        asked << "second";
        return true;
    });
    EXPECT_TRUE(ModuleRouteRegistry::navigateBackInActiveShell(nullptr));
    EXPECT_EQ(asked, QStringList{"first"});
}

}  // namespace
}  // namespace nuvra
