/*
 * Fills in the calculated fields of a result from the entered ones. The set of calculated codes is
 * gathered first; evaluate then blanks those entries in a copy, builds a table of variables under
 * many spellings, and runs the formulas in repeated passes until nothing new comes out. Each
 * computed value goes back into the table for later formulas to read. At the end all calculated
 * codes are written, with an empty text where no value was found.
 */
#include "modules/laboratory/presentation/results/result_formula_calculator.h"

#include "platform/common/numbers.h"
#include "platform/dynamic_runtime/evaluation/runtime_formula_evaluation.h"

#include <QHash>

#include <algorithm>
#include <cmath>

namespace nuvra::lab {

using dynamic_runtime::DynamicFieldRole;
using dynamic_runtime::DynamicRuntimeField;
using dynamic_runtime::DynamicRuntimeFormula;

namespace {

void addOnce(QStringList& codes, const QString& code) {
    if (!codes.contains(code)) codes.append(code);
}

// A plain substring test in any case, not a match on whole words.
bool speaksOfSum(const QString& text) {
    const QString lowered = text.toLower();
    return lowered.contains(QLatin1String("sum")) || lowered.contains(QLatin1String("total"));
}

// The pointer refers into the caller's list and is valid only as long as that list lives
// unchanged. The first match wins.
const DynamicRuntimeFormula* formulaFor(const QList<DynamicRuntimeFormula>& formulas, const QString& code) {
    for (const DynamicRuntimeFormula& formula : formulas) {
        if (formula.targetFieldCode.compare(code, Qt::CaseInsensitive) == 0) return &formula;
    }
    return nullptr;
}

// A name that is already present is overwritten, so the last value stored under it is the one
// formulas see.
void store(Json& variables, const QString& name, const Json& value) { variables[name.toStdString()] = value; }

// For the code Mass this stores Mass, mass and MASS, and with bracketed also [Mass], [mass] and
// [MASS].
void storeCodeForms(Json& variables, const QString& code, const Json& value, bool bracketed) {
    for (const QString& form : {code, code.toLower(), code.toUpper()}) {
        store(variables, form, value);
        if (bracketed) store(variables, QLatin1Char('[') + form + QLatin1Char(']'), value);
    }
}

void storeBracketed(Json& variables, const QString& name, const Json& value) {
    store(variables, name, value);
    store(variables, QLatin1Char('[') + name + QLatin1Char(']'), value);
}

}  // namespace

// The order is formula targets, then fields with the calculated role, then codes picked by their
// label. A code found in more than one way keeps its first place.
QStringList ResultFormulaCalculator::calculatedCodes(const LabFieldValues& labels, const QList<DynamicRuntimeField>& fields,
                                                     const QList<DynamicRuntimeFormula>& formulas) {
    QStringList codes;
    // A formula names its field ignoring case; the field's own spelling is the
    // code, so no second entry appears under the formula's spelling.
    for (const DynamicRuntimeFormula& formula : formulas) {
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const DynamicRuntimeField& f) {
            return f.fieldCode.compare(formula.targetFieldCode, Qt::CaseInsensitive) == 0;
        });
        // A target that matches no schema field is kept under the formula's spelling.
        addOnce(codes, field == fields.end() ? formula.targetFieldCode : field->fieldCode);
    }
    for (const DynamicRuntimeField& field : fields) {
        if (field.fieldRole == DynamicFieldRole::calculated) addOnce(codes, field.fieldCode);
    }
    for (const auto& [code, label] : labels) {
        const QString lowered = label.toLower();
        if (lowered.contains(QLatin1String("calculated")) || speaksOfSum(lowered)) addOnce(codes, code);
    }
    return codes;
}

