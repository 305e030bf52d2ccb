#include "modules/identity/authentication/api_authentication_repository.h"

#include "modules/identity/authentication/auth_test_support.h"
#include "modules/identity/authentication/authentication_messages.h"
#include "testing/run_task.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::runTask;
namespace msg = auth_messages;

using authtest::kAuthenticate;

Json signedInPersonBody() {
    return Json::parse(R"({"status":"SUCCESS","user":{"id":"u-1","username":"ali","email":"ali@x.io","is_verified":true},
        "person":{"id":"p-1","first_name":"Ali","surname":"Hasan"},"session_id":"s-1","access_token":"at","refresh_token":"rt",
        "expires_in":3600})");
}

class RepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { backend.start(); }

    ApiAuthenticationRepository repository(GoogleIdTokenSource google = {}) {
        if (!google)
            google = [this]() -> QCoro::Task<std::optional<QString>> {
                ++googleFlows;
                co_return QStringLiteral("google-id-token");
            };
        return ApiAuthenticationRepository(authtest::clientFor(backend), std::move(google));
    }

    AuthenticationResult login(ApiAuthenticationRepository& repo) {
        EmailAuthenticationRequest request;
        request.email = QStringLiteral("ali@x.io");
        request.password = QStringLiteral("secret1");
        request.sessionModeName = QStringLiteral("sharedDevice");
        request.firstName = QStringLiteral("typed but not sent");
        return runTask(repo.authenticateEmail(request));
    }

    testing::TestBackend backend;
    int googleFlows = 0;
};

TEST_F(RepositoryTest, SignInAndRegistrationBodiesCarryTheirKeysInOrder) {
    backend.on("POST", kAuthenticate).reply(200, signedInPersonBody());
    auto repo = repository();
    login(repo);
    EXPECT_EQ(
        backend.lastRequest().json().dump(),
        R"({"provider":"EMAIL","action":"login","email":"ali@x.io","credential":"secret1","password":"secret1","session_mode":"sharedDevice"})");
    EXPECT_FALSE(backend.lastRequest().hasHeader("authorization"));

    EmailAuthenticationRequest request;
    request.email = QStringLiteral("new@x.io");
    request.isRegistration = true;
    request.password = QStringLiteral("pw");
    request.sessionModeName = QStringLiteral("keepMeSignedIn");
    request.firstName = QStringLiteral("Sara");
    request.surname = QStringLiteral("Z");
    request.phone = QStringLiteral("+9647700000000");
    runTask(repo.authenticateEmail(request));
    EXPECT_EQ(
        backend.lastRequest().json().dump(),
        R"({"provider":"EMAIL","action":"register","email":"new@x.io","credential":"pw","password":"pw","first_name":"Sara","surname":"Z","phone":"+9647700000000","session_mode":"keepMeSignedIn"})");
}

TEST_F(RepositoryTest, SuccessIsReadWithTheExpiryRule) {
    struct Row {
        Json expires;  // null: absent
        int seconds;
    };
    const std::vector<Row> rows{{3600, 3600}, {"3600", 3600}, {nullptr, 900}, {"soon", 900}, {3600.5, 900}};
    auto repo = repository();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.expires.dump());
        Json body = signedInPersonBody();
        if (row.expires.is_null())
            body.erase("expires_in");
        else
            body["expires_in"] = row.expires;
        backend.on("POST", kAuthenticate).reply(200, body);
        const AuthenticationResult r = login(repo);
        ASSERT_TRUE(r.isSuccess);
        EXPECT_EQ(r.accessTokenExpiresInSeconds, row.seconds);
        EXPECT_EQ(r.user->id, QStringLiteral("u-1"));
        EXPECT_EQ(r.person->fullName, QStringLiteral("Ali Hasan"));
        EXPECT_EQ(r.sessionId, QStringLiteral("s-1"));
        EXPECT_EQ(r.accessToken, QStringLiteral("at"));
        EXPECT_EQ(r.refreshToken, QStringLiteral("rt"));
    }
}

