/*
 * Drives the service through the real API repository against a local test backend, so each test
 * covers the path from the HTTP answer to the hand-over. Some tests replace the hand-over with a
 * recorder and check its arguments. Others leave the default in place and look at what the
 * identity runtime holds and stores. Those must reset the runtime with their own stores before
 * signing in and reset it again at the end, because it is one shared instance.
 */
#include "modules/identity/authentication/authentication_service.h"

#include "modules/identity/authentication/api_authentication_repository.h"
#include "modules/identity/authentication/auth_test_support.h"
#include "modules/identity/authentication/authentication_messages.h"
#include "platform/common/preference_store.h"
#include "platform/common/secure_store.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/identity/session_keys.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::runTask;

using authtest::kAuthenticate;

// One answer serves all the sign-in roads. Its e-mail differs from the typed ones, so a test can
// tell where the remembered identity came from. The lifetime is sent as text on purpose, to be
// read as a number. With false the token key is missing altogether.
Json tokenSuccessBody(bool withToken = true) {
    Json body = Json::parse(R"({"status":"SUCCESS","user":{"id":"u-1","email":"server@x.io"},"access_token":"at",
        "refresh_token":"rt","expires_in":"1200"})");
    if (!withToken) body.erase("access_token");
    return body;
}

// One recorded hand-over, with the fields in the order of the SessionHandOver arguments, which the
// brace initialisation in the recorder depends on.
struct HandOverCall {
    QString accessToken;
    qint64 lifetime;
    QString savedIdentity;
    std::optional<QString> refreshToken;
    QString mode;
    QString userId;
};

// Owns the backend and the list of recorded calls. The recorder keeps a pointer to this fixture,
// so a service made here must not outlive the test.
class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }

    // With false the hand-over stays empty and the service falls back to the identity runtime.
    AuthenticationService service(bool recordHandOver = true) {
        AuthenticationService::Dependencies deps;
        // The second argument supplies a fixed identity token, so the provider sign-in runs
        // without a real Google dialog.
        deps.repository = std::make_shared<ApiAuthenticationRepository>(
            authtest::clientFor(backend),
            []() -> QCoro::Task<std::optional<QString>> { co_return QStringLiteral("google-id-token"); });
        if (recordHandOver) {
            deps.handOver = [this](QString a, qint64 l, QString s, std::optional<QString> r, QString m,
                                   QString u) -> QCoro::Task<> {
                // Records the call before a possible throw, so a refused hand-over is still
                // listed.
                calls.push_back({a, l, s, r, m, u});
                // The flag is read on each call, so a test can switch it on after the service was
                // made.
                if (failHandOver) throw std::runtime_error("secure store refused");
                co_return;
            };
        }
        return AuthenticationService(std::move(deps));
    }

    testing::TestBackend backend;
    std::vector<HandOverCall> calls;
    bool failHandOver = false;
};

// Signs in by all three roads on one service and compares the recorded calls in that order.
TEST_F(ServiceTest, SuccessfulSignInsAreHandedOverWithTheirIdentityAndMode) {
    backend.on("POST", kAuthenticate).reply(200, tokenSuccessBody());
    auto svc = service();
    const AuthenticationResult login =
        runTask(svc.login(QStringLiteral("typed@x.io"), QStringLiteral("pw1234"), QStringLiteral("sharedDevice")));
    EXPECT_TRUE(login.isSuccess);
    runTask(svc.registerAccount(QStringLiteral("new@x.io"), QStringLiteral("pw1234"), QStringLiteral("Sara"), std::nullopt,
                                std::nullopt, std::nullopt, std::nullopt, QStringLiteral("rememberIdentityOnly")));
    runTask(svc.oauthLogin(QStringLiteral("GOOGLE"), QStringLiteral("cid"), QStringLiteral("thisDeviceOnly")));
    // Must stop the test on a wrong count, as the lines below index into the list.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].accessToken, QStringLiteral("at"));
    // The text "1200" from the answer arrives as a number, not as the default of 900.
    EXPECT_EQ(calls[0].lifetime, 1200);
    EXPECT_EQ(calls[0].savedIdentity, QStringLiteral("typed@x.io"));
    EXPECT_EQ(calls[0].refreshToken, QStringLiteral("rt"));
    EXPECT_EQ(calls[0].mode, QStringLiteral("sharedDevice"));
    EXPECT_EQ(calls[0].userId, QStringLiteral("u-1"));
    EXPECT_EQ(calls[1].savedIdentity, QStringLiteral("new@x.io"));
    EXPECT_EQ(calls[1].mode, QStringLiteral("rememberIdentityOnly"));
    // The provider sign-in has no typed address, so the identity is the e-mail of the answer; the
    // two calls before it keep the typed one.
    EXPECT_EQ(calls[2].savedIdentity, QStringLiteral("server@x.io"));
    EXPECT_EQ(calls[2].mode, QStringLiteral("thisDeviceOnly"));
}

