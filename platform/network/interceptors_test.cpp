/*
 * Exercises the client's interceptor chain against a scripted test server: hook phases, header
 * rules, redirects, token refresh, retries, reachability and masked logging. The InterceptorTest
 * fixture gives each test its own server, manual clock, fake session, list of retry delays and
 * in-memory log sink, and client() joins them to a PlatformApiClient. Tests send requests through
 * that client or a bare HttpClient, then check what the server received, what the session was
 * asked and what was logged. The manual clock moves when a test advances it, which makes refresh
 * waits and logged durations exact. Log service, connectivity monitor and in-flight counter are
 * shared by the process, so tests reset them or compare with a starting value.
 */
#include "platform/network/platform_api_client.h"

#include "platform/connectivity/connectivity_monitor.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"
#include "platform/network/client_test_support.h"
#include "platform/network/http_client.h"
#include "platform/network/http_logging_interceptor.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using testing::failureOf;
using testing::RecordedRequest;
using testing::ScriptedResponse;
using testing::TestBackend;

class InterceptorTest : public ::testing::Test {
protected:
    // The server starts first because client() needs its base URL. The log service is reset before
    // the sink joins, so sinks left by an earlier test do not take part.
    void SetUp() override {
        backend.start();
        session = std::make_shared<testing::FakeSession>(clock);
        LogService::resetForTesting();
        LogService::addSink(logs);
    }
    // Drops this test's sink from the shared log service, so that later tests do not write into
    // it.
    void TearDown() override { LogService::resetForTesting(); }

    // Builds a new client on each call, all of them sharing the fixture's session, clock and delay
    // list. It is given pointers to fixture members, so it must not outlive the test. Without a
    // callback, authentication failures are reported to the session instead.
    PlatformApiClient client(std::function<void()> onAuthFailed = {}) {
        return testing::recordingClient(backend.baseUrl(), session, &clock, &delays, std::move(onAuthFailed));
    }

    // By default an authenticated GET without a timeout of its own; passing false for auth makes
    // the endpoint public.
    static EndpointDescriptor endpoint(const QString& path, HttpMethod method = HttpMethod::get, bool auth = true,
                                       std::optional<std::chrono::microseconds> timeout = std::nullopt) {
        return {path, method, auth, timeout};
    }

    // 200 with the fresh token, 401 otherwise.
    static ScriptedResponse freshTokenOnly(const RecordedRequest& request) {
        // Compares the whole header, so the session's first "Bearer old-token" gets the 401 that
        // sets off a refresh, and the resend with the new token succeeds.
        if (request.header("authorization") == "Bearer fresh-token") {
            return ScriptedResponse::json(200, Json::parse(R"({"data":{"ok":true},"success":true})"));
        }
        return ScriptedResponse::json(401, Json::parse(R"({"code":"TOKEN_EXPIRED","message":"expired"})"));
    }

    TestBackend backend;
    // Declared before the session that is built on it, so it is destroyed after the fixture's own
    // hold on that session is released.
    ManualClock clock;
    // Plays the signed-in user. Tests set its token, organization and refresh behaviour, and read
    // back how often it was asked to refresh or told of a failure.
    std::shared_ptr<testing::FakeSession> session;
    // The wait asked for before each retry, in order. It grows across calls, so a test that looks
    // at a single call clears it first.
    std::vector<std::chrono::milliseconds> delays;
    // Owned jointly with the log service, so a test can take the sink out and add it again without
    // losing what it has recorded.
    std::shared_ptr<MemoryLogSink> logs = std::make_shared<MemoryLogSink>();
};

// Phases

// Writes each phase it is called in to a shared log.
class PhaseRecorder final : public Interceptor {
public:
    // The log is borrowed, not owned, and has to outlive the client that holds this recorder.
    PhaseRecorder(InterceptorPhases phases, std::string name, std::vector<std::string>* log)
        : phases_(phases), name_(std::move(name)), log_(log) {}
    InterceptorPhases phases() const override { return phases_; }
    // requestInPlace and responseInPlace are not overridden; their default of false is what sends
    // the client to these awaited hooks.
    QCoro::Task<RequestOptions> onRequest(RequestOptions options) override {
        log_->push_back(name_ + ":request");
        co_return options;
    }
    QCoro::Task<HttpResponse> onResponse(HttpResponse response) override {
        log_->push_back(name_ + ":response");
        co_return response;
    }
    QCoro::Task<ErrorOutcome> onError(HttpException failure) override {
        log_->push_back(name_ + ":error");
        // Hands the failure on, so recorders further down the chain get to see it too.
        co_return ErrorOutcome::next(std::move(failure));
    }

private:
    InterceptorPhases phases_;
    std::string name_;
    std::vector<std::string>* log_;
};

// Four recorders with different phases join one client. A 200 has to lead through request and
// response hooks, a 404 through request and error hooks, in both halves in the order the
// interceptors were added.
TEST_F(InterceptorTest, InterceptorsRunOnlyInThePhasesTheyTakePartIn) {
    backend.on("GET", "/ok/").reply(200, Json::object());
    backend.on("GET", "/gone/").reply(404, Json::object());
    const struct {
        const char* path;
        std::vector<std::string> expected;
    } cases[] = {{"/ok/", {"all:request", "requests:request", "all:response", "responses:response"}},
                 {"/gone/", {"all:request", "requests:request", "all:error", "errors:error"}}};
    // Each case gets a new client and an empty log, so entries of one path cannot mix with those
    // of the other.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        std::vector<std::string> log;
        auto http = HttpClient::create({backend.baseUrl().toString()});
        http->addInterceptor(std::make_shared<PhaseRecorder>(InterceptorPhases{}, "all", &log));
        // The flags stand for request, response and error, in that order.
        http->addInterceptor(std::make_shared<PhaseRecorder>(InterceptorPhases{true, false, false}, "requests", &log));
        http->addInterceptor(std::make_shared<PhaseRecorder>(InterceptorPhases{false, true, false}, "responses", &log));
        http->addInterceptor(std::make_shared<PhaseRecorder>(InterceptorPhases{false, false, true}, "errors", &log));
        RequestOptions options;
        options.path = c.path;
        // The 404 case ends in an HttpException by design. It is swallowed because the recorded
        // log, not the result, is what the test judges.
        try {
            nuvra::testing::runTask(http->fetch(std::move(options)));
        } catch (const HttpException&) {
        }
        EXPECT_EQ(log, c.expected);
        // Skipping an interceptor in a phase does not remove it: all four remain members of the
        // client.
        EXPECT_EQ(http->interceptors().size(), 4u);
    }
}

