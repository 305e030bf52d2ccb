/*
 * Exercises the identity runtime from sign-in to logout: token renewal, restore at start-up,
 * switching and fetching the context, and what the secure store keeps. The tests drive one fixture
 * in which a scripted backend answers HTTP calls, a manual clock fires the timers and a memory
 * store stands in for the keyring. Calling rebuild() replaces the runtime over the same store, so
 * rebuild() followed by initializeRuntime() plays a restart of the process. Whatever a new runtime
 * should find, such as stored entries, a stalled push-token removal or a failing store, is
 * therefore set up first. Offline mode sits in a static notifier, so its value is reached without
 * a runtime instance.
 */
#include "platform/identity/platform_identity_runtime.h"

#include "platform/common/error_kinds.h"

#include "platform/identity/identity_runtime_test_support.h"
#include "platform/network/http_client.h"

#include <QCoro/QCoroSignal>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using identitytest::contextBody;
using identitytest::kContextPath;
using identitytest::kLogoutPath;
using identitytest::kRefreshPath;
using identitytest::kSwitchPath;
using identitytest::tokenBody;
using testing::runTask;
using testing::ScriptedResponse;
using testing::waitUntil;

// Adds to the shared fixture the situations that several tests need: a push-token removal that
// hangs, a session already in the store, and a logout that runs beside the test body.
class IdentityRuntime : public identitytest::IdentityRuntimeFixture {
protected:
    // The push-token removal of the next runtime never ends; `started` (when
    // given) tells that it began.
    void stallPushTokenRemoval(bool* started = nullptr) {
        // Nothing sets this object's name, so waiting for objectNameChanged does not end. The
        // closure holds the object by shared_ptr, which keeps it alive after this helper returns.
        auto never = std::make_shared<QObject>();
        // This changes the fixture's callback, not a runtime that already exists, so tests call
        // the helper before rebuild(). `started` is a plain pointer and must outlive the
        // callback's start.
        unregisterPushToken = [started, never]() -> QCoro::Task<> {
            if (started != nullptr) *started = true;
            co_await qCoro(never.get(), &QObject::objectNameChanged);
        };
    }

    // What a previous run left for user "u1": `access` expiring `expiresIn`
    // seconds from now, refresh token "r1", `mode` and the cached context.
    void putStoredSession(const char* access, qint64 expiresIn, const char* mode = "keepMeSignedIn",
                          const Json& cachedContext = contextBody("Cached")) {
        // The entries go straight into the store without passing through the runtime. A runtime
        // takes them up when initializeRuntime() runs, so tests write them before that call.
        put(sessionkeys::activeUserId, QStringLiteral("u1"));
        put(sessionkeys::accessToken, QString::fromLatin1(access));
        put(sessionkeys::refreshToken, QStringLiteral("r1"));
        put(sessionkeys::sessionMode, QString::fromLatin1(mode));
        // The expiry is counted from the test clock, not from real time. A negative `expiresIn`
        // gives a token that has already run out: -5 stores a moment five seconds in the past.
        put(sessionkeys::accessTokenExpiresAt, clock.now().addSecs(expiresIn).toString(Qt::ISODateWithMs));
        put(sessionkeys::cachedPlatformContext, QString::fromStdString(cachedContext.dump()));
    }

    // A logout left running; `done` once it returned.
    QCoro::Task<> loggingOut(bool& done) {
        // A QCoro task starts running when it is called, so logout() has already reached its first
        // real wait when the caller gets the task back. `done` is a reference and must live until
        // the coroutine ends, which is why callers wait for it before they return.
        co_await runtime().logout();
        done = true;
    }
};

// One row ties the lifetime the server reports to the moment of the renewal and to the expiry that
// is stored. The last two are separate columns because they do not follow from each other when the
// lifetime is zero.
struct TimingCase {
    qint64 lifetime;
    qint64 renewalAfterSeconds;
    qint64 storedExpirySeconds;
};

// Checks when the proactive timer fires, to the second, and that a successful renewal replaces
// both tokens in memory and in the store.
TEST_F(IdentityRuntime, ProactiveRenewalTiming) {
    // Long lifetimes renew 60 seconds early: 900 - 60 = 840 and 121 - 60 = 61. At 120 the wait
    // drops to 30 seconds, so 120 and 121 mark the two sides of the limit. A lifetime of 0 also
    // waits 30 seconds, yet is stored as an expiry 900 seconds away.
    const TimingCase cases[] = {{900, 840, 900}, {120, 30, 120}, {121, 61, 121}, {0, 30, 900}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lifetime);
        // A new runtime per row means that the session renewed in the row before, which has a
        // timer armed again, is not the one being measured.
        rebuild();
        backend.clearRequests();
        backend.on("POST", kRefreshPath).reply(200, tokenBody("a2", "r2", 900));
        backend.on("GET", kContextPath).reply(200, contextBody());
        // Taken before the session is established, because the expected expiry is counted from the
        // moment of sign-in.
        const QDateTime start = clock.now();
        establish(c.lifetime);
        EXPECT_EQ(stored(sessionkeys::accessTokenExpiresAt), start.addSecs(c.storedExpirySeconds).toString(Qt::ISODateWithMs));
        // The trailing Z shows that the time is stored in UTC. A local time without an offset
        // would be read as another moment after a change of time zone.
        EXPECT_TRUE(stored(sessionkeys::accessTokenExpiresAt)->endsWith(QLatin1Char('Z')));

        // Stops one second short of the limit, where no request may have gone out, and then takes
        // the last second. For the first row that is 839 seconds and then 840.
        clock.advance(std::chrono::seconds(c.renewalAfterSeconds - 1));
        settle();
        EXPECT_EQ(hits("POST", kRefreshPath), 0);
        clock.advance(1s);
        ASSERT_TRUE(backend.waitForRequestsTo("POST", kRefreshPath, 1));
        EXPECT_EQ(backend.requestsTo("POST", kRefreshPath)[0].json(), (Json{{"refresh_token", "r1"}}));
        // The request reaching the backend does not mean that the answer has been handled, so the
        // test waits for the new token before it looks at the store.
        ASSERT_TRUE(waitUntil([&] { return runtime().accessToken() == QLatin1String("a2"); }));
        EXPECT_EQ(stored(sessionkeys::accessToken), QStringLiteral("a2"));
        EXPECT_EQ(stored(sessionkeys::refreshToken), QStringLiteral("r2"));
        // Re-armed for the new lifetime.
        EXPECT_TRUE(runtime().isRenewalScheduled());
    }
}

