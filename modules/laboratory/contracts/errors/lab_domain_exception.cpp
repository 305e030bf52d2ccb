/*
 * Builds the printable text once, at construction, so that what() can hand out a pointer without
 * allocating.
 */
#include "modules/laboratory/contracts/errors/lab_domain_exception.h"

namespace nuvra::lab {

// what_ is declared last, so message_ and code_ are already set when text() reads them here.
LabDomainException::LabDomainException(QString message, QString code, int httpStatus)
    : message_(std::move(message)), code_(std::move(code)), httpStatus_(httpStatus), what_(text().toUtf8()) {}

QString LabDomainException::text() const {
    return QStringLiteral("LabDomainException: [") + code_ + QStringLiteral("] ") + message_;
}

}  // namespace nuvra::lab
