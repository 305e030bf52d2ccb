#include "sandbox/auth/auth_endpoints.h"

#include "sandbox/auth/google_stand_in.h"
#include "sandbox/demo_seed.h"
#include "sandbox/sandbox_test_support.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;

const QString kAuthenticate = QStringLiteral("/api/v1/identity/authenticate/");
const QString kVerifier = QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
const QString kRedirect = QStringLiteral("http://127.0.0.1:50123/");

class AuthEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<SandboxServer>(testsupport::quickSettings());
        AuthStandInSettings settings;
        settings.googleClientId = QStringLiteral("client-1");
        settings.googleClientSecret = QStringLiteral("secret-1");
        settings.maxFailedAttempts = 3;
        registerAuthEndpoints(*server, settings);
        http.setPort(server->listen(0));
    }

    HttpResult login(const QString& email, const QString& password) {
        return http.post(kAuthenticate, Json{{"provider", "EMAIL"},
                                             {"action", "login"},
                                             {"email", email.toStdString()},
                                             {"credential", password.toStdString()},
                                             {"password", password.toStdString()},
                                             {"session_mode", "keepMeSignedIn"}});
    }
    HttpResult registration(const char* email, const char* password, const char* firstName = "Sara") {
        Json body{{"provider", "EMAIL"}, {"action", "register"}, {"email", email}, {"credential", password}, {"password", password}};
        if (*firstName) body["first_name"] = firstName;
        body["surname"] = "Z";
        body["session_mode"] = "keepMeSignedIn";
        return http.post(kAuthenticate, body);
    }

    QString authorizeQuery(const QString& extra = {}) {
        return QStringLiteral("/o/oauth2/v2/auth?client_id=client-1&redirect_uri=") +
               QString::fromLatin1(QUrl::toPercentEncoding(kRedirect)) +
               QStringLiteral("&response_type=code&scope=openid%20email%20profile&code_challenge=") + pkceChallenge(kVerifier) +
               QStringLiteral("&code_challenge_method=S256&state=st-1&prompt=select_account") + extra;
    }
    QUrl location(const HttpResult& r) { return QUrl(QString::fromUtf8(r.header("Location"))); }

    // A GET that reports a redirect instead of following it.
    HttpResult authorize(const QString& pathAndQuery) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server->port()) + pathAndQuery));
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        std::unique_ptr<QNetworkReply> reply(nam.get(request));
        EXPECT_TRUE(nuvra::testing::waitUntil([&] { return reply->isFinished(); }));
        HttpResult result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        result.headers = reply->rawHeaderPairs();
        return result;
    }
    QNetworkAccessManager nam;

    HttpResult exchange(const QString& code, const QString& verifier = kVerifier, const QString& redirect = kRedirect,
                        const QString& secret = QStringLiteral("secret-1")) {
        QUrlQuery form;
        for (const auto& [k, v] : std::vector<std::pair<QString, QString>>{{"code", code},
                                                                           {"client_id", "client-1"},
                                                                           {"client_secret", secret},
                                                                           {"redirect_uri", redirect},
                                                                           {"grant_type", "authorization_code"},
                                                                           {"code_verifier", verifier}}) {
            form.addQueryItem(k, QString::fromLatin1(QUrl::toPercentEncoding(v)));
        }
        return http.send("POST", QStringLiteral("/token"), form.query(QUrl::FullyEncoded).toUtf8(),
                         "application/x-www-form-urlencoded");
    }

    std::unique_ptr<SandboxServer> server;
    HttpClient http;
};

TEST_F(AuthEndpointsTest, HealthAndProviders) {
    EXPECT_EQ(http.get("/api/v1/identity/health/").json(), Json({{"status", "UP"}}));
    const Json providers = http.get("/api/v1/identity/providers/").json()["providers"];
    ASSERT_EQ(providers.size(), 1u);
    EXPECT_EQ(providers[0]["provider_code"], "GOOGLE");
    EXPECT_EQ(providers[0]["is_active"], true);
    EXPECT_EQ(providers[0]["client_id"], "client-1");
}

TEST_F(AuthEndpointsTest, DemoSignInIssuesLiveTokensAndWrongPasswordsAreThrottled) {
    const HttpResult ok = login(demo::adminEmail, server->demoPassword());
    ASSERT_EQ(ok.status, 200) << ok.body.toStdString();
    const Json body = ok.json();
    EXPECT_EQ(body["status"], "SUCCESS");
    EXPECT_EQ(body["user"]["email"], demo::adminEmail.toStdString());
    EXPECT_EQ(body["expires_in"], 900);
    const QString access = QString::fromStdString(body["access_token"].get<std::string>());
    EXPECT_EQ(server->tokens().userFor(access, TokenKind::Access), QString::fromStdString(body["user"]["id"].get<std::string>()));
    EXPECT_TRUE(server->tokens().userFor(QString::fromStdString(body["refresh_token"].get<std::string>()), TokenKind::Refresh));

    for (int i = 0; i < 3; ++i) {
        const HttpResult refused = login(demo::adminEmail, QStringLiteral("wrong"));
        EXPECT_EQ(refused.status, 401);
        EXPECT_FALSE(refused.json().contains("message"));  // the client words it
    }
    EXPECT_EQ(login(demo::adminEmail, server->demoPassword()).status, 429);
    EXPECT_EQ(login(QStringLiteral("nobody@demo.nuvra.local"), QStringLiteral("x")).status, 401);
}

