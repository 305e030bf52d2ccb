/*
 * Names the local refusal codes and wraps one in an exception whose text includes it: sessionEnded
 * gives "AttendanceClientError(SESSION_ENDED)". The constructor accepts any string without
 * checking it against these constants, so throw with one of them to keep codes comparable.
 */
#pragma once

#include "modules/education/attendance/domain/coded_error.h"

namespace nuvra::attendance {

// Why the device refused a check-in before any evidence was written.
class AttendanceClientError : public CodedError {
public:
    static inline const QString unknownSession = QStringLiteral("UNKNOWN_SESSION");
    static inline const QString methodNotAllowed = QStringLiteral("METHOD_NOT_ALLOWED");
    static inline const QString sessionEnded = QStringLiteral("SESSION_ENDED");
    static inline const QString qrInvalid = QStringLiteral("QR_INVALID");
    static inline const QString qrExpired = QStringLiteral("QR_EXPIRED");
    static inline const QString notRegistered = QStringLiteral("NOT_REGISTERED");

    // Its text: "AttendanceClientError(CODE)".
    explicit AttendanceClientError(QString code) : CodedError(code, "AttendanceClientError(" + code + ")") {}
};

}  // namespace nuvra::attendance
