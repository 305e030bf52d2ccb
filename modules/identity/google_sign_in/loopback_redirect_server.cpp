#include "modules/identity/google_sign_in/loopback_redirect_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QTcpServer>
#include <QTcpSocket>

#include <stdexcept>

namespace nuvra::google {

LoopbackRedirectServer::LoopbackRedirectServer(QObject* parent) : QAbstractHttpServer(parent) {}

LoopbackRedirectServer::~LoopbackRedirectServer() {
    // No signal from a dying object.
    closed_ = true;
    for (QTcpServer* server : servers()) server->close();
}

quint16 LoopbackRedirectServer::start() {
    port_ = listen(QHostAddress::LocalHost, 0);
    if (port_ == 0) {
        const auto all = servers();
        const QString reason = all.isEmpty() ? QStringLiteral("unknown error") : all.last()->errorString();
        throw std::runtime_error("The sign-in redirect server could not start: " + reason.toStdString());
    }
    return port_;
}

bool LoopbackRedirectServer::isListening() const {
    for (QTcpServer* server : servers()) {
        if (server->isListening()) return true;
    }
    return false;
}

void LoopbackRedirectServer::close() {
    if (closed_) return;
    closed_ = true;
    handler_ = {};
    for (QTcpServer* server : servers()) {
        server->close();
        for (QTcpSocket* socket : server->findChildren<QTcpSocket*>()) {
            // An answer already written still reaches the browser.
            if (socket->state() == QAbstractSocket::ClosingState) {
                socket->flush();
            } else {
                socket->abort();
            }
        }
    }
    emit closed();
}

bool LoopbackRedirectServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    std::optional<RedirectAnswer> answer;
    if (!closed_ && handler_) {
        QString verb;
        switch (request.method()) {
        case QHttpServerRequest::Method::Get: verb = QStringLiteral("GET"); break;
        case QHttpServerRequest::Method::Head: verb = QStringLiteral("HEAD"); break;
        case QHttpServerRequest::Method::Post: verb = QStringLiteral("POST"); break;
        default: verb = QStringLiteral("OTHER"); break;
        }
        answer = handler_(verb, request.url());
    }
    if (!answer) {
        socket->abort();
        return true;
    }
    {
        QHttpServerResponder responder = makeResponder(request, socket);
        const auto status = static_cast<QHttpServerResponder::StatusCode>(answer->status);
        if (answer->body.isEmpty()) {
            responder.write(QHttpServerResponder::HeaderList{{"Content-Length", "0"}, {"Connection", "close"}}, status);
        } else {
            responder.write(
                answer->body,
                QHttpServerResponder::HeaderList{
                    {"Content-Type", "text/html; charset=utf-8"}, {"Cache-Control", "no-store"}, {"Connection", "close"}},
                status);
        }
    }
    socket->flush();
    socket->disconnectFromHost();
    return true;
}

void LoopbackRedirectServer::missingHandler(const QHttpServerRequest&, QTcpSocket* socket) { socket->abort(); }

}  // namespace nuvra::google
