#include "sandbox/auth/auth_endpoints.h"

#include "sandbox/auth/google_stand_in.h"
#include "sandbox/demo_seed.h"
#include "sandbox/password_hash.h"
#include "sandbox/sandbox_test_support.h"

#include <QUrlQuery>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

using testsupport::HttpClient;
using testsupport::HttpResult;

const QString kAuthenticate = QStringLiteral("/api/v1/identity/authenticate/");
// The PKCE secret shared by both ends of the flow: authorizeQuery sends only its challenge, and
// exchange later sends the verifier itself, so both must use this value for a code to be granted.
const QString kVerifier = QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
// The redirect is only compared and parsed as text; the fixture opens no listener on this port, so
// requests that may be redirected here must not be followed.
const QString kRedirect = QStringLiteral("http://127.0.0.1:50123/");

// Keeps one server and its clients for a single test. The helpers default to a valid request, so a
// test changes just the one part whose refusal it wants to see.
class AuthEndpointsTest : public ::testing::Test {
protected:
    void SetUp() override {
        server = std::make_unique<SandboxServer>(testsupport::quickSettings());
        AuthStandInSettings settings;
        settings.googleClientId = QStringLiteral("client-1");
        settings.googleClientSecret = QStringLiteral("secret-1");
        // Small limits let a test reach a 429 in a few requests. The per-source limit is above the
        // per-account one, so three wrong passwords block one account while the source can still
        // try others. Adding failing sign-ins to a test can use up these budgets and turn an
        // expected 401 into a 429.
        settings.maxFailedAttempts = 3;
        settings.maxFailuresPerSource = 6;
        settings.maxRegistrationsPerSource = 7;
        registerAuthEndpoints(*server, settings);
        // Port 0 lets the system choose a free port, so the client can only be pointed at the
        // server once it is listening.
        http.setPort(server->listen(0));
    }

    // Sends the password under both "credential" and "password". signInFrom leaves out
    // "credential" and "action" and is still treated as a sign-in.
    HttpResult login(const QString& email, const QString& password) {
        return http.post(kAuthenticate, Json{{"provider", "EMAIL"},
                                             {"action", "login"},
                                             {"email", email.toStdString()},
                                             {"credential", password.toStdString()},
                                             {"password", password.toStdString()},
                                             {"session_mode", "keepMeSignedIn"}});
    }
    HttpResult registration(const char* email, const char* password, const char* firstName = "Sara") {
        Json body{
            {"provider", "EMAIL"}, {"action", "register"}, {"email", email}, {"credential", password}, {"password", password}};
        // An empty first name leaves the key out altogether, so the test with "" checks a missing
        // field and not an empty one.
        if (*firstName) body["first_name"] = firstName;
        body["surname"] = "Z";
        body["session_mode"] = "keepMeSignedIn";
        return http.post(kAuthenticate, body);
    }

    // The extra text is appended as it stands, so it must begin with "&" and already be
    // percent-encoded, as in "&login_hint=lab.admin%40demo.nuvra.local".
    QString authorizeQuery(const QString& extra = {}) {
        return QStringLiteral("/o/oauth2/v2/auth?client_id=client-1&redirect_uri=") +
               QString::fromLatin1(QUrl::toPercentEncoding(kRedirect)) +
               QStringLiteral("&response_type=code&scope=openid%20email%20profile&code_challenge=") + pkceChallenge(kVerifier) +
               QStringLiteral("&code_challenge_method=S256&state=st-1&prompt=select_account") + extra;
    }
    QUrl location(const HttpResult& r) { return QUrl(QString::fromUtf8(r.header("Location"))); }

