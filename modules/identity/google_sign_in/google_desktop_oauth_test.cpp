#include "modules/identity/google_sign_in/google_desktop_oauth.h"

#include "modules/identity/google_sign_in/google_test_support.h"
#include "modules/identity/google_sign_in/redirect_page.h"
#include "modules/identity/google_sign_in/redirect_wait.h"
#include "platform/common/clock.h"
#include "platform/common/external_opener.h"
#include "testing/run_task.h"

#include <QTcpSocket>

#include <gtest/gtest.h>

namespace nuvra::google {
namespace {

using testsupport::FollowingBrowser;
using testsupport::queryValue;
using testsupport::StandInBackEnd;

// What a flow ended with: a token or an error, valid to read once done is true.
struct Outcome {
    std::optional<QString> token;
    std::exception_ptr error;
    bool done = false;
};

// Takes out by value, so the coroutine keeps the Outcome alive; flow is only a reference and must
// live until done is set.
QCoro::Task<> drive(GoogleDesktopOAuth& flow, std::shared_ptr<Outcome> out) {
    try {
        out->token = co_await flow.signIn();
    } catch (...) {
        out->error = std::current_exception();
    }
    // Set last, so whoever sees done also sees the token or the error.
    out->done = true;
}

// Gives the reason of a cancellation. Success and other failures both give the marker text, so a
// test can also assert that a failure was not a cancellation.
QString cancelReason(const Outcome& out) {
    try {
        if (out.error) std::rethrow_exception(out.error);
    } catch (const GoogleDesktopOAuthCancelled& cancelled) {
        return cancelled.reason();
    } catch (...) {
    }
    return QStringLiteral("<not cancelled>");
}

// The message of the stored error, or an empty string when there is none.
QString failureText(const Outcome& out) {
    try {
        if (out.error) std::rethrow_exception(out.error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}

// Sends raw bytes to the loopback port and gives back whatever it answers.
QByteArray rawExchange(quint16 port, const QByteArray& bytes, bool waitForAnswer = true) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    if (!nuvra::testing::waitUntil([&] { return socket.state() == QAbstractSocket::ConnectedState; })) return "<no connection>";
    socket.write(bytes);
    // Pushes the bytes out to the system, since the abort below would discard what is still
    // buffered.
    socket.flush();
    QByteArray answer;
    if (waitForAnswer) {
        // Collects until the server closes the connection, or for three seconds at most.
        nuvra::testing::waitUntil(
            [&] {
                answer += socket.readAll();
                return socket.state() == QAbstractSocket::UnconnectedState;
            },
            std::chrono::seconds(3));
        // Picks up bytes that came in after the last read inside the condition.
        answer += socket.readAll();
    }
    socket.abort();
    return answer;
}

// A listening port completes the connection in the system's network layer, so this blocking check
// works without an event loop running; a closed port refuses it.
bool acceptsConnections(quint16 port) {
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    const bool connected = socket.waitForConnected(1000);
    socket.abort();
    return connected;
}

// Reads the number from the status line: "HTTP/1.1 404 Not Found" gives 404. An empty answer or
// "<no connection>" gives 0.
int statusOf(const QByteArray& answer) {
    const QList<QByteArray> parts = answer.left(answer.indexOf("\r\n")).split(' ');
    return parts.size() >= 2 ? parts[1].toInt() : 0;
}

// Flows made here refer to the fixture's browser, clock and exchange list, so they must not
// outlive it.
class GoogleDesktopOAuthTest : public ::testing::Test {
protected:
    StandInBackEnd backEnd;
    FollowingBrowser browser;
    // Time moves only when a test advances it, so the 180 s limit can be reached without waiting.
    ManualClock clock;
    std::vector<FormFields> exchanges;

    std::unique_ptr<GoogleDesktopOAuth> makeFlow() {
        GoogleDesktopOAuth::Options options;
        options.settings = backEnd.oauthSettings();
        options.clock = &clock;
        options.launchBrowser = [this](const QUrl& url) { browser.open(url); };
        options.postForm = [this](QUrl url, FormFields fields) {
            exchanges.push_back(fields);
            return postForm(std::move(url), std::move(fields));
        };
        return std::make_unique<GoogleDesktopOAuth>(std::move(options));
    }

    // The returned task is dropped on purpose: the coroutine has already started, runs on by
    // itself and reports through out.
    std::shared_ptr<Outcome> start(GoogleDesktopOAuth& flow) {
        auto out = std::make_shared<Outcome>();
        drive(flow, out);
        return out;
    }

    // The 15 seconds are real time, independent of the manual clock. The assertion leaves only
    // this helper, not the calling test.
    void finish(const std::shared_ptr<Outcome>& out) {
        ASSERT_TRUE(nuvra::testing::waitUntil([&] { return out->done; }, std::chrono::seconds(15)));
    }

    // The ID token is good at the stand-in's own authenticate.
    Json authenticateWith(const QString& idToken) {
        sandbox::testsupport::HttpClient http(backEnd.port);
        const auto reply =
            http.post(QStringLiteral("/api/v1/identity/authenticate/"),
                      Json{{"provider", "GOOGLE"}, {"credential", idToken.toStdString()}, {"session_mode", "keepMeSignedIn"}});
        EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
        return reply.json();
    }
};

// Follows one successful sign-in through its traces: the launched URL, the exchange fields, the
// page in the tab and the port afterwards.
TEST_F(GoogleDesktopOAuthTest, FullFlowAgainstTheStandInGivesAnIdTokenItsBackEndAccepts) {
    auto flow = makeFlow();
    auto out = start(*flow);
    finish(out);
    ASSERT_FALSE(out->error) << failureText(*out).toStdString();
    ASSERT_TRUE(out->token && !out->token->isEmpty());

    // The authorization URL: parameters in order, the redirect with the port the system chose.
    ASSERT_EQ(browser.launched.size(), 1u);
    const QUrl authorization = browser.launched.front();
    EXPECT_EQ(authorization.path(), QStringLiteral("/o/oauth2/v2/auth"));
    QStringList names;
    // Collected as a list, because the comparison below covers the order as well as the names.
    for (const auto& item : QUrlQuery(authorization).queryItems()) names << item.first;
    EXPECT_EQ(names, (QStringList{"client_id", "redirect_uri", "response_type", "scope", "code_challenge",
                                  "code_challenge_method", "state", "prompt"}));
    EXPECT_EQ(queryValue(authorization, "scope"), QStringLiteral("openid email profile"));
    EXPECT_EQ(queryValue(authorization, "code_challenge_method"), QStringLiteral("S256"));
    EXPECT_EQ(queryValue(authorization, "prompt"), QStringLiteral("select_account"));
    // The length signIn asks for when it makes the state.
    EXPECT_EQ(queryValue(authorization, "state").size(), 32);
    const QUrl redirect(queryValue(authorization, "redirect_uri"));
    EXPECT_EQ(redirect.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(redirect.path(), QStringLiteral("/"));
    EXPECT_GT(redirect.port(), 0);

    // The exchange: same redirect text, the verifier behind the challenge.
    ASSERT_EQ(exchanges.size(), 1u);
    // The list checks the order of the fields, the map gives access by name.
    QStringList fieldNames;
    QMap<QString, QString> fields;
    for (const auto& [name, value] : exchanges.front()) {
        fieldNames << name;
        fields[name] = value;
    }
    EXPECT_EQ(fieldNames, (QStringList{"code", "client_id", "client_secret", "redirect_uri", "grant_type", "code_verifier"}));
    EXPECT_EQ(fields["redirect_uri"], queryValue(authorization, "redirect_uri"));
    EXPECT_EQ(fields["code_verifier"].size(), 64);
    // Hashing the posted verifier again must give the challenge that went through the browser;
    // otherwise the two steps would not belong together.
    EXPECT_EQ(codeChallengeFor(fields["code_verifier"]), queryValue(authorization, "code_challenge"));

    // The tab shows the success page; the port is closed afterwards.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return browser.page->finished; }));
    EXPECT_EQ(browser.page->status, 200);
    EXPECT_EQ(browser.page->body, page(true));
    EXPECT_FALSE(acceptsConnections(quint16(redirect.port())));

    // The final proof of the token: the back end accepts it and names the demo user.
    const Json session = authenticateWith(*out->token);
    EXPECT_EQ(session["status"], "SUCCESS");
    EXPECT_EQ(session["user"]["email"], "admin@demo.nuvra.local");
}

// Sends bad input and unrelated requests to the port before the real redirect and expects the flow
// to succeed all the same.
TEST_F(GoogleDesktopOAuthTest, GarbageNulBytesAndStrayRequestsDoNotEndTheWait) {
    std::vector<std::pair<std::string, int>> strayAnswers;
    // Runs after the server has started and before the browser loads the URL, so the port can be
    // read from redirect_uri.
    browser.beforeLoad = [&](const QUrl& authorization) {
        const quint16 port = quint16(QUrl(queryValue(authorization, "redirect_uri")).port());
        static const char garbage[] = "\x00\x01\x02\xff garbage \x00\r\n\r\n";
        // The explicit length keeps the NUL bytes inside the array and drops only the terminator.
        // No answer is awaited.
        rawExchange(port, QByteArray(garbage, sizeof garbage - 1), false);
        rawExchange(port, QByteArray(4096, 0), false);
        strayAnswers.emplace_back("favicon", statusOf(rawExchange(port, "GET /favicon.ico HTTP/1.1\r\nHost: x\r\n\r\n")));
        strayAnswers.emplace_back("no state", statusOf(rawExchange(port, "GET /?foo=1 HTTP/1.1\r\nHost: x\r\n\r\n")));
        // Carries the right state but the wrong path, so the state alone must not be enough.
        strayAnswers.emplace_back(
            "other path",
            statusOf(rawExchange(port, "GET /elsewhere?code=1&state=" + queryValue(authorization, "state").toLatin1() +
                                           " HTTP/1.1\r\nHost: x\r\n\r\n")));
        // Right path and state, wrong method.
        strayAnswers.emplace_back(
            "post", statusOf(rawExchange(port, "POST /?code=1&state=" + queryValue(authorization, "state").toLatin1() +
                                                   " HTTP/1.1\r\nHost: x\r\nContent-Length: 0\r\n\r\n")));
    };
    auto flow = makeFlow();
    auto out = start(*flow);
    finish(out);
    ASSERT_FALSE(out->error) << failureText(*out).toStdString();
    EXPECT_TRUE(out->token.has_value());
    const std::vector<std::pair<std::string, int>> expected{
        {"favicon", 404}, {"no state", 404}, {"other path", 404}, {"post", 404}};
    EXPECT_EQ(strayAnswers, expected);
}

// A redirect with a foreign state is answered but not believed: it neither ends the wait nor
// supplies the code.
TEST_F(GoogleDesktopOAuthTest, WrongStateGetsTheFailurePageAndTheRealRedirectStillWins) {
    int wrongStateStatus = 0;
    QByteArray wrongStateAnswer;
    browser.beforeLoad = [&](const QUrl& authorization) {
        const quint16 port = quint16(QUrl(queryValue(authorization, "redirect_uri")).port());
        wrongStateAnswer = rawExchange(port, "GET /?code=forged&state=not-the-state HTTP/1.1\r\nHost: x\r\n\r\n");
        wrongStateStatus = statusOf(wrongStateAnswer);
        // An error without the state is as foreign as a wrong state.
        rawExchange(port, "GET /?error=access_denied HTTP/1.1\r\nHost: x\r\n\r\n");
    };
    auto flow = makeFlow();
    auto out = start(*flow);
    finish(out);
    EXPECT_EQ(wrongStateStatus, 400);
    EXPECT_TRUE(wrongStateAnswer.endsWith(page(false)));
    ASSERT_FALSE(out->error) << failureText(*out).toStdString();
    // One exchange only, and its first field is the code, which must not be the one sent by hand
    // above.
    ASSERT_EQ(exchanges.size(), 1u);
    EXPECT_NE(exchanges.front().front().second, QStringLiteral("forged"));
}

// The refusal reaches the flow as the redirect's error value and becomes the cancellation reason.
TEST_F(GoogleDesktopOAuthTest, RefusedConsentEndsAsCancelledWithTheErrorValue) {
    browser.rewrite = [](QUrl url) {
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("stand_in_decision"), QStringLiteral("deny"));
        url.setQuery(query);
        return url;
    };
    auto flow = makeFlow();
    auto out = start(*flow);
    finish(out);
    EXPECT_EQ(cancelReason(*out), QStringLiteral("access_denied"));
    // Without a code there is nothing to exchange, so the token endpoint is not called.
    EXPECT_TRUE(exchanges.empty());
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return browser.page->finished; }));
    EXPECT_EQ(browser.page->status, 400);
    EXPECT_EQ(browser.page->body, page(false));
}

