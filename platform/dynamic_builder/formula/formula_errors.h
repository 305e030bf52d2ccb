#pragma once

#include <QString>

#include <stdexcept>

namespace nuvra::dynamic_builder {

// A stored formula tree or formula definition holds a value of the wrong kind,
// or a value the arithmetic cannot take (for example ROUND to NaN digits).
class FormulaTypeError : public std::runtime_error {
public:
    explicit FormulaTypeError(const QString& message)
        : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// A builder formula that cannot be computed; the simulation shows toString().
class FormulaEvaluationException : public std::runtime_error {
public:
    explicit FormulaEvaluationException(const QString& message)
        : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
    QString toString() const { return QStringLiteral("Exception: ") + message(); }
};

} // namespace nuvra::dynamic_builder
