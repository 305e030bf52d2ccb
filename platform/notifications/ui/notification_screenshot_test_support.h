/*
 * Gives each test its own sandbox server on the loopback interface and a session holding a token
 * minted by that server. Pages built on origin and session therefore go through real HTTP
 * requests.
 */
#pragma once

#include "platform/notifications/ui/notification_ui_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/notifications/notification_endpoints.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/screenshot_look.h"

#include <QUrl>

#include <memory>

namespace nuvra::notifications_test {

// A screen test against the stand-in's demo inbox, signed in as the demo
// administrator, for screenshots in either interface language.
class StandInScreenshotTest : public ScreenTest {
protected:
    StandInScreenshotTest() : server(sandbox::testsupport::quickSettings()) {}

    void SetUp() override {
        ScreenTest::SetUp();
        // Both endpoint sets are registered before listen() opens the port.
        sandbox::registerIdentityEndpoints(server);
        sandbox::registerNotificationEndpoints(server);
        // listen() returns the port, which completes the base URL.
        origin = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server.listen()));
        // The session uses the system clock, so advancing the manual clock below does not move its
        // time.
        session = std::make_shared<testing::FakeSession>(SystemClock::instance());
        session->token = server.mintAccessToken(kDemoAdmin);
        setContext(sandbox::demo::tenantId.toUtf8().constData(), sandbox::demo::organizationId.toUtf8().constData());
    }

    void useInterface(const QString& language) {
        useLanguage(language);
        testing::ScreenshotLook::useFontFor(language);
    }

    // Declared first and so destroyed last of these members, after the session.
    sandbox::SandboxServer server;
    QUrl origin;
    std::shared_ptr<testing::FakeSession> session;
    ManualClock clock;
    testing::ScreenshotLook look;
};

}  // namespace nuvra::notifications_test
