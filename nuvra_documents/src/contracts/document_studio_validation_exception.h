#pragma once

#include "platform/common/error_text.h"

#include <QString>

#include <stdexcept>

namespace nuvra::documents {

// A document or binding that breaks a contract rule; callers branch on the
// upper snake-case `code`, the message is for people and logs.
class DocumentStudioValidationException : public std::runtime_error, public DescribedError {
public:
    DocumentStudioValidationException(QString code, QString message);
    const QString& code() const { return code_; }
    const QString& message() const { return message_; }
    // "DocumentStudioValidationException: " + message + " (" + code + ")".
    QString text() const override;

private:
    QString code_;
    QString message_;
};

}  // namespace nuvra::documents
