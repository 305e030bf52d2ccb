#pragma once

#include <QString>

#include <exception>
#include <string>

namespace nuvra::attendance {

// Why the device refused a check-in before any evidence was written.
class AttendanceClientError : public std::exception {
public:
    static inline const QString unknownSession = QStringLiteral("UNKNOWN_SESSION");
    static inline const QString methodNotAllowed = QStringLiteral("METHOD_NOT_ALLOWED");
    static inline const QString sessionEnded = QStringLiteral("SESSION_ENDED");
    static inline const QString qrInvalid = QStringLiteral("QR_INVALID");
    static inline const QString qrExpired = QStringLiteral("QR_EXPIRED");
    static inline const QString notRegistered = QStringLiteral("NOT_REGISTERED");

    explicit AttendanceClientError(QString code)
        : code_(std::move(code)), text_(("AttendanceClientError(" + code_ + ")").toStdString()) {}

    const QString& code() const { return code_; }
    // "AttendanceClientError(CODE)".
    QString toString() const { return QString::fromStdString(text_); }
    const char* what() const noexcept override { return text_.c_str(); }

private:
    QString code_;
    std::string text_;
};

}  // namespace nuvra::attendance