// Works in place, except for requests that carry "X-Wait": those go to its
// awaited hooks. Each way marks the request with a header of its name.
class InPlaceUnlessWaiting final : public Interceptor {
public:
    InPlaceUnlessWaiting(std::string name, std::vector<std::string>* log) : name_(std::move(name)), log_(log) {}
    // Takes no part in failures, so the inherited onError is not needed here.
    InterceptorPhases phases() const override { return {true, true, false}; }
    bool requestInPlace(RequestOptions& options) override {
        // Declines before anything is marked. Since the awaited hook does the full work
        // afterwards, a mark made here would show up twice.
        if (options.headers.contains(QStringLiteral("X-Wait"))) return false;
        mark(options, "in place");
        return true;
    }
    QCoro::Task<RequestOptions> onRequest(RequestOptions options) override {
        mark(options, "awaited");
        co_return options;
    }
    bool responseInPlace(HttpResponse& response) override {
        // Reads the header from the request carried inside the response, so both phases of one
        // call make the same choice.
        if (response.request.headers.contains(QStringLiteral("X-Wait"))) return false;
        log_->push_back(name_ + ":response in place");
        return true;
    }
    QCoro::Task<HttpResponse> onResponse(HttpResponse response) override {
        log_->push_back(name_ + ":response awaited");
        co_return response;
    }

private:
    // Leaves two traces: a log entry that shows the order and a header the server receives. For
    // name "a" and the awaited way, the header is "X-Mark-a: awaited".
    void mark(RequestOptions& options, const char* how) {
        log_->push_back(name_ + ":request " + how);
        options.headers.set(QStringLiteral("X-Mark-") + QString::fromStdString(name_), QString::fromLatin1(how));
    }
    std::string name_;
    std::vector<std::string>* log_;
};

