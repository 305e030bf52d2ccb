#pragma once

#include "platform/common/error_text.h"

#include <QByteArray>
#include <QString>

#include <exception>

namespace nuvra::lab {

// The one family of laboratory failures; callers tell them apart by type.
class LabDomainException : public std::exception, public DescribedError {
public:
    // `httpStatus`: the back end's answer status, 0 when none came.
    LabDomainException(QString message, QString code, int httpStatus = 0);

    const QString& message() const { return message_; }
    const QString& code() const { return code_; }
    int httpStatus() const { return httpStatus_; }

    // "LabDomainException: [code] message", the same for every subtype.
    QString text() const override;
    const char* what() const noexcept override { return what_.constData(); }

private:
    QString message_;
    QString code_;
    int httpStatus_ = 0;
    QByteArray what_;
};

class LabPermissionDeniedException : public LabDomainException {
    using LabDomainException::LabDomainException;
};
class LabNotFoundException : public LabDomainException {
    using LabDomainException::LabDomainException;
};
class LabValidationException : public LabDomainException {
    using LabDomainException::LabDomainException;
};
class LabDomainRuleException : public LabDomainException {
    using LabDomainException::LabDomainException;
};

inline constexpr char kDomainRuleViolation[] = "DOMAIN_RULE_VIOLATION";
inline constexpr char kPermissionDenied[] = "PERMISSION_DENIED";

}  // namespace nuvra::lab
