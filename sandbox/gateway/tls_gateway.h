#pragma once

#include "sandbox/gateway/test_certificates.h"
#include "sandbox/http_connection.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>

#include <functional>
#include <optional>
#include <vector>

class QSslServer;
class QSslSocket;

namespace nuvra::sandbox {

// One request as a TLS gateway received it.
struct GatewayRequest {
    QByteArray method;
    QByteArray path;
    QList<QPair<QByteArray, QByteArray>> headers;  // names lower-cased
    QByteArray body;

    QByteArray header(const QByteArray& name) const;
};

// What the gateway does with a request.
struct GatewayReply {
    int status = 200;
    QByteArray body;           // sent as application/json when not empty
    bool neverAnswer = false;  // keep the connection open, write nothing

    static GatewayReply json(int status, const QByteArray& body) { return {status, body, false}; }
    static GatewayReply hang() { return {0, {}, true}; }
};

// An HTTPS server on 127.0.0.1 presenting the given certificate, for tests
// of the classroom gateway client. Runs on the calling thread's event loop.
class TlsGateway : public QObject {
    Q_OBJECT
public:
    explicit TlsGateway(TestIdentity identity, QObject* parent = nullptr);
    ~TlsGateway() override;

    // On 127.0.0.1 (0: a free port); throws when it cannot listen.
    void start(quint16 port = 0);
    quint16 port() const;
    // host ":" port "|" pin of the presented certificate.
    QString serviceText() const;

    // Framing, size and time limits (the main listener's by default).
    void setLimits(const ConnectionLimits& limits, qint64 maxBodyBytes) {
        limits_ = limits;
        maxBodyBytes_ = maxBodyBytes;
    }
    void setHandler(std::function<GatewayReply(const GatewayRequest&)> handler) { handler_ = std::move(handler); }
    const std::vector<GatewayRequest>& requests() const { return requests_; }
    int handshakes() const { return handshakes_; }
    int openConnections() const;

private:
    void serve(QSslSocket* socket);

    TestIdentity identity_;
    ConnectionLimits limits_;
    qint64 maxBodyBytes_ = 10 * 1024 * 1024;
    QSslServer* server_ = nullptr;
    std::function<GatewayReply(const GatewayRequest&)> handler_;
    std::vector<GatewayRequest> requests_;
    QList<QSslSocket*> sockets_;
    int handshakes_ = 0;
};

}  // namespace nuvra::sandbox
