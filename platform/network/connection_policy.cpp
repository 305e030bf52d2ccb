/*
 * Derives TLS settings from Qt's default configuration, installs them on a client, and logs a
 * warning when the base URL is plain http to a host that is not loopback.
 */
#include "platform/network/connection_policy.h"

#include "platform/common/url_safety.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/network/http_client.h"

#include <QSslSocket>
#include <QUrl>

namespace nuvra {

ConnectionPolicy ConnectionPolicy::standard() {
    ConnectionPolicy policy;
    policy.tls = QSslConfiguration::defaultConfiguration();
    // The default configuration can be changed application-wide, so the mode is set here whatever
    // that default holds.
    policy.tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    return policy;
}

void configureSslAdapter(HttpClient& client, const QString& baseUrl) {
    client.setConnectionPolicy(ConnectionPolicy::standard());
    const QUrl url(baseUrl);
    // This branch only logs; the policy is already installed either way.
    if (url.scheme().compare(QLatin1String("http"), Qt::CaseInsensitive) == 0 && !isLoopbackHost(url.host())) {
        NuvraLogger::warning(
            QStringLiteral("Plain http is allowed only for loopback hosts; requests to %1 will be refused").arg(url.host()));
    }
}

}  // namespace nuvra
