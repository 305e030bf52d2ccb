/*
 * Drives the gateway over real TLS connections, with a sandbox server running beside it. One test
 * submits recorded events through the student's gateway client and checks the receipt or the exact
 * refusal; the other writes raw bytes with sendRaw() and compares the status alone. Both rely on
 * the fixture, which has the server listening before it starts the gateway. Client and gateway
 * share one thread, so a wait that blocked the event loop would also stop the answer it waits for.
 */
#include "sandbox/education/classroom_gateway.h"

#include "modules/education/attendance/data/evidence_builder.h"
#include "modules/education/attendance/methods/gateway_client.h"
#include "modules/education/attendance/methods/gateway_error.h"
#include "sandbox/education/education_family.h"
#include "sandbox/education/student_client_test_support.h"
#include "sandbox/sandbox_test_support.h"
#include "testing/run_task.h"

#include <QSslSocket>

#include <gtest/gtest.h>

namespace nuvra::sandbox::education {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// What raw bytes sent to the gateway are answered: the status (0: none) and the body.
struct RawAnswer {
    int status = 0;
    QByteArray body;
};

// Splits the service text at the bar into address and pin, and the address at the colon into host
// and port. Status 0 comes back when the connection fails or is not encrypted within 10 seconds,
// when the certificate's digest differs from the pin, or when no complete HTTP/1.1 head arrives.
RawAnswer sendRaw(const QString& serviceText, const QByteArray& request) {
    const QString address = serviceText.section(u'|', 0, 0);
    const QByteArray pin = serviceText.section(u'|', 1).toLatin1();
    QSslSocket socket;
    // The gateway's certificate is self-signed, so the usual chain check would reject it.
    socket.setPeerVerifyMode(QSslSocket::VerifyNone);  // the pin is compared below
    socket.connectToHostEncrypted(address.section(u':', 0, 0), quint16(address.section(u':', 1).toUInt()));
    // The gateway runs on this thread: wait with the event loop turning.
    if (!waitUntil([&] { return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState; },
                   std::chrono::seconds(10)) ||
        !socket.isEncrypted() || socket.peerCertificate().digest(QCryptographicHash::Sha256).toHex() != pin)
        return {};
    socket.write(request);
    QByteArray received;
    // The reply's length is not read from its head: the answer ends when the connection leaves the
    // connected state. If that takes over 20 seconds, whatever has arrived by then is used.
    waitUntil(
        [&] {
            received += socket.readAll();
            return socket.state() != QAbstractSocket::ConnectedState;
        },
        std::chrono::seconds(20));
    // Collects bytes still buffered when the wait ended.
    received += socket.readAll();
    const qsizetype headEnd = received.indexOf("\r\n\r\n");
    if (!received.startsWith("HTTP/1.1 ") || headEnd < 0) return {};
    // "HTTP/1.1 " is nine characters long, so a reply starting "HTTP/1.1 422" gives 422; the body
    // begins after the four bytes of the blank line.
    return {received.mid(9, 3).toInt(), received.mid(headEnd + 4)};
}

// An empty `declaredLength` means the true size of the body. Any other value goes into the head as
// it is, so a request can announce more than it sends.
QByteArray post(const QByteArray& body, const QByteArray& declaredLength = {}) {
    return "POST /v1/evidence HTTP/1.1\r\nHost: gateway\r\nContent-Type: application/json\r\nContent-Length: " +
           (declaredLength.isEmpty() ? QByteArray::number(body.size()) : declaredLength) + "\r\n\r\n" + body;
}

class ClassroomGatewayStandIn : public ::testing::Test {
protected:
    ClassroomGatewayStandIn() : server(testsupport::quickSettings()), gateway(server) {
        registerEducation(server);
        port = server.listen();
        // With port 0 the system picks a free port; the tests take the address from serviceText().
        gateway.start(0);
    }

