#pragma once

#include <QString>

#include <exception>
#include <string>

namespace nuvra::attendance {

// Why a classroom gateway did not vouch for an event.
class GatewayError : public std::exception {
public:
    static inline const QString badService = QStringLiteral("BAD_SERVICE");
    static inline const QString refused = QStringLiteral("REFUSED");
    static inline const QString badReceipt = QStringLiteral("BAD_RECEIPT");
    static inline const QString unreachable = QStringLiteral("UNREACHABLE");
    // The reason of a handshake whose certificate is not the pinned one.
    static inline const QString pinMismatch = QStringLiteral("certificate does not match the QR");

    GatewayError(QString code, QString reason = {});

    const QString& code() const { return code_; }
    const QString& reason() const { return reason_; }
    // "GatewayError(CODE)" or "GatewayError(CODE: reason)".
    QString toString() const;
    const char* what() const noexcept override { return text_.c_str(); }

private:
    QString code_;
    QString reason_;
    std::string text_;
};

}  // namespace nuvra::attendance