TEST_F(AuthEndpointsTest, RegistrationHashesTheNewAccountAndRefusesDuplicatesAndWeakData) {
    EXPECT_EQ(registration("new@x.io", "short1").status, 422);
    EXPECT_EQ(registration("new@x.io", "longenough").status, 422);  // no digit
    EXPECT_EQ(registration("new@x.io", "goodpass1", "").status, 422);
    EXPECT_EQ(registration("not-an-email", "goodpass1").status, 422);
    const HttpResult created = registration("New@X.io", "goodpass1");
    ASSERT_EQ(created.status, 200) << created.body.toStdString();
    EXPECT_EQ(created.json()["user"]["email"], "new@x.io");
    EXPECT_EQ(created.json()["person"]["full_name"], "Sara Z");
    EXPECT_EQ(registration("new@x.io", "otherpass2").status, 409);
    EXPECT_EQ(login(QStringLiteral("new@x.io"), QStringLiteral("goodpass1")).status, 200);
    EXPECT_EQ(login(QStringLiteral("new@x.io"), QStringLiteral("otherpass2")).status, 401);
}

TEST_F(AuthEndpointsTest, AuthorizationRedirectsOnlyToLoopbackWithCodeOrError) {
    const HttpResult good = authorize(authorizeQuery());
    ASSERT_EQ(good.status, 302);
    const QUrl target = location(good);
    EXPECT_EQ(target.toString(QUrl::RemoveQuery), kRedirect);
    EXPECT_EQ(QUrlQuery(target).queryItemValue("state"), QStringLiteral("st-1"));
    EXPECT_FALSE(QUrlQuery(target).queryItemValue("code").isEmpty());

    const HttpResult denied = authorize(authorizeQuery(QStringLiteral("&stand_in_decision=deny")));
    ASSERT_EQ(denied.status, 302);
    EXPECT_EQ(QUrlQuery(location(denied)).queryItemValue("error"), QStringLiteral("access_denied"));
    EXPECT_FALSE(QUrlQuery(location(denied)).hasQueryItem("code"));

    QString elsewhere = authorizeQuery();
    elsewhere.replace(QString::fromLatin1(QUrl::toPercentEncoding(kRedirect)),
                      QString::fromLatin1(QUrl::toPercentEncoding("https://attacker.example/cb")));
    const HttpResult foreign = authorize(elsewhere);
    EXPECT_EQ(foreign.status, 400);
    EXPECT_TRUE(foreign.header("Location").isEmpty());
    QString badClient = authorizeQuery();
    badClient.replace("client_id=client-1", "client_id=other");
    EXPECT_EQ(authorize(badClient).status, 400);
}

TEST_F(AuthEndpointsTest, TokenEndpointChecksVerifierRedirectSecretAndSpendsTheCode) {
    auto freshCode = [&] { return QUrlQuery(location(authorize(authorizeQuery()))).queryItemValue("code", QUrl::FullyDecoded); };
    EXPECT_EQ(exchange(freshCode(), QString(64, QLatin1Char('A'))).json()["error"], "invalid_grant");
    EXPECT_EQ(exchange(freshCode(), kVerifier, QStringLiteral("http://127.0.0.1:50124/")).status, 400);
    EXPECT_EQ(exchange(freshCode(), kVerifier, kRedirect, QStringLiteral("secret-2")).status, 401);

    const QString code = freshCode();
    const HttpResult ok = exchange(code);
    ASSERT_EQ(ok.status, 200) << ok.body.toStdString();
    const QString idToken = QString::fromStdString(ok.json()["id_token"].get<std::string>());
    EXPECT_EQ(exchange(code).status, 400);  // a code works once

    const Json google{{"provider", "GOOGLE"}, {"credential", idToken.toStdString()}, {"session_mode", "keepMeSignedIn"}};
    const HttpResult signedIn = http.post(kAuthenticate, google);
    ASSERT_EQ(signedIn.status, 200);
    EXPECT_EQ(signedIn.json()["user"]["email"], demo::adminEmail.toStdString());
    EXPECT_EQ(http.post(kAuthenticate, google).status, 401);  // and so does an ID token
}

}  // namespace
}  // namespace nuvra::sandbox
