#pragma once

#include "modules/laboratory/presentation/results/lab_field_values.h"
#include "platform/dynamic_runtime/models/runtime_schema.h"

#include <QList>
#include <QStringList>

#include <functional>

namespace nuvra::lab {

// Fills the calculated fields of one values map from the runtime formulas.
class ResultFormulaCalculator {
public:
    using CalculatedTest = std::function<bool(const QString& code)>;

    // Formula targets, then calculated schema fields, then fields whose label
    // speaks of "calculated", "sum" or "total"; each code once.
    static QStringList calculatedCodes(const LabFieldValues& labels, const QList<dynamic_runtime::DynamicRuntimeField>& fields,
                                       const QList<dynamic_runtime::DynamicRuntimeFormula>& formulas);

    // Writes the text of every calculated code into `values`. A code whose
    // formula gives no finite value, or that has neither formula nor a sum
    // rule, gets the empty text.
    static void evaluate(const QStringList& calculatedCodes, const LabFieldValues& labels,
                         const QList<dynamic_runtime::DynamicRuntimeFormula>& formulas, const CalculatedTest& isCalculated,
                         LabFieldValues& values);

    // The variable map the formulas read: code spellings, label spellings and
    // positional names (inputs only) of every non-empty entry.
    static Json variables(const QStringList& calculatedCodes, const LabFieldValues& labels, const CalculatedTest& isCalculated,
                          const LabFieldValues& values, double* inputSum = nullptr);

    // Fixed-point text with `precision` decimals (clamped to 0-20), rounded as
    // ECMAScript's toFixed; from 1e21 on the shortest number text.
    static QString toFixed(double value, qint64 precision);
};

}  // namespace nuvra::lab
