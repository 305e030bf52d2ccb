/*
 * Runs recordScan and recordCode against the student fixture and checks both the refusal codes and
 * what ends up in the evidence log. Time moves when a test advances the fixture's clock, which
 * lets the tests hit slot and timeout limits exactly. Tests that need a slow server hold the
 * bundle answer, wait until the request has arrived, move the clock and then look at the scan. The
 * gateway test adds a local TLS gateway that can refuse a chosen post.
 */
#include "modules/education/attendance/data/student_attendance_service.h"

#include "modules/education/attendance/data/attendance_client_error.h"
#include "modules/education/attendance/data/student_test_support.h"
#include "platform/common/canonical_json.h"
#include "platform/errors/nuvra_api_exception.h"
#include "sandbox/gateway/tls_gateway.h"

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using namespace testing;
using nuvra::testing::runTask;
using nuvra::testing::startTask;

// The code a refused check-in gives, or "" when evidence was recorded.
QString refusalOf(StudentFixture& f, const QString& token) {
    // Only AttendanceClientError becomes a code; any other exception leaves the helper and fails
    // the test.
    try {
        runTask(f.service->recordScan(token));
        return {};
    } catch (const AttendanceClientError& error) {
        return error.code();
    }
}

// Besides the single refusals, rows with two faults pin the order of the checks: a disallowed
// method wins over a wrong signature, and an expired token wins over a missing registration.
// Reordering recordScan breaks these rows.
TEST(StudentCheckIn, ScanDecisionTable) {
    struct Case {
        const char* name;
        QStringList methods;
        // How far the server's clock runs ahead of the device's; it reaches the service through
        // the bundle's server_time.
        qint64 serverLeadMs;
        int endsInSeconds;  // on the device clock
        // Slots added to the device clock's current slot when the token is made, without regard to
        // serverLeadMs.
        int slotShift;
        bool registered;
        bool otherKey = false;
        bool foreignSession = false;
        bool garbled = false;
        const char* expected;  // "" records evidence
    };
    // In the 90 s rows, an end 60 s away has passed by 30 s on the server's clock, while a shift
    // of 6 slots of 15 s matches the lead exactly and is accepted.
    const Case cases[] = {
        {"current slot", {"qr"}, 0, 600, 0, true, false, false, false, ""},
        {"one slot before", {"qr"}, 0, 600, -1, true, false, false, false, ""},
        {"one slot after", {"qr"}, 0, 600, 1, true, false, false, false, ""},
        {"two slots before", {"qr"}, 0, 600, -2, true, false, false, false, "QR_EXPIRED"},
        {"two slots after", {"qr"}, 0, 600, 2, true, false, false, false, "QR_EXPIRED"},
        {"not a token", {"qr"}, 0, 600, 0, true, false, false, true, "QR_INVALID"},
        {"signed by another key", {"qr"}, 0, 600, 0, true, true, false, false, "QR_INVALID"},
        {"session not in the bundle", {"qr"}, 0, 600, 0, true, false, true, false, "UNKNOWN_SESSION"},
        {"qr not allowed, checked before the signature", {"code"}, 0, 600, 0, true, true, false, false, "METHOD_NOT_ALLOWED"},
        {"server 90 s ahead ends the session", {"qr"}, 90'000, 60, 0, true, false, false, false, "SESSION_ENDED"},
        {"server 90 s ahead, slot judged on its clock", {"qr"}, 90'000, 600, 6, true, false, false, false, ""},
        {"unregistered with a valid token", {"qr"}, 0, 600, 0, false, false, false, false, "NOT_REGISTERED"},
        {"unregistered with an expired token", {"qr"}, 0, 600, 3, false, false, false, false, "QR_EXPIRED"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each row gives it an empty log and no stored bundle or registration
        // from the row before.
        StudentFixture f;
        f.serveBundle(Json::array({sessionJson(kSessionId, f.clock.now().addSecs(c.endsInSeconds), c.methods)}), c.serverLeadMs);
        if (c.registered) f.registerLocally();
        const qint64 slot = f.slotNow() + c.slotShift;
        const QString session = c.foreignSession ? QStringLiteral("sess-other") : kSessionId;
        // The bundle publishes the public key of kSessionSeed, so a token signed with the other
        // seed is well formed but fails verification.
        QString token = tokenFor(session, slot, std::nullopt, c.otherKey ? QByteArray(32, '\x22') : kSessionSeed);
        if (c.garbled) token = QStringLiteral("not-a-token");
        EXPECT_EQ(refusalOf(f, token), QString::fromLatin1(c.expected));
        const auto items = f.log.store->items();
        if (QByteArray(c.expected).isEmpty()) {
            ASSERT_EQ(items.size(), 1);
            EXPECT_EQ(items[0].body["method"], "qr");
            EXPECT_EQ(items[0].body["slot"], slot);  // the token's slot, not the current one
            EXPECT_EQ(items[0].body["device_id"], "dev-1");
        } else {
            // A refusal must come before anything is recorded, not just be reported.
            EXPECT_TRUE(items.isEmpty());
        }
    }
}

TEST(StudentCheckIn, SlotIsJudgedWhenTheScanStarts) {
    // The refresh takes 20 s; the token was current when scanned.
    StudentFixture f;
    f.registerLocally();
    // hold() keeps the bundle answer back until release(), which leaves the scan suspended in its
    // refresh.
    auto& bundle = f.serveBundle(Json::array({sessionJson(kSessionId, f.clock.now().addSecs(600))})).hold();
    const qint64 slot = f.slotNow();
    auto scan = startTask(f.service->recordScan(tokenFor(kSessionId, slot)));
    // The request must have arrived before the clock moves; by then the scan has taken its time.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return bundle.heldCount() == 1; }));
    f.clock.advance(std::chrono::seconds(20));  // no stored bundle: the check-in waits for the server
    // The 20 s exceed kRefreshWait, but that limit applies only when a stored bundle exists, so
    // the scan is still waiting for this answer.
    bundle.release();
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return scan->done; }));
    // An exception from the scan is kept in the started task; rethrowing it shows the real cause
    // rather than only an empty log.
    if (scan->error) std::rethrow_exception(scan->error);
    EXPECT_EQ(f.log.store->items().size(), 1);
}

