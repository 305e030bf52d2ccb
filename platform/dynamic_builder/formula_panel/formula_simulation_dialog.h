/*
 * Declares the dialog that evaluates one formula with trial numbers. The numbers and the input
 * boxes are kept in two maps under the same field codes, and calculate() turns the numbers into a
 * value or an error for the result label.
 */
#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/dynamic_builder/formula/formula_definition.h"

#include <QDialog>
#include <QList>
#include <QMap>

#include <optional>

class QLabel;
class QWidget;

namespace nuvra::dynamic_builder {

// Tries one formula with a trial value per referenced field, 10 at start.
// Modal; closes with its button or Escape and never changes the formula.
class FormulaSimulationDialog final : public QDialog {
    Q_OBJECT
public:
    explicit FormulaSimulationDialog(FormulaDefinitionDTO formula, QWidget* parent = nullptr);
    static FormulaSimulationDialog* show(QWidget* context, FormulaDefinitionDTO formula);

    const QStringList& references() const { return references_; }
    // Null for a code the formula does not refer to.
    design::NuvraTextField* input(const QString& code) const { return inputs_.value(code); }
    const QList<design::NuvraTextField*> inputs() const { return inputs_.values(); }
    QLabel* resultLabel() const { return result_; }
    // True only when the engine raised an error; a result of "--" without one gives false.
    bool showsError() const { return error_.has_value(); }
    design::NuvraButton* closeButton() const { return close_; }

    void calculate();

private:
    void redrawResult();

    // Must stay declared before references_, which is initialised from it.
    FormulaDefinitionDTO formula_;
    QStringList references_;
    QMap<QString, double> values_;
    QMap<QString, design::NuvraTextField*> inputs_;
    std::optional<double> value_;
    std::optional<QString> error_;
    QWidget* resultBox_;
    QLabel* resultTitle_;
    QLabel* result_;
    design::NuvraButton* close_;
};

}  // namespace nuvra::dynamic_builder
