/*
 * Submits one event and turns the gateway's answer into a receipt or a GatewayError. The service
 * text is parsed before the transport is used, and the status then decides how the body is read.
 */
#include "modules/education/attendance/methods/gateway_client.h"

#include "modules/education/attendance/methods/gateway_error.h"
#include "modules/education/attendance/methods/gateway_transport.h"

namespace nuvra::attendance {

QCoro::Task<Json> GatewayClient::submit(QString serviceText, Json wireBody, QString eventHash) {
    const auto address = GatewayAddress::tryParse(serviceText);
    if (!address) throw GatewayError(GatewayError::badService);
    // Read before wireBody is moved away, as the receipt is compared with it later.
    const QString sessionId = readText(wireBody, "session_id");
    auto posting = transport_.post(*address, std::move(wireBody));
    const GatewayResponse response = co_await std::move(posting);
    if (response.statusCode == 422) throw GatewayError(GatewayError::refused, readText(response.body, "reason"));
    const auto receipt = response.body.find("receipt");
    if (response.statusCode == 200 && receipt != response.body.end() && receipt->is_object()) {
        // Equal text is not enough: both members must also be present in the receipt.
        const bool matches = readText(*receipt, "event_hash") == eventHash && readText(*receipt, "session_id") == sessionId &&
                             findMember(*receipt, "event_hash") != nullptr && findMember(*receipt, "session_id") != nullptr;
        if (!matches) throw GatewayError(GatewayError::badReceipt);
        co_return *receipt;
    }
    // A 200 answer without a receipt object ends here too, as "HTTP 200".
    throw GatewayError(GatewayError::unreachable, QStringLiteral("HTTP %1").arg(response.statusCode));
}

}  // namespace nuvra::attendance