TEST_F(RepositoryTest, EveryOtherAnswerBecomesTheRightMessage) {
    struct Row {
        const char* name;
        int status;
        Json body;
        QString message;
    };
    const std::vector<Row> rows{
        {"user without id", 200, Json::parse(R"({"status":"SUCCESS","user":{"username":"a"}})"), msg::kMissingAccountId},
        {"user with only uuid", 200, Json::parse(R"({"status":"SUCCESS","user":{"uuid":"u-9"}})"), msg::kMissingAccountId},
        {"user with empty id", 200, Json::parse(R"({"status":"SUCCESS","user":{"id":""}})"), msg::kMissingAccountId},
        {"no user", 200, Json::parse(R"({"status":"SUCCESS"})"), msg::kMissingAccountId},
        {"user not an object", 200, Json::parse(R"({"status":"SUCCESS","user":"u-1"})"), msg::kInvalidCredentials},
        {"status error with text", 200, Json::parse(R"({"status":"ERROR","error":"Locked account"})"),
         QStringLiteral("Locked account")},
        {"status error without text", 200, Json::parse(R"({"status":"PENDING"})"), msg::kAuthenticationFailed},
        {"401 with message", 401, Json::parse(R"({"message":"كلمة المرور خاطئة"})"), QStringLiteral("كلمة المرور خاطئة")},
        {"401 bare", 401, Json::object(), msg::kInvalidCredentials},
        {"400 bare", 400, Json::object(), msg::kInvalidCredentials},
        {"403 bare", 403, Json::object(), msg::kAccessDenied},
        {"409 bare", 409, Json::parse(R"({"code":"ACCOUNT_EXISTS"})"), msg::kAlreadyRegistered},
        {"422 bare", 422, Json::object(), msg::kWeakData},
        {"429 bare", 429, Json::object(), msg::kTooManyAttempts},
        {"503 bare", 503, Json::object(), QStringLiteral("تعذر إكمال طلب المصادقة (خطأ سيرفر 503)")},
        {"402 bare", 402, Json::object(), msg::kNetworkProblem},
        {"details map", 400, Json::parse(R"({"message":"","details":{"error":"  ","message":" Bad "}})"), QStringLiteral("Bad")},
        {"non_field_errors", 400, Json::parse(R"({"message":"","details":{"non_field_errors":[" first ","second"]}})"),
         QStringLiteral("first")},
    };
    auto repo = repository();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        backend.on("POST", kAuthenticate).reply(row.status, row.body);
        const AuthenticationResult r = login(repo);
        EXPECT_FALSE(r.isSuccess);
        EXPECT_EQ(r.error, row.message);
    }
}

TEST_F(RepositoryTest, UnreachableBackEndGivesTheTransportDetail) {
    ApiAuthenticationRepository repo(
        [] {
            PlatformApiClientOptions options;
            PlatformApiConfig config;
            config.configuredBaseUrl = testing::TestBackend::closedPortUrl().toString();
            config.maxRetries = 0;
            options.config = config;
            return PlatformApiClient(options);
        }(),
        []() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
    // The transport failure's own detail is not the default one, so it is shown.
    const QString error = login(repo).error.value_or(QString());
    EXPECT_TRUE(error.contains(QStringLiteral("connect"), Qt::CaseInsensitive)) << error.toStdString();
    EXPECT_FALSE(runTask(repo.checkHealth()));
    EXPECT_TRUE(runTask(repo.fetchProviders()).isEmpty());
    EXPECT_EQ(runTask(repo.restoreSession()).error, msg::kSessionNotRestored);
}

TEST_F(RepositoryTest, GoogleSignInChecksTheProviderThenSendsOnlyTheIdToken) {
    auto repo = repository();
    EXPECT_EQ(runTask(repo.authenticateOAuth(QStringLiteral("FACEBOOK"), QStringLiteral("cid"), QStringLiteral("keepMeSignedIn")))
                  .error,
              msg::kProviderUnavailable);
    EXPECT_EQ(runTask(repo.authenticateOAuth(QStringLiteral("google"), QString(), QStringLiteral("keepMeSignedIn"))).error,
              msg::kGoogleNotConfigured);
    EXPECT_EQ(backend.requestCount(), 0);
    EXPECT_EQ(googleFlows, 0);

    backend.on("POST", kAuthenticate).reply(200, signedInPersonBody());
    for (const char* mode : {"keepMeSignedIn", "sharedDevice"}) {
        const AuthenticationResult ok =
            runTask(repo.authenticateOAuth(QStringLiteral("google"), QStringLiteral("cid"), QString::fromLatin1(mode)));
        EXPECT_TRUE(ok.isSuccess);
        EXPECT_EQ(backend.lastRequest().json().dump(),
                  std::string(R"({"provider":"GOOGLE","credential":"google-id-token","session_mode":")") + mode + "\"}");
    }
    EXPECT_EQ(googleFlows, 2);

    struct Row {
        const char* name;
        int status;
        Json body;
        QString message;
    };
    const std::vector<Row> rows{
        {"no usable user", 200, Json::parse(R"({"status":"SUCCESS","user":{"uuid":"x"}})"), msg::kExternalIdentityRejected},
        {"non-success without error", 200, Json::parse(R"({"status":"ERROR"})"), msg::kProviderUnavailable},
        {"unreadable", 200, Json::parse(R"({"status":"SUCCESS","user":[1]})"), msg::kExternalProviderUnreachable},
        {"api error", 401, Json::object(), msg::kInvalidCredentials},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        backend.on("POST", kAuthenticate).reply(row.status, row.body);
        EXPECT_EQ(
            runTask(repo.authenticateOAuth(QStringLiteral("GOOGLE"), QStringLiteral("cid"), QStringLiteral("keepMeSignedIn")))
                .error,
            row.message);
    }
}

TEST_F(RepositoryTest, GoogleFlowOutcomesBeforeAnyBackEndCall) {
    auto cancelled = repository([]() -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; });
    EXPECT_EQ(
        runTask(cancelled.authenticateOAuth(QStringLiteral("GOOGLE"), QStringLiteral("cid"), QStringLiteral("keepMeSignedIn")))
            .error,
        msg::kSignInCancelled);
    auto failing = repository([]() -> QCoro::Task<std::optional<QString>> {
        throw std::runtime_error("Google sign-in could not complete: Could not open the browser.");
        co_return std::nullopt;
    });
    EXPECT_EQ(
        runTask(failing.authenticateOAuth(QStringLiteral("GOOGLE"), QStringLiteral("cid"), QStringLiteral("keepMeSignedIn")))
            .error,
        QStringLiteral("تعذر الاتصال بموفر الدخول الخارجي (Google sign-in could not complete: Could not open the browser.)"));
    EXPECT_EQ(backend.requestCount(), 0);
}

