/*
 * Accepts TLS connections on the loopback address, reads one HTTP request from each and lets a
 * replaceable handler decide the reply. Reading, timing out and answering are closures that share
 * a reader, a buffer and a finished flag for their connection, so connections do not disturb each
 * other. Complete requests are recorded for the test to inspect. Everything is driven by signals,
 * so the owning thread must run an event loop.
 */
#include "sandbox/gateway/tls_gateway.h"

#include "platform/common/json.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>
#include <QTimer>

#include <stdexcept>

namespace nuvra::sandbox {

QByteArray GatewayRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers) {
        if (key == name.toLower()) return value;
    }
    return {};
}

TlsGateway::TlsGateway(TestIdentity identity, QObject* parent)
    : QObject(parent), identity_(std::move(identity)), server_(new QSslServer(this)) {
    QSslConfiguration config = QSslConfiguration::defaultConfiguration();
    config.setLocalCertificate(identity_.certificate);
    config.setPrivateKey(identity_.key);
    // Clients are not asked for a certificate.
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_->setSslConfiguration(config);
    // Counts handshakes when they start, so one that the client breaks off over the certificate is
    // included.
    connect(server_, &QSslServer::startedEncryptionHandshake, this, [this] { ++handshakes_; });
    connect(server_, &QTcpServer::pendingConnectionAvailable, this, [this] {
        while (server_->hasPendingConnections()) {
            auto* socket = qobject_cast<QSslSocket*>(server_->nextPendingConnection());
            if (socket != nullptr) serve(socket);
        }
    });
}

TlsGateway::~TlsGateway() = default;

void TlsGateway::start(quint16 port) {
    if (!server_->listen(QHostAddress::LocalHost, port)) throw std::runtime_error("TLS gateway cannot listen");
}

quint16 TlsGateway::port() const { return server_->serverPort(); }

// Meaningful only after start(): until the server listens, the port is 0.
QString TlsGateway::serviceText() const { return QStringLiteral("127.0.0.1:%1|%2").arg(port()).arg(identity_.fingerprint()); }

int TlsGateway::openConnections() const {
    int open = 0;
    for (const auto* socket : sockets_) {
        if (socket != nullptr && socket->state() == QAbstractSocket::ConnectedState) ++open;
    }
    return open;
}

void TlsGateway::serve(QSslSocket* socket) {
    sockets_.append(socket);
    // Only the pointer's value is compared here; the socket is already being destroyed and must
    // not be used.
    connect(socket, &QObject::destroyed, this, [this, socket] { sockets_.removeAll(socket); });
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    // The same framing, size and time limits as the main listener: the gateway is just as reachable.
    auto reader = std::make_shared<HttpRequestReader>(
        limits_.head, [maxBody = maxBodyBytes_](const WireRequest&) { return maxBody; }, nullptr);
    auto buffer = std::make_shared<QByteArray>();
    auto finished = std::make_shared<bool>(false);
    auto* deadline = new QTimer(socket);
    deadline->setSingleShot(true);
    // Content-Length is sent even for an empty body, so the client knows the reply is complete.
    // disconnectFromHost() closes only after the pending bytes are written.
    auto answer = [socket, deadline](int status, const QByteArray& body) {
        deadline->stop();
        QByteArray wire = "HTTP/1.1 " + QByteArray::number(status) + " Gateway\r\nConnection: close\r\n";
        if (!body.isEmpty()) wire += "Content-Type: application/json\r\n";
        wire += "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body;
        socket->write(wire);
        socket->disconnectFromHost();
    };
    auto refuse = [answer, finished](const WireRefusal& refusal) {
        *finished = true;
        const Json error{{"code", refusal.code.toStdString()}, {"message", refusal.message.toStdString()}};
        answer(refusal.status, QByteArray::fromStdString(Json{{"error", error}}.dump()));
    };
    // A connection on which no request was started is dropped without a reply; one that stalled
    // midway gets a 408.
    connect(deadline, &QTimer::timeout, socket, [reader, refuse, socket] {
        if (!reader->started()) {
            socket->abort();
            return;
        }
        refuse(WireRefusal{408, QStringLiteral("REQUEST_TIMEOUT"), QStringLiteral("The request took too long to arrive.")});
    });
    deadline->start(limits_.headTimeout);
    connect(socket, &QIODevice::readyRead, this, [this, socket, reader, buffer, finished, deadline, answer, refuse] {
        if (*finished) {
            socket->readAll();  // one request per connection; what follows is dropped
            return;
        }
        const bool hadHead = reader->started();
        buffer->append(socket->readAll());
        switch (reader->feed(*buffer)) {
        case HttpRequestReader::Progress::NeedHead: return;
        case HttpRequestReader::Progress::NeedBody:
            // The body's time limit starts once; later pieces do not extend it, so a slow trickle
            // cannot hold the connection open.
            if (!hadHead) deadline->start(limits_.bodyTimeout);
            return;
        case HttpRequestReader::Progress::Refused: refuse(reader->refusal()); return;
        case HttpRequestReader::Progress::Complete: break;
        }
        *finished = true;
        // Without this stop, a request that the handler leaves hanging would still be answered
        // with a 408.
        deadline->stop();
        buffer->clear();
        const WireRequest& wire = reader->request();
        GatewayRequest request{wire.method, wire.target, wire.headers, wire.body};
        // Recorded before the handler runs, so requests() already holds this one inside the
        // handler and also keeps requests that are never answered.
        requests_.push_back(request);
        const GatewayReply reply = handler_ ? handler_(request) : GatewayReply::json(404, {});
        if (reply.neverAnswer) return;
        answer(reply.status, reply.body);
    });
}

}  // namespace nuvra::sandbox
