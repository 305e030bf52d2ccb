#pragma once

#include "platform/common/error_text.h"
#include "platform/dynamic_builder/formula/formula_definition.h"
#include "platform/dynamic_builder/formula/formula_node.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace nuvra::dynamic_builder {

// A failure of ordering formulas; its text form is the message alone.
class FormulaDependencyException : public std::runtime_error, public DescribedError {
public:
    explicit FormulaDependencyException(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }
    QString text() const override { return message_; }
    QString toString() const { return message_; }

private:
    QString message_;
};

class MissingDependencyException : public FormulaDependencyException {
public:
    using FormulaDependencyException::FormulaDependencyException;
};

class CircularDependencyException : public FormulaDependencyException {
public:
    using FormulaDependencyException::FormulaDependencyException;
};

class FormulaDependencyGraph {
public:
    // The field codes a tree uses, each once, in depth-first left-to-right
    // order of first appearance.
    static QStringList extractDependencies(const FormulaNode& tree);

    // The formulas in computing order: each after the formulas whose targets
    // it uses. Fails with MissingDependencyException or
    // CircularDependencyException; the input is never changed.
    static QList<FormulaDefinitionDTO> validateAndSort(const QList<FormulaDefinitionDTO>& formulas,
                                                       const QSet<QString>& fieldCodes);
};

}  // namespace nuvra::dynamic_builder