    // A GET that reports a redirect instead of following it.
    HttpResult authorize(const QString& pathAndQuery) { return unfollowed(pathAndQuery, {}); }
    // The stand-in's sign-in form sent back with the request's parameters.
    HttpResult signInOnForm(const QString& pathAndQuery, const QString& email, const QString& password) {
        // Copies the request's parameters in encoded form into the body, as the page's own form
        // fields would. Decoding them here would let an "&" or "=" inside a value split it into
        // further fields.
        QUrlQuery form(QUrl(pathAndQuery).query(QUrl::FullyEncoded));
        // QUrlQuery takes items already encoded and leaves "+" alone, while form decoding reads
        // "+" as a space. Encoding first turns a "+" in an address or password into %2B, so it
        // arrives unchanged.
        form.addQueryItem(QStringLiteral("email"), QString::fromLatin1(QUrl::toPercentEncoding(email)));
        form.addQueryItem(QStringLiteral("password"), QString::fromLatin1(QUrl::toPercentEncoding(password)));
        // Only the path goes into the URL; the parameters travel in the body alone.
        return unfollowed(QUrl(pathAndQuery).path(), form.query(QUrl::FullyEncoded).toUtf8());
    }
    // Runs a whole admin sign-in and takes the code out of the redirect. Codes work once, so every
    // exchange that is to be judged on its own needs a new one. A refused sign-in has no Location
    // and yields an empty string here.
    QString freshCode() {
        return QUrlQuery(location(signInOnForm(authorizeQuery(), demo::adminEmail, server->demoPassword())))
            .queryItemValue("code", QUrl::FullyDecoded);
    }
    // Sends a POST if there is a form and a GET if it is empty, and returns the first answer even
    // when that is a redirect.
    HttpResult unfollowed(const QString& pathAndQuery, const QByteArray& form) {
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server->port()) + pathAndQuery));
        // Qt would otherwise follow the redirect to the callback port, and the status and Location
        // header under test would be lost.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        if (!form.isEmpty())
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
        std::unique_ptr<QNetworkReply> reply(form.isEmpty() ? nam.get(request) : nam.post(request, form));
        // The reply only makes progress while events are processed, so this waits with the event
        // loop running. EXPECT is used because ASSERT cannot return from a function that has a
        // result.
        EXPECT_TRUE(nuvra::testing::waitUntil([&] { return reply->isFinished(); }));
        HttpResult result;
        // Status, body and headers are copied out because the reply is destroyed when this
        // function returns.
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        result.headers = reply->rawHeaderPairs();
        return result;
    }
    QNetworkAccessManager nam;

    // Trades a code at the token endpoint. The defaults match what authorizeQuery sent, so
    // changing one argument isolates one check.
    HttpResult exchange(const QString& code, const QString& verifier = kVerifier, const QString& redirect = kRedirect,
                        const QString& secret = QStringLiteral("secret-1")) {
        QUrlQuery form;
        for (const auto& [k, v] : std::vector<std::pair<QString, QString>>{{"code", code},
                                                                           {"client_id", "client-1"},
                                                                           {"client_secret", secret},
                                                                           {"redirect_uri", redirect},
                                                                           {"grant_type", "authorization_code"},
                                                                           {"code_verifier", verifier}}) {
            // Values are encoded before they are added: the redirect contains ":" and "/", and the
            // code is passed in decoded by its callers.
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
    // Google is listed as active because SetUp gave a client id.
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
    // Looks the token up in the server's own store, which shows that it was really issued and
    // belongs to the user named in the body.
    EXPECT_EQ(server->tokens().userFor(access, TokenKind::Access), QString::fromStdString(body["user"]["id"].get<std::string>()));
    EXPECT_TRUE(server->tokens().userFor(QString::fromStdString(body["refresh_token"].get<std::string>()), TokenKind::Refresh));

    for (int i = 0; i < 3; ++i) {
        const HttpResult refused = login(demo::adminEmail, QStringLiteral("wrong"));
        EXPECT_EQ(refused.status, 401);
        EXPECT_FALSE(refused.json().contains("message"));  // the client words it
    }
    // After three failures even the right password gets 429, so the block outranks a correct
    // credential.
    EXPECT_EQ(login(demo::adminEmail, server->demoPassword()).status, 429);
    // Another account from the same source still gets an ordinary 401: only three of the six
    // failures allowed per source have been used.
    EXPECT_EQ(login(QStringLiteral("nobody@demo.nuvra.local"), QStringLiteral("x")).status, 401);
}

TEST_F(AuthEndpointsTest, RegistrationHashesTheNewAccountAndRefusesDuplicatesAndWeakData) {
    // Each refused request breaks one rule: "short1" has a digit but is too short, the next is
    // long enough but has no digit, then the first name is missing, then the address is malformed.
    // With the two registrations below that makes six, under the limit of seven even if every one
    // counts.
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
    // The refused duplicate must not have replaced the password: the first one still signs in and
    // the second does not.
    EXPECT_EQ(login(QStringLiteral("new@x.io"), QStringLiteral("otherpass2")).status, 401);
}

TEST_F(AuthEndpointsTest, AuthorizationRedirectsOnlyToLoopbackWithCodeOrError) {
    const HttpResult good = signInOnForm(authorizeQuery(), demo::adminEmail, server->demoPassword());
    // A 303 makes the browser fetch the callback with GET after the form's POST, so the posted
    // password is not sent on to the redirect address. The denial below answers a GET and uses
    // 302.
    ASSERT_EQ(good.status, 303);
    const QUrl target = location(good);
    EXPECT_EQ(target.toString(QUrl::RemoveQuery), kRedirect);
    EXPECT_EQ(QUrlQuery(target).queryItemValue("state"), QStringLiteral("st-1"));
    EXPECT_FALSE(QUrlQuery(target).queryItemValue("code").isEmpty());

    const HttpResult denied = authorize(authorizeQuery(QStringLiteral("&stand_in_decision=deny")));
    ASSERT_EQ(denied.status, 302);
    EXPECT_EQ(QUrlQuery(location(denied)).queryItemValue("error"), QStringLiteral("access_denied"));
    EXPECT_FALSE(QUrlQuery(location(denied)).hasQueryItem("code"));

    QString elsewhere = authorizeQuery();
    // The replacement searches for the encoded form because that is how the redirect stands in the
    // query; the plain text would not be found and the request would stay valid.
    elsewhere.replace(QString::fromLatin1(QUrl::toPercentEncoding(kRedirect)),
                      QString::fromLatin1(QUrl::toPercentEncoding("https://attacker.example/cb")));
    // The redirect is checked on both the page request and the form post, since the form sends the
    // parameters back from the browser. Even a correct password gets a 400 without a Location, so
    // no code leaves for a foreign host.
    for (const HttpResult& foreign : {authorize(elsewhere), signInOnForm(elsewhere, demo::adminEmail, server->demoPassword())}) {
        EXPECT_EQ(foreign.status, 400);
        EXPECT_TRUE(foreign.header("Location").isEmpty());
    }
    QString badClient = authorizeQuery();
    badClient.replace("client_id=client-1", "client_id=other");
    EXPECT_EQ(authorize(badClient).status, 400);
}

// Like an identity provider, the stand-in asks who is signing in before it
// issues a code: a hint alone never does.
TEST_F(AuthEndpointsTest, TheAuthorizePageAsksForTheAccountBeforeIssuingACode) {
    // The hint fills in the e-mail field, decoded from %40 to "@", but the answer is still the
    // page and no redirect.
    const HttpResult page = authorize(authorizeQuery(QStringLiteral("&login_hint=lab.admin%40demo.nuvra.local")));
    ASSERT_EQ(page.status, 200);
    EXPECT_TRUE(page.header("Location").isEmpty());
    EXPECT_TRUE(page.header("Content-Type").startsWith("text/html"));
    // The page must also carry the challenge and state, because the post that follows is answered
    // from the form's own fields.
    for (const char* part : {"name=\"email\"", "value=\"lab.admin@demo.nuvra.local\"", "type=\"password\"",
                             "name=\"code_challenge\"", "name=\"state\" value=\"st-1\""}) {
        EXPECT_TRUE(page.body.contains(part)) << part;
    }
    // Parameters are escaped into the page, never markup.
    EXPECT_FALSE(authorize(authorizeQuery(QStringLiteral("&login_hint=%22%3E%3Cscript%3E"))).body.contains("<script>"));

    struct Attempt {
        QString email;
        QString password;
        int status;
    };
    // Wrong credentials give 401, and an unknown address answers just like a wrong password. An
    // empty field gives 400 even when the other one is right. Only one of these is a wrong
    // password for lab.admin, so the sign-in below stays under the limit of three.
    const Attempt attempts[] = {
        {QStringLiteral("lab.admin@demo.nuvra.local"), QStringLiteral("wrong-password"), 401},
        {QStringLiteral("nobody@demo.nuvra.local"), server->demoPassword(), 401},
        {QStringLiteral(""), server->demoPassword(), 400},
        {QStringLiteral("lab.admin@demo.nuvra.local"), QStringLiteral(""), 400},
    };
    for (const Attempt& a : attempts) {
        const HttpResult refused = signInOnForm(authorizeQuery(), a.email, a.password);
        EXPECT_EQ(refused.status, a.status) << a.email.toStdString();
        EXPECT_TRUE(refused.header("Location").isEmpty());
        // A refusal shows the form again, so the user can retry without starting over from the
        // client.
        EXPECT_TRUE(refused.body.contains("id=\"stand-in-sign-in\""));
    }

    const HttpResult signedIn =
        signInOnForm(authorizeQuery(), QStringLiteral("Lab.Admin@demo.nuvra.local"), server->demoPassword());
    ASSERT_EQ(signedIn.status, 303);
    const HttpResult tokens = exchange(QUrlQuery(location(signedIn)).queryItemValue("code", QUrl::FullyDecoded));
    ASSERT_EQ(tokens.status, 200);
    const Json google{{"provider", "GOOGLE"}, {"credential", tokens.json()["id_token"]}};
    EXPECT_EQ(http.post(kAuthenticate, google).json()["user"]["email"], "lab.admin@demo.nuvra.local");
}

TEST_F(AuthEndpointsTest, TokenEndpointChecksVerifierRedirectSecretAndSpendsTheCode) {
    // Each refusal uses its own fresh code, so none can fail merely because an earlier line spent
    // it. The 64 letters are a well-formed verifier whose hash does not match the challenge.
    EXPECT_EQ(exchange(freshCode(), QString(64, QLatin1Char('A'))).json()["error"], "invalid_grant");
    // The redirect differs only in its port, 50124 instead of 50123, so the comparison has to
    // cover the whole address and not just the host.
    EXPECT_EQ(exchange(freshCode(), kVerifier, QStringLiteral("http://127.0.0.1:50124/")).status, 400);
    // A wrong client secret is a failure of client authentication and gives 401, unlike the 400
    // for a grant that does not match.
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

// A sign-in sent over its own connection from a chosen loopback address.
int signInFrom(quint16 port, const char* from, const QString& email, const QString& password) {
    const QByteArray body = QByteArray::fromStdString(
        Json{{"provider", "EMAIL"}, {"email", email.toStdString()}, {"password", password.toStdString()}}.dump());
    testsupport::RawClient client(port, QHostAddress(QString::fromLatin1(from)));
    // Content-Length must be the size in bytes, which QByteArray::size gives; a larger number
    // would leave the server waiting for the rest of the body.
    client.write("POST /api/v1/identity/authenticate/ HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                 "\r\nContent-Type: application/json\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    return testsupport::statusOf(client.readResponse());
}

TEST_F(AuthEndpointsTest, WrongPasswordsFromElsewhereNeverLockTheOwnerOut) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(signInFrom(server->port(), "127.0.0.2", demo::adminEmail, QStringLiteral("guess")), 401);
    // This source has used its three failures for the admin account, so the correct password no
    // longer helps it.
    EXPECT_EQ(signInFrom(server->port(), "127.0.0.2", demo::adminEmail, server->demoPassword()), 429);
    // The owner signs in from their own address all the same.
    EXPECT_EQ(login(demo::adminEmail, server->demoPassword()).status, 200);

    // A source spraying many accounts is stopped as a whole.
    for (int i = 0; i < 6; ++i) {
        // Every address is different, so each account has one failure of the three allowed and
        // only the total of six per source can cause the block.
        EXPECT_EQ(signInFrom(server->port(), "127.0.0.3", QStringLiteral("user%1@x.io").arg(i), QStringLiteral("guess")), 401);
    }
    EXPECT_EQ(signInFrom(server->port(), "127.0.0.3", QStringLiteral("lab.admin@demo.nuvra.local"), server->demoPassword()), 429);
    EXPECT_EQ(signInFrom(server->port(), "127.0.0.4", QStringLiteral("lab.admin@demo.nuvra.local"), server->demoPassword()), 200);
}

// If an unknown address skipped the hash, its quicker answer would reveal which accounts exist.
// The test counts verifications instead of measuring time, which would vary with the load on the
// machine.
TEST_F(AuthEndpointsTest, UnknownAccountsCostTheSamePasswordCheck) {
    struct Case {
        QString email;
        QString password;
    };
    const Case cases[] = {{QStringLiteral("nobody@demo.nuvra.local"), QStringLiteral("whatever1")},
                          {demo::adminEmail, QStringLiteral("wrong-one")},
                          {demo::adminEmail, server->demoPassword()}};
    for (const Case& c : cases) {
        // The count is not tied to this server, so only its change across one sign-in is compared.
        const quint64 before = passwordVerificationCount();
        login(c.email, c.password);
        EXPECT_EQ(passwordVerificationCount(), before + 1) << c.email.toStdString();
    }
    // The bodies must match as well. The test makes four failures, two for each address, which
    // stays below both limits, so neither answer is a 429.
    EXPECT_EQ(login(QStringLiteral("nobody@demo.nuvra.local"), QStringLiteral("whatever1")).json(),
              login(demo::adminEmail, QStringLiteral("wrong-two")).json());
}

TEST_F(AuthEndpointsTest, RegistrationIsRateLimitedPerSource) {
    for (int i = 0; i < 7; ++i) {
        // The pointer from constData belongs to a temporary that lives until the end of this
        // statement, long enough for registration to copy the text into its body.
        const HttpResult r = registration(QStringLiteral("n%1@x.io").arg(i).toLatin1().constData(), "goodpass1");
        EXPECT_EQ(r.status, 200) << i;
    }
    const HttpResult refused = registration("late@x.io", "goodpass1");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.json()["code"], "TOO_MANY_ATTEMPTS");
    // The refusal comes before anything is stored: no account exists for the eighth address.
    EXPECT_FALSE(server->users().findByEmail(QStringLiteral("late@x.io")));
}

TEST_F(AuthEndpointsTest, SignInBodiesAreSmallJson) {
    const Json good{{"provider", "EMAIL"}, {"email", demo::adminEmail.toStdString()}, {"password", "x"}};
    // A cross-site form can send text/plain without asking first.
    const HttpResult plain = http.send("POST", kAuthenticate, QByteArray::fromStdString(good.dump()), "text/plain");
    EXPECT_EQ(plain.status, 415);
    EXPECT_EQ(plain.json()["code"], "UNSUPPORTED_MEDIA_TYPE");
    // A charset after the media type is accepted. The 401 shows that the body was read and the
    // password "x" checked, whereas a rejected type would give 415.
    EXPECT_EQ(http.send("POST", kAuthenticate, QByteArray::fromStdString(good.dump()), "application/json; charset=utf-8").status,
              401);

    // Written as text: building such objects as insertion-ordered JSON is itself quadratic.
    auto withKeys = [&](int count) {
        QByteArray text = QByteArray::fromStdString(good.dump());
        // Removes the closing brace so that more members can follow, and puts it back at the end:
        // withKeys(2) ends in ,"k0":0,"k1":0}.
        text.chop(1);
        for (int i = 0; i < count; ++i) text += ",\"k" + QByteArray::number(i) + "\":0";
        return text + '}';
    };
    // 100000 keys add about 1.1 MB, so this body is refused for its size.
    EXPECT_EQ(http.send("POST", kAuthenticate, withKeys(100000)).status, 413);
    // 5000 keys add 48890 bytes, below the 65536 of 64 KiB, so the size check lets it through.
    // Both answers are 413, and only the code in the body tells the two limits apart.
    const HttpResult keys = http.send("POST", kAuthenticate, withKeys(5000));  // under 64 KiB, over the key cap
    EXPECT_EQ(keys.status, 413);
    EXPECT_EQ(keys.json()["code"], "TOO_MANY_KEYS");
}

// Hashing runs on worker threads: a request that comes in while a slow hash
// is being checked is answered first. A stored hash keeps its own rounds
// and is remade with the server's rounds at the next good sign-in.
TEST_F(AuthEndpointsTest, PasswordChecksRunOffTheEventLoopAndOldHashesAreRemade) {
    const QString adminId = server->users().findByEmail(demo::adminEmail)->id;
    // The high round count makes the check slow enough for another request to overtake it, and
    // differs from the server's own rounds, so the hash is due to be remade.
    server->users().setPasswordHash(adminId, hashPassword(server->demoPassword(), 3'000'000));

    QNetworkAccessManager manager;
    const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(server->port());
    QNetworkRequest signIn(QUrl(origin + kAuthenticate));
    signIn.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    // Records the order in which the replies finish. Both callbacks run on this thread while
    // waitUntil processes events, so no lock is needed.
    std::vector<QString> finished;
    QNetworkReply* slow = manager.post(signIn, QByteArray::fromStdString(Json{{"provider", "EMAIL"},
                                                                              {"email", demo::adminEmail.toStdString()},
                                                                              {"password", server->demoPassword().toStdString()}}
                                                                             .dump()));
    QObject::connect(slow, &QNetworkReply::finished, [&] { finished.push_back(QStringLiteral("sign-in")); });
    // The health request may only go out once a worker is busy with the hash. Sent earlier, it
    // could be answered before the check had begun, and the order would prove nothing.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return server->workerThreads().activeThreadCount() > 0; }));
    QNetworkReply* health = manager.get(QNetworkRequest(QUrl(origin + QStringLiteral("/api/v1/identity/health/"))));
    QObject::connect(health, &QNetworkReply::finished, [&] { finished.push_back(QStringLiteral("health")); });
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return finished.size() == 2; }, std::chrono::seconds(60)));
    // A check on the event loop would hold back the health answer until the hash was done, which
    // would reverse this order.
    EXPECT_EQ(finished, (std::vector<QString>{QStringLiteral("health"), QStringLiteral("sign-in")}));
    EXPECT_EQ(slow->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 200);

    // Read only after the sign-in has been answered, since the hash is replaced in the course of
    // it. The new hash must have the server's rounds and still match the same password.
    const auto stored = server->users().credentialsFor(demo::adminEmail);
    EXPECT_EQ(passwordHashIterations(stored->passwordHash), server->users().passwordHashIterations());
    EXPECT_TRUE(verifyPassword(server->demoPassword(), stored->passwordHash));
    slow->deleteLater();
    health->deleteLater();
}

}  // namespace
}  // namespace nuvra::sandbox
