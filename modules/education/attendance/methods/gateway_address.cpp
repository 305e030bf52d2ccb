/*
 * Splits a service text into host, port and pin, giving up at the first part that does not fit,
 * and builds the evidence URL from the result.
 */
#include "modules/education/attendance/methods/gateway_address.h"

#include <QRegularExpression>

namespace nuvra::attendance {

QUrl GatewayAddress::evidenceUrl() const {
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPort(port);
    url.setPath(QStringLiteral("/v1/evidence"));
    return url;
}

std::optional<GatewayAddress> GatewayAddress::tryParse(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const QStringList parts = text->split(u'|');
    if (parts.size() != 2) return std::nullopt;
    static const QRegularExpression pinPattern(QStringLiteral("^[0-9a-fA-F]{64}$"));
    if (!pinPattern.match(parts[1]).hasMatch()) return std::nullopt;
    const qsizetype colon = parts[0].lastIndexOf(u':');
    // Covers both no colon (-1) and an empty host (0).
    if (colon <= 0) return std::nullopt;
    const QString portText = parts[0].mid(colon + 1);
    bool ok = false;
    const int port = portText.toInt(&ok, 10);
    // toInt accepts a sign, so "+443" would otherwise pass as 443.
    if (!ok || port < 1 || port > 65535 || portText.startsWith(u'+') || portText.startsWith(u'-')) return std::nullopt;
    // The pin is lowered so that addresses differing only in its case compare equal.
    return GatewayAddress{parts[0].left(colon), port, parts[1].toLower()};
}

}  // namespace nuvra::attendance
