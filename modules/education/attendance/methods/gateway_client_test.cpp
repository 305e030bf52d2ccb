/*
 * Runs GatewayClient with IoGatewayTransport against a local TLS gateway, so address parsing,
 * pinning, HTTP status and receipt checks are exercised together. The tests go through submitTo,
 * which turns a thrown GatewayError into a return value, nothing meaning that the receipt was
 * taken. A table covers the answers a gateway may give, and the other tests cover silence, a
 * closed port, a malformed service text and certificates that do not match the pin.
 */
#include "modules/education/attendance/methods/gateway_client.h"

#include "modules/education/attendance/methods/gateway_error.h"
#include "modules/education/attendance/methods/io_gateway_transport.h"
#include "sandbox/gateway/tls_gateway.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QSslConfiguration>

#include <gtest/gtest.h>

namespace nuvra::attendance {
namespace {

using nuvra::sandbox::GatewayReply;
using nuvra::sandbox::GatewayRequest;
using nuvra::sandbox::TlsGateway;
using nuvra::testing::runTask;

const QString kEventHash = QStringLiteral("6fefb59c399b1e8a3e808194408eb4c68a51e73dc26f74d52a773fb2fd071011");

// A receipt must repeat this session_id. The event hash is not part of the body and is passed to
// submit separately.
Json wireBody() {
    return Json{{"event_uuid", "2f1d9a7e-4c3b-4e5a-9f80-1b2c3d4e5f60"},
                {"session_id", "sess-1"},
                {"method", "wifi_local"},
                {"signature", "MAYCAQECAQE="}};
}

// Hash and session are parameters so that a case can spoil one while the other still matches;
// gw_sig is a marker by which the returned receipt is recognised.
QByteArray receiptAnswer(const QString& hash, const QString& session) {
    return QByteArray::fromStdString(
        Json{{"receipt", {{"event_hash", hash.toStdString()}, {"session_id", session.toStdString()}, {"gw_sig", "x"}}}}.dump());
}

// Certificates are made once per run.
const nuvra::sandbox::TestIdentity& gatewayIdentity() {
    static const auto identity = nuvra::sandbox::makeSelfSignedIdentity(QStringLiteral("classroom gateway"));
    return identity;
}

// Catches GatewayError alone, so an exception of another type escapes and fails the test. The
// receipt is written only on success.
std::optional<GatewayError> submitTo(const QString& service, std::chrono::milliseconds timeout, Json* receipt = nullptr) {
    // Declared before the client, which holds a reference to it, and so destroyed after it.
    IoGatewayTransport transport(timeout);
    GatewayClient client(transport);
    try {
        // The 20 seconds exceed the longest transport timeout used here, 6 seconds, so the
        // transport gets to report its own timeout first.
        const Json answer = runTask(client.submit(service, wireBody(), kEventHash), std::chrono::seconds(20));
        if (receipt != nullptr) *receipt = answer;
        return std::nullopt;
    } catch (const GatewayError& error) {
        return error;
    }
}

TEST(GatewayClientAgainstGateway, Answers) {
    struct Case {
        const char* name;
        GatewayReply reply;
        std::optional<QString> expected;  // printed error; nothing when the receipt is taken
    };
    // Index 63 is the last of the 64 characters: the real hash ends in 1 and this one in 0, so a
    // comparison that stopped early would miss the difference.
    const QString otherHash = QString(kEventHash).replace(63, 1, u'0');
    // The oversized answer is 71,680 spaces followed by two bytes. Leading whitespace is valid
    // JSON, so the size is what must cause its error, not the syntax.
    const Case cases[] = {
        {"matching receipt", GatewayReply::json(200, receiptAnswer(kEventHash, QStringLiteral("sess-1"))), std::nullopt},
        {"hash off by one character", GatewayReply::json(200, receiptAnswer(otherHash, QStringLiteral("sess-1"))),
         QStringLiteral("GatewayError(BAD_RECEIPT)")},
        {"receipt for another session", GatewayReply::json(200, receiptAnswer(kEventHash, QStringLiteral("sess-2"))),
         QStringLiteral("GatewayError(BAD_RECEIPT)")},
        {"no receipt", GatewayReply::json(200, R"({"ok":true})"), QStringLiteral("GatewayError(UNREACHABLE: HTTP 200)")},
        {"receipt not an object", GatewayReply::json(200, R"({"receipt":"yes"})"),
         QStringLiteral("GatewayError(UNREACHABLE: HTTP 200)")},
        {"refused with a reason", GatewayReply::json(422, R"({"reason":"SESSION_CLOSED"})"),
         QStringLiteral("GatewayError(REFUSED: SESSION_CLOSED)")},
        {"refused without a body", GatewayReply::json(422, {}), QStringLiteral("GatewayError(REFUSED)")},
        {"server error", GatewayReply::json(500, R"({"error":"x"})"), QStringLiteral("GatewayError(UNREACHABLE: HTTP 500)")},
        {"answer is not JSON", GatewayReply::json(200, "{not json"), std::nullopt},
        {"answer too large", GatewayReply::json(200, QByteArray(70 * 1024, ' ') + "{}"),
         QStringLiteral("GatewayError(UNREACHABLE: The answer is too large)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new gateway for each case keeps the request count below from including earlier cases.
        TlsGateway gateway(gatewayIdentity());
        gateway.start();
        gateway.setHandler([&](const GatewayRequest&) { return c.reply; });
        Json receipt;
        const auto error = submitTo(gateway.serviceText(), std::chrono::seconds(6), &receipt);
        // Exactly one request also shows that refusals and server errors are not retried.
        ASSERT_EQ(gateway.requests().size(), 1u);
        const GatewayRequest& request = gateway.requests().front();
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.path, "/v1/evidence");
        EXPECT_EQ(request.header("content-type"), "application/json; charset=utf-8");
        EXPECT_EQ(Json::parse(request.body.toStdString()), wireBody());
        // For this case the empty expectation does not mean success. The wording of the reason is
        // left open, so only the code and the presence of a reason are checked.
        if (std::string(c.name) == "answer is not JSON") {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code(), GatewayError::unreachable);
            EXPECT_FALSE(error->reason().isEmpty());
        } else if (c.expected) {
            ASSERT_TRUE(error);
            EXPECT_EQ(error->toString(), *c.expected);
        } else {
            EXPECT_FALSE(error) << error->toString().toStdString();
            EXPECT_EQ(receipt["gw_sig"], "x");
            EXPECT_EQ(receipt["event_hash"], kEventHash.toStdString());
        }
        // The gateway may notice the close a little after submit ends, hence waiting rather than
        // checking once.
        EXPECT_TRUE(nuvra::testing::waitUntil([&] { return gateway.openConnections() == 0; }));
    }
}

TEST(GatewayClientAgainstGateway, AGatewayThatNeverAnswersTimesOut) {
    TlsGateway gateway(gatewayIdentity());
    gateway.start();
    gateway.setHandler([](const GatewayRequest&) { return GatewayReply::hang(); });
    // The short timeout keeps the test quick, since the handler never sends an answer.
    const auto error = submitTo(gateway.serviceText(), std::chrono::milliseconds(600));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), GatewayError::unreachable);
    EXPECT_FALSE(error->reason().isEmpty());
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return gateway.openConnections() == 0; }));
}

