#pragma once

#include "platform/common/json.h"
#include "platform/dynamic_builder/capabilities/result_evaluation_engine.h"
#include "platform/dynamic_builder/formula/formula_definition.h"
#include "platform/dynamic_builder/models/capabilities/dynamic_reference_range_dto.h"
#include "platform/dynamic_builder/models/dynamic_definition_dto.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

// What the live preview computes, apart from its widgets: the formulas and
// ranges it reads, the evaluation context and the values it shows.
namespace nuvra::dynamic_builder::live_preview {

// Entered values by field code; an invalid or null variant is nothing entered.
using EnteredValues = QHash<QString, QVariant>;

// The formulas capability's entries first, then each field's own formula
// unless a formula already targets its code. An unreadable capability entry
// counts as absent.
QList<FormulaDefinitionDTO> collectFormulas(const DynamicDefinitionDTO& definition);
// The test results capability's reference_ranges; none when it is unreadable.
QList<DynamicReferenceRangeDTO> collectReferenceRanges(const DynamicDefinitionDTO& definition);

// An entered value as the evaluators take it (a date as ISO text).
Json enteredJson(const QVariant& value);

// Every field's value (entered, else its default) under its lookup keys.
Json buildContext(const QList<DynamicFieldDefinitionDTO>& fields, const EnteredValues& entered);
// Orders the formulas by their dependencies (list order when that fails) and
// puts each result under its target's keys; a formula without a value is skipped.
void evaluateFormulas(const QList<FormulaDefinitionDTO>& formulas, const QList<DynamicFieldDefinitionDTO>& fields, Json& context);

bool isCalculated(const DynamicFieldDefinitionDTO& field, const QList<FormulaDefinitionDTO>& formulas);
// Visible formulas whose target is no field, in list order.
QList<FormulaDefinitionDTO> formulasWithoutField(const QList<FormulaDefinitionDTO>& formulas,
                                                 const QList<DynamicFieldDefinitionDTO>& fields);

// A calculated value from the context: under the code, else its lower case.
std::optional<double> calculatedValue(const Json& context, const QString& code);
// Two decimals and the unit, or "--" and the unit without a value.
QString calculatedValueText(std::optional<double> value, const QString& unit);

// Everything one draw shows.
struct Outcome {
    Json context;
    // Per input field (not calculated) by code.
    QHash<QString, ResultContext> evaluations;
};

Outcome compute(const DynamicDefinitionDTO& definition, const QList<FormulaDefinitionDTO>& formulas,
                const QList<DynamicReferenceRangeDTO>& ranges, const EnteredValues& entered);

// Whether the status chip shows for an entered value and its evaluation.
bool showsStatus(const QVariant& entered, const ResultContext& evaluation);

}  // namespace nuvra::dynamic_builder::live_preview
