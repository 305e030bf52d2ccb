#pragma once

#include "platform/common/error_text.h"

#include <QString>

#include <stdexcept>

namespace nuvra::reporting {

// A stored binding or format that breaks its contract; `code` says which rule.
class ContractValidationException : public std::runtime_error, public DescribedError {
public:
    ContractValidationException(const QString& message, QString code = QStringLiteral("CONTRACT_VALIDATION_ERROR"))
        : std::runtime_error(message.toStdString()), message_(message), code_(std::move(code)) {}

    const QString& message() const { return message_; }
    const QString& code() const { return code_; }
    QString text() const override { return QStringLiteral("ContractValidationException: ") + message_; }

private:
    QString message_;
    QString code_;
};

}  // namespace nuvra::reporting
