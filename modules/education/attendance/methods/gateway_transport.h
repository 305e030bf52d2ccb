#pragma once

#include "modules/education/attendance/methods/gateway_address.h"
#include "platform/common/json.h"

#include <QCoro/QCoroTask>

#include <chrono>

namespace nuvra::attendance {

// A gateway's answer: its status and its JSON object (empty otherwise).
struct GatewayResponse {
    int statusCode = 0;
    Json body = Json::object();
};

// Posts evidence to a classroom gateway; failures are GatewayErrors.
class GatewayTransport {
public:
    virtual ~GatewayTransport() = default;
    virtual QCoro::Task<GatewayResponse> post(GatewayAddress address, Json body) = 0;
};

// The teacher side's view of its gateway; nothing is asked of it yet.
class GatewayProber {
public:
    virtual ~GatewayProber() = default;
};

class IoGatewayProber final : public GatewayProber {
public:
    explicit IoGatewayProber(std::chrono::milliseconds timeout) : timeout_(timeout) {}
    std::chrono::milliseconds timeout() const { return timeout_; }

private:
    std::chrono::milliseconds timeout_;
};

}  // namespace nuvra::attendance