TEST(StudentCheckIn, OfflineWithAndWithoutAStoredBundle) {
    StudentFixture f;
    f.registerLocally();
    f.route("GET", QStringLiteral("/student/bundle/")).reply(503, Json{{"code", "SERVER_DOWN"}});
    // Nothing stored: the refresh's failure reaches the page.
    EXPECT_THROW(runTask(f.service->recordScan(tokenFor(kSessionId, f.slotNow()))), NuvraApiException);
    // A typed code goes through the same bundle() step, so it fails in the same way as a scan.
    EXPECT_THROW(runTask(f.service->recordCode(kSessionId, QStringLiteral("123456"), f.clock.now())), NuvraApiException);

    f.serveBundle(Json::array({sessionJson(kSessionId, f.clock.now().addSecs(3600))}), 4000);
    // Fills the cache while the back end still answers; the lead of 4 s is stored with the bundle.
    runTask(f.bundles->refresh());
    f.backend.stop();
    // Two 15 s slots pass after the refresh, so the current slot has to be worked out from the
    // moving clock plus the stored offset, not from the server time as it was received.
    f.clock.advance(std::chrono::seconds(30));
    // The stored bundle and its offset serve both kinds of check-in.
    EXPECT_EQ(refusalOf(f, tokenFor(kSessionId, f.slotNow(4000))), "");
    const auto code = runTask(f.service->recordCode(kSessionId, QStringLiteral("123456"), f.clock.now()));
    EXPECT_EQ(code.body["code"], "123456");
    // One scan and one code; the two attempts that failed at the start added nothing.
    EXPECT_EQ(f.log.store->items().size(), 2);
}

