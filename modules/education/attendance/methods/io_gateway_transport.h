#pragma once

#include "modules/education/attendance/methods/gateway_transport.h"

#include <chrono>

namespace nuvra::attendance {

// Pinned HTTPS to a classroom gateway. The certificate is accepted only when
// its SHA-256 fingerprint is the address's pin, checked on every handshake
// before any evidence is sent, whether or not it chains to a trusted root.
// Every post has its own connection (no proxy, TLS 1.2 or later), dropped
// when the post ends; answers above kMaxAnswerBytes are refused.
class IoGatewayTransport final : public GatewayTransport {
public:
    static constexpr qint64 kMaxAnswerBytes = 64 * 1024;
    static constexpr std::chrono::milliseconds kDefaultTimeout{6000};

    explicit IoGatewayTransport(std::chrono::milliseconds timeout = kDefaultTimeout) : timeout_(timeout) {}

    QCoro::Task<GatewayResponse> post(GatewayAddress address, Json body) override;

private:
    std::chrono::milliseconds timeout_;
};

}  // namespace nuvra::attendance