// The "all" recorder sits between "a" and "b" and has only awaited hooks. The expected order
// therefore shows that mixing in-place and awaited work does not let any interceptor overtake
// another.
TEST_F(InterceptorTest, InterceptorThatDeclinesToWorkInPlaceIsAwaitedInItsTurn) {
    backend.on("GET", "/ok/").reply(200, Json::object());
    const struct {
        bool wait;
        std::vector<std::string> expected;
        const char* mark;
    } cases[] = {
        {false,
         {"a:request in place", "all:request", "b:request in place", "a:response in place", "all:response",
          "b:response in place"},
         "in place"},
        {true,
         {"a:request awaited", "all:request", "b:request awaited", "a:response awaited", "all:response", "b:response awaited"},
         "awaited"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        std::vector<std::string> log;
        auto http = HttpClient::create({backend.baseUrl().toString()});
        http->addInterceptor(std::make_shared<InPlaceUnlessWaiting>("a", &log));
        http->addInterceptor(std::make_shared<PhaseRecorder>(InterceptorPhases{}, "all", &log));
        http->addInterceptor(std::make_shared<InPlaceUnlessWaiting>("b", &log));
        RequestOptions options;
        options.path = QStringLiteral("/ok/");
        // The header is the switch: with it "a" and "b" both decline in place, without it both
        // finish there.
        if (c.wait) options.headers.set(QStringLiteral("X-Wait"), QStringLiteral("1"));
        const HttpResponse response = nuvra::testing::runTask(http->fetch(std::move(options)));
        EXPECT_EQ(response.statusCode, 200);
        EXPECT_EQ(log, c.expected);
        // The marks were read by the server, so changes made to the options in either way do reach
        // the wire.
        EXPECT_EQ(backend.lastRequest().header("x-mark-a"), c.mark);
        EXPECT_EQ(backend.lastRequest().header("x-mark-b"), c.mark);
    }
}

// Header rules

TEST_F(InterceptorTest, AuthenticatedRequestCarriesTokenAndContextAndLosesForbiddenHeaders) {
    // The two ids differ, so both are expected on the wire; TenantEqualToOrganizationIsNotSent
    // covers equal ones.
    session->organization = "org-1";
    session->tenant = "tenant-1";
    backend.on("GET", "/h/").reply(200, Json::object());
    RequestArgs args;
    // The mixed spellings show that header names are matched without regard to case. The caller's
    // X-Tenant-Id is not merely dropped: the session's value takes its place. X-Other shows that
    // unrelated headers pass.
    args.headers = {{"X-User-Id", "u"},      {"x-session-id", "s"},     {"X-USER-CAPABILITIES", "all"},
                    {"Requires-Auth", "no"}, {"X-Tenant-Id", "caller"}, {"X-Other", "kept"}};
    nuvra::testing::runTask(client().request<Json>(endpoint("/h/"), std::move(args)));
    const auto& sent = backend.lastRequest();
    EXPECT_EQ(sent.header("authorization"), "Bearer old-token");
    EXPECT_EQ(sent.header("x-organization-id"), "org-1");
    EXPECT_EQ(sent.header("x-tenant-id"), "tenant-1");
    EXPECT_EQ(sent.header("x-other"), "kept");
    for (const char* name : {"x-user-id", "x-session-id", "x-user-capabilities", "requires-auth"}) {
        EXPECT_FALSE(sent.hasHeader(name)) << name;
    }
    EXPECT_TRUE(sent.header("user-agent").startsWith("NuvraPlatform-EnterpriseClient/1.0.0 ("));
    EXPECT_EQ(sent.header("accept"), "application/json");
    // The caller gave no id, so this is a generated one: "req-" and eight lowercase hex digits.
    EXPECT_TRUE(QRegularExpression("^req-[0-9a-f]{8}$").match(QString::fromLatin1(sent.header("x-correlation-id"))).hasMatch())
        << sent.header("x-correlation-id").constData();
}

TEST_F(InterceptorTest, HeaderTextsAreSentAsTheyAreAndLineBreaksAreRefused) {
    backend.on("GET", "/h/").reply(200, Json::object());
    auto http = HttpClient::create({backend.baseUrl().toString()});
    // Goes through a bare HttpClient, so the rule under test belongs to the client itself and not
    // to interceptors added by the platform client.
    const auto fetchWith = [&http](const QString& name, const QString& value) {
        RequestOptions options;
        options.path = QStringLiteral("/h/");
        options.headers.set(name, value);
        return nuvra::testing::runTask(http->fetch(std::move(options)));
    };
    // The same shared text twice, then other texts under the same name.
    const QString shared = QStringLiteral("kept-value");
    const struct {
        QString value;
        QByteArray sent;
    } sentCases[] = {{shared, "kept-value"},
                     {shared, "kept-value"},
                     {QStringLiteral("kept-") + QStringLiteral("other"), "kept-other"},
                     {QString::fromUtf8("Z\xc3\xbcrich"), "Z\xc3\xbcrich"}};
    // The last value holds a non-ASCII letter: its two UTF-8 bytes, c3 bc, must arrive unescaped.
    for (const auto& c : sentCases) {
        SCOPED_TRACE(c.sent.toStdString());
        fetchWith(QStringLiteral("X-Shared"), c.value);
        EXPECT_EQ(backend.lastRequest().header("x-shared"), c.sent);
    }
    // Sent as it is, this value would end its own header line and make the receiver read
    // X-Injected as a separate header.
    const QString injected = QStringLiteral("a\r\nX-Injected: 1");
    // The same pair comes twice, so a repeated text is refused again, and the third case puts the
    // break in the name while the value is harmless.
    const std::pair<QString, QString> refusedCases[] = {
        {QStringLiteral("X-Bad"), injected}, {QStringLiteral("X-Bad"), injected}, {QStringLiteral("X-Bad\n"), shared}};
    for (const auto& [name, value] : refusedCases) {
        SCOPED_TRACE(name.toStdString() + ": " + value.toStdString());
        try {
            fetchWith(name, value);
            // Reached when the fetch returns normally, which means the header was accepted.
            ADD_FAILURE() << "the header was sent";
        } catch (const HttpException& failure) {
            EXPECT_TRUE(failure.message().startsWith("Header contains a line break")) << failure.message().toStdString();
        }
    }
    // The four accepted values account for all requests; the three refused ones did not reach the
    // server.
    EXPECT_EQ(backend.requestCount(), 4);
}

// A tenant that equals the organization adds nothing, so just the organization header is expected.
TEST_F(InterceptorTest, TenantEqualToOrganizationIsNotSent) {
    session->organization = "same";
    session->tenant = "same";
    backend.on("GET", "/h/").reply(200, Json::object());
    nuvra::testing::runTask(client().request<Json>(endpoint("/h/")));
    EXPECT_EQ(backend.lastRequest().header("x-organization-id"), "same");
    EXPECT_FALSE(backend.lastRequest().hasHeader("x-tenant-id"));
}

// The session does have a token and an organization here. Their absence on the wire comes from the
// endpoint's auth flag, not from an empty session.
TEST_F(InterceptorTest, PublicEndpointSendsNoCredentialsAndCallerCorrelationIdIsKept) {
    session->organization = "org-1";
    backend.on("GET", "/api/v1/identity/health/").reply(200, Json::object());
    RequestArgs args;
    args.headers = {{"X-Correlation-ID", "mine-1"}};
    nuvra::testing::runTask(
        client().request<Json>(endpoint("/api/v1/identity/health/", HttpMethod::get, false), std::move(args)));
    const auto& sent = backend.lastRequest();
    EXPECT_FALSE(sent.hasHeader("authorization"));
    EXPECT_FALSE(sent.hasHeader("x-organization-id"));
    // The logging interceptor adds an id when there is none, so the caller's "mine-1" goes through
    // unchanged.
    EXPECT_EQ(sent.header("x-correlation-id"), "mine-1");
}

// The request to the second server has to succeed, yet carry neither the token nor the
// organization that the session holds.
TEST_F(InterceptorTest, NoCredentialsToAnotherOrigin) {
    TestBackend other;
    other.start();
    other.on("GET", "/img/").reply(200, Json::object());
    session->organization = "org-1";
    // Only a raw call can name a whole URL; the REST client refuses it.
    auto api = client();
    RequestOptions options;
    options.method = QStringLiteral("GET");
    // A complete URL in the path takes the place of the client's base URL, which is why the
    // fixture's own server sees no request.
    options.path = other.url("/img/").toString();
    nuvra::testing::runTask(api.httpClient().shared_from_this()->fetch(std::move(options)));
    ASSERT_EQ(other.requestCount(), 1);
    EXPECT_FALSE(other.lastRequest().hasHeader("authorization"));
    EXPECT_FALSE(other.lastRequest().hasHeader("x-organization-id"));
    EXPECT_EQ(backend.requestCount(), 0);
}

// Runs the same redirect twice, with and without authentication, so that the auth flag is the one
// difference between being stopped and being followed.
TEST_F(InterceptorTest, AuthenticatedRequestDoesNotFollowRedirectToAnotherOrigin) {
    TestBackend other;
    other.start();
    other.on("GET", "/landing/").reply(200, Json::parse(R"({"landed":true})"));
    const QByteArray target = other.url("/landing/").toEncoded();
    backend.on("GET", "/moved/").reply(ScriptedResponse::empty(302).withHeader("Location", target));

    const ApiError error = failureOf(client().request<Json>(endpoint("/moved/")));
    EXPECT_EQ(error.code, "NETWORK_ERROR");
    // The unfollowed redirect surfaces as a network error that still carries the 302, so the
    // caller can tell it from a lost connection.
    EXPECT_EQ(error.statusCode, 302);
    // Checked before the second call, which does reach this server.
    EXPECT_EQ(other.requestCount(), 0);

    // Without credentials the redirect is followed.
    const auto response = nuvra::testing::runTask(client().request<Json>(endpoint("/moved/", HttpMethod::get, false)));
    // The body has no "data" member to unwrap, so it comes back whole.
    EXPECT_EQ(response.data, Json::parse(R"({"landed":true})"));
    ASSERT_EQ(other.requestCount(), 1);
    EXPECT_FALSE(other.lastRequest().hasHeader("authorization"));
}

// The endpoint is public, which rules out the credentials rule as the reason for stopping: what
// counts is the plain http target on a remote host. The ".invalid" domain is reserved and does not
// resolve, so the test could not reach a real machine even if the redirect were followed.
TEST_F(InterceptorTest, RedirectsNeverLeadToPlainHttpOnARemoteHost) {
    backend.on("GET", "/out/").reply(ScriptedResponse::empty(302).withHeader("Location", "http://example.invalid/x"));
    const ApiError error = failureOf(client().request<Json>(endpoint("/out/", HttpMethod::get, false)));
    EXPECT_EQ(error.code, "NETWORK_ERROR");
    EXPECT_EQ(error.statusCode, 302);
    // One request also shows that the refused redirect is not retried.
    EXPECT_EQ(backend.requestCount(), 1);
}

// Token refresh

TEST_F(InterceptorTest, HundredConcurrent401sShareOneRefreshAndResendOnceEach) {
    session->refreshDelay = 1s;  // the refresh ends only when the test moves the clock
    backend.on("GET", "/api/v1/tasks/").handle(freshTokenOnly);
    auto api = client();
    std::vector<std::shared_ptr<testing::Pending<ApiResponse<Json>>>> calls;
    for (int i = 0; i < 100; ++i) {
        RequestArgs args;
        // Gives each call its own number in the query, so the server's requests can be sorted by
        // call afterwards.
        args.queryParameters = {{"i", i}};
        calls.push_back(testing::startTask(api.request<Json>(endpoint("/api/v1/tasks/"), std::move(args))));
    }
    // Waiting for all 99 queue messages makes sure that every call has met its 401 before the
    // refresh is allowed to end. A late one would otherwise find the refresh already over.
    ASSERT_TRUE(nuvra::testing::waitUntil(
        [&] { return logs->count(LogLevel::info, "Queuing request while token refresh is in progress") == 99; }, 20s));
    EXPECT_EQ(session->refreshCalls, 1);
    // One request per call so far: nothing is resent while the refresh is still running.
    EXPECT_EQ(backend.requestCount(), 100);

    // Reaches the refresh delay of one second and so lets the single refresh finish.
    clock.advance(1s);
    ASSERT_TRUE(nuvra::testing::waitUntil(
        [&] { return std::all_of(calls.begin(), calls.end(), [](const auto& c) { return c->done; }); }, 20s));
    for (const auto& call : calls) {
        ASSERT_FALSE(call->error);
        EXPECT_EQ(call->value->data, Json::parse(R"({"ok":true})"));
    }
    EXPECT_EQ(session->refreshCalls, 1);
    // 100 first attempts and 100 resends.
    ASSERT_EQ(backend.requestCount(), 200);
    // The total alone could hide one call resent twice and another not at all. Grouped by "i",
    // each call must show exactly two tokens, the old one followed by the fresh one.
    std::map<QString, std::vector<QByteArray>> tokensByCall;
    for (const auto& request : backend.requests()) {
        tokensByCall[*request.queryValue("i")].push_back(request.header("authorization"));
    }
    ASSERT_EQ(tokensByCall.size(), 100u);
    for (const auto& [call, tokens] : tokensByCall) {
        EXPECT_EQ(tokens, (std::vector<QByteArray>{"Bearer old-token", "Bearer fresh-token"})) << call.toStdString();
    }
    EXPECT_EQ(session->failureReports, 0);
}

// Here the refresh is refused outright, which ends the session, unlike the passing failure in
// TransientRefreshFailureKeepsTheSession.
TEST_F(InterceptorTest, RefusedRefreshReportsTheAuthenticationFailureOnce) {
    session->refreshAnswer = false;
    session->rejectOnFailure = true;
    backend.on("GET", "/api/v1/tasks/").handle(freshTokenOnly);
    int reports = 0;
    const ApiError error = failureOf(client([&] { ++reports; }).request<Json>(endpoint("/api/v1/tasks/")));
    // The caller gets the server's original 401 with its own code, not an error about the refresh.
    EXPECT_EQ(error.code, "TOKEN_EXPIRED");
    EXPECT_EQ(error.statusCode, 401);
    EXPECT_EQ(session->refreshCalls, 1);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(session->failureReports, 0);  // the client's own callback wins
    // Without a new token there is no point in a resend, so the first attempt stays the only one.
    EXPECT_EQ(backend.requestCount(), 1);
}

// Three calls share one failed refresh, but each of them reports the failure to the session: one
// that started the refresh and two that were queued make three reports.
TEST_F(InterceptorTest, RefusedRefreshWithoutCallbackGoesToTheSessionOncePerQueuedRequest) {
    session->refreshAnswer = false;
    session->rejectOnFailure = true;
    session->refreshDelay = 1s;
    backend.on("GET", "/api/v1/tasks/").handle(freshTokenOnly);
    auto api = client();
    std::vector<std::shared_ptr<testing::Pending<ApiResponse<Json>>>> calls;
    for (int i = 0; i < 3; ++i) calls.push_back(testing::startTask(api.request<Json>(endpoint("/api/v1/tasks/"))));
    // Both followers have to be queued before the clock moves, or a late 401 could begin a second
    // refresh and spoil the count.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return logs->count(LogLevel::info, "Queuing request") == 2; }));
    clock.advance(1s);
    ASSERT_TRUE(nuvra::testing::waitUntil(
        [&] { return std::all_of(calls.begin(), calls.end(), [](const auto& c) { return c->done; }); }));
    for (const auto& call : calls) EXPECT_TRUE(call->error);
    EXPECT_EQ(session->refreshCalls, 1);
    EXPECT_EQ(session->failureReports, 3);
}

// The refresh fails but the session is not refused, as with a passing fault. The caller still gets
// the 401, while neither the callback nor the session hears of an authentication failure, so the
// user stays signed in.
TEST_F(InterceptorTest, TransientRefreshFailureKeepsTheSession) {
    session->refreshAnswer = false;  // not refused: refreshRejected stays false
    backend.on("GET", "/api/v1/tasks/").handle(freshTokenOnly);
    int reports = 0;
    EXPECT_EQ(failureOf(client([&] { ++reports; }).request<Json>(endpoint("/api/v1/tasks/"))).statusCode, 401);
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(session->failureReports, 0);
    EXPECT_EQ(logs->count(LogLevel::error, "[REFRESH_INTERCEPTOR] "), 1);
}

// The server answers 401 whatever token it gets. The first 401 leads to a refresh and one resend;
// the second, on a request already marked as retried, must stop there. That makes one refresh and
// two requests.
TEST_F(InterceptorTest, SecondUnauthorizedAfterTheResendDoesNotLoop) {
    backend.on("GET", "/api/v1/tasks/").reply(401, Json::parse(R"({"message":"nope"})"));
    EXPECT_EQ(failureOf(client().request<Json>(endpoint("/api/v1/tasks/"))).statusCode, 401);
    EXPECT_EQ(session->refreshCalls, 1);
    EXPECT_EQ(backend.requestCount(), 2);
    EXPECT_EQ(logs->count(LogLevel::warning, "401 on already retried request: /api/v1/tasks/. Stopping refresh loop."), 1);
}

// Answering a failed sign-in or a failed refresh with another refresh could not help and might
// loop. Both calls must hand the server's own message to the caller after a single request.
TEST_F(InterceptorTest, PublicAndLifecycleRequestsNeverRefresh) {
    backend.on("POST", "/api/v1/identity/authenticate/").reply(401, Json::parse(R"({"message":"bad password"})"));
    backend.on("POST", "/api/v1/identity/token/refresh/").reply(401, Json::parse(R"({"message":"refused"})"));
    auto api = client();
    EXPECT_EQ(failureOf(api.request<Json>(endpoint("/api/v1/identity/authenticate/", HttpMethod::post, false))).detail,
              "bad password");
    // Marked as requiring auth, but still a lifecycle path.
    EXPECT_EQ(failureOf(api.request<Json>(endpoint("/api/v1/identity/token/refresh/", HttpMethod::post))).detail, "refused");
    EXPECT_EQ(session->refreshCalls, 0);
    EXPECT_EQ(backend.requestCount(), 2);
    // Counts by the start of the message, so the two different paths both match.
    EXPECT_EQ(logs->count(LogLevel::info, "Token refresh explicitly skipped for authentication lifecycle request: "), 2);
}

TEST_F(InterceptorTest, RefreshThatNeverAnswersCountsAsFailedAfterTenSeconds) {
    // An hour on the manual clock: the ten-second limit is reached long before the refresh itself
    // could answer.
    session->refreshDelay = 1h;
    // Set from the start, so that running out of time is treated as a refused session and gets
    // reported.
    session->rejected = true;
    backend.on("GET", "/api/v1/tasks/").handle(freshTokenOnly);
    auto api = client();
    auto first = testing::startTask(api.request<Json>(endpoint("/api/v1/tasks/")));
    // The second call starts once the refresh is under way, which makes it the one that queues.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return session->refreshCalls == 1; }));
    auto queued = testing::startTask(api.request<Json>(endpoint("/api/v1/tasks/")));
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return logs->count(LogLevel::info, "Queuing request") == 1; }));
    // One millisecond short of the limit, to pin the boundary from below.
    clock.advance(9999ms);
    // The condition cannot come true, so this simply waits 50 ms of real time and gives a call
    // that ended too early the chance to show it.
    nuvra::testing::waitUntil([] { return false; }, 50ms);
    EXPECT_FALSE(first->done);
    EXPECT_FALSE(queued->done);
    // 9999 ms and 1 ms make the full ten seconds.
    clock.advance(1ms);
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return first->done && queued->done; }));
    EXPECT_TRUE(first->error);
    EXPECT_TRUE(queued->error);
    // One report from the call that started the refresh and one from the queued call.
    EXPECT_EQ(session->failureReports, 2);
    // One request each, so neither call was resent after the timeout.
    EXPECT_EQ(backend.requestCount(), 2);
}