TEST(StudentCheckIn, SlowRefreshFallsBackToTheStoredBundleAfterFiveSeconds) {
    StudentFixture f;
    f.registerLocally();
    auto& bundle = f.serveBundle(Json::array({sessionJson(kSessionId, f.clock.now().addSecs(3600))}));
    // Stores a bundle first, as without one the scan would wait with no limit.
    runTask(f.bundles->refresh());
    bundle.hold();
    const qint64 slot = f.slotNow();
    auto scan = startTask(f.service->recordScan(tokenFor(kSessionId, slot)));
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return bundle.heldCount() == 1; }));
    EXPECT_FALSE(scan->done);
    // One millisecond short of kRefreshWait: the scan must still be waiting.
    f.clock.advance(std::chrono::milliseconds(4999));
    // Gives a scan that ends too early 100 ms to show itself. The result is ignored because
    // running out of time is the expected outcome; the next line does the check.
    nuvra::testing::waitUntil([&] { return scan->done; }, std::chrono::milliseconds(100));
    EXPECT_FALSE(scan->done);
    // Completes the 5000 ms, after which the stored bundle is used though the answer is still
    // held.
    f.clock.advance(std::chrono::milliseconds(1));
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return scan->done; }));
    if (scan->error) std::rethrow_exception(scan->error);
    EXPECT_EQ(f.log.store->items().size(), 1);
    // The refresh request is still held at the back end, so it is let go before the fixture is
    // torn down.
    bundle.release();
}

TEST(StudentCheckIn, CodeTakesTheSlotOfTheTypingStart) {
    StudentFixture f;
    f.registerLocally();
    f.serveBundle(Json::array({sessionJson(kSessionId, f.clock.now().addSecs(600))}), 2000);
    const QDateTime started = f.clock.now();
    f.clock.advance(std::chrono::seconds(20));  // submitted one slot later
    const auto envelope = runTask(f.service->recordCode(kSessionId, QStringLiteral("042042"), started));
    // The expected slot is that of the typing start plus the 2 s server lead, in steps of 15 s;
    // the 20 s until submission must not count.
    EXPECT_EQ(envelope.body["slot"], slotFor(started.addMSecs(2000), 15));
    EXPECT_EQ(envelope.body["method"], "code");
    // The leading zero must survive, so the code has to stay text and never pass through a number.
    EXPECT_EQ(envelope.body["code"], "042042");

    struct Case {
        const char* name;
        QString session;
        QStringList methods;
        const char* expected;
    };
    const Case refusals[] = {{"unknown session", QStringLiteral("nope"), {"code"}, "UNKNOWN_SESSION"},
                             {"code not allowed", kSessionId, {"qr"}, "METHOD_NOT_ALLOWED"}};
    for (const Case& c : refusals) {
        SCOPED_TRACE(c.name);
        // A bundle is stored by now, but a check-in refreshes first, so the methods served here
        // are the ones that decide.
        f.serveBundle(Json::array({sessionJson(kSessionId, f.clock.now().addSecs(600), c.methods)}));
        try {
            runTask(f.service->recordCode(c.session, QStringLiteral("1"), f.clock.now()));
            // Reached only when recordCode did not throw; without it a missing refusal would pass
            // unnoticed.
            ADD_FAILURE() << "recorded";
        } catch (const AttendanceClientError& error) {
            EXPECT_EQ(error.code(), c.expected);
        }
    }
}

// Certificates are made once per run.
const nuvra::sandbox::TestIdentity& gatewayIdentity() {
    static const auto identity = nuvra::sandbox::makeSelfSignedIdentity(QStringLiteral("classroom gateway"));
    return identity;
}

