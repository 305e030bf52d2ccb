/*
 * Builds an in-process server, signs one account in while the fixture is constructed, and adds a
 * second layer that opens a real shell window over it. Endpoints and session are therefore ready
 * before SetUp runs, while the module is registered in SetUp, once the process-wide cache and
 * registries are empty. A test opens the window with openShell and pictures it with save; TearDown
 * destroys it before clearing the same shared state.
 */
#pragma once

// What the registration's stand-in tests share: the in-process stand-in
// with the identity and laboratory families, signed in as the demo
// laboratory administrator; and, for the shell tests, the registered module
// with its navigation registries and caches cleared around each test.

#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/registration/laboratory_module_onboarding.h"
#include "platform/cache/platform_cache_manager.h"
#include "platform/tasks/contracts/task_navigation_registry.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/signed_in_stand_in.h"
#include "testing/demo_account_ids.h"
#include "testing/screenshots.h"

#include <QCoreApplication>
#include <QString>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::lab::test {

// The stand-in's demo laboratory administrator.
inline const QString& kLabAdmin = nuvra::testing::demo_ids::users::labAdministrator;

class LabAdminStandIn : public ::testing::Test {
protected:
    LabAdminStandIn() : server(sandbox::testsupport::quickSettings()) {
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerLaboratoryEndpoints(server);
        session = std::make_unique<sandbox::testsupport::SignedInStandIn>(server, kLabAdmin,
                                                                          QStringLiteral("lab.admin@demo.nuvra.local"));
    }

    sandbox::SandboxServer server;
    // Declared after server, so it is destroyed first and does not outlive the server it was made
    // with.
    std::unique_ptr<sandbox::testsupport::SignedInStandIn> session;
};

class LabAdminShellStandIn : public LabAdminStandIn {
protected:
    void SetUp() override {
        PlatformCacheManager::instance().clear();
        TaskNavigationRegistry::resetForTesting();
        MyWorkNavigationRegistry::resetForTesting();
        // Registration comes after the resets, which would otherwise wipe what it had just
        // entered.
        LaboratoryModuleOnboarding::registerModule();
    }
    void TearDown() override {
        // The window goes first, while the registries and cache it was built over are still
        // filled.
        shell.reset();
        TaskNavigationRegistry::resetForTesting();
        MyWorkNavigationRegistry::resetForTesting();
        PlatformCacheManager::instance().clear();
    }

    // A second call replaces the window, so pointers into the earlier shell must not be used
    // afterwards.
    LaboratoryShell& openShell(int width, int height) {
        shell = std::make_unique<LaboratoryShell>();
        shell->resize(width, height);
        shell->show();
        QCoreApplication::processEvents();
        return *shell;
    }

    // Needs a window from openShell; pending events are handled first so the picture shows the
    // latest state.
    void save(const QString& name) {
        QCoreApplication::processEvents();
        EXPECT_FALSE(nuvra::testing::saveScreenshot(shell.get(), QStringLiteral("laboratory"), name).isNull());
    }

    std::unique_ptr<LaboratoryShell> shell;
};

}  // namespace nuvra::lab::test
