#include "modules/identity/authentication/api_authentication_repository.h"
#include "modules/identity/authentication/authentication_service.h"

#include "modules/identity/google_sign_in/google_desktop_oauth.h"
#include "modules/identity/google_sign_in/google_test_support.h"
#include "platform/common/external_opener.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "sandbox/demo_seed.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::runTask;

// The browser of the person at the desk: follows the stand-in's redirect.
class FollowingOpener final : public ExternalOpener {
public:
    explicit FollowingOpener(google::testsupport::FollowingBrowser& browser) : browser(browser) {}
    bool openUrl(const QUrl& url) override {
        browser.open(url);
        return true;
    }
    // The sign-in flow opens URLs only, so a request for a file is simply refused.
    bool openFile(const QString&) override { return false; }
    google::testsupport::FollowingBrowser& browser;
};

// The whole road of both sign-ins against the stand-in back end, as
// scripts/run.sh wires it: settings from the environment, the real flow.
class SignInAgainstStandInTest : public ::testing::Test {
protected:
    void SetUp() override {
        const google::GoogleOAuthSettings s = backEnd.oauthSettings();
        qputenv("NUVRA_API_ORIGIN", backEnd.origin().toUtf8());
        qputenv(google::kClientIdVariable, s.clientId.toUtf8());
        qputenv(google::kClientSecretVariable, s.clientSecret.toUtf8());
        qputenv(google::kAuthorizationEndpointVariable, s.authorizationEndpoint.toEncoded());
        qputenv(google::kTokenEndpointVariable, s.tokenEndpoint.toEncoded());
        // The opener holds a reference to the fixture's browser, so it must be uninstalled before
        // the fixture goes away; TearDown does that.
        google::GoogleDesktopOAuth::setExternalOpener(std::make_shared<FollowingOpener>(browser));
        IdentityRuntimeDependencies deps;
        deps.secureStore = std::make_shared<MemorySecureStore>();
        PlatformIdentityRuntime::resetForTesting(deps);
    }
    void TearDown() override {
        google::GoogleDesktopOAuth::setExternalOpener(nullptr);
        for (const char* name : {"NUVRA_API_ORIGIN", google::kClientIdVariable, google::kClientSecretVariable,
                                 google::kAuthorizationEndpointVariable, google::kTokenEndpointVariable}) {
            qunsetenv(name);
        }
        PlatformIdentityRuntime::resetForTesting();
    }

    google::testsupport::StandInBackEnd backEnd;
    google::testsupport::FollowingBrowser browser;
};

TEST_F(SignInAgainstStandInTest, DemoAccountSignsInByEmailAndByTheGoogleStandIn) {
    AuthenticationService service;  // production wiring throughout
    const AuthenticationResult email =
        runTask(service.login(sandbox::demo::adminEmail, backEnd.server->demoPassword(), QStringLiteral("keepMeSignedIn")));
    // Stops here on failure, because the next line dereferences the optional access token.
    ASSERT_TRUE(email.isSuccess) << email.error.value_or(QString()).toStdString();
    EXPECT_EQ(PlatformIdentityRuntime::instance().accessToken(), *email.accessToken);

    const QList<OAuthProviderInfo> providers = runTask(service.fetchProviders());
    // A hard assertion: front() below needs a non-empty list.
    ASSERT_EQ(providers.size(), 1);
    ASSERT_TRUE(providers.front().isActive);
    const AuthenticationResult viaGoogle =
        runTask(service.oauthLogin(providers.front().providerCode, providers.front().clientId, QStringLiteral("keepMeSignedIn")));
    ASSERT_TRUE(viaGoogle.isSuccess) << viaGoogle.error.value_or(QString()).toStdString();
    // Both ways in must lead to the same user, not to a second account.
    EXPECT_EQ(viaGoogle.user->id, email.user->id);
    EXPECT_EQ(PlatformIdentityRuntime::instance().accessToken(), *viaGoogle.accessToken);
    // A new token per sign-in also shows that the check above did not pass on the token left by
    // the e-mail sign-in.
    EXPECT_NE(*viaGoogle.accessToken, *email.accessToken);
    EXPECT_TRUE(runTask(service.checkConnectivity()));
}

}  // namespace
}  // namespace nuvra
