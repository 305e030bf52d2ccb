#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace nuvra::attendance {

// A classroom gateway as a token's service text names it: host ":" port
// "|" the SHA-256 fingerprint of its certificate.
struct GatewayAddress {
    QString host;
    int port = 0;
    QString pin;  // 64 lower-case hexadecimal digits

    // https://host:port/v1/evidence
    QUrl evidenceUrl() const;

    // Nothing unless the text has exactly that form (the host is split off
    // at the last ":", so it may contain colons itself).
    static std::optional<GatewayAddress> tryParse(const std::optional<QString>& text);

    bool operator==(const GatewayAddress&) const = default;
};

}  // namespace nuvra::attendance
