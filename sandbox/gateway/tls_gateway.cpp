#include "sandbox/gateway/tls_gateway.h"

#include <QPointer>
#include <QSslConfiguration>
#include <QSslServer>
#include <QSslSocket>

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
    config.setPeerVerifyMode(QSslSocket::VerifyNone);
    server_->setSslConfiguration(config);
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
    connect(socket, &QObject::destroyed, this, [this, socket] { sockets_.removeAll(socket); });
    connect(socket, &QAbstractSocket::disconnected, socket, &QObject::deleteLater);
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QIODevice::readyRead, this, [this, socket, buffer] {
        buffer->append(socket->readAll());
        const qsizetype headEnd = buffer->indexOf("\r\n\r\n");
        if (headEnd < 0) return;
        GatewayRequest request;
        const QList<QByteArray> lines = buffer->left(headEnd).split('\n');
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        request.method = requestLine.value(0);
        request.path = requestLine.value(1);
        qsizetype length = 0;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const qsizetype colon = lines[i].indexOf(':');
            if (colon < 0) continue;
            const QByteArray name = lines[i].left(colon).trimmed().toLower();
            const QByteArray value = lines[i].mid(colon + 1).trimmed();
            request.headers.append({name, value});
            if (name == "content-length") length = value.toLongLong();
        }
        if (buffer->size() < headEnd + 4 + length) return;
        request.body = buffer->mid(headEnd + 4, length);
        buffer->clear();
        requests_.push_back(request);
        const GatewayReply reply = handler_ ? handler_(request) : GatewayReply::json(404, {});
        if (reply.neverAnswer) return;
        QByteArray answer = "HTTP/1.1 " + QByteArray::number(reply.status) + " Gateway\r\nConnection: close\r\n";
        if (!reply.body.isEmpty()) answer += "Content-Type: application/json\r\n";
        answer += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n\r\n" + reply.body;
        socket->write(answer);
        socket->disconnectFromHost();
    });
}

}  // namespace nuvra::sandbox
