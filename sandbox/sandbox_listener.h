#pragma once

#include "sandbox/http_connection.h"

#include <QTcpServer>

namespace nuvra::sandbox {

// Accepts loopback clients up to a cap and gives each an HttpConnection;
// a client over the cap gets 503 and is closed at once.
class SandboxListener : public QTcpServer {
public:
    SandboxListener(ConnectionLimits limits, HttpRequestReader::BodyLimit bodyLimit, HttpRequestReader::HeadCheck headCheck,
                    HttpConnection::Responder responder);

    int connectionCount() const { return open; }

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    ConnectionLimits limits;
    HttpRequestReader::BodyLimit bodyLimit;
    HttpRequestReader::HeadCheck headCheck;
    HttpConnection::Responder responder;
    int open = 0;
};

}  // namespace nuvra::sandbox
