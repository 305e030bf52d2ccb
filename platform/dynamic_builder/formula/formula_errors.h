#pragma once

#include "platform/common/error_text.h"

#include <QString>

#include <stdexcept>

namespace nuvra::dynamic_builder {

// A stored formula tree or formula definition holds a value of the wrong kind,
// or a value the arithmetic cannot take (for example ROUND to NaN digits).
// Its text form, through errorText, is "Exception: " and the message.
class FormulaTypeError : public std::runtime_error {
public:
    explicit FormulaTypeError(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A builder formula that cannot be computed; the simulation shows its text
// form, "Exception: " and the message.
class FormulaEvaluationException : public GenericError {
public:
    using GenericError::GenericError;
    QString toString() const { return text(); }
};

}  // namespace nuvra::dynamic_builder
