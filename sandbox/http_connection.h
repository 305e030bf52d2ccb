#pragma once

#include "sandbox/http_reply.h"
#include "sandbox/http_request_reader.h"
#include "sandbox/sandbox_forward.h"

#include <QObject>
#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <functional>

namespace nuvra::sandbox {

// How long a client may take and how much it may send.
struct ConnectionLimits {
    HttpRequestReader::Limits head;
    std::chrono::milliseconds headTimeout{10'000};  // idle or sending the request line and headers
    std::chrono::milliseconds bodyTimeout{30'000};  // the whole body, once the headers are in
    int maxConnections = 256;
};

// The wire form of a reply: status line, headers, body.
QByteArray serializeReply(const HttpReply& reply, bool keepAlive, bool withBody, const QByteArray& correlationId);

// One client connection: reads a request, hands it on, writes the reply,
// then waits for the next one. Requests on one connection are served one
// after another; a refusal of the framing answers and closes.
class HttpConnection : public QObject {
public:
    using Responder = std::function<void(SandboxRequest request, HttpReply::Delivery deliver)>;

    HttpConnection(QTcpSocket* socket, const ConnectionLimits& limits, HttpRequestReader::BodyLimit bodyLimit,
                   HttpRequestReader::HeadCheck headCheck, Responder responder, QObject* parent);

    // A connection that is not being served may make room for a new one.
    bool evictable() const { return !busy && !closing; }
    void evict();
    // Its last answer is out and it only waits for the client to hang up.
    bool answered() const { return halfClosed; }
    void drop();

private:
    void readAvailable();
    void process();
    void dispatch();
    void deliver(const HttpReply& reply);
    void answerAndClose(const WireRefusal& refusal);
    void refuseOrClose(const WireRefusal& refusal);
    void timedOut();
    void close();

    QTcpSocket* socket;
    ConnectionLimits limits;
    HttpRequestReader reader;
    Responder responder;
    QByteArray buffer;
    QTimer deadline;
    bool busy = false;
    bool closing = false;
    bool continueSent = false;
    bool halfClosed = false;
};

}  // namespace nuvra::sandbox