TEST_F(IdentityRuntime, SessionWithoutRefreshTokenArmsNothing) {
    // The stale token is there to show that signing in without a refresh token removes an older
    // one. If it stayed, a later start could pair the new session with a token from another one.
    put(sessionkeys::refreshToken, QStringLiteral("stale"));
    establish(900, std::nullopt);
    EXPECT_FALSE(stored(sessionkeys::refreshToken).has_value());
    // With no refresh token there is nothing to renew with, so no timer is armed, although the
    // lifetime of 900 seconds would otherwise give one at 840.
    EXPECT_FALSE(runtime().isRenewalScheduled());
    EXPECT_EQ(stored(sessionkeys::activeUserId), QStringLiteral("u1"));
    EXPECT_EQ(stored(sessionkeys::savedIdentity), QStringLiteral("dana@example.org"));
}

// Renewal has to be single-flight because tokens rotate: a second call with the same refresh token
// could be refused after the first had used it up. The test checks this for direct calls and then
// for requests that fail with 401.
TEST_F(IdentityRuntime, ConcurrentRenewalsShareOneCall) {
    // The delay of 100 ms keeps the first renewal open while the second caller arrives. With an
    // immediate answer the two might run one after the other and prove nothing about sharing.
    backend.on("POST", kRefreshPath).reply(ScriptedResponse::json(200, tokenBody("a2", "r2")).withDelay(100));
    backend.on("GET", kContextPath).reply(200, contextBody());
    backend.on("GET", QStringLiteral("/api/v1/identity/probe/")).handle([](const testing::RecordedRequest& request) {
        return request.header("authorization") == "Bearer a2" ? ScriptedResponse::json(200, Json{{"ok", true}})
                                                              : ScriptedResponse::json(401, Json{{"code", "TOKEN_INVALID"}});
    });
    establish();
    auto twoCalls = [this]() -> QCoro::Task<std::pair<bool, bool>> {
        // Both tasks are created before either is awaited. Since they start at the call, the
        // second one joins while the first still waits for the backend.
        auto first = runtime().refreshAccessToken();
        auto second = runtime().refreshAccessToken();
        const bool a = co_await std::move(first);
        const bool b = co_await std::move(second);
        co_return std::make_pair(a, b);
    };
    const auto answers = runTask(twoCalls());
    EXPECT_TRUE(answers.first);
    EXPECT_TRUE(answers.second);
    EXPECT_EQ(hits("POST", kRefreshPath), 1);

    // Two requests failing with 401 together renew once and both go through.
    backend.on("POST", kRefreshPath).reply(ScriptedResponse::json(200, tokenBody("a3", "r3")).withDelay(100));
    // From here the probe accepts a3 alone, while the session holds a2 from the first half. Both
    // requests must therefore fail once, share the renewal to a3 and be sent again.
    backend.on("GET", QStringLiteral("/api/v1/identity/probe/")).handle([](const testing::RecordedRequest& request) {
        return request.header("authorization") == "Bearer a3" ? ScriptedResponse::json(200, Json{{"ok", true}})
                                                              : ScriptedResponse::json(401, Json{{"code", "TOKEN_INVALID"}});
    });
    // Clears the count from the first half, so that the single renewal expected below belongs to
    // the two probes.
    backend.clearRequests();
    auto twoRequests = [this]() -> QCoro::Task<std::pair<int, int>> {
        // The shared pointer keeps the HTTP client alive across the suspensions of this coroutine.
        const auto http = runtime().identityClient().httpClient().shared_from_this();
        RequestOptions probe;
        probe.path = QStringLiteral("/probe/");
        auto first = http->fetch(probe);
        auto second = http->fetch(probe);
        const HttpResponse a = co_await std::move(first);
        const HttpResponse b = co_await std::move(second);
        // A response without a status code becomes 0, so a transport failure shows up as a
        // mismatch with 200 instead of as an access to an empty optional.
        co_return std::make_pair(a.statusCode.value_or(0), b.statusCode.value_or(0));
    };
    const auto statuses = runTask(twoRequests());
    EXPECT_EQ(statuses, std::make_pair(200, 200));
    EXPECT_EQ(hits("POST", kRefreshPath), 1);
}

// `refused` tells whether the answer ends the session. When it is false the tokens stay and the
// renewal is tried again later.
struct RefreshCase {
    const char* name;
    ScriptedResponse response;
    bool refused;
};