// Retry

TEST_F(InterceptorTest, GetIsRetriedOnServiceUnavailableWithGrowingDelays) {
    backend.on("GET", "/r/")
        .replySequence({ScriptedResponse::empty(503), ScriptedResponse::empty(503), ScriptedResponse::empty(503),
                        ScriptedResponse::json(200, Json::parse(R"({"data":7,"success":true})"))});
    const auto response = nuvra::testing::runTask(client().request<Json>(endpoint("/r/")));
    // The 7 has been taken out of the "data" member of the answer.
    EXPECT_EQ(response.data, 7);
    EXPECT_EQ(backend.requestCount(), 4);
    EXPECT_EQ(delays, (std::vector<std::chrono::milliseconds>{100ms, 200ms, 400ms}));
    EXPECT_EQ(logs->count(LogLevel::warning, "[RETRY_INTERCEPTOR] Retrying request (3/3) in 400ms: /r/"), 1);
}

TEST_F(InterceptorTest, RetriesStopAfterThreeAndTheLastFailureReachesTheCaller) {
    // Each attempt gets a different status and just the fourth carries a code, so "LAST" proves
    // that the caller sees the final failure and not the first one.
    backend.on("GET", "/r/")
        .replySequence({ScriptedResponse::empty(502), ScriptedResponse::empty(503), ScriptedResponse::empty(504),
                        ScriptedResponse::json(599, Json::parse(R"({"code":"LAST"})"))});
    EXPECT_EQ(failureOf(client().request<Json>(endpoint("/r/"))).code, "LAST");
    EXPECT_EQ(backend.requestCount(), 4);
    // Three waits for four requests: there is no wait after the last failure.
    EXPECT_EQ(delays.size(), 3u);
}

