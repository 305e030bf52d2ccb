// A whole session against the stand-in back end, started in-process on a
// free loopback port: restore through the token endpoint, proactive
// renewal, a rejected token renewed on 401, a context switch and logout.

#include "platform/routing/service/platform_routing_service.h"

#include "platform/identity/identity_runtime_test_support.h"
#include "sandbox/demo_seed.h"
#include "sandbox/identity/identity_endpoints.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/sandbox_test_support.h"
#include "sandbox/token_store.h"
#include "testing/demo_account_ids.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using namespace std::chrono_literals;
using sandbox::TokenKind;
using testing::runTask;
using testing::waitUntil;

const QString& kAdmin = nuvra::testing::demo_ids::users::administrator;

TEST(IdentitySessionEndToEnd, RestoreRenewSwitchAndLogoutAgainstTheSandbox) {
    ManualClock clock(QDateTime(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC));
    sandbox::SandboxServer server(sandbox::testsupport::quickSettings());
    // Server and client read the same manual clock, so token lifetimes on both sides move only
    // when the test advances it. The lambda holds a reference, which is valid because the clock is
    // declared before the server and so destroyed after it.
    server.database().setClock([&clock] { return clock.now(); });
    sandbox::registerIdentityEndpoints(server);
    // The port is known only once the server listens, so this must come before the base URL below
    // is put together.
    const quint16 port = server.listen();

    auto store = std::make_shared<MemorySecureStore>();
    IdentityRuntimeDependencies dependencies;
    dependencies.clock = &clock;
    dependencies.secureStore = store;
    dependencies.identityBaseUrl = QStringLiteral("http://127.0.0.1:%1/api/v1/identity").arg(port);
    // Completes at once, so a retry adds no real waiting to the test.
    dependencies.retryDelay = [](std::chrono::milliseconds) -> QCoro::Task<> { co_return; };
    PlatformIdentityRuntime::resetForTesting(dependencies);
    PlatformRoutingService::resetForTesting();
    auto preferences = std::make_shared<MemoryPreferenceStore>();
    PlatformRoutingService::setPreferenceStore(preferences);
    PlatformRoutingService::setBaseAddress(QUrl(QStringLiteral("file:///opt/nuvra/")));

    // The session a sign-in left behind: the user and a refresh token only.
    const QString seeded = server.tokens().mint(kAdmin, TokenKind::Refresh, sandbox::kRefreshTokenLifetimeSeconds);
    runTask(store->write(QStringLiteral("nuvra_active_user_id"), kAdmin));
    runTask(store->write(QStringLiteral("nuvra_refresh_token"), seeded));
    runTask(store->write(QStringLiteral("nuvra_session_mode"), QStringLiteral("keepMeSignedIn")));

    // Restore: renewed through the token endpoint, then the context is loaded.
    runTask(PlatformRoutingService::initializeStorage());
    auto& runtime = PlatformIdentityRuntime::instance();
    // An assertion that stops the test, since the checks that follow make no sense without a
    // session.
    ASSERT_FALSE(runtime.accessToken().isEmpty());
    EXPECT_EQ(server.tokens().userFor(runtime.accessToken(), TokenKind::Access), kAdmin);
    // The refresh token is used up by the renewal: the server no longer knows the seeded one, and
    // the client must go on with its replacement.
    EXPECT_FALSE(server.tokens().userFor(seeded, TokenKind::Refresh).has_value());
    ASSERT_TRUE(runtime.currentContext().has_value());
    EXPECT_EQ(runtime.currentContext()->identity.userId, kAdmin);
    EXPECT_EQ(runtime.organizationId(), sandbox::demo::organizationId);
    EXPECT_TRUE(runtime.currentContext()->authorization.uiAccess.bypass);
    EXPECT_FALSE(PlatformIdentityRuntime::offlineModeNotifier().value());
    EXPECT_FALSE(runtime.authenticationRequiredNotifier.value());

    const Json home = runTask(PlatformRoutingService::fetchPlatformContext());
    EXPECT_EQ(home["status"], "SUCCESS");
    EXPECT_EQ(PlatformRoutingService::resolveInitialRoute(home), "/nuvra/home");
    EXPECT_EQ(PlatformRoutingService::activeUserId(), kAdmin);

    // Proactive renewal 60 s before the 900 s lifetime runs out.
    const QString firstAccess = runtime.accessToken();
    const QString firstRefresh = runtime.refreshToken().value_or(QString());
    // The renewal is due at 900 - 60 = 840 s. At 839 s the token must be unchanged, and the one
    // further second below reaches the limit exactly.
    clock.advance(839s);
    EXPECT_EQ(runtime.accessToken(), firstAccess);
    clock.advance(1s);
    // The renewal is a request to the server that finishes some time after the clock moves, so the
    // test waits for the new token and doesn't compare at once.
    ASSERT_TRUE(waitUntil([&] { return runtime.accessToken() != firstAccess; }));
    EXPECT_FALSE(server.tokens().userFor(firstRefresh, TokenKind::Refresh).has_value());
    // The stored copy must follow the one in memory, or a later restore would start from an
    // outdated token.
    EXPECT_EQ(store->entries().value(QStringLiteral("nuvra_access_token")), runtime.accessToken());

    // A token the server no longer accepts is renewed on the 401 and the call repeated.
    const QString beforeRevocation = runtime.accessToken();
    // Revoked on the server only. The client still holds the token and its clock has not moved, so
    // nothing but the refused call can trigger this renewal.
    server.tokens().revoke(beforeRevocation);
    const Json again = runTask(PlatformRoutingService::fetchPlatformContext());
    EXPECT_EQ(again["status"], "SUCCESS");
    // SUCCESS alone would not show that a renewal took place; the changed token does.
    EXPECT_NE(runtime.accessToken(), beforeRevocation);

    // Switching facility publishes the new context; the next fetch follows it.
    QSignalSpy published(&runtime.currentContextNotifier, &NotifierSignal::changed);
    const RuntimeContext switched = runTask(runtime.switchContext(sandbox::demo::educationFacilityId));
    EXPECT_EQ(switched.execution.facilityId, sandbox::demo::educationFacilityId);
    EXPECT_EQ(published.count(), 1);
    EXPECT_EQ(runtime.currentContext()->execution.facilityId, sandbox::demo::educationFacilityId);
    runTask(PlatformRoutingService::fetchPlatformContext());
    // The routing service is checked after another fetch, whereas the runtime's own context has to
    // be right as soon as the switch completes.
    EXPECT_EQ(PlatformRoutingService::activeFacilityId(), sandbox::demo::educationFacilityId);

    // Logout revokes the tokens on the server and ends the session quietly.
    const QString lastAccess = runtime.accessToken();
    const QString lastRefresh = runtime.refreshToken().value_or(QString());
    // Watches for a sign-in demand during logout. The count must stay 0, as the user chose to
    // leave and the session did not fail.
    QSignalSpy authRequired(&runtime.authenticationRequiredNotifier, &NotifierSignal::changed);
    runTask(PlatformRoutingService::clearSession());
    EXPECT_FALSE(server.tokens().userFor(lastAccess, TokenKind::Access).has_value());
    EXPECT_FALSE(server.tokens().userFor(lastRefresh, TokenKind::Refresh).has_value());
    EXPECT_FALSE(runtime.activeUserId().has_value());
    EXPECT_FALSE(runtime.currentContext().has_value());
    EXPECT_EQ(authRequired.count(), 0);
    EXPECT_FALSE(store->entries().contains(QStringLiteral("nuvra_refresh_token")));
    EXPECT_FALSE(PlatformRoutingService::activeFacilityId().has_value());
    // Fetching without a session must return a status that the caller can read, not throw.
    EXPECT_EQ(runTask(PlatformRoutingService::fetchPlatformContext())["status"], "UNAUTHENTICATED");

    PlatformRoutingService::resetForTesting();
    // The runtime was given a pointer to the local clock, so it is reset before the function
    // returns and the clock is destroyed.
    PlatformIdentityRuntime::resetForTesting();
}

}  // namespace
}  // namespace nuvra
