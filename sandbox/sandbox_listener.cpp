#include "sandbox/sandbox_listener.h"

#include "sandbox/api_error.h"

#include <QTcpSocket>

#include <algorithm>

namespace nuvra::sandbox {

SandboxListener::SandboxListener(ConnectionLimits limits, HttpRequestReader::BodyLimit bodyLimit,
                                 HttpRequestReader::HeadCheck headCheck, HttpConnection::Responder responder)
    : limits(limits), bodyLimit(std::move(bodyLimit)), headCheck(std::move(headCheck)), responder(std::move(responder)) {
    // As many clients as may be connected can wait to be accepted: a refused
    // connection attempt is retried by its client only a second later.
    setListenBacklogSize(limits.maxConnections);
    // Out of descriptors: stop accepting for a moment instead of spinning.
    connect(this, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        pauseAccepting();
        QTimer::singleShot(250, this, [this] { resumeAccepting(); });
    });
}

void SandboxListener::incomingConnection(qintptr descriptor) {
    auto* socket = new QTcpSocket(this);
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // A connection that has given its last answer makes room first.
    if (int(connections.size()) >= limits.maxConnections) {
        const auto answered =
            std::find_if(connections.begin(), connections.end(), [](HttpConnection* c) { return c->answered(); });
        if (answered != connections.end()) {
            HttpConnection* done = *answered;
            connections.erase(answered);
            done->drop();
        }
    }
    if (int(connections.size()) >= limits.maxConnections) {
        const auto idle = std::find_if(connections.begin(), connections.end(), [](HttpConnection* c) { return c->evictable(); });
        if (idle == connections.end()) {
            const ApiError busy(503, QStringLiteral("TOO_MANY_CONNECTIONS"), QStringLiteral("The server is busy; try again."));
            socket->write(serializeReply(HttpReply::error(busy), false, true, {}));
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromHost();
            QTimer::singleShot(1000, socket, [socket] {
                socket->abort();
                socket->deleteLater();
            });
            return;
        }
        HttpConnection* oldest = *idle;
        connections.erase(idle);
        oldest->evict();
    }
    auto* connection = new HttpConnection(socket, limits, bodyLimit, headCheck, responder, this);
    connections.push_back(connection);
    connect(connection, &QObject::destroyed, this, [this, connection] { connections.remove(connection); });
}

}  // namespace nuvra::sandbox
