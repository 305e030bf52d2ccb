#pragma once

#include "platform/common/json.h"

#include <QString>

#include <QCoro/QCoroTask>

namespace nuvra::attendance {

class GatewayTransport;

// Asks the classroom gateway named by a token's service text to vouch for
// one event and checks that its receipt is for that event.
class GatewayClient {
public:
    // `transport` must outlive the client.
    explicit GatewayClient(GatewayTransport& transport) : transport_(transport) {}

    // The receipt, or a GatewayError.
    QCoro::Task<Json> submit(QString serviceText, Json wireBody, QString eventHash);

private:
    GatewayTransport& transport_;
};

}  // namespace nuvra::attendance
