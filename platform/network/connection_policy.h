#pragma once

#include <QSslConfiguration>
#include <QString>

namespace nuvra {

class HttpClient;

// How the transport opens connections: TLS with the system's trust store,
// peer and host-name verification always on; plain http only to loopback
// hosts (anything else is refused before a connection is made).
struct ConnectionPolicy {
    QSslConfiguration tls;

    static ConnectionPolicy standard();
};

// Installs the standard connection policy on `client` for `baseUrl`; warns
// when the base URL is plain http to a host that is not loopback (every call
// to it will be refused).
void configureSslAdapter(HttpClient& client, const QString& baseUrl);

}  // namespace nuvra
