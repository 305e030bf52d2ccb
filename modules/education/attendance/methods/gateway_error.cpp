#include "modules/education/attendance/methods/gateway_error.h"

namespace nuvra::attendance {

GatewayError::GatewayError(QString code, QString reason)
    : code_(std::move(code)), reason_(std::move(reason)), text_(toString().toStdString()) {}

QString GatewayError::toString() const {
    return QStringLiteral("GatewayError(") + code_ + (reason_.isEmpty() ? QString() : QStringLiteral(": ") + reason_) + u')';
}

}  // namespace nuvra::attendance
