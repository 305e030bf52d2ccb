/*
 * Carries a refusal's code and message; what() gives the message alone, text() adds the code.
 */
#include "nuvra_documents/src/contracts/document_studio_validation_exception.h"

namespace nuvra::documents {

// The base is initialised first, so it reads the message before the move empties it.
DocumentStudioValidationException::DocumentStudioValidationException(QString code, QString message)
    : std::runtime_error(message.toStdString()), code_(std::move(code)), message_(std::move(message)) {}

QString DocumentStudioValidationException::text() const {
    return QStringLiteral("DocumentStudioValidationException: ") + message_ + QStringLiteral(" (") + code_ + QStringLiteral(")");
}

}  // namespace nuvra::documents