// The backend reports SUCCESS with a user, yet without an access token the caller must see a
// failure.
TEST_F(ServiceTest, SuccessWithoutAccessTokenIsAFailureAndStartsNoSession) {
    backend.on("POST", kAuthenticate).reply(200, tokenSuccessBody(false));
    auto svc = service();
    const AuthenticationResult r =
        runTask(svc.login(QStringLiteral("a@x.io"), QStringLiteral("pw1234"), QStringLiteral("keepMeSignedIn")));
    EXPECT_FALSE(r.isSuccess);
    EXPECT_EQ(r.error, auth_messages::kNoAccessToken);
    // The failure is a fresh result, so the account from the answer is not in it.
    EXPECT_FALSE(r.user.has_value());
    EXPECT_TRUE(calls.empty());
}

// Two kinds of trouble: a refused request becomes a failure result with a message, while an error
// in the hand-over itself comes out of login as an exception.
TEST_F(ServiceTest, FailuresAreReturnedUnchangedAndHandOverFailuresPassOn) {
    backend.on("POST", kAuthenticate).reply(429, Json::object());
    auto svc = service();
    const AuthenticationResult r =
        runTask(svc.login(QStringLiteral("a@x.io"), QStringLiteral("pw1234"), QStringLiteral("keepMeSignedIn")));
    EXPECT_EQ(r.error, auth_messages::kTooManyAttempts);
    EXPECT_TRUE(calls.empty());

    // Now the backend accepts the sign-in, so the only thing that can fail is the hand-over.
    backend.on("POST", kAuthenticate).reply(200, tokenSuccessBody());
    failHandOver = true;
    EXPECT_THROW(runTask(svc.login(QStringLiteral("a@x.io"), QStringLiteral("pw1234"), QStringLiteral("keepMeSignedIn"))),
                 std::runtime_error);
}

// Uses the default hand-over, so the mode name must pass through the service and be understood by
// the real runtime.
TEST_F(ServiceTest, TheChosenSessionModeReachesTheIdentityRuntime) {
    IdentityRuntimeDependencies deps;
    auto store = std::make_shared<MemorySecureStore>();
    deps.secureStore = store;
    deps.identityBaseUrl = backend.baseUrl().toString() + QStringLiteral("/api/v1/identity");
    // Done before the sign-in, so that the runtime works with this test's store and backend. The
    // test keeps its own pointer to the store to look inside later.
    PlatformIdentityRuntime::resetForTesting(deps);
    backend.on("POST", kAuthenticate).reply(200, tokenSuccessBody());
    auto svc = service(false);

    runTask(svc.login(QStringLiteral("typed@x.io"), QStringLiteral("pw1234"), QStringLiteral("sharedDevice")));
    auto& runtime = PlatformIdentityRuntime::instance();
    EXPECT_EQ(runtime.sessionMode(), SessionMode::sharedDevice);
    // The running session has its token even on a shared device; the mode limits only what is
    // stored.
    EXPECT_EQ(runtime.accessToken(), QStringLiteral("at"));
    EXPECT_EQ(runtime.activeUserId(), QStringLiteral("u-1"));
    EXPECT_FALSE(store->entries().values().contains(QStringLiteral("rt")));  // a shared device keeps nothing

    // A second sign-in on the same service must replace the earlier mode, and now the refresh
    // token is stored.
    runTask(svc.login(QStringLiteral("typed@x.io"), QStringLiteral("pw1234"), QStringLiteral("keepMeSignedIn")));
    EXPECT_EQ(runtime.sessionMode(), SessionMode::keepMeSignedIn);
    EXPECT_TRUE(store->entries().values().contains(QStringLiteral("rt")));
    const auto prefs = runTask(runtime.loadSavedIdentityPreferences());
    EXPECT_EQ(prefs.value(QStringLiteral("saved_identity")), QStringLiteral("typed@x.io"));
    // Drops the runtime built on this test's store and backend, so that later tests do not inherit
    // it.
    PlatformIdentityRuntime::resetForTesting();
}