TEST(GatewayClientAgainstGateway, NothingReachableOrNoServiceText) {
    const QString pin = gatewayIdentity().fingerprint();
    const auto closed = submitTo(QStringLiteral("127.0.0.1:%1|%2").arg(nuvra::testing::TestBackend::closedPort()).arg(pin),
                                 std::chrono::seconds(6));
    ASSERT_TRUE(closed);
    EXPECT_EQ(closed->code(), GatewayError::unreachable);
    EXPECT_FALSE(closed->reason().isEmpty());
    // Without ":port" the text fails to parse, so this error arises before the transport is used.
    const auto badText = submitTo(QStringLiteral("127.0.0.1|") + pin, std::chrono::seconds(6));
    ASSERT_TRUE(badText);
    EXPECT_EQ(badText->toString(), QStringLiteral("GatewayError(BAD_SERVICE)"));
}

TEST(GatewayClientAgainstGateway, ACertificateOtherThanThePinIsRefusedBeforeEvidenceLeaves) {
    // A certificate the system trusts: signed by a CA added to the default trust.
    const auto ca = nuvra::sandbox::makeTestCa(QStringLiteral("Test Root"));
    const auto trusted = nuvra::sandbox::issueServerIdentity(ca, QStringLiteral("localhost"));
    QSslConfiguration defaults = QSslConfiguration::defaultConfiguration();
    // A separate copy, which adding the CA to defaults does not change.
    const QSslConfiguration saved = defaults;
    defaults.addCaCertificate(ca.certificate);
    QSslConfiguration::setDefaultConfiguration(defaults);

    const auto otherPin = nuvra::sandbox::makeSelfSignedIdentity(QStringLiteral("other")).fingerprint();
    // One certificate is self-signed and the other is backed by the added CA; system trust must
    // not make up for a wrong pin.
    for (const auto* identity : {&gatewayIdentity(), &trusted}) {
        TlsGateway gateway(*identity);
        gateway.start();
        gateway.setHandler(
            [](const GatewayRequest&) { return GatewayReply::json(200, receiptAnswer(kEventHash, QStringLiteral("sess-1"))); });
        // The pin is sent in upper case but parsing lowers it, so the mismatch comes from the
        // digits and not from their case.
        const auto error =
            submitTo(QStringLiteral("127.0.0.1:%1|%2").arg(gateway.port()).arg(otherPin.toUpper()), std::chrono::seconds(6));
        ASSERT_TRUE(error);
        EXPECT_EQ(error->toString(), QStringLiteral("GatewayError(BAD_SERVICE: certificate does not match the QR)"));
        // Together with the handshake count, this shows that the connection got as far as TLS but
        // no evidence was sent.
        EXPECT_TRUE(gateway.requests().empty());
        EXPECT_GE(gateway.handshakes(), 1);
    }
    // The trusted certificate under its own pin is accepted.
    TlsGateway gateway(trusted);
    gateway.start();
    gateway.setHandler(
        [](const GatewayRequest&) { return GatewayReply::json(200, receiptAnswer(kEventHash, QStringLiteral("sess-1"))); });
    EXPECT_FALSE(submitTo(gateway.serviceText(), std::chrono::seconds(6)));
    // The default configuration is shared by the whole process, so it is put back for tests that
    // run later.
    QSslConfiguration::setDefaultConfiguration(saved);
}

}  // namespace
}  // namespace nuvra::attendance
