/*
 * Checks what registerModule leaves in the platform's registries, and that the record openers
 * refuse to work without a scope. The first test builds real shells through the screen registry
 * and looks at the page each one lands on. The second runs the openers with no identity context,
 * so they must fail on the scope check. Both rely on the fixture clearing the registries, which
 * are shared by the whole process.
 */
#include "modules/laboratory/registration/laboratory_module_onboarding.h"

#include "core/workspace/engine_runtime_registry.h"
#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/routing/module_route_registry.h"
#include "platform/tasks/contracts/task_navigation_registry.h"
#include "testing/run_task.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::lab {
namespace {

// Clears the identity runtime and the registries around each test, so a test sees only what it
// registered itself.
class LaboratoryOnboarding : public ::testing::Test {
protected:
    void SetUp() override {
        PlatformIdentityRuntime::resetForTesting();
        ModuleRouteRegistry::resetForTesting();
        NuvraApplicationSDK::resetForTesting();
        ScreenRuntimeRegistry::resetForTesting();
        EngineRuntimeRegistry::resetForTesting();
        TaskNavigationRegistry::resetForTesting();
        MyWorkNavigationRegistry::resetForTesting();
    }
    // The same resets again, so nothing registered here leaks into tests that run later in the
    // process.
    void TearDown() override { SetUp(); }
};

TEST_F(LaboratoryOnboarding, RegistersTheApplicationItsScreensRoutesAndEngine) {
    LaboratoryModuleOnboarding::registerModule();
    const std::optional<ApplicationContract> application = NuvraApplicationSDK::registeredContract(QStringLiteral("laboratory"));
    ASSERT_TRUE(application.has_value());
    EXPECT_EQ(application->nameEn, QStringLiteral("Universal Laboratory Engine"));
    EXPECT_EQ(application->screenCodes.first(), QStringLiteral("laboratory.shell"));
    // One code for each row of the screen table; adding or removing a screen changes this number.
    EXPECT_EQ(application->screenCodes.size(), 9);
    ASSERT_TRUE(application->reportingConsumer.has_value());
    EXPECT_EQ(application->reportingConsumer->reportBuilderPageId, QStringLiteral("lab.dynamic_report_builder"));
    EXPECT_TRUE(EngineRuntimeRegistry::registeredEngineCodes().contains(QStringLiteral("laboratory")));

    // The last two paths belong to no screen. They resolve all the same, so the module answers for
    // paths beyond its listed screens, with a query or with a longer first segment.
    for (const char* route : {"/laboratory/requests", "/laboratory/results", "/laboratory/anything?tab=x", "/laboratory-x"})
        EXPECT_TRUE(ModuleRouteRegistry::resolve(QString::fromLatin1(route)).has_value()) << route;

    // Each screen with a page of its own is a shell on that page.
    const std::pair<const char*, const char*> screens[] = {
        {"laboratory.report_builder", "lab.dynamic_report_builder"},
        {"laboratory.requests", "lab.requests"},
        {"laboratory.samples", "lab.samples"},
        {"laboratory.work_items", "lab.execution"},
        {"laboratory.results", "lab.results"},
        {"laboratory.catalog", "lab.catalog"},
    };
    // Built without a parent, so the unique_ptr is the owner and deletes the shell at the end of
    // each round.
    for (const auto& [code, page] : screens) {
        std::unique_ptr<QWidget> built(ScreenRuntimeRegistry::buildScreenWidget(nullptr, QString::fromLatin1(code)));
        auto* shell = qobject_cast<LaboratoryShell*>(built.get());
        // Stops the test before the null pointer would be used, when the code is unknown or the
        // widget is not a shell.
        ASSERT_NE(shell, nullptr) << code;
        EXPECT_EQ(shell->state().activePageId(), QString::fromLatin1(page)) << code;
    }
    // The KPI screen is the command center's KPI tab, not a placeholder.
    std::unique_ptr<QWidget> reports(ScreenRuntimeRegistry::buildScreenWidget(nullptr, QStringLiteral("laboratory.reports")));
    auto* shell = qobject_cast<LaboratoryShell*>(reports.get());
    ASSERT_NE(shell, nullptr);
    // The screen's row asks for lab.reports, yet the shell ends up on lab.command_center with tab
    // set to "kpis". The redirect therefore happens inside the shell, and the argument is what
    // selects the tab.
    EXPECT_EQ(shell->state().activePageId(), QStringLiteral("lab.command_center"));
    const auto& current = shell->state().history().current();
    ASSERT_TRUE(current.has_value() && current->args.has_value());
    EXPECT_EQ(current->args->value(QStringLiteral("tab")).toString(), QStringLiteral("kpis"));
    EXPECT_EQ(reports->findChild<QWidget*>(QStringLiteral("labPlaceholderPageId")), nullptr);
}

// Goes from no scope at all to a facility without a tenant; both have to be refused.
TEST_F(LaboratoryOnboarding, RecordOpenersWithoutAScopeFailBeforeAnyCall) {
    TaskOpenTargetModel target;
    target.resourceUuid = QStringLiteral("S-1");
    EXPECT_THROW(LaboratoryModuleOnboarding::resourceContext(target), LaboratoryScopeError);
    target.scopeType = QStringLiteral("FACILITY");
    target.scopeUuid = QStringLiteral("fac-9");
    // A facility alone is not enough: the tenant comes from the runtime context.
    EXPECT_THROW(LaboratoryModuleOnboarding::resourceContext(target), LaboratoryScopeError);

    QWidget origin;
    // Turns an opener's outcome into text: the scope error's message, or "opened" when nothing was
    // thrown. Other exception types are not caught, so an error from an attempted fetch would fail
    // the test and not pass as a scope failure.
    const auto failureOf = [&](QCoro::Task<> task) -> std::string {
        try {
            nuvra::testing::runTask(std::move(task));
        } catch (const LaboratoryScopeError& error) {
            return error.what();
        }
        return "opened";
    };
    // The error is raised inside the coroutine and surfaces while runTask runs it, which is why
    // the call itself can sit outside the try block.
    EXPECT_EQ(failureOf(LaboratoryModuleOnboarding::openLaboratorySampleResource(&origin, target)),
              "Active laboratory scope is required.");
    EXPECT_EQ(failureOf(LaboratoryModuleOnboarding::openLaboratoryResultResource(&origin, target)),
              "Active laboratory scope is required.");
    // The target still names fac-9, so the tenant is the missing part, and the request opener says
    // so in its own words.
    EXPECT_EQ(failureOf(LaboratoryModuleOnboarding::openLaboratoryRequestResource(&origin, target)),
              "Active tenant context is required to open a laboratory request.");
}

}  // namespace
}  // namespace nuvra::lab
