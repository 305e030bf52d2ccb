/*
 * Puts code and reason into the display text first; only then is the reason moved into the member.
 */
#include "modules/education/attendance/methods/gateway_error.h"

namespace nuvra::attendance {

GatewayError::GatewayError(QString code, QString reason)
    : CodedError(code,
                 QStringLiteral("GatewayError(") + code + (reason.isEmpty() ? QString() : QStringLiteral(": ") + reason) + u')'),
      reason_(std::move(reason)) {}

}  // namespace nuvra::attendance
