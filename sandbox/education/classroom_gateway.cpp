/*
 * Runs a TLS listener whose one handler turns a posted evidence event into a signed receipt. A
 * request passes in order through the route, the JSON parse, the signature field, the session, the
 * canonical body and the device's signature; the first check that fails decides the reply, and a
 * receipt is made only after the last. The listener exists only once start() has run, so
 * serviceText() is empty before that. The handler captures `this` and queries the server's
 * database for each request.
 */
#include "sandbox/education/classroom_gateway.h"

#include "platform/common/crypto.h"
#include "sandbox/api_error.h"
#include "sandbox/education/evidence_judge.h"
#include "sandbox/education/gateway_receipts.h"
#include "sandbox/gateway/tls_gateway.h"
#include "sandbox/sandbox_database.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

namespace {

sandbox::GatewayReply refuse(const char* reason) {
    return sandbox::GatewayReply::json(422, QByteArray::fromStdString(Json{{"reason", reason}}.dump()));
}

}  // namespace

ClassroomGateway::ClassroomGateway(SandboxServer& server) : server_(server), db_(server.database()) {}

ClassroomGateway::~ClassroomGateway() = default;

void ClassroomGateway::start(quint16 port) {
    gateway_ = std::make_unique<sandbox::TlsGateway>(sandbox::makeSelfSignedIdentity(QStringLiteral("Nuvra classroom gateway")));
    gateway_->setLimits(ConnectionLimits{}, server_.configuration().maxBodyBytes);
    gateway_->setHandler([this](const sandbox::GatewayRequest& request) {
        if (request.method != "POST" || request.path != "/v1/evidence") return sandbox::GatewayReply::json(404, {});
        Json wire;
        try {
            // A parse failure keeps the status the parser chose, so it reaches the client apart
            // from the 422 that refuse() gives.
            wire = parseRequestJson(request.body);
        } catch (const ApiError& error) {
            return sandbox::GatewayReply::json(error.status(),
                                               QByteArray::fromStdString(Json{{"reason", error.code().toStdString()}}.dump()));
        }
        const Json* signature = findMember(wire, "signature");
        if (!wire.is_object() || signature == nullptr || !signature->is_string()) return refuse("BAD_EVIDENCE");
        // Without the abort option Qt skips characters outside the alphabet, and a damaged
        // signature would decode to other bytes instead of being refused here.
        const auto der = QByteArray::fromBase64Encoding(QByteArray::fromStdString(signature->get<std::string>()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
        if (!der) return refuse("BAD_EVIDENCE");
        const QString sessionId = readString(wire, "session_id");
        // Unknown, closed and expired sessions all get the same reason; one that ends exactly now
        // already counts as expired.
        QSqlQuery session = db_.run("SELECT 1 FROM edu_sessions WHERE id = ? AND status = 'OPEN' AND ends_at > ?",
                                    {sessionId, SandboxDatabase::timestamp(db_.now())});
        if (!session.next()) return refuse("SESSION_NOT_OPEN");
        // The signature is checked over bytes rebuilt from the parsed event, not over the request
        // body as it arrived.
        const std::optional<QByteArray> bodyBytes = canonicalBytesOf(signedEventBody(wire));
        if (!bodyBytes) return refuse("BAD_EVIDENCE");
        // Vouches only for what a registered device signed.
        QSqlQuery device =
            db_.run("SELECT public_key FROM edu_devices WHERE id = ? AND status = 'ACTIVE'", {readString(wire, "device_id")});
        // next() must come first: only then does value(0) have a row to read.
        if (!device.next() ||
            !crypto::ecdsaP256VerifySha256(QByteArray::fromBase64(device.value(0).toString().toLatin1()), *bodyBytes, *der))
            return refuse("SIGNATURE_INVALID");
        // The hash the client computes: canonical body, then the DER signature.
        const Json receipt = signedReceipt(db_, QString::fromLatin1(crypto::sha256(*bodyBytes + *der).toHex()), sessionId);
        return sandbox::GatewayReply::json(200, QByteArray::fromStdString(Json{{"receipt", receipt}}.dump()));
    });
    gateway_->start(port);
}

QString ClassroomGateway::serviceText() const { return gateway_ ? gateway_->serviceText() : QString(); }

}  // namespace nuvra::sandbox::education
