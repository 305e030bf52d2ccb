#pragma once

#include "modules/education/attendance/domain/coded_error.h"

namespace nuvra::attendance {

// Why a classroom gateway did not vouch for an event.
class GatewayError : public CodedError {
public:
    static inline const QString badService = QStringLiteral("BAD_SERVICE");
    static inline const QString refused = QStringLiteral("REFUSED");
    static inline const QString badReceipt = QStringLiteral("BAD_RECEIPT");
    static inline const QString unreachable = QStringLiteral("UNREACHABLE");
    // The reason of a handshake whose certificate is not the pinned one.
    static inline const QString pinMismatch = QStringLiteral("certificate does not match the QR");

    // Its text: "GatewayError(CODE)" or "GatewayError(CODE: reason)".
    GatewayError(QString code, QString reason = {});

    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

}  // namespace nuvra::attendance
