#pragma once

// Laboratory screen tests against the in-process stand-in: the demo
// laboratory administrator signed in, the platform context read, and the
// laboratory shell opened on it; and the client fixture under it, which the
// shell's own tests sign in on as other demo users.

#include "core/config/nuvra_app_config.h"
#include "modules/laboratory/presentation/shell/frame/lab_shell_test_state.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/registry/lab_page_registrar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/navigation/page_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "sandbox/enterprise/enterprise_endpoints.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/laboratory/laboratory_endpoints.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/security/security_endpoints.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/scoped_environment_variable.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace nuvra::lab {

// The client pointed at an in-process stand-in whose families the test
// registers, and everything a laboratory shell test changes put back.
class LabShellClientTest : public ::testing::Test {
protected:
    // A screenshot of `widget` once its last repaints are done.
    static void saveAfterRepaints(QWidget* widget, const QString& name, int pauseMs = 80) {
        QTest::qWait(pauseMs);
        QCoreApplication::processEvents();
        EXPECT_FALSE(nuvra::testing::saveScreenshot(widget, QStringLiteral("laboratory"), name).isNull()) << name.toStdString();
    }
    // The same of the shell.
    void save(const QString& name, int pauseMs = 80) { saveAfterRepaints(shell.get(), name, pauseMs); }

    LabShellClientTest() : server(sandbox::testsupport::quickSettings()) {}

    // What a laboratory user's shell calls: identity, the platform context
    // (enterprise and security) and the laboratory itself.
    void registerLaboratoryFamilies() {
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerEnterpriseEndpoints(server);
        sandbox::registerSecurityEndpoints(server);
        sandbox::registerLaboratoryEndpoints(server);
    }

    // Starts the stand-in and points the client's API origin at it.
    void pointClientAtServer() {
        origin = QStringLiteral("http://127.0.0.1:") + QString::number(server.listen());
        apiOrigin.emplace(kApiOriginVariable);
        qputenv(kApiOriginVariable, origin.toUtf8());
        resetLabShellTestState();
    }

    void TearDown() override {
        shell.reset();
        LabPageRegistrar::resetForTesting();
        PageRegistry::resetForTesting();
        PlatformIdentityRuntime::resetForTesting();
        PlatformRoutingService::resetForTesting();
        PlatformLocalizationEngine::resetForTesting();
        design::setControlThemeSource({});
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        apiOrigin.reset();
    }

    static void useLanguage(const QString& language) { useLabTestLanguage(language); }

    // The demo user's context as the stand-in's identity service gives it.
    void signInAs(const QString& userId, const QString& email) {
        nuvra::testing::runTask(PlatformIdentityRuntime::instance().establishAuthenticatedSession(
            server.mintAccessToken(userId), 900, email, std::nullopt, QStringLiteral("thisDeviceOnly"), userId));
        session = nuvra::testing::runTask(PlatformRoutingService::fetchPlatformContext());
        ASSERT_EQ(session.value("status", std::string()), "SUCCESS");
    }

    sandbox::SandboxServer server;
    QString origin;
    std::optional<nuvra::testing::ScopedEnvironmentVariable> apiOrigin;
    nuvra::testing::ScreenshotLook look;
    std::unique_ptr<LaboratoryShell> shell;
    Json session;
};

class LabStandInShellTest : public LabShellClientTest {
protected:
    static inline const QString& kLabAdmin = nuvra::testing::demo_ids::users::labAdministrator;

    // The families the test's stand-in serves; a test adds its own after the laboratory's.
    virtual void registerFamilies() { registerLaboratoryFamilies(); }

    void SetUp() override {
        registerFamilies();
        pointClientAtServer();
        useLanguage(QStringLiteral("en"));
        signInAs(kLabAdmin, "lab.admin@demo.nuvra.local");
    }

    LaboratoryShell& openShell(int width = 1400, int height = 900) {
        LaboratoryShellParams params;
        params.platformSession = session;
        shell = std::make_unique<LaboratoryShell>(std::move(params));
        shell->resize(width, height);
        shell->show();
        QCoreApplication::processEvents();
        return *shell;
    }

    // Clicks the sidebar's entry of `pageId`.
    void openFromNavigation(LaboratoryShell& frame, const QString& pageId) {
        auto* item = frame.findChild<QToolButton*>(QStringLiteral("labNavItem:") + pageId);
        ASSERT_NE(item, nullptr) << pageId.toStdString();
        item->click();
    }

    // The shell's current page once it is a `Page` that `settled` accepts,
    // within ten seconds; then `pauseMs` for its last repaints.
    template <typename Page, typename Settled>
    Page* settledPage(Settled settled, int pauseMs = 50) {
        Page* page = nullptr;
        EXPECT_TRUE(nuvra::testing::waitUntil(
            [&] {
                page = qobject_cast<Page*>(shell->currentPage());
                return page && settled(*page);
            },
            std::chrono::seconds(10)));
        if (pauseMs > 0) QTest::qWait(pauseMs);
        return page;
    }
};

}  // namespace nuvra::lab
