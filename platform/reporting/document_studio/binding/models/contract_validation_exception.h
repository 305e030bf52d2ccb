#pragma once

#include "platform/reporting/repositories/reporting_exceptions.h"

#include <QString>

namespace nuvra::reporting {

// A stored binding or format that breaks its contract; `code` says which rule.
// Text form: "ContractValidationException [<code>]: <message>".
class ContractValidationException : public ReportingContractException {
public:
    explicit ContractValidationException(const QString& message, QString code = QStringLiteral("CONTRACT_VALIDATION_ERROR"))
        : ReportingContractException(message, std::move(code)) {}

protected:
    QString typeName() const override { return QStringLiteral("ContractValidationException"); }
};

// A typed binding without an object id.
class InvalidBindingObjectIdException : public ContractValidationException {
public:
    InvalidBindingObjectIdException()
        : ContractValidationException(QStringLiteral("DocumentBinding 'objectId' must be a non-empty string"),
                                      QStringLiteral("INVALID_BINDING_OBJECT_ID")) {}

protected:
    QString typeName() const override { return QStringLiteral("InvalidBindingObjectIdException"); }
};

}  // namespace nuvra::reporting