// A classroom gateway that vouches for every event it is sent.
nuvra::sandbox::GatewayReply vouchFor(const nuvra::sandbox::GatewayRequest& request) {
    // The hash is rebuilt from the bytes that arrived, so the receipt names the event actually
    // sent. It covers the canonical body without signature, receipt and countersig, together with
    // the decoded signature, which therefore has to be read before it is erased.
    Json body = Json::parse(request.body.toStdString());
    const QByteArray signature = QByteArray::fromBase64(QByteArray::fromStdString(body["signature"].get<std::string>()));
    for (const char* key : {"signature", "receipt", "countersig"}) body.erase(key);
    const QString hash = eventHashOf(canonicalJsonBytes(body), signature);
    const Json receipt{{"receipt", {{"event_hash", hash.toStdString()}, {"session_id", body["session_id"]}, {"gw_sig", "g"}}}};
    return nuvra::sandbox::GatewayReply::json(200, QByteArray::fromStdString(receipt.dump()));
}

// Checks how far a scan gets with the gateway, counting posts, events and receipts separately
// since a refusal part way leaves them unequal.
TEST(StudentCheckIn, GatewayEvents) {
    struct Case {
        const char* name;
        QStringList methods;
        bool withService;
        int failAtPost;  // 0: never; n: the n-th post is refused
        int events;
        int receipts;
        bool gatewayOk;
        int posts;
    };
    // When the first post is refused, the wifi_local event is never made: one event, no receipt,
    // one post. When the second is refused, that event was already recorded before its post: two
    // events, one receipt, two posts.
    const Case cases[] = {
        {"no svc in the token", {"qr", "wifi_local"}, false, 0, 1, 0, false, 0},
        {"session without wifi_local", {"qr"}, true, 0, 1, 0, false, 0},
        {"gateway vouches twice", {"qr", "wifi_local"}, true, 0, 2, 2, true, 2},
        {"first vouch refused", {"qr", "wifi_local"}, true, 1, 1, 0, false, 1},
        {"second vouch refused", {"qr", "wifi_local"}, true, 2, 2, 1, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        nuvra::sandbox::TlsGateway gateway(gatewayIdentity());
        gateway.start();
        int posts = 0;
        gateway.setHandler([&](const nuvra::sandbox::GatewayRequest& request) {
            ++posts;
            // posts is raised first, so it counts from 1 and a failAtPost of 0 never matches.
            if (posts == c.failAtPost) return nuvra::sandbox::GatewayReply::json(422, R"({"reason":"SESSION_CLOSED"})");
            return vouchFor(request);
        });
        StudentFixture f;
        f.registerLocally();
        f.serveBundle(Json::array({sessionJson(kSessionId, f.clock.now().addSecs(600), c.methods)}));
        // The service text travels inside the signed token, which is where recordScan learns that
        // there is a gateway to ask.
        const auto service = c.withService ? std::optional<QString>(gateway.serviceText()) : std::nullopt;
        const ScanResult result =
            runTask(f.service->recordScan(tokenFor(kSessionId, f.slotNow(), service)), std::chrono::seconds(30));
        EXPECT_EQ(result.gatewayOk, c.gatewayOk);
        EXPECT_EQ(posts, c.posts);
        const auto items = f.log.store->items();
        // An assertion, not an expectation, because the lines below index into items.
        ASSERT_EQ(items.size(), c.events);
        EXPECT_EQ(items[0].body["method"], "qr");
        if (c.events == 2) {
            EXPECT_EQ(items[1].body["method"], "wifi_local");
            // Both events come from one scanned challenge, so they must agree on nonce and slot.
            EXPECT_EQ(items[1].body["nonce"], items[0].body["nonce"]);
            EXPECT_EQ(items[1].body["slot"], items[0].body["slot"]);
        }
        const auto receipts = std::count_if(items.cbegin(), items.cend(), [](const auto& e) { return e.receipt.has_value(); });
        EXPECT_EQ(receipts, c.receipts);
    }
}

}  // namespace
}  // namespace nuvra::attendance