    SandboxServer server;
    quint16 port = 0;
    // Declared after `server` because it keeps a reference to it: members are built in this order
    // and destroyed in reverse.
    ClassroomGateway gateway;
};

// A real signed event of a registered device, posted by the student's gateway client.
TEST_F(ClassroomGatewayStandIn, VouchesForRegisteredEvidenceOfOpenSessionsOnly) {
    ASSERT_TRUE(gateway.serviceText().startsWith(QStringLiteral("127.0.0.1:")));
    StudentClient student(server, educationdemo::studentUserId, port);
    const QString deviceId = runTask(student.registration->registerDevice()).id;
    attendance::EvidenceBuilder registered(deviceId, student.keys, *student.log.store);
    attendance::testing::EvidenceFixture strangerLog;
    attendance::SoftwareDeviceKeyService strangerKeys(strangerLog.secrets);
    // Signs with a key of its own that was never registered with the server, so the event is well
    // formed and fails only at the device check.
    attendance::EvidenceBuilder unregistered(QStringLiteral("dev-1"), strangerKeys, *strangerLog.store);
    attendance::GatewayClient client(student.transport);

    struct Case {
        const char* name;
        attendance::EvidenceBuilder* builder;
        QString session;
        std::optional<QString> error;
    };
    // The gateway looks at the session before the signature, so the unregistered device must use
    // the open session; with a closed one it would get SESSION_NOT_OPEN instead.
    const Case cases[] = {
        {"open session", &registered, educationdemo::openSessionId, std::nullopt},
        {"closed session", &registered, QStringLiteral("6f1c2a10-0000-4000-8000-000000003400"),
         QStringLiteral("GatewayError(REFUSED: SESSION_NOT_OPEN)")},
        {"unknown session", &registered, QStringLiteral("nope"), QStringLiteral("GatewayError(REFUSED: SESSION_NOT_OPEN)")},
        {"a device the stand-in never registered", &unregistered, educationdemo::openSessionId,
         QStringLiteral("GatewayError(REFUSED: SIGNATURE_INVALID)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const attendance::EvidenceEnvelope event = runTask(c.builder->record(
            {{QStringLiteral("nonce"), QStringLiteral("AAECAwQFBgcICQoLDA0ODw==")}}, QStringLiteral("wifi_local"), c.session, 7));
        try {
            const Json receipt =
                runTask(client.submit(gateway.serviceText(), event.toWire(), event.eventHash), std::chrono::seconds(20));
            // Reached only when submit() did not throw, so a case that expects an error fails
            // here.
            EXPECT_FALSE(c.error);
            // The receipt carries the hash the gateway computed; equality shows that both sides
            // hash the same bytes.
            EXPECT_EQ(receipt["event_hash"], event.eventHash.toStdString());
            EXPECT_EQ(receipt["session_id"], c.session.toStdString());
        } catch (const attendance::GatewayError& error) {
            // An ASSERT, since the next check dereferences `c.error`.
            ASSERT_TRUE(c.error) << error.what();
            EXPECT_EQ(error.toString(), *c.error);
        }
    }
}

// Unauthenticated bytes meet the main listener's limits.
TEST_F(ClassroomGatewayStandIn, RefusesBodiesTooDeepTooLargeOrNoJsonAndKeepsServing) {
    // The brackets balance, so the text is valid JSON and its depth alone is what gets it refused.
    const QByteArray nested = "{\"signature\":\"AAAA\",\"session_id\":\"" + educationdemo::openSessionId.toLatin1() +
                              "\",\"signals\":" + QByteArray(60000, '[') + QByteArray(60000, ']') + "}";
    struct Case {
        const char* name;
        QByteArray request;
        int status;
    };
    // Text that cannot be parsed gets 400, while JSON that parses but is refused for its content
    // gets 422. The 413 case sends no body at all, so the gateway has to answer from the declared
    // length.
    const Case cases[] = {
        {"nested 60,000 deep", post(nested), 400},
        {"a body declared past the limit", post({}, QByteArray::number(server.configuration().maxBodyBytes + 1)), 413},
        {"no JSON", post("{\"signature\":"), 400},
        {"a bad signature field", post("{\"signature\":\"AAAA\",\"session_id\":\"nope\"}"), 422},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(sendRaw(gateway.serviceText(), c.request).status, c.status);
    }
    // The main server runs in the same process, so its answer shows that none of these requests
    // brought it down or left it stuck.
    testsupport::HttpClient http(port);
    EXPECT_EQ(http.send("GET", QStringLiteral("/api/v1/health/")).status, 200);
}

}  // namespace
}  // namespace nuvra::sandbox::education