// Separates answers that end the session from failures that may pass. A refused renewal clears the
// tokens, emits sessionCleared and asks for a sign-in, while a transient one changes none of these
// and leaves a retry behind.
TEST_F(IdentityRuntime, RefusedAndTransientRenewalFailures) {
    // The status alone does not decide. A 200 without an access token and a 204 count as refused,
    // but a 200 that brings an access token without a refresh token counts as transient, and its
    // a2 is not taken over: the session stays on a1 and r1.
    const RefreshCase cases[] = {
        {"400", ScriptedResponse::json(400, Json{{"code", "BAD"}}), true},
        {"401", ScriptedResponse::json(401, Json{{"code", "TOKEN_INVALID"}}), true},
        {"403", ScriptedResponse::json(403, Json{{"code", "FORBIDDEN"}}), true},
        {"200 without access token", ScriptedResponse::json(200, Json{{"refresh_token", "r2"}}), true},
        {"204", ScriptedResponse::empty(204), true},
        {"500", ScriptedResponse::json(500, Json{{"code", "SERVER_ERROR"}}), false},
        {"503", ScriptedResponse::json(503, Json{{"code", "UNAVAILABLE"}}), false},
        {"closed", ScriptedResponse::closeWithoutAnswer(), false},
        {"200 without refresh token", ScriptedResponse::json(200, Json{{"access_token", "a2"}}), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        rebuild();
        backend.clearRequests();
        backend.on("POST", kRefreshPath).reply(c.response);
        establish();
        // The spy is attached after establish(), so it counts signals from the renewal and not
        // from the sign-in.
        QSignalSpy cleared(&runtime(), &PlatformIdentityRuntime::sessionCleared);
        const bool renewed = runTask(runtime().refreshAccessToken());
        EXPECT_FALSE(renewed);
        // Both flags must equal `refused`: they are raised for a refusal and stay down for a
        // transient failure. Raising them for a 503 would send a person to the sign-in form
        // because of a short outage.
        EXPECT_EQ(runtime().refreshRejected(), c.refused);
        EXPECT_EQ(runtime().authenticationRequiredNotifier.value(), c.refused);
        if (c.refused) {
            EXPECT_EQ(cleared.count(), 1);
            // A refusal leaves an error behind for the interface to show. A logout that the person
            // asked for leaves none, as the logout test below checks.
            EXPECT_EQ(runtime().contextError(), QStringLiteral("SESSION_EXPIRED"));
            EXPECT_FALSE(runtime().activeUserId().has_value());
            EXPECT_TRUE(runtime().accessToken().isEmpty());
            EXPECT_FALSE(stored(sessionkeys::refreshToken).has_value());
            EXPECT_FALSE(stored(sessionkeys::activeUserId).has_value());
            // The sign-in form still gets the saved identity.
            const auto saved = runTask(runtime().loadSavedIdentityPreferences());
            EXPECT_EQ(saved.value(QStringLiteral("saved_identity")), "dana@example.org");
            EXPECT_EQ(saved.value(QStringLiteral("session_mode")), "keepMeSignedIn");
        } else {
            EXPECT_EQ(cleared.count(), 0);
            EXPECT_EQ(runtime().accessToken(), "a1");
            EXPECT_EQ(stored(sessionkeys::refreshToken), QStringLiteral("r1"));
            // Retried 30 seconds later.
            backend.on("POST", kRefreshPath).reply(200, tokenBody("a2", "r2"));
            backend.on("GET", kContextPath).reply(200, contextBody());
            // The network layer may resend once on a closed connection.
            const int sent = hits("POST", kRefreshPath);
            // One second before the retry is due, the number of requests must still be the one
            // noted above. The next second completes the 30.
            clock.advance(29s);
            settle();
            EXPECT_EQ(hits("POST", kRefreshPath), sent);
            clock.advance(1s);
            ASSERT_TRUE(backend.waitForRequestsTo("POST", kRefreshPath, sent + 1));
            EXPECT_TRUE(waitUntil([&] { return runtime().accessToken() == QLatin1String("a2"); }));
        }
    }
}

// A server that accepts the call and stays silent counts as a transient failure, like a 5xx: the
// call returns false, both tokens stay and another attempt is armed.
TEST_F(IdentityRuntime, RefreshThatTimesOutKeepsTheTokens) {
    backend.on("POST", kRefreshPath).neverAnswer();
    establish();
    // The transfer limit is 2 s here (10 s in production).
    const bool renewed = runTask(runtime().refreshAccessToken(), 10s);
    EXPECT_FALSE(renewed);
    EXPECT_FALSE(runtime().refreshRejected());
    EXPECT_EQ(runtime().accessToken(), "a1");
    EXPECT_EQ(runtime().refreshToken(), QStringLiteral("r1"));
    EXPECT_TRUE(runtime().isRenewalScheduled());
}

// Logout first asks for the push token to be removed and gives that at most three seconds, then
// tells the server, then clears the session. The removal is stalled here, so the limit alone moves
// logout forward.
TEST_F(IdentityRuntime, LogoutWaitsAtMostThreeSecondsForThePushTokenAndRaisesNothing) {
    bool unregisterStarted = false;
    stallPushTokenRemoval(&unregisterStarted);
    // The stalled callback is taken up by the next runtime, so it has to be in place before this
    // call.
    rebuild();
    backend.on("POST", kLogoutPath).replyEmpty(204);
    establish();
    QSignalSpy authRequired(&runtime().authenticationRequiredNotifier, &NotifierSignal::changed);
    QSignalSpy cleared(&runtime(), &PlatformIdentityRuntime::sessionCleared);
    // Set to true beforehand so that the check further down proves that logout resets it. The
    // notifier is static and would otherwise pass its value on to the next session.
    PlatformIdentityRuntime::offlineModeNotifier().setValue(true);

    bool done = false;
    auto running = loggingOut(done);
    // Needs no wait: the logout coroutine runs straight into the push-token removal before
    // loggingOut() returns.
    EXPECT_TRUE(unregisterStarted);
    // 2999 ms is the last moment at which logout must still be waiting; one more millisecond
    // completes the three seconds. The server must not have been called before that.
    clock.advance(2999ms);
    settle();
    EXPECT_FALSE(done);
    EXPECT_EQ(hits("POST", kLogoutPath), 0);
    clock.advance(1ms);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    ASSERT_EQ(hits("POST", kLogoutPath), 1);
    const auto logoutCall = backend.requestsTo("POST", kLogoutPath)[0];
    // The call still carries the access and refresh tokens of the session, which shows that they
    // are taken before the session is cleared.
    EXPECT_EQ(logoutCall.header("authorization"), "Bearer a1");
    EXPECT_EQ(logoutCall.json(), (Json{{"refresh_token", "r1"}}));
    EXPECT_EQ(cleared.count(), 1);
    // The person asked for this logout, so the notifier that calls for a new sign-in must not even
    // change for a moment. The spy would catch a value that was raised and lowered again.
    EXPECT_EQ(authRequired.count(), 0);
    EXPECT_FALSE(runtime().authenticationRequiredNotifier.value());
    EXPECT_FALSE(runtime().contextError().has_value());
    EXPECT_FALSE(PlatformIdentityRuntime::offlineModeNotifier().value());
    EXPECT_FALSE(stored(sessionkeys::accessToken).has_value());
    EXPECT_EQ(stored(sessionkeys::savedIdentity), QStringLiteral("dana@example.org"));
}

// After its wait, logout has to notice that the session it started with is no longer the current
// one. Otherwise it would go on with the tokens of u2 and sign out the wrong person.
TEST_F(IdentityRuntime, ALateLogoutLeavesTheSessionOfTheNextPersonAlone) {
    stallPushTokenRemoval();
    rebuild();
    backend.on("POST", kLogoutPath).replyEmpty(204);
    establish();
    bool done = false;
    auto running = loggingOut(done);
    // While the first person's logout waits, the next one signs in on the same screen.
    runTask(runtime().establishAuthenticatedSession(QStringLiteral("a2"), 900, QStringLiteral("lee@example.org"),
                                                    QStringLiteral("r2"), QStringLiteral("keepMeSignedIn"),
                                                    QStringLiteral("u2")));
    // Releases the waiting logout of u1 by running out the time limit, now that u2 is signed in.
    clock.advance(PlatformIdentityRuntime::kPushUnregisterLimit);
    ASSERT_TRUE(waitUntil([&] { return done; }));
    settle();
    // The late logout sends nothing to the server. Memory and store must both still hold the
    // session of u2.
    EXPECT_EQ(hits("POST", kLogoutPath), 0);
    EXPECT_EQ(runtime().activeUserId(), QStringLiteral("u2"));
    EXPECT_EQ(runtime().accessToken(), QStringLiteral("a2"));
    EXPECT_EQ(stored(sessionkeys::accessToken), QStringLiteral("a2"));
}

// Ending the session on this device does not depend on the server: with the backend stopped,
// logout() still returns without an exception and no user is left active.
TEST_F(IdentityRuntime, LogoutSurvivesAnUnreachableServer) {
    rebuild();
    establish();
    backend.stop();
    runTask(runtime().logout());
    EXPECT_FALSE(runtime().activeUserId().has_value());
    EXPECT_FALSE(runtime().authenticationRequiredNotifier.value());
}

// `keepsTokens` covers the whole session: user id, both tokens, expiry and cached context.
// `keepsIdentity` covers just the saved name for the sign-in form.
struct ModeCase {
    const char* mode;
    bool keepsTokens;
    bool keepsIdentity;
};

// Checks for each mode what is written to the store and what is removed from it. The session in
// memory works the same in all of them.
TEST_F(IdentityRuntime, SessionModeDecidesWhatOutlivesTheProcess) {
    // The last row is a mode that the runtime does not know. It is treated like the modes that
    // remember the identity but keep no tokens, so an unknown value does not leave tokens on the
    // disk.
    const ModeCase cases[] = {
        {"keepMeSignedIn", true, true}, {"rememberIdentityOnly", false, true}, {"thisDeviceOnly", false, true},
        {"sharedDevice", false, false}, {"someFutureMode", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        // A new store per row, handed to a new runtime, keeps entries of one mode from passing for
        // those of the next.
        store = std::make_shared<MemorySecureStore>();
        rebuild();
        // Left over from an earlier kept session.
        put(sessionkeys::activeUserId, QStringLiteral("old-user"));
        // These old entries make the negative checks meaningful. A mode that keeps no tokens must
        // remove what it finds, not just write nothing, or the next start could restore old-user.
        put(sessionkeys::refreshToken, QStringLiteral("old-refresh"));
        put(sessionkeys::savedIdentity, QStringLiteral("old@example.org"));
        put(sessionkeys::cachedPlatformContext, QStringLiteral("{}"));
        establish(900, QStringLiteral("r1"), QString::fromLatin1(c.mode));
        // Gives the runtime a context to cache. In a kept session it replaces the old entry, and
        // in the other modes nothing may be left to read back.
        runtime().updateContextFromMap(contextBody());
        settle(20);

        EXPECT_EQ(runtime().accessToken(), "a1");
        EXPECT_EQ(stored(sessionkeys::activeUserId).has_value(), c.keepsTokens);
        EXPECT_EQ(stored(sessionkeys::accessToken).has_value(), c.keepsTokens);
        EXPECT_EQ(stored(sessionkeys::refreshToken).has_value(), c.keepsTokens);
        EXPECT_EQ(stored(sessionkeys::accessTokenExpiresAt).has_value(), c.keepsTokens);
        EXPECT_EQ(stored(sessionkeys::cachedPlatformContext).has_value(), c.keepsTokens);
        EXPECT_EQ(stored(sessionkeys::savedIdentity).has_value(), c.keepsIdentity);
        if (c.keepsIdentity) {
            EXPECT_EQ(stored(sessionkeys::savedIdentity), QStringLiteral("dana@example.org"));
        }
        // Renewal does not depend on what is kept.
        EXPECT_TRUE(runtime().isRenewalScheduled());
        const auto cached = runTask(runtime().readCachedPlatformContextMap());
        EXPECT_EQ(cached.has_value(), c.keepsTokens);
    }
}

// Every mode renews, on the proactive timer and on demand, with the refresh
// token it holds in memory; only a kept session writes the new tokens.
TEST_F(IdentityRuntime, EveryModeRenewsWithTheTokenHeldInMemory) {
    // The modes differ in what they store but share the expected requests: r1 goes out first, then
    // r2.
    for (const char* mode : {"keepMeSignedIn", "rememberIdentityOnly", "thisDeviceOnly", "sharedDevice"}) {
        SCOPED_TRACE(mode);
        const bool kept = QLatin1String(mode) == QLatin1String("keepMeSignedIn");
        store = std::make_shared<MemorySecureStore>();
        rebuild();
        // Removes the reply sequence of the previous mode, so that this round starts again with a2
        // and r2.
        backend.clearRoutes();
        backend.clearRequests();
        backend.on("POST", kRefreshPath)
            .replySequence({ScriptedResponse::json(200, tokenBody("a2", "r2", 900)),
                            ScriptedResponse::json(200, tokenBody("a3", "r3", 900))});
        backend.on("GET", kContextPath).reply(200, contextBody());
        // The stale token is put in after this call because signing in without keeping the session
        // removes a stored refresh token. Put in earlier, it would be gone before the renewal.
        establish(900, QStringLiteral("r1"), QString::fromLatin1(mode));
        // Whatever the store holds plays no part (a stale kept token here).
        if (!kept) put(sessionkeys::refreshToken, QStringLiteral("stale-stored"));

        // 839 seconds and then one more make 840, which is the lifetime of 900 less the 60 seconds
        // of margin.
        clock.advance(839s);
        settle();
        EXPECT_EQ(hits("POST", kRefreshPath), 0);
        clock.advance(1s);
        ASSERT_TRUE(backend.waitForRequestsTo("POST", kRefreshPath, 1));
        EXPECT_EQ(backend.requestsTo("POST", kRefreshPath)[0].json(), (Json{{"refresh_token", "r1"}}));
        ASSERT_TRUE(waitUntil([&] { return runtime().accessToken() == QLatin1String("a2"); }));
        EXPECT_EQ(runtime().refreshToken(), QStringLiteral("r2"));
        EXPECT_TRUE(runtime().isRenewalScheduled());
        EXPECT_FALSE(runtime().authenticationRequiredNotifier.value());

        // On demand (a 401 elsewhere) it renews with the rotated token.
        EXPECT_TRUE(runTask(runtime().refreshAccessToken()));
        EXPECT_EQ(backend.requestsTo("POST", kRefreshPath)[1].json(), (Json{{"refresh_token", "r2"}}));
        EXPECT_EQ(runtime().accessToken(), QStringLiteral("a3"));
        if (kept) {
            EXPECT_EQ(stored(sessionkeys::accessToken), QStringLiteral("a3"));
            EXPECT_EQ(stored(sessionkeys::refreshToken), QStringLiteral("r3"));
        } else {
            EXPECT_FALSE(stored(sessionkeys::accessToken).has_value());
            // The stale value must be untouched as well as unused: a renewal in these modes
            // neither reads nor overwrites the stored token.
            EXPECT_EQ(stored(sessionkeys::refreshToken), QStringLiteral("stale-stored"));
            EXPECT_FALSE(stored(sessionkeys::accessTokenExpiresAt).has_value());
        }
    }
}

// A keyring that refuses writes under "keep me signed in": the person is
// told once, the session carries on in this process (renewals included), and
// a restart finds nothing to restore.
TEST_F(IdentityRuntime, AKeptSessionTheStoreRefusesIsToldOnceAndLastsThisProcess) {
    backend.on("POST", kRefreshPath).reply(200, tokenBody("a2", "r2", 900));
    backend.on("GET", kContextPath).reply(200, contextBody());
    // Set before the runtime is built, so the very first write of the session fails.
    store->setWritesFail(true);
    rebuild();
    QSignalSpy notKept(&runtime(), &PlatformIdentityRuntime::sessionNotKept);
    establish();
    // Caching the context asks for another write, and the renewal below asks for more. They fail
    // too, but the count of sessionNotKept has to stay at one.
    runtime().updateContextFromMap(contextBody());
    settle(20);
    EXPECT_EQ(notKept.count(), 1);
    EXPECT_EQ(runtime().accessToken(), QStringLiteral("a1"));
    EXPECT_EQ(runtime().activeUserId(), QStringLiteral("u1"));
    EXPECT_TRUE(store->entries().isEmpty());

    EXPECT_TRUE(runTask(runtime().refreshAccessToken()));
    settle(20);
    EXPECT_EQ(runtime().accessToken(), QStringLiteral("a2"));
    EXPECT_EQ(notKept.count(), 1);

    rebuild();
    runTask(runtime().initializeRuntime());
    EXPECT_FALSE(runtime().activeUserId().has_value());
    EXPECT_TRUE(runtime().accessToken().isEmpty());

    // Modes that keep no tokens have nothing to tell.
    for (const char* mode : {"rememberIdentityOnly", "thisDeviceOnly", "sharedDevice"}) {
        SCOPED_TRACE(mode);
        rebuild();
        // The store still refuses writes here. In these modes that costs no session the person was
        // promised, so the signal stays silent.
        QSignalSpy quiet(&runtime(), &PlatformIdentityRuntime::sessionNotKept);
        establish(900, QStringLiteral("r1"), QString::fromLatin1(mode));
        settle(20);
        EXPECT_EQ(quiet.count(), 0);
    }
}

// A keyring that refuses removals at logout: the server still hears the
// refresh token, the session ends here at once, and the stored one is marked
// revoked (by user) so no start restores it, until a removal succeeds.
TEST_F(IdentityRuntime, AStoredSessionThatCannotBeRemovedIsNeverRestored) {
    backend.on("POST", kLogoutPath).replyEmpty(204);
    backend.on("GET", kContextPath).reply(200, contextBody());
    backend.on("POST", kRefreshPath).reply(200, tokenBody("a2", "r2"));
    establish();
    // The key is derived from the user id and lives in the preferences, not in the keyring, so the
    // mark can be written when the keyring refuses changes.
    const QString flag = PlatformIdentityRuntime::revokedSessionKey(QStringLiteral("u1"));
    store->setRemovalsFail(true);
    runTask(runtime().logout());
    ASSERT_EQ(hits("POST", kLogoutPath), 1);
    EXPECT_EQ(backend.requestsTo("POST", kLogoutPath)[0].json(), (Json{{"refresh_token", "r1"}}));
    EXPECT_FALSE(runtime().activeUserId().has_value());
    // The failed removal leaves r1 in the store although memory is already empty. This is the
    // state the mark has to guard against.
    EXPECT_EQ(stored(sessionkeys::refreshToken), QStringLiteral("r1"));
    EXPECT_EQ(identityPreferences->getBool(flag), true);
    // The mark is the one thing written to the preferences, so nothing else about the session
    // spills over from the keyring.
    EXPECT_EQ(identityPreferences->keys(), QStringList{flag});
    EXPECT_TRUE(runtime().isRemovalRetryScheduled());

    // Nothing in this process brings it back either.
    EXPECT_FALSE(runTask(runtime().refreshAccessToken()));
    EXPECT_EQ(hits("POST", kRefreshPath), 0);

    // Retried while the process runs; still failing, the mark stays.
    clock.advance(PlatformIdentityRuntime::kRemovalRetryDelay);
    settle(20);
    EXPECT_EQ(identityPreferences->getBool(flag), true);
    EXPECT_TRUE(runtime().isRemovalRetryScheduled());

    // Two starts, because the first must not use up the mark. If reading it also cleared it, the
    // second start would restore the session that was logged out.
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        rebuild();
        runTask(runtime().initializeRuntime());
        settle(20);
        EXPECT_FALSE(runtime().activeUserId().has_value());
        EXPECT_TRUE(runtime().accessToken().isEmpty());
        EXPECT_FALSE(runtime().currentContext().has_value());
        // No context call and no renewal may go out: the stored tokens must not be used even for a
        // quick check with the server.
        EXPECT_EQ(hits("GET", kContextPath), 0);
        EXPECT_EQ(hits("POST", kRefreshPath), 0);
        EXPECT_EQ(stored(sessionkeys::refreshToken), QStringLiteral("r1"));
        EXPECT_EQ(identityPreferences->getBool(flag), true);
    }

    // The keyring recovers: the retry removes the session and the mark.
    store->setRemovalsFail(false);
    // The logout happened in an earlier runtime, so this retry belongs to the one built last. It
    // shows that initializeRuntime() arms the retry again when it finds a mark.
    clock.advance(PlatformIdentityRuntime::kRemovalRetryDelay);
    ASSERT_TRUE(waitUntil([&] { return !stored(sessionkeys::refreshToken).has_value(); }));
    EXPECT_FALSE(stored(sessionkeys::accessToken).has_value());
    EXPECT_FALSE(stored(sessionkeys::activeUserId).has_value());
    EXPECT_FALSE(identityPreferences->contains(flag));
    EXPECT_FALSE(runtime().isRemovalRetryScheduled());
    EXPECT_EQ(stored(sessionkeys::savedIdentity), QStringLiteral("dana@example.org"));
}

// The mark is the user's: signing in again and keeping the new session
// clears it, so the next start restores that new session.
TEST_F(IdentityRuntime, ANewKeptSessionOfTheSameUserClearsTheMark) {
    backend.on("POST", kLogoutPath).replyEmpty(204);
    backend.on("GET", kContextPath).reply(200, contextBody());
    establish();
    store->setRemovalsFail(true);
    runTask(runtime().logout());
    const QString flag = PlatformIdentityRuntime::revokedSessionKey(QStringLiteral("u1"));
    ASSERT_EQ(identityPreferences->getBool(flag), true);
    // Removals work again from here. A retry that was left running would therefore succeed, and
    // the check after the clock has moved would catch it.
    store->setRemovalsFail(false);
    // Same user, new refresh token. Keeping this session has to clear the mark and cancel the
    // retry together: with the mark left the next start would ignore the session, and with the
    // retry left it would be deleted.
    establish(900, QStringLiteral("r-next"));
    EXPECT_FALSE(identityPreferences->contains(flag));
    EXPECT_FALSE(runtime().isRemovalRetryScheduled());
    // The pending retry would have removed the new session.
    clock.advance(PlatformIdentityRuntime::kRemovalRetryDelay);
    settle(20);
    EXPECT_EQ(stored(sessionkeys::refreshToken), QStringLiteral("r-next"));
    rebuild();
    runTask(runtime().initializeRuntime());
    EXPECT_EQ(runtime().activeUserId(), QStringLiteral("u1"));
    EXPECT_EQ(runtime().refreshToken(), QStringLiteral("r-next"));
}

TEST_F(IdentityRuntime, LogoutSendsTheRefreshTokenOnlyWhenOneIsHeld) {
    backend.on("POST", kLogoutPath).replyEmpty(204);
    for (const bool withRefresh : {true, false}) {
        SCOPED_TRACE(withRefresh);
        backend.clearRequests();
        // The cast to optional is needed because QString and nullopt have no common type in a
        // conditional expression.
        establish(60, withRefresh ? std::optional<QString>(QStringLiteral("r9")) : std::nullopt);
        // The access token has run out; the server can still end the session.
        clock.advance(120s);
        settle(20);
        runTask(runtime().logout());
        ASSERT_EQ(hits("POST", kLogoutPath), 1);
        const auto call = backend.requestsTo("POST", kLogoutPath)[0];
        if (withRefresh) {
            EXPECT_EQ(call.json(), (Json{{"refresh_token", "r9"}}));
        } else {
            // Without a refresh token the body is empty; it does not hold a field with a null
            // value. The call is still made, as the access token alone names the session.
            EXPECT_TRUE(call.body.isEmpty());
        }
        EXPECT_FALSE(runtime().activeUserId().has_value());
        EXPECT_FALSE(runtime().refreshToken().has_value());
    }
}

// The token has expired and the renewal gets no answer, which is transient. The stored context
// then carries the session in offline mode, and nobody is asked to sign in.
TEST_F(IdentityRuntime, RestoreWithoutNetworkWorksOfflineOnTheCachedContext) {
    putStoredSession("expired", -5);
    backend.on("POST", kRefreshPath).closeWithoutAnswer();
    rebuild();
    runTask(runtime().initializeRuntime());
    ASSERT_TRUE(runtime().currentContext().has_value());
    EXPECT_EQ(runtime().currentContext()->identity.displayName, "Cached");
    EXPECT_TRUE(PlatformIdentityRuntime::offlineModeNotifier().value());
    EXPECT_FALSE(runtime().authenticationRequiredNotifier.value());
    EXPECT_EQ(runtime().activeUserId(), QStringLiteral("u1"));
}

TEST_F(IdentityRuntime, RestoreWhoseContextFetchFailsStaysOffline) {
    // This token is valid for another 600 seconds, so start-up goes straight to the context call
    // and does not renew first.
    putStoredSession("a1", 600);
    backend.on("GET", kContextPath).reply(503, Json{{"code", "UNAVAILABLE"}});
    rebuild();
    runTask(runtime().initializeRuntime());
    EXPECT_TRUE(PlatformIdentityRuntime::offlineModeNotifier().value());
    EXPECT_EQ(runtime().currentContext()->identity.displayName, "Cached");
    // The failure is recorded even though a cached context is shown, so the two can be present at
    // the same time.
    EXPECT_EQ(runtime().contextError(), QStringLiteral("Failed to load context: 503"));
    EXPECT_EQ(hits("POST", kRefreshPath), 0);
    // Armed for the time left on the stored expiry.
    clock.advance(539s);
    settle();
    EXPECT_EQ(hits("POST", kRefreshPath), 0);
    backend.on("POST", kRefreshPath).reply(200, tokenBody("a2", "r2"));
    clock.advance(1s);
    EXPECT_TRUE(backend.waitForRequestsTo("POST", kRefreshPath, 1));
}

// A keyring that cannot be read at start-up is not a signed-out keyring: the
// session is not restored (the user signs in again) and what is stored stays
// for a start where the keyring answers.
TEST_F(IdentityRuntime, RestoreWithAnUnreadableStoreStartsSignedOutAndKeepsTheStoredSession) {
    putStoredSession("a1", 600);
    backend.on("GET", kContextPath).reply(200, contextBody());
    backend.on("POST", kRefreshPath).reply(200, tokenBody("a2", "r2"));
    // A copy of the whole store to compare with later. A failed read must not be taken for missing
    // entries and lead to a clean-up.
    const auto before = store->entries();
    store->setReadsFail(true);
    rebuild();
    runTask(runtime().initializeRuntime());
    EXPECT_FALSE(runtime().activeUserId().has_value());
    EXPECT_TRUE(runtime().accessToken().isEmpty());
    EXPECT_FALSE(runtime().refreshToken().has_value());
    EXPECT_FALSE(runtime().currentContext().has_value());
    // Offline mode would mean a restored session without a network. Here no session was restored,
    // so the notifier stays false.
    EXPECT_FALSE(PlatformIdentityRuntime::offlineModeNotifier().value());
    EXPECT_FALSE(runtime().isRenewalScheduled());
    settle();
    EXPECT_EQ(hits("POST", kRefreshPath), 0);
    EXPECT_EQ(hits("GET", kContextPath), 0);
    EXPECT_EQ(store->entries(), before);

    // A sign-in still works while the keyring cannot be read.
    establish(900, QStringLiteral("r-new"));
    EXPECT_EQ(runtime().activeUserId(), QStringLiteral("u1"));
    EXPECT_EQ(runtime().accessToken(), QStringLiteral("a1"));
    EXPECT_EQ(stored(sessionkeys::refreshToken), QStringLiteral("r-new"));

    // The next start with a working keyring restores it.
    store->setReadsFail(false);
    rebuild();
    runTask(runtime().initializeRuntime());
    EXPECT_EQ(runtime().activeUserId(), QStringLiteral("u1"));
    EXPECT_EQ(runtime().refreshToken(), QStringLiteral("r-new"));
}

// An expired session is renewed at start-up when its mode is to stay signed in. In this mode r1 is
// left unused, the stored session is removed and a sign-in is asked for.
TEST_F(IdentityRuntime, RestoreOutsideKeepMeSignedInEndsAnExpiredSession) {
    putStoredSession("expired", -5, "rememberIdentityOnly", contextBody());
    rebuild();
    runTask(runtime().initializeRuntime());
    EXPECT_EQ(hits("POST", kRefreshPath), 0);
    EXPECT_TRUE(runtime().authenticationRequiredNotifier.value());
    EXPECT_FALSE(PlatformIdentityRuntime::offlineModeNotifier().value());
    EXPECT_FALSE(runtime().currentContext().has_value());
    EXPECT_FALSE(stored(sessionkeys::refreshToken).has_value());
}

// The expiry entry is left out on purpose. A missing expiry is not read as an expired token: a1 is
// used at once for the context call.
TEST_F(IdentityRuntime, RestoreWithAValidTokenAndNoExpiryFetchesTheContextWithoutRenewing) {
    put(sessionkeys::activeUserId, QStringLiteral("u1"));
    put(sessionkeys::accessToken, QStringLiteral("a1"));
    put(sessionkeys::refreshToken, QStringLiteral("r1"));
    put(sessionkeys::sessionMode, QStringLiteral("keepMeSignedIn"));
    backend.on("GET", kContextPath).reply(200, contextBody());
    backend.on("POST", kRefreshPath).reply(200, tokenBody("a2", "r2"));
    rebuild();
    runTask(runtime().initializeRuntime());
    EXPECT_EQ(hits("POST", kRefreshPath), 0);
    ASSERT_EQ(hits("GET", kContextPath), 1);
    EXPECT_EQ(backend.requestsTo("GET", kContextPath)[0].header("authorization"), "Bearer a1");
    ASSERT_TRUE(runtime().currentContext().has_value());
    EXPECT_EQ(runtime().currentContext()->execution.organizationId, "org-1");
    EXPECT_EQ(runtime().organizationId(), "org-1");
    EXPECT_EQ(runtime().tenantId(), "ten-1");
    EXPECT_FALSE(PlatformIdentityRuntime::offlineModeNotifier().value());
    // With no stored expiry the timer behaves as for a full lifetime of 900 seconds: 900 - 60 =
    // 840.
    clock.advance(839s);
    settle();
    EXPECT_EQ(hits("POST", kRefreshPath), 0);
    clock.advance(1s);
    EXPECT_TRUE(backend.waitForRequestsTo("POST", kRefreshPath, 1));
}

// The result tells whether a new context was published. A change that does not touch authorization
// is dropped as a whole, so open screens are not rebuilt for it.
TEST_F(IdentityRuntime, BackgroundRefreshPublishesOnlyAuthorizationChanges) {
    establish();
    runtime().updateContextFromMap(contextBody("Dana"));
    QSignalSpy published(&runtime().currentContextNotifier, &NotifierSignal::changed);
    backend.on("GET", kContextPath).reply(200, contextBody("Renamed"));
    EXPECT_FALSE(runTask(runtime().refreshContextInBackground()));
    // The new display name is not merged in quietly either: the context stays exactly the one set
    // before.
    EXPECT_EQ(runtime().currentContext()->identity.displayName, "Dana");
    EXPECT_EQ(published.count(), 0);
    // Now the permissions differ as well, so the fetched context replaces the old one and the
    // notifier fires once.
    backend.on("GET", kContextPath).reply(200, contextBody("Renamed", "lab.edit"));
    EXPECT_TRUE(runTask(runtime().refreshContextInBackground()));
    EXPECT_EQ(runtime().currentContext()->authorization.effectivePermissions, QStringList{QStringLiteral("lab.edit")});
    EXPECT_EQ(published.count(), 1);
    backend.on("GET", kContextPath).reply(500, Json::object());
    // A failed fetch gives false here and does not throw, unlike fetchRuntimeContext() in the next
    // test.
    EXPECT_FALSE(runTask(runtime().refreshContextInBackground()));
    // A 401 here starts no renewal of its own.
    backend.on("GET", kContextPath).reply(401, Json{{"code", "TOKEN_INVALID"}});
    EXPECT_FALSE(runTask(runtime().refreshContextInBackground()));
    EXPECT_EQ(hits("POST", kRefreshPath), 0);
    EXPECT_EQ(runtime().accessToken(), "a1");
}

TEST_F(IdentityRuntime, ContextFetchFailureKeepsItsText) {
    establish();
    backend.on("GET", kContextPath).reply(500, Json{{"code", "SERVER_ERROR"}});
    // The failure reaches the caller as an exception and also stays readable in contextError().
    // The loading flag has to be lowered on this path too, or the interface would show a load that
    // does not end.
    EXPECT_THROW(runTask(runtime().fetchRuntimeContext()), std::runtime_error);
    EXPECT_EQ(runtime().contextError(), QStringLiteral("Failed to load context: 500"));
    EXPECT_FALSE(runtime().isContextLoading());
}

TEST_F(IdentityRuntime, UnreadableMapsKeepThePreviousContext) {
    runtime().updateContextFromMap(contextBody("Dana"));
    // This map has no usable context. It is ignored without an exception, and the one from the
    // line before stays.
    runtime().updateContextFromMap(Json::parse(R"({"session":{"expires_at":"x"}})"));
    EXPECT_EQ(runtime().currentContext()->identity.displayName, "Dana");
    Json offline = contextBody("Offline");
    // The flag inside the map switches offline mode on. The next map does not carry it, which
    // switches the mode off again.
    offline["offline_cached"] = true;
    runtime().updateContextFromMap(offline);
    EXPECT_TRUE(PlatformIdentityRuntime::offlineModeNotifier().value());
    runtime().updateContextFromMap(contextBody("Online"));
    EXPECT_FALSE(PlatformIdentityRuntime::offlineModeNotifier().value());
}

// A switch whose answer arrives after its runtime was replaced ends with an
// error instead of writing into the runtime that is gone.
TEST_F(IdentityRuntime, ASwitchAnsweredAfterItsRuntimeWasReplacedFails) {
    // The delay keeps the answer back until rebuild() has replaced the runtime below.
    backend.on("POST", kSwitchPath)
        .reply(ScriptedResponse::json(200, Json{{"status", "SUCCESS"}, {"runtime_context", contextBody()["runtime_context"]}})
                   .withDelay(100));
    establish();
    // The lambda captures nothing, because its closure is destroyed at the end of this statement
    // while the coroutine is still suspended. Captured values would be gone when it resumes.
    auto switching = []() -> QCoro::Task<QString> {
        try {
            co_await PlatformIdentityRuntime::instance().switchContext(QStringLiteral("fac-2"));
        } catch (const StateError& error) {
            co_return error.message();
        }
        co_return QStringLiteral("switched");
    }();
    // Replaces the runtime while the switch waits for its answer. After it resumes, the coroutine
    // has to find out that its runtime has ended before it touches any member.
    rebuild();
    EXPECT_EQ(runTask(std::move(switching)), "The identity runtime ended during the context switch.");
    EXPECT_FALSE(runtime().isSwitchInProgress());
    EXPECT_FALSE(runtime().currentContext().has_value()) << "the new runtime heard nothing of the old switch";
}

// Goes through one switch with a second one on top of it, then two refusals. The progress flag
// must be down again at the end of both parts, or no further switch could start.
TEST_F(IdentityRuntime, SwitchContext) {
    backend.on("POST", kSwitchPath)
        .reply(ScriptedResponse::json(200, Json{{"status", "SUCCESS"}, {"runtime_context", contextBody()["runtime_context"]}})
                   .withDelay(50));
    establish();
    auto twoSwitches = [this]() -> QCoro::Task<QString> {
        auto first = runtime().switchContext(QStringLiteral("fac-2"));
        QString second;
        try {
            // Call and await stand in the same try block, so the error is caught whether it is
            // thrown at the call or kept in the task.
            auto again = runtime().switchContext(QStringLiteral("fac-3"));
            co_await std::move(again);
        } catch (const std::logic_error& error) {
            // The text is kept for later because co_await is not allowed inside a catch handler,
            // and the first switch still has to be awaited.
            second = QString::fromUtf8(error.what());
        }
        const RuntimeContext switched = co_await std::move(first);
        co_return second + QStringLiteral("|") + switched.execution.facilityId;
    };
    // fac-2 was asked for, but the answer holds fac-1. The runtime takes the context that the
    // server returned and does not fill in the requested id.
    EXPECT_EQ(runTask(twoSwitches()), "Context switch already in progress|fac-1");
    // The second switch was turned away before it reached the network.
    ASSERT_EQ(hits("POST", kSwitchPath), 1);
    const auto call = backend.requestsTo("POST", kSwitchPath)[0];
    // A target that was not given is left out of the body, so there is no organization field here.
    EXPECT_EQ(call.json(), (Json{{"language", "ar"}, {"target_facility_id", "fac-2"}}));
    EXPECT_EQ(call.header("authorization"), "Bearer a1");
    EXPECT_FALSE(runtime().isSwitchInProgress());
    EXPECT_EQ(runtime().currentContext()->execution.facilityId, "fac-1");

    backend.on("POST", kSwitchPath).reply(403, Json{{"status", "ERROR"}, {"error", "not a member"}});
    try {
        runTask(runtime().switchContext(std::nullopt, QStringLiteral("org-9")));
        ADD_FAILURE() << "the refused switch succeeded";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Context switch rejected: not a member");
    }
    // A status of 200 is not enough: the body has to report success. With no error text in the
    // answer the message falls back to "Unknown error".
    backend.on("POST", kSwitchPath).reply(200, Json{{"status", "ERROR"}});
    try {
        runTask(runtime().switchContext(QStringLiteral("fac-2")));
        ADD_FAILURE() << "the refused switch succeeded";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Context switch rejected: Unknown error");
    }
    EXPECT_FALSE(runtime().isSwitchInProgress());
}

// Logout overtakes a renewal that is still on its way. When the answer arrives its session is
// gone, so the tokens are thrown away and the renewal reports false in spite of the 200.
TEST_F(IdentityRuntime, RenewalAnswerForAClearedSessionIsDropped) {
    backend.on("POST", kRefreshPath).reply(ScriptedResponse::json(200, tokenBody("late", "late-r")).withDelay(150));
    establish();
    auto renewDuringLogout = [this]() -> QCoro::Task<bool> {
        // The renewal is started first and awaited last, which puts the whole logout inside the
        // 150 ms that the answer takes.
        auto renewing = runtime().refreshAccessToken();
        auto loggingOut = runtime().logout();
        co_await std::move(loggingOut);
        const bool renewed = co_await std::move(renewing);
        co_return renewed;
    };
    EXPECT_FALSE(runTask(renewDuringLogout()));
    EXPECT_TRUE(runtime().accessToken().isEmpty());
    // Writing the late tokens would bring a session back to life that the person had just ended,
    // and the next start would restore it.
    EXPECT_FALSE(stored(sessionkeys::accessToken).has_value());
}

TEST_F(IdentityRuntime, SignalsWhenTheSignedInUserChanges) {
    QSignalSpy changed(&runtime(), &PlatformIdentityRuntime::signedInUserChanged);
    establish();
    // Setting the same user again is no change and emits nothing. The three signals expected below
    // come from the sign-in, the move to u2 and the logout.
    runtime().setActiveUserId(QStringLiteral("u1"));
    runtime().setActiveUserId(QStringLiteral("u2"));
    runTask(runtime().logout());
    ASSERT_EQ(changed.count(), 3);
    EXPECT_EQ(changed[0][0].toString(), "u1");
    EXPECT_EQ(changed[1][0].toString(), "u2");
    // A logout is reported with an empty user id.
    EXPECT_EQ(changed[2][0].toString(), "");
}

}  // namespace
}  // namespace nuvra
