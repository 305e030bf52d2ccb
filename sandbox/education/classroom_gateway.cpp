#include "sandbox/education/classroom_gateway.h"

#include "platform/common/crypto.h"
#include "sandbox/education/evidence_judge.h"
#include "sandbox/gateway/tls_gateway.h"
#include "sandbox/sandbox_database.h"

#include <QSqlQuery>

namespace nuvra::sandbox::education {

namespace {

sandbox::GatewayReply refuse(const char* reason) {
    return sandbox::GatewayReply::json(422, QByteArray::fromStdString(Json{{"reason", reason}}.dump()));
}

}  // namespace

ClassroomGateway::ClassroomGateway(SandboxDatabase& db) : db_(db) {}

ClassroomGateway::~ClassroomGateway() = default;

void ClassroomGateway::start(quint16 port) {
    server_ = std::make_unique<sandbox::TlsGateway>(sandbox::makeSelfSignedIdentity(QStringLiteral("Nuvra classroom gateway")));
    server_->setHandler([this](const sandbox::GatewayRequest& request) {
        if (request.method != "POST" || request.path != "/v1/evidence") return sandbox::GatewayReply::json(404, {});
        Json wire;
        try {
            wire = Json::parse(request.body.toStdString());
        } catch (const std::exception&) {
            return refuse("BAD_EVIDENCE");
        }
        const Json* signature = findMember(wire, "signature");
        if (!wire.is_object() || signature == nullptr || !signature->is_string()) return refuse("BAD_EVIDENCE");
        const auto der = QByteArray::fromBase64Encoding(QByteArray::fromStdString(signature->get<std::string>()),
                                                        QByteArray::AbortOnBase64DecodingErrors);
        if (!der) return refuse("BAD_EVIDENCE");
        const QString sessionId = readString(wire, "session_id");
        QSqlQuery session = db_.run("SELECT 1 FROM edu_sessions WHERE id = ? AND status = 'OPEN' AND ends_at > ?",
                                    {sessionId, SandboxDatabase::timestamp(db_.now())});
        if (!session.next()) return refuse("SESSION_NOT_OPEN");
        // The hash the client computes: canonical body, then the DER signature.
        const std::optional<QByteArray> bodyBytes = canonicalBytesOf(signedEventBody(wire));
        if (!bodyBytes) return refuse("BAD_EVIDENCE");
        const Json receipt{{"event_hash", crypto::sha256(*bodyBytes + *der).toHex().toStdString()},
                           {"session_id", toStdString(sessionId)},
                           {"received_at", toStdString(SandboxDatabase::timestamp(db_.now()))}};
        return sandbox::GatewayReply::json(200, QByteArray::fromStdString(Json{{"receipt", receipt}}.dump()));
    });
    server_->start(port);
}

QString ClassroomGateway::serviceText() const { return server_ ? server_->serviceText() : QString(); }

}  // namespace nuvra::sandbox::education