Json ResultFormulaCalculator::variables(const QStringList& calculatedCodes, const LabFieldValues& labels,
                                        const CalculatedTest& isCalculated, const LabFieldValues& values, double* inputSum) {
    Json variables = Json::object();
    double sum = 0;
    // Numbers the entered fields from 1. With inputs 2, blank and 5, the third is p3 and not p2,
    // and the sum is 7.
    int position = 1;
    for (const auto& [code, text] : values) {
        const QString trimmed = text.trimmed();
        const std::optional<double> number = parseFiniteDecimal(trimmed);
        // Either source is enough to mark a field as calculated; such a field takes no number and
        // stays out of the sum.
        const bool calculated = calculatedCodes.contains(code) || (isCalculated && isCalculated(code));
        if (number && !calculated) sum += *number;
        if (!trimmed.isEmpty()) {
            // Text that is not a number is passed on as entered, without trimming.
            const Json value = number ? Json(*number) : Json(text.toStdString());
            storeCodeForms(variables, code, value, true);
            const QString* label = labels.find(code);
            if (label && !label->isEmpty()) {
                storeBracketed(variables, *label, value);
                storeBracketed(variables, label->toLower(), value);
            }
            if (!calculated) {
                // Offers the first input as p1, param_1, f1 and field_1, each with and without
                // square brackets.
                for (const char* prefix : {"p", "param_", "f", "field_"}) {
                    storeBracketed(variables, QLatin1String(prefix) + QString::number(position), value);
                }
            }
        }
        // An empty input keeps its place in the numbering.
        if (!calculated) ++position;
    }
    // A caller that does not need the sum may pass null.
    if (inputSum) *inputSum = sum;
    return variables;
}

void ResultFormulaCalculator::evaluate(const QStringList& calculatedCodes, const LabFieldValues& labels,
                                       const QList<DynamicRuntimeFormula>& formulas, const CalculatedTest& isCalculated,
                                       LabFieldValues& values) {
    // With no values at all nothing is written, not even empty entries for the calculated codes.
    if (values.isEmpty()) return;
    // A calculated entry is never read at the value an earlier pass left, so a
    // formula whose input has no value gives none, down the whole chain.
    LabFieldValues inputs = values;
    // The loop reads values and writes to the copy, so the map being walked is not changed.
    // Blanked entries then get no variable at all.
    for (const auto& [code, text] : values) {
        if (calculatedCodes.contains(code) || (isCalculated && isCalculated(code))) inputs.set(code, QString());
    }
    double inputSum = 0;
    // The class name is required here: the local variable of the same name is already in scope in
    // its own initialiser.
    Json variables = ResultFormulaCalculator::variables(calculatedCodes, labels, isCalculated, inputs, &inputSum);
    QHash<QString, QString> computed;
    // A formula may read a code computed after it; each pass adds what the
    // values known so far allow, and a cycle never gets a value.
    for (qsizetype pass = 0; pass < calculatedCodes.size(); ++pass) {
        bool added = false;
        for (const QString& code : calculatedCodes) {
            // A value is fixed once found; later passes do not compute it again.
            if (computed.contains(code)) continue;
            std::optional<double> value;
            qint64 precision = 2;
            if (const DynamicRuntimeFormula* formula = formulaFor(formulas, code)) {
                value = dynamic_runtime::evaluateRuntimeFormula(*formula, variables);
                precision = formula->precision;
            } else {
                // Without a formula, a field gets a value only if its label or code speaks of a
                // sum or total, and then it is the sum of the numeric inputs with two decimals.
                const QString* label = labels.find(code);
                const QString name = label && !label->isEmpty() ? *label : code;
                if (speaksOfSum(name) || speaksOfSum(code)) value = inputSum;
            }
            // An infinite or NaN result counts as no value, so formulas that depend on it do not
            // see it.
            if (!value || !std::isfinite(*value)) continue;
            computed.insert(code, toFixed(*value, precision));
            // Dependent formulas get the unrounded number: 10 / 3 is shown as 3.33, but three
            // times it still gives 10.
            storeCodeForms(variables, code, Json(*value), true);
            added = true;
        }
        if (!added) break;
    }
    // Covers codes without a result too, replacing what an earlier run left there with an empty
    // text.
    for (const QString& code : calculatedCodes) values.set(code, computed.value(code));
}

QString ResultFormulaCalculator::toFixed(double value, qint64 precision) {
    // Clamped while still 64 bits wide, so a huge precision cannot wrap when narrowed to int.
    const int decimals = int(std::clamp<qint64>(precision, 0, 20));
    // Follows JavaScript's toFixed, which from 1e21 upwards gives the ordinary number text instead
    // of fixed decimals.
    if (std::fabs(value) >= 1e21) return jsNumberToString(value);
    // Adding 0.0 turns negative zero into plain zero, so no "-0.00" is printed for it.
    return QString::number(value + 0.0, 'f', decimals);
}

}  // namespace nuvra::lab