// Every sign-in road hands the mode chosen on the screen to the runtime:
// what the secure store holds afterwards follows that mode alone, and the
// preference store is left untouched.
TEST_F(ServiceTest, EverySignInRoadStoresWhatTheChosenModeKeeps) {
    enum class Road { email, registration, google };
    struct Expected {
        const char* mode;
        bool tokens;
        bool identity;
    };
    // The tokens column stands for the user id, both tokens and the expiry, which are stored
    // together or not at all. The identity column stands for the remembered e-mail.
    const Expected modes[] = {{"keepMeSignedIn", true, true},
                              {"rememberIdentityOnly", false, true},
                              {"thisDeviceOnly", false, true},
                              {"sharedDevice", false, false}};
    backend.on("POST", kAuthenticate).reply(200, tokenSuccessBody());
    // Three roads times four modes give twelve runs, each with fresh stores and a freshly reset
    // runtime, so no run sees what another one stored.
    for (const Road road : {Road::email, Road::registration, Road::google}) {
        for (const Expected& expected : modes) {
            const QString mode = QString::fromLatin1(expected.mode);
            SCOPED_TRACE(::testing::Message() << "road " << int(road) << ", mode " << expected.mode);
            auto store = std::make_shared<MemorySecureStore>();
            // An earlier kept session of someone else.
            runTask(store->write(QString::fromLatin1(sessionkeys::activeUserId), QStringLiteral("old-user")));
            // These old values make the exact comparison below stricter: a mode that stores no
            // tokens must also remove the ones already there.
            runTask(store->write(QString::fromLatin1(sessionkeys::refreshToken), QStringLiteral("old-rt")));
            auto preferences = std::make_shared<MemoryPreferenceStore>();
            IdentityRuntimeDependencies deps;
            deps.secureStore = store;
            deps.preferences = preferences;
            deps.identityBaseUrl = backend.baseUrl().toString() + QStringLiteral("/api/v1/identity");
            PlatformIdentityRuntime::resetForTesting(deps);
            // The backend is shared by all runs; without this the count of one request below would
            // fail from the second run on.
            backend.clearRequests();
            auto svc = service(false);

            QString identity = QStringLiteral("typed@x.io");
            // Both e-mail roads are remembered under the typed address; the Google road expects
            // the address from the server's answer.
            switch (road) {
            case Road::email: runTask(svc.login(identity, QStringLiteral("pw1234"), mode)); break;
            case Road::registration:
                runTask(svc.registerAccount(identity, QStringLiteral("pw1234"), QStringLiteral("Sara"), std::nullopt,
                                            std::nullopt, std::nullopt, std::nullopt, mode));
                break;
            case Road::google:
                runTask(svc.oauthLogin(QStringLiteral("GOOGLE"), QStringLiteral("cid"), mode));
                identity = QStringLiteral("server@x.io");
                break;
            }
            ASSERT_EQ(backend.requestsTo("POST", kAuthenticate).size(), 1u);
            // The mode is not only used on the device but also sent to the server with the
            // sign-in.
            EXPECT_EQ(backend.requestsTo("POST", kAuthenticate)[0].json().value("session_mode", std::string()), expected.mode);
            auto& runtime = PlatformIdentityRuntime::instance();
            EXPECT_EQ(runtime.sessionMode(), sessionModeFromName(mode));
            // In memory both tokens are held in every mode, even when the store must not have
            // them.
            EXPECT_EQ(runtime.accessToken(), QStringLiteral("at"));
            EXPECT_EQ(runtime.refreshToken(), QStringLiteral("rt"));

            // Builds the complete expected content of the store. For sharedDevice that is the mode
            // entry alone; for keepMeSignedIn it is the mode, the identity, the user id and the
            // two tokens.
            QMap<QString, QString> wanted;
            wanted.insert(QString::fromLatin1(sessionkeys::sessionMode), mode);
            if (expected.identity) wanted.insert(QString::fromLatin1(sessionkeys::savedIdentity), identity);
            if (expected.tokens) {
                wanted.insert(QString::fromLatin1(sessionkeys::activeUserId), QStringLiteral("u-1"));
                wanted.insert(QString::fromLatin1(sessionkeys::accessToken), QStringLiteral("at"));
                wanted.insert(QString::fromLatin1(sessionkeys::refreshToken), QStringLiteral("rt"));
            }
            // Works on a copy, so the expiry can be taken out and checked for presence only. The
            // call to remove() returns how many entries it took out, here 1 or 0.
            QMap<QString, QString> held = store->entries();
            // The expiry is written without waiting; its value belongs to the runtime's tests.
            const bool expiryHeld = held.remove(QString::fromLatin1(sessionkeys::accessTokenExpiresAt)) == 1;
            EXPECT_EQ(expiryHeld, expected.tokens);
            // Compares whole maps, so a leftover such as "old-rt" or an unexpected extra key fails
            // as surely as a missing one.
            EXPECT_EQ(held, wanted);
            EXPECT_TRUE(preferences->keys().isEmpty());
        }
    }
    PlatformIdentityRuntime::resetForTesting();
}

// The answer for the restored session carries no access token. A login would turn that into a
// failure, but a restore succeeds because it does not pass through handOver.
TEST_F(ServiceTest, RestoreAndTheReadOnlyCallsGoStraightToTheRepository) {
    backend.on("GET", "/api/v1/identity/context/").reply(200, Json::parse(R"({"status":"SUCCESS","user":{"id":"u-5"}})"));
    backend.on("GET", "/api/v1/identity/health/").reply(200, Json{{"status", "UP"}});
    backend.on("GET", "/api/v1/identity/providers/").reply(200, Json::parse(R"({"providers":[{"provider_code":"GOOGLE"}]})"));
    auto svc = service();
    const AuthenticationResult restored = runTask(svc.restoreSession());
    EXPECT_TRUE(restored.isSuccess);
    EXPECT_EQ(restored.user->id, QStringLiteral("u-5"));
    EXPECT_TRUE(calls.empty());  // the runtime already holds that session
    EXPECT_TRUE(runTask(svc.checkConnectivity()));
    EXPECT_EQ(runTask(svc.fetchProviders()).size(), 1);
}

}  // namespace
}  // namespace nuvra