// A call is in flight from its start to its end, through the waits between
// its attempts: tests wait for none before tearing down what callers use.
QCoro::Task<> recordCallsInFlight(std::vector<int>* seen) {
    // Stands in for the wait before a retry. It notes the count at that moment and finishes at
    // once, so the test does not spend real time waiting.
    seen->push_back(HttpClient::callsInFlight());
    co_return;
}

TEST_F(InterceptorTest, ACallIsInFlightUntilItEndsItsRetriesIncluded) {
    // The count covers the whole process, so the test compares with this value instead of assuming
    // zero.
    const int before = HttpClient::callsInFlight();
    auto& held = backend.on("GET", "/held/").hold().reply(200, Json::parse(R"({"data":1,"success":true})"));
    auto api = client();
    auto call = api.request<Json>(endpoint("/held/"));
    // Once the server holds the request, the call is known to be under way and cannot end until it
    // is released.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return held.heldCount() == 1; }));
    EXPECT_EQ(HttpClient::callsInFlight(), before + 1);
    held.release();
    EXPECT_EQ(nuvra::testing::runTask(std::move(call)).data, 1);
    EXPECT_EQ(HttpClient::callsInFlight(), before);

    backend.on("GET", "/r/").replyEmpty(503);
    std::vector<int> seen;
    PlatformApiClientOptions options;
    options.config = testing::configFor(backend.baseUrl());
    // The lambda keeps a reference to the list, which is declared before the options and so
    // outlives them and the client made from them.
    options.retryDelay = [&seen](std::chrono::milliseconds) { return recordCallsInFlight(&seen); };
    // The temporary client lives until the end of this full expression, which covers the call and
    // its retries.
    EXPECT_EQ(failureOf(PlatformApiClient(std::move(options)).request<Json>(endpoint("/r/"))).statusCode, 503);
    ASSERT_EQ(seen.size(), 3u);  // a retry is a call of its own inside the first
    // Greater than, not exactly one more: nested retries count as calls too, so the number may
    // rise with each attempt.
    for (const int inFlight : seen) EXPECT_GT(inFlight, before);
    EXPECT_EQ(HttpClient::callsInFlight(), before);
}

