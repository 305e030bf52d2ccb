#pragma once

#include "sandbox/http_connection.h"

#include <QTcpServer>

#include <list>

namespace nuvra::sandbox {

// Accepts loopback clients up to a cap and gives each an HttpConnection.
// At the cap a connection that has given its last answer makes room, else
// the oldest connection that is not being served, so idle or half-sent
// sockets cannot lock everyone out; when every connection is being served
// the newcomer gets 503.
class SandboxListener : public QTcpServer {
public:
    SandboxListener(ConnectionLimits limits, HttpRequestReader::BodyLimit bodyLimit, HttpRequestReader::HeadCheck headCheck,
                    HttpConnection::Responder responder);

    int connectionCount() const { return int(connections.size()); }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    ConnectionLimits limits;
    HttpRequestReader::BodyLimit bodyLimit;
    HttpRequestReader::HeadCheck headCheck;
    HttpConnection::Responder responder;
    std::list<HttpConnection*> connections;  // oldest first
};

}  // namespace nuvra::sandbox
