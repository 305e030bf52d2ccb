/*
 * Turns a definition and the entered values into the numbers and evaluations a preview shows,
 * without touching widgets. The collect functions gather formulas and reference ranges from the
 * definition; compute() then builds a context of values by lookup key, lets the formulas add their
 * results to it, and evaluates each input field against the ranges. The context is the shared
 * state: formulas read their operands from it and write back to it, so field values go in first
 * and formulas run in dependency order. The display helpers read the finished result.
 */
#include "platform/dynamic_builder/presentation/live_preview_computation.h"

#include "platform/common/numbers.h"
#include "platform/dynamic_builder/formula/formula_dependency_graph.h"
#include "platform/dynamic_builder/formula/formula_evaluation_engine.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/models/capabilities/test_results_capability_dto.h"
#include "platform/dynamic_builder/models/json_reading.h"

#include <QDateTime>
#include <QSet>

#include <exception>

namespace nuvra::dynamic_builder::live_preview {

namespace {

const Json& capability(const DynamicDefinitionDTO& definition, const char* key) {
    return json_read::valueAt(definition.capabilitiesData, key);
}

// A number as a decimal; other values read as a decimal from their text, else kept.
Json contextValue(const Json& value) {
    // The text "5.2" becomes the number 5.2, so formulas can calculate with it; text that is no
    // number stays text.
    if (value.is_number()) return value.get<double>();
    if (const auto number = parseFiniteDecimal(json_read::textForm(value).trimmed())) return *number;
    return value;
}

void putUnder(Json& context, const QString& key, const Json& value) { context[toStdString(key)] = value; }

// A target "Hb" is stored under "Hb", "hb", "HB" and "[Hb]", so formulas evaluated later can refer
// to the result by any of these spellings.
void putTargetKeys(Json& context, const QString& code, double value) {
    for (const QString& key : {code, code.toLower(), code.toUpper(), QLatin1Char('[') + code + QLatin1Char(']')}) {
        putUnder(context, key, value);
    }
}

// The field codes go in with the formulas so the graph can tell which names are known. Any
// standard exception from the sort is absorbed here, and evaluation still goes ahead.
QList<FormulaDefinitionDTO> orderedFormulas(const QList<FormulaDefinitionDTO>& formulas,
                                            const QList<DynamicFieldDefinitionDTO>& fields) {
    QSet<QString> codes;
    for (const auto& field : fields) codes.insert(field.fieldCode);
    try {
        return FormulaDependencyGraph::validateAndSort(formulas, codes);
    } catch (const std::exception&) {
        // A missing name, a self reference or a cycle: the list order.
        return formulas;
    }
}

}  // namespace

QList<FormulaDefinitionDTO> collectFormulas(const DynamicDefinitionDTO& definition) {
    QList<FormulaDefinitionDTO> formulas;
    QSet<QString> targets;
    const Json& stored = capability(definition, "formulas");
    if (stored.is_array()) {
        try {
            for (const Json& element : stored) {
                // Elements that are not objects are skipped one by one, whereas an exception while
                // reading an object discards the whole stored list.
                if (!element.is_object()) continue;
                formulas.append(FormulaDefinitionDTO::fromJson(element));
                targets.insert(formulas.last().targetFieldCode);
            }
        } catch (const std::exception&) {
            // Both are cleared together: a code left in the targets would keep that field's own
            // formula out below although its stored formula is gone.
            formulas.clear();
            targets.clear();
        }
    }
    for (const DynamicFieldDefinitionDTO& field : definition.fields) {
        const QString text = field.calculationFormula.value_or(QString()).trimmed();
        // Stored formulas win over a field's own formula for the same code. Of two fields sharing
        // a code, only the first one's formula is added.
        if (text.isEmpty() || targets.contains(field.fieldCode)) continue;
        FormulaDefinitionDTO own;
        own.targetFieldCode = field.fieldCode;
        own.expressionAst = FormulaParser::parse(text);
        own.outputDataType = QStringLiteral("DECIMAL");
        own.unit = field.unit;
        own.description = field.description;
        own.isVisible = field.isVisible;
        formulas.append(own);
        targets.insert(field.fieldCode);
    }
    return formulas;
}

QList<DynamicReferenceRangeDTO> collectReferenceRanges(const DynamicDefinitionDTO& definition) {
    const Json& results = capability(definition, TestResultsCapabilityDTO::kCapabilityKey);
    if (!results.is_object()) return {};
    try {
        return TestResultsCapabilityDTO::fromJson(results).referenceRanges;
    } catch (const std::exception&) {
        return {};
    }
}

Json enteredJson(const QVariant& value) {
    // Null JSON stands for nothing entered, which is what lets buildContext() fall back to the
    // default. An empty, non-null string is still a value and does not bring the default back.
    if (!value.isValid() || value.isNull()) return Json();
    switch (value.typeId()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    // Integers are widened to double as well, so whole numbers beyond 2^53 may be rounded.
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QDateTime: return toStdString(json_read::dateTimeText(value.toDateTime()));
    default: return toStdString(value.toString());
    }
}

Json buildContext(const QList<DynamicFieldDefinitionDTO>& fields, const EnteredValues& entered) {
    Json context = Json::object();
    for (const DynamicFieldDefinitionDTO& field : fields) {
        Json value = enteredJson(entered.value(field.fieldCode));
        if (value.is_null()) value = field.defaultValue;
        // A field with neither an entry nor a default gets no keys at all, so a lookup finds it
        // missing rather than zero.
        if (value.is_null()) continue;
        value = contextValue(value);
        const QString& code = field.fieldCode;
        const QString bracket = QStringLiteral("[%1]");
        // Code "Hb" yields "Hb", "hb", "HB", "[Hb]" and "[hb]". Keys are shared by all fields, so
        // where two fields produce the same key the later one in the list wins.
        for (const QString& key : {code, code.toLower(), code.toUpper(), bracket.arg(code), bracket.arg(code.toLower())}) {
            putUnder(context, key, value);
        }
        if (!field.nameAr.isEmpty()) {
            putUnder(context, field.nameAr, value);
            putUnder(context, bracket.arg(field.nameAr), value);
        }
        if (!field.nameEn.isEmpty()) {
            putUnder(context, field.nameEn, value);
            putUnder(context, field.nameEn.toLower(), value);
            putUnder(context, bracket.arg(field.nameEn), value);
        }
    }
    return context;
}

void evaluateFormulas(const QList<FormulaDefinitionDTO>& formulas, const QList<DynamicFieldDefinitionDTO>& fields,
                      Json& context) {
    for (const FormulaDefinitionDTO& formula : orderedFormulas(formulas, fields)) {
        const std::optional<double> result = FormulaEvaluationEngine::tryEvaluate(formula.expressionAst, context);
        // Each result is written before the next formula runs: with A = 2, B = A * 3 puts 6 in the
        // context and C = B + 1 then finds it and gives 7. A formula without a result leaves the
        // context as it was.
        if (result) putTargetKeys(context, formula.targetFieldCode, *result);
    }
}

bool isCalculated(const DynamicFieldDefinitionDTO& field, const QList<FormulaDefinitionDTO>& formulas) {
    if (field.dataType.toUpper() == QLatin1String("CALCULATED")) return true;
    if (field.calculationFormula && !field.calculationFormula->isEmpty()) return true;
    // Codes are compared in lower case, so a formula targeting "BMI" marks the field "bmi" as
    // calculated.
    const QString code = field.fieldCode.toLower();
    for (const auto& formula : formulas) {
        if (formula.targetFieldCode.toLower() == code) return true;
    }
    return false;
}

QList<FormulaDefinitionDTO> formulasWithoutField(const QList<FormulaDefinitionDTO>& formulas,
                                                 const QList<DynamicFieldDefinitionDTO>& fields) {
    QSet<QString> codes;
    for (const auto& field : fields) codes.insert(field.fieldCode.toLower());
    QList<FormulaDefinitionDTO> result;
    for (const auto& formula : formulas) {
        if (formula.isVisible && !codes.contains(formula.targetFieldCode.toLower())) result.append(formula);
    }
    return result;
}

std::optional<double> calculatedValue(const Json& context, const QString& code) {
    const Json* value = findMember(context, toStdString(code));
    // Helps when field and formula differ in case: a result for target "BMI" is stored under
    // "BMI", "bmi" and "[BMI]", so the code "Bmi" misses at first and is then found as "bmi".
    if (value == nullptr) value = findMember(context, toStdString(code.toLower()));
    if (value == nullptr) return std::nullopt;
    if (value->is_number()) return value->get<double>();
    return parseFiniteDecimal(json_read::textForm(*value).trimmed());
}

QString calculatedValueText(std::optional<double> value, const QString& unit) {
    // Trimming removes the space left over when there is no unit: "-- mg" with one, "--" without.
    // A value of 3.14159 in mg reads "3.14 mg".
    if (!value) return (QStringLiteral("-- ") + unit).trimmed();
    const QString number = QString::number(*value, 'f', 2);
    return unit.isEmpty() ? number : number + QLatin1Char(' ') + unit;
}

// The context must be filled before the formulas run, since they take their operands from it.
Outcome compute(const DynamicDefinitionDTO& definition, const QList<FormulaDefinitionDTO>& formulas,
                const QList<DynamicReferenceRangeDTO>& ranges, const EnteredValues& entered) {
    Outcome outcome;
    outcome.context = buildContext(definition.fields, entered);
    evaluateFormulas(formulas, definition.fields, outcome.context);
    for (const DynamicFieldDefinitionDTO& field : definition.fields) {
        if (isCalculated(field, formulas)) continue;
        // Evaluates the entered value itself, not the one in the context, so a default takes part
        // in formulas but is not rated as a result. A field with no entry is passed on as null and
        // still gets an evaluation.
        outcome.evaluations.insert(
            field.fieldCode, ResultEvaluationEngine::evaluateField(field, enteredJson(entered.value(field.fieldCode)), ranges));
    }
    return outcome;
}

bool showsStatus(const QVariant& entered, const ResultContext& evaluation) {
    // Text made up of spaces counts as nothing entered, so no status shows for it whatever the
    // evaluation says.
    return !json_read::textForm(enteredJson(entered)).trimmed().isEmpty() &&
           evaluation.status != ResultEvaluationStatus::indeterminate;
}

}  // namespace nuvra::dynamic_builder::live_preview