TEST_F(GoogleDesktopOAuthTest, ExpectedStateWithoutCodeOrErrorIsCancelledAsNoCode) {
    // Keeps the browser from following the URL, so the request sent by hand is the only redirect
    // the flow gets.
    browser.load = false;
    QByteArray answer;
    browser.beforeLoad = [&](const QUrl& authorization) {
        const quint16 port = quint16(QUrl(queryValue(authorization, "redirect_uri")).port());
        answer =
            rawExchange(port, "GET /?state=" + queryValue(authorization, "state").toLatin1() + " HTTP/1.1\r\nHost: x\r\n\r\n");
    };
    auto flow = makeFlow();
    auto out = start(*flow);
    finish(out);
    EXPECT_EQ(statusOf(answer), 400);
    EXPECT_EQ(cancelReason(*out), QStringLiteral("no code"));
}

// A lost tab gives the flow no signal, so it stays open until the time limit ends it.
TEST_F(GoogleDesktopOAuthTest, BrowserClosingEarlyKeepsWaitingUntilTheLimit) {
    quint16 port = 0;
    browser.load = false;  // the tab went away before Google answered
    browser.beforeLoad = [&](const QUrl& authorization) {
        port = quint16(QUrl(queryValue(authorization, "redirect_uri")).port());
        // A half-sent request whose connection drops.
        rawExchange(port, "GET /?code=abc&sta", false);
    };
    auto flow = makeFlow();
    auto out = start(*flow);
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return !browser.launched.empty(); }));
    // A condition that is never true makes this a fixed pause, in which a wrongly ended flow would
    // show up.
    nuvra::testing::waitUntil([] { return false; }, std::chrono::milliseconds(100));
    EXPECT_FALSE(out->done);
    EXPECT_TRUE(acceptsConnections(port));

    // 179 s is one short of the default limit, which makeFlow leaves in place; the further second
    // reaches 180 and fires the timeout.
    clock.advance(std::chrono::seconds(179));
    nuvra::testing::waitUntil([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_FALSE(out->done);
    clock.advance(std::chrono::seconds(1));
    finish(out);
    EXPECT_EQ(cancelReason(*out), QStringLiteral("timeout"));
    EXPECT_FALSE(acceptsConnections(port));
    EXPECT_TRUE(exchanges.empty());
}

TEST_F(GoogleDesktopOAuthTest, SecondSignInRunsOnANewServerOfItsOwn) {
    auto first = makeFlow();
    auto out1 = start(*first);
    finish(out1);
    ASSERT_FALSE(out1->error) << failureText(*out1).toStdString();
    // The first flow still exists here, so its closed port below is the work of signIn and not of
    // the destructor.
    auto second = makeFlow();
    auto out2 = start(*second);
    finish(out2);
    ASSERT_FALSE(out2->error) << failureText(*out2).toStdString();
    ASSERT_EQ(browser.launched.size(), 2u);
    const int port1 = QUrl(queryValue(browser.launched[0], "redirect_uri")).port();
    const int port2 = QUrl(queryValue(browser.launched[1], "redirect_uri")).port();
    EXPECT_NE(port1, port2);
    EXPECT_FALSE(acceptsConnections(quint16(port1)));
    EXPECT_FALSE(acceptsConnections(quint16(port2)));
    // State and token must both be new; nothing carries over from the first sign-in.
    EXPECT_NE(queryValue(browser.launched[0], "state"), queryValue(browser.launched[1], "state"));
    EXPECT_NE(*out1->token, *out2->token);
}

TEST_F(GoogleDesktopOAuthTest, CancelClosesTheServerAndEndsAsClosed) {
    browser.load = false;
    auto flow = makeFlow();
    auto out = start(*flow);
    // Waits for the launch as well as the port, so the cancel falls into the wait for the
    // redirect.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return flow->redirectPort() != 0 && !browser.launched.empty(); }));
    // Read before the cancel, because redirectPort gives 0 once the server is closed.
    const quint16 port = flow->redirectPort();
    flow->cancel();
    finish(out);
    EXPECT_EQ(cancelReason(*out), QStringLiteral("closed"));
    EXPECT_FALSE(acceptsConnections(port));
    // The cancelled flow must also have taken its time limit off the clock.
    EXPECT_EQ(clock.pendingCalls(), 0);
}

// Runs one flow per case, each with a single part replaced, and expects an error that is not a
// cancellation.
TEST_F(GoogleDesktopOAuthTest, FailuresOfTheBrowserAndTheExchangeArePassedOn) {
    struct Case {
        const char* name;
        std::function<void(GoogleDesktopOAuth::Options&)> adjust;
        const char* message;  // empty: any failure that is not a cancellation
    };
    const std::vector<Case> cases{
        {"browser refuses",
         [](auto& o) { o.launchBrowser = [](const QUrl&) { throw GoogleSignInError("Could not open the browser."); }; },
         "Could not open the browser."},
        {"no id_token",
         [](auto& o) {
             // A valid JSON object that merely lacks the wanted field.
             o.postForm = [](QUrl, FormFields) -> QCoro::Task<QString> { co_return QStringLiteral("{\"access_token\":\"x\"}"); };
         },
         "Google did not return an ID token."},
        {"empty id_token",
         [](auto& o) {
             o.postForm = [](QUrl, FormFields) -> QCoro::Task<QString> { co_return QStringLiteral("{\"id_token\":\"\"}"); };
         },
         "Google did not return an ID token."},
        {"not json",
         [](auto& o) { o.postForm = [](QUrl, FormFields) -> QCoro::Task<QString> { co_return QStringLiteral("<html>"); }; },
         "Google did not return an ID token."},
        {"verifier refused",
         [](auto& o) {
             o.postForm = [](QUrl url, FormFields fields) {
                 fields.last().second = QString(64, QLatin1Char('A'));
                 return postForm(std::move(url), std::move(fields));
             };
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GoogleDesktopOAuth::Options options;
        options.settings = backEnd.oauthSettings();
        options.clock = &clock;
        options.launchBrowser = [this](const QUrl& url) { browser.open(url); };
        // Applied after the working options are set, so a case overrides just what it names.
        // Without a replaced poster the flow uses the real one.
        c.adjust(options);
        GoogleDesktopOAuth flow(std::move(options));
        auto out = start(flow);
        // flow is a local of the loop and the coroutine refers to it, so it has to finish before
        // the round ends.
        finish(out);
        ASSERT_TRUE(out->error);
        EXPECT_EQ(cancelReason(*out), QStringLiteral("<not cancelled>"));
        if (*c.message) {
            EXPECT_EQ(failureText(*out), QString::fromLatin1(c.message));
        }
        // The server must be closed after a failure too, not only after success or cancel.
        EXPECT_EQ(flow.redirectPort(), 0);
    }
}

// Checks judgeRedirect without any network: what the browser is answered and whether the flow's
// wait ends.
TEST(RedirectJudgement, OnlyTheExpectedStateOnTheRedirectPathEndsTheWait) {
    // One request and its expected verdict; an empty code or reason stands for none.
    struct Row {
        const char* method;
        const char* target;
        int status;
        bool ends;
        const char* code;
        const char* reason;
    };
    // With the state S expected, code c1 gives 200 and ends the wait, while state T gives 400 and
    // leaves it running. An error outranks a code in the same request. Without a state, an error
    // gets 400 but a lone code 404. "c%2B1" arrives decoded as "c+1".
    const std::vector<Row> rows{
        {"GET", "/?code=c1&state=S", 200, true, "c1", ""},
        {"GET", "/?code=c%2B1&state=S&scope=email", 200, true, "c+1", ""},
        {"GET", "/?error=access_denied&state=S", 400, true, "", "access_denied"},
        {"GET", "/?error=access_denied&code=c1&state=S", 400, true, "", "access_denied"},
        {"GET", "/?state=S", 400, true, "", "no code"},
        {"GET", "/?code=c1&state=T", 400, false, "", ""},
        {"GET", "/?error=access_denied", 400, false, "", ""},
        {"GET", "/?code=c1", 404, false, "", ""},
        {"GET", "/favicon.ico", 404, false, "", ""},
        {"GET", "/cb?code=c1&state=S", 404, false, "", ""},
        {"POST", "/?code=c1&state=S", 404, false, "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.target);
        // The address only completes the URL; nothing connects to it.
        const RedirectVerdict v =
            judgeRedirect(QString::fromLatin1(row.method),
                          QUrl(QStringLiteral("http://127.0.0.1:1") + QString::fromLatin1(row.target)), QStringLiteral("S"));
        EXPECT_EQ(v.answer.status, row.status);
        EXPECT_EQ(v.endsWait, row.ends);
        EXPECT_EQ(v.code.value_or(QString()), QString::fromLatin1(row.code));
        EXPECT_EQ(v.cancelReason.value_or(QString()), QString::fromLatin1(row.reason));
        // Stray requests get an empty body; the two pages belong to 200 and 400.
        if (row.status == 404) {
            EXPECT_TRUE(v.answer.body.isEmpty());
        }
        if (row.status == 400) {
            EXPECT_EQ(v.answer.body, page(false));
        }
        if (row.status == 200) {
            EXPECT_EQ(v.answer.body, page(true));
        }
    }
}

// Follows URLs like a real browser, or refuses them once succeed is false, which makes
// launchExternally throw.
class FollowingOpener final : public ExternalOpener {
public:
    explicit FollowingOpener(FollowingBrowser& browser) : browser(browser) {}
    bool openUrl(const QUrl& url) override {
        if (!succeed) return false;
        browser.open(url);
        return true;
    }
    bool openFile(const QString&) override { return false; }
    FollowingBrowser& browser;
    bool succeed = true;
};

// Adds what requestGoogleIdToken takes from the process instead of from Options: the four
// environment variables and the installed opener.
class RequestGoogleIdTokenTest : public GoogleDesktopOAuthTest {
protected:
    void SetUp() override {
        const GoogleOAuthSettings s = backEnd.oauthSettings();
        qputenv(kClientIdVariable, s.clientId.toUtf8());
        qputenv(kClientSecretVariable, s.clientSecret.toUtf8());
        qputenv(kAuthorizationEndpointVariable, s.authorizationEndpoint.toEncoded());
        qputenv(kTokenEndpointVariable, s.tokenEndpoint.toEncoded());
        // Kept in a member as well, so a test can switch succeed on the opener already installed.
        opener = std::make_shared<FollowingOpener>(browser);
        GoogleDesktopOAuth::setExternalOpener(opener);
    }
    void TearDown() override {
        // The installed opener outlives a test and refers to this fixture's browser, so it is
        // removed here.
        GoogleDesktopOAuth::setExternalOpener(nullptr);
        for (const char* name :
             {kClientIdVariable, kClientSecretVariable, kAuthorizationEndpointVariable, kTokenEndpointVariable}) {
            qunsetenv(name);
        }
    }
    std::shared_ptr<FollowingOpener> opener;
};

// Walks through the outcomes in turn; each step changes the setup left by the one before.
TEST_F(RequestGoogleIdTokenTest, TokenOnSuccessNoneOnCancellationWrappedFailureOtherwise) {
    const auto token = nuvra::testing::runTask(requestGoogleIdToken());
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(authenticateWith(*token)["status"], "SUCCESS");

    browser.rewrite = [](QUrl url) {
        QUrlQuery query(url);
        query.addQueryItem(QStringLiteral("stand_in_decision"), QStringLiteral("deny"));
        url.setQuery(query);
        return url;
    };
    // The refusal surfaces as an empty result, not as an exception.
    EXPECT_FALSE(nuvra::testing::runTask(requestGoogleIdToken()).has_value());

    opener->succeed = false;
    try {
        nuvra::testing::runTask(requestGoogleIdToken());
        // Reached only if nothing was thrown, which would otherwise pass unnoticed.
        ADD_FAILURE() << "expected a failure";
    } catch (const GoogleSignInError& e) {
        EXPECT_STREQ(e.what(), "Google sign-in could not complete: Could not open the browser.");
    }

    // Settings are read before the browser is launched, so this failure shows although the opener
    // still refuses.
    qunsetenv(kClientSecretVariable);
    try {
        nuvra::testing::runTask(requestGoogleIdToken());
        ADD_FAILURE() << "expected a failure";
    } catch (const GoogleSignInError& e) {
        EXPECT_STREQ(
            e.what(),
            "Google sign-in could not complete: Google sign-in is not configured: NUVRA_GOOGLE_CLIENT_SECRET is not set.");
    }
}

TEST(GoogleOAuthSettingsTest, EveryValueComesFromTheDeploymentAndEndpointsMustBeSafe) {
    QMap<QString, QString> env{{kClientIdVariable, "id"},
                               {kClientSecretVariable, "secret"},
                               {kAuthorizationEndpointVariable, "https://accounts.example/o/oauth2/v2/auth"},
                               {kTokenEndpointVariable, "http://127.0.0.1:9/token"}};
    // Reads through the map by reference, so each later change to env shows in the next call, and
    // the real environment is left alone.
    auto read = [&] { return GoogleOAuthSettings::fromEnvironment([&](const char* n) { return env.value(n); }); };
    const GoogleOAuthSettings s = read();
    EXPECT_EQ(s.clientId, QStringLiteral("id"));
    // Plain http passes for the loopback address; the first bad value below shows that it does not
    // for another host.
    EXPECT_EQ(s.tokenEndpoint.port(), 9);
    for (const char* bad : {"http://accounts.example/token", "file:///etc/passwd", "not a url", ""}) {
        SCOPED_TRACE(bad);
        // Only the token endpoint changes, so the exception must come from that value.
        env[kTokenEndpointVariable] = QString::fromLatin1(bad);
        EXPECT_THROW(read(), GoogleSignInNotConfigured);
    }
}

}  // namespace
}  // namespace nuvra::google