TEST_F(RepositoryTest, RestoreReadsTheContextWithTheBearerToken) {
    struct Row {
        const char* name;
        int status;
        Json body;
        bool success;
        QString idOrError;
        QString sessionId;
    };
    const std::vector<Row> rows{
        {"uuid only user", 200, Json::parse(R"({"status":"SUCCESS","user":{"uuid":"u-7"},"request_id":"r-1"})"), true, "u-7",
         "r-1"},
        {"active user", 200,
         Json::parse(
             R"({"status":"SUCCESS","active_user":{"id":"u-8"},"active_person":{"first_name":"A"},"active_session_id":"s-2"})"),
         true, "u-8", "s-2"},
        {"no session id", 200, Json::parse(R"({"status":"SUCCESS","user":{"id":"u-9"}})"), true, "u-9", "SESSION-HYDRATED"},
        {"unauthenticated", 200, Json::parse(R"({"status":"UNAUTHENTICATED"})"), false, msg::kSessionInvalid, ""},
        {"no account", 200, Json::parse(R"({"status":"SUCCESS"})"), false, msg::kSessionInvalid, ""},
        {"refused", 401, Json::object(), false, msg::kSessionNotRestored, ""},
        {"user without any id", 200, Json::parse(R"({"status":"SUCCESS","user":{}})"), false, msg::kSessionNotRestored, ""},
    };
    auto repo = repository();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        backend.on("GET", "/api/v1/identity/context/").reply(row.status, row.body);
        const AuthenticationResult r = runTask(repo.restoreSession());
        EXPECT_EQ(backend.lastRequest().header("authorization"), QByteArray("Bearer tok-1"));
        ASSERT_EQ(r.isSuccess, row.success);
        if (row.success) {
            EXPECT_EQ(r.user->id, row.idOrError);
            EXPECT_EQ(r.sessionId, row.sessionId);
            EXPECT_FALSE(r.accessToken.has_value());
            EXPECT_EQ(r.accessTokenExpiresInSeconds, 900);
        } else {
            EXPECT_EQ(r.error, row.idOrError);
        }
    }
}

TEST_F(RepositoryTest, HealthAndProvidersNeverThrow) {
    auto repo = repository();
    backend.on("GET", "/api/v1/identity/health/").reply(200, Json{{"status", "UP"}});
    EXPECT_TRUE(runTask(repo.checkHealth()));
    backend.on("GET", "/api/v1/identity/health/").reply(200, Json{{"status", "DOWN"}});
    EXPECT_FALSE(runTask(repo.checkHealth()));
    backend.on("GET", "/api/v1/identity/health/").reply(503, Json{{"status", "UP"}});
    EXPECT_FALSE(runTask(repo.checkHealth()));

    backend.on("GET", "/api/v1/identity/providers/")
        .reply(200, Json::parse(
                        R"({"providers":[{"provider_code":"GOOGLE","client_id":"c","is_active":true},{"provider_code":"X"}]})"));
    const auto list = runTask(repo.fetchProviders());
    ASSERT_EQ(list.size(), 2);
    EXPECT_EQ(list[0].providerCode, QStringLiteral("GOOGLE"));
    EXPECT_TRUE(list[0].isActive);
    EXPECT_EQ(list[1].providerCode, QStringLiteral("X"));
    backend.on("GET", "/api/v1/identity/providers/").reply(200, Json::parse(R"({"providers":{"a":1}})"));
    EXPECT_TRUE(runTask(repo.fetchProviders()).isEmpty());
    backend.on("GET", "/api/v1/identity/providers/").reply(500, Json::object());
    EXPECT_TRUE(runTask(repo.fetchProviders()).isEmpty());
}

}  // namespace
}  // namespace nuvra