// One row of the retry rule. The attempts include the first send, so 1 means no retry and 4 means
// all three retries were used.
struct RetryCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* method;
    int status;
    bool allowUnsafe;
    int attempts;
};

// Uses WithParamInterface because the fixture already derives from Test; TestWithParam would bring
// in a second Test base.
class RetryRuleTest : public InterceptorTest, public ::testing::WithParamInterface<RetryCase> {};

TEST_P(RetryRuleTest, RetriesOnlySafeMethodsOnTransientStatuses) {
    const auto& c = GetParam();
    backend.on(c.method, "/r/").replyEmpty(c.status);
    // Calls the underlying HTTP client directly, since HEAD has no HttpMethod value and an
    // endpoint cannot carry the extra flag.
    auto api = client();
    RequestOptions options;
    options.method = c.method;
    options.path = "/r/";
    // Lets a method that is otherwise sent once take part in retries.
    if (c.allowUnsafe) options.extra["allow_unsafe_retry"] = true;
    // The server gives the same status each time, so even the retried rows end in a failure.
    EXPECT_THROW(nuvra::testing::runTask(api.httpClient().fetch(options)), HttpException);
    EXPECT_EQ(backend.requestCount(), c.attempts);
}

// The rows mark the edges of the rule: 502 and 503 are retried while 500, 501 and 404 are not,
// HEAD counts as safe like GET, and POST and DELETE are sent once unless the flag allows more.
INSTANTIATE_TEST_SUITE_P(Rules, RetryRuleTest,
                         ::testing::Values(RetryCase{"get_500", "GET", 500, false, 1}, RetryCase{"get_501", "GET", 501, false, 1},
                                           RetryCase{"get_404", "GET", 404, false, 1}, RetryCase{"get_502", "GET", 502, false, 4},
                                           RetryCase{"head_503", "HEAD", 503, false, 4},
                                           RetryCase{"post_503", "POST", 503, false, 1},
                                           RetryCase{"post_503_allowed", "POST", 503, true, 4},
                                           RetryCase{"delete_502", "DELETE", 502, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(InterceptorTest, TimeoutsAndConnectionErrorsAreRetried) {
    backend.on("GET", "/slow/").neverAnswer();
    // Each attempt has its own 100 ms limit, so the four attempts take about 400 ms of real time.
    const ApiError timeout = failureOf(client().request<Json>(endpoint("/slow/", HttpMethod::get, true, 100ms)));
    EXPECT_EQ(timeout.code, "TIMEOUT_ERROR");
    EXPECT_EQ(backend.requestCount(), 4);

    backend.on("GET", "/closed/").closeWithoutAnswer();
    // Removes the waits recorded for the slow endpoint, so the next count belongs to the closed
    // connection alone.
    delays.clear();
    EXPECT_EQ(failureOf(client().request<Json>(endpoint("/closed/"))).code, "CONNECTION_FAILED");
    EXPECT_EQ(delays.size(), 3u);

    PlatformApiClientOptions options;
    // Nothing listens on this port, so no server can count the attempts; the recorded waits show
    // the three retries instead.
    options.config = testing::configFor(TestBackend::closedPortUrl());
    options.retryDelay = testing::recordingDelay(&delays);
    delays.clear();
    EXPECT_EQ(failureOf(PlatformApiClient(std::move(options)).request<Json>(endpoint("/x/"))).code, "CONNECTION_FAILED");
    EXPECT_EQ(delays, (std::vector<std::chrono::milliseconds>{100ms, 200ms, 400ms}));
}

// Reachability

TEST_F(InterceptorTest, AFailedConnectionMarksOfflineAndTheNextAnswerOnlineAgain) {
    auto& monitor = ConnectivityMonitor::instance();
    // The monitor is one object for the whole process, so a status left by an earlier test has to
    // be cleared first.
    monitor.resetForTesting();
    std::vector<ConnectivityStatus> told;
    const auto connection = QObject::connect(&monitor, &ConnectivityMonitor::statusChanged,
                                             [&](ConnectivityStatus status) { told.push_back(status); });
    // A refusal is an answer: the server is there.
    backend.on("GET", "/refused/").reply(403, Json{{"detail", "no"}});
    EXPECT_EQ(failureOf(client().request<Json>(endpoint("/refused/"))).statusCode, 403);
    EXPECT_EQ(monitor.status(), ConnectivityStatus::online);

    PlatformApiClientOptions options;
    options.config = testing::configFor(TestBackend::closedPortUrl());
    options.retryDelay = testing::recordingDelay(&delays);
    // The closed port is tried more than once, yet the list checked at the end holds a single
    // offline entry: a repeated failure is not announced again.
    EXPECT_EQ(failureOf(PlatformApiClient(std::move(options)).request<Json>(endpoint("/x/"))).code, "CONNECTION_FAILED");
    EXPECT_EQ(monitor.status(), ConnectivityStatus::offline);

    backend.on("GET", "/ok/").reply(200, Json{{"data", Json::object()}});
    testing::runTask(client().request<Json>(endpoint("/ok/")));
    EXPECT_EQ(monitor.status(), ConnectivityStatus::online);
    // The 403 is missing here because it changed nothing: the monitor was not offline before it,
    // and just actual changes are told.
    EXPECT_EQ(told, (std::vector<ConnectivityStatus>{ConnectivityStatus::offline, ConnectivityStatus::online}));
    // The slot writes into a local list while the monitor lives on, so the connection must be cut
    // before the list goes away.
    QObject::disconnect(connection);
}

// Logging

TEST(HttpLoggingSanitizeTest, MasksEveryKeyNamingASecret) {
    // Covers different casing, keys that merely contain a telling word such as "new_password",
    // keys inside arrays, and an object under a sensitive key, which is replaced whole. Numbers
    // and nulls under ordinary keys must keep their type.
    const Json body = Json::parse(R"({"user":{"Password":"p","name":"n"},
        "items":[{"refresh_token":"r"},{"id_token":"i","kind":"k"}],"tokens":"t",
        "client_secret":"s","new_password":"np","code_verifier":"v","Cookie":"c","session_key":"sk",
        "credentials":{"nested":"x"},"count":3,"flag":null})");
    const Json masked = HttpLoggingInterceptor::sanitizeData(body);
    EXPECT_EQ(masked, Json::parse(R"({"user":{"Password":"********","name":"n"},
        "items":[{"refresh_token":"********"},{"id_token":"********","kind":"k"}],"tokens":"********",
        "client_secret":"********","new_password":"********","code_verifier":"v","Cookie":"********",
        "session_key":"********","credentials":"********","count":3,"flag":null})"));
    // Values without a key around them pass through as they are.
    EXPECT_TRUE(HttpLoggingInterceptor::sanitizeData(nullptr).is_null());
    EXPECT_EQ(HttpLoggingInterceptor::sanitizeData("text"), "text");
}

TEST(HttpLoggingSanitizeTest, MasksSecretQueryParameters) {
    // The last name hides its underscore as "%5F". It must still be recognised, and the printed
    // URL shows it decoded as "Session_id".
    const QUrl url("https://h.test/cb/?code=1&access_token=abc&state=s&Session%5Fid=z");
    EXPECT_EQ(HttpLoggingInterceptor::sanitizeUrl(url).toStdString(),
              "https://h.test/cb/?code=1&access_token=********&state=s&Session_id=********");
}

TEST_F(InterceptorTest, RequestsResponsesAndFailuresAreLoggedMasked) {
    backend.on("POST", "/api/v1/identity/authenticate/").reply(200, Json::object());
    RequestArgs args;
    // The secret values are distinctive texts, so the loop further down can search all messages
    // for them.
    args.data = Json{{"email", "a@b.c"}, {"password", "hunter2"}};
    args.queryParameters = {{"token", "t0p"}, {"lang", "ar"}};
    nuvra::testing::runTask(
        client().request<Json>(endpoint("/api/v1/identity/authenticate/", HttpMethod::post, false), std::move(args)));
    const QString url = backend.baseUrl().toString() + "/api/v1/identity/authenticate/?token=********&lang=ar";
    EXPECT_EQ(logs->count(LogLevel::info, "HTTP Request: POST " + url), 1);
    // The manual clock is not advanced between request and response, hence exactly 0 ms.
    EXPECT_EQ(logs->count(LogLevel::info, "HTTP Response: POST " + url + " | Status: 200 | Duration: 0ms"), 1);
    const QStringList traces = logs->messages(LogLevel::trace, "HTTP Headers: ");
    ASSERT_EQ(traces.size(), 1);
    EXPECT_TRUE(traces[0].contains(R"("password":"********")")) << traces[0].toStdString();
    // Looks through all levels, so a secret that slipped into a message of some other component
    // would be caught as well.
    for (const auto& message : logs->messages()) EXPECT_FALSE(message.contains("hunter2") || message.contains("t0p"));

    session->token = "secret-bearer";
    auto refused = PlatformApiClient([&] {
        PlatformApiClientOptions options;
        // With a closed port the failure has no response, which is what puts "Status: null" into
        // the error line.
        options.config = testing::configFor(TestBackend::closedPortUrl());
        options.session = session;
        options.retryDelay = testing::recordingDelay(&delays);
        return options;
    }());
    // A POST is sent once, so one error line and one header trace are expected for this call.
    EXPECT_THROW(nuvra::testing::runTask(refused.request<Json>(endpoint("/x/", HttpMethod::post))), NuvraApiException);
    // The text stops before the number, because this client is not given the manual clock and its
    // duration can vary.
    EXPECT_EQ(logs->count(LogLevel::error, " | Status: null | Duration: "), 1);
    for (const auto& message : logs->messages()) EXPECT_FALSE(message.contains("secret-bearer"));
    EXPECT_EQ(logs->count(LogLevel::trace, R"("Authorization":"********")"), 1);
}

TEST_F(InterceptorTest, ResponseLineIsBuiltLateWhenNothingReadTheRequest) {
    backend.on("GET", "/api/v1/late/").reply(200, Json::parse(R"({"data":{},"success":true})"));
    // With no sink left, the request phase builds no text and stores a null line beside the start
    // time.
    LogService::removeSink(logs);
    const PlatformApiClient api = client();
    RequestOptions options;
    options.path = QStringLiteral("/api/v1/late/");
    options.queryParameters = {{"secret", "s3"}};
    // The output arrives while the request is in flight.
    auto fetching = api.httpClient().fetch(options);
    LogService::addSink(logs);
    const HttpResponse response = nuvra::testing::runTask(std::move(fetching));
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(logs->count(LogLevel::info, "HTTP Request: "), 0);
    EXPECT_EQ(logs->count(LogLevel::trace, "HTTP Headers: "), 0);
    const QString url = backend.baseUrl().toString() + "/api/v1/late/?secret=********";
    // The line is rebuilt from the request, masked as usual. The 0 ms shows that the start was
    // noted although nothing was logged then; a missing start would read -1.
    EXPECT_EQ(logs->count(LogLevel::info, "HTTP Response: GET " + url + " | Status: 200 | Duration: 0ms"), 1)
        << logs->messages().join("\n").toStdString();
}

// Each request in flight keeps its own start; a resend (same id) starts its
// request's clock again, and a finished request leaves nothing behind.
TEST_F(InterceptorTest, EachRequestInFlightIsTimedFromItsOwnStart) {
    // Used without a client, so the test calls the phases itself and picks the ids that a client
    // would otherwise supply.
    HttpLoggingInterceptor logging(&clock);
    const auto options = [](quint64 id, const char* path) {
        RequestOptions made;
        made.id = id;
        made.baseUrl = QStringLiteral("https://h.test");
        made.path = QString::fromLatin1(path);
        return made;
    };
    // Takes the request by value, so the same one can be finished a second time later on.
    const auto finish = [&logging](RequestOptions request) {
        HttpResponse response;
        response.statusCode = 200;
        response.request = std::move(request);
        logging.responseInPlace(response);
    };
    RequestOptions first = options(1, "/first/");
    RequestOptions second = options(2, "/second/");
    logging.requestInPlace(first);
    clock.advance(5ms);
    logging.requestInPlace(second);
    clock.advance(3ms);
    // Started at 0 and finished at 5 + 3 = 8 ms, untouched by the second request that began in
    // between.
    finish(first);
    clock.advance(4ms);
    // The second request first started at 5 ms and is sent again at 12 ms. Finishing at 14 ms must
    // give 2 ms from the resend, not 9 ms from the first start.
    logging.requestInPlace(second);  // sent again
    clock.advance(2ms);
    finish(second);
    // Both entries were removed by the first finish, so these two lines report -1 and take their
    // text from the request itself.
    finish(first);  // nothing is left of either
    finish(second);
    EXPECT_EQ(logs->messages(LogLevel::info, "HTTP Response: "),
              (QStringList{"HTTP Response: GET https://h.test/first/ | Status: 200 | Duration: 8ms",
                           "HTTP Response: GET https://h.test/second/ | Status: 200 | Duration: 2ms",
                           "HTTP Response: GET https://h.test/first/ | Status: 200 | Duration: -1ms",
                           "HTTP Response: GET https://h.test/second/ | Status: 200 | Duration: -1ms"}));
}

}  // namespace
}  // namespace nuvra
