/*
 * Reads, changes and writes the list of formulas kept in a definition's capabilities data.
 * Formulas can also exist as plain text on fields, and load merges both sources into one list.
 * Each function returns a new value and leaves its arguments unchanged, so the caller has to keep
 * the result.
 */
#include "platform/dynamic_builder/formula_panel/formula_list_edits.h"

#include "platform/dynamic_builder/formula/formula_dependency_graph.h"
#include "platform/dynamic_builder/formula/formula_parser.h"

#include <QSet>

namespace nuvra::dynamic_builder::formula_list {
namespace {

constexpr const char* kKey = "formulas";

}  // namespace

Formulas load(const DynamicDefinitionDTO& definition) {
    Formulas formulas;
    if (definition.capabilitiesData.is_object()) {
        const auto entry = definition.capabilitiesData.find(kKey);
        if (entry != definition.capabilitiesData.end() && entry->is_array()) {
            for (const Json& element : *entry) {
                if (!element.is_object()) continue;
                // Caught per element, so one unreadable entry does not cost the rest of the list.
                try {
                    formulas.append(FormulaDefinitionDTO::fromJson(element));
                } catch (const std::exception&) {
                    // Skipped like a non-object, as the formula check does.
                }
            }
        }
    }
    // Targets that already have a formula. Stored entries go in first and therefore win over a
    // field's text.
    QSet<QString> covered;
    for (const FormulaDefinitionDTO& formula : formulas) covered.insert(formula.targetFieldCode);
    for (const DynamicFieldDefinitionDTO& field : definition.fields) {
        const QString text = field.calculationFormula.value_or(QString()).trimmed();
        if (text.isEmpty() || covered.contains(field.fieldCode)) continue;
        FormulaDefinitionDTO imported;
        imported.targetFieldCode = field.fieldCode;
        // Field texts may write powers as "**", which is turned into "^" before parsing: "w ** 2"
        // is parsed as "w ^ 2".
        imported.expressionAst = FormulaParser::parse(QString(text).replace(QStringLiteral("**"), QStringLiteral("^")));
        imported.dependencies = FormulaDependencyGraph::extractDependencies(imported.expressionAst);
        imported.outputDataType = QStringLiteral("DECIMAL");
        imported.unit = field.unit;
        imported.description = field.description;
        imported.isVisible = true;
        formulas.append(imported);
        // Fields sharing a code yield one import, from the first with a text.
        covered.insert(field.fieldCode);
    }
    return formulas;
}

DynamicDefinitionDTO written(const DynamicDefinitionDTO& definition, const Formulas& formulas) {
    // Starts from the existing object so that its other keys survive; data that is not an object
    // is replaced by an empty one.
    Json capabilities = definition.capabilitiesData.is_object() ? definition.capabilitiesData : Json::object();
    Json list = Json::array();
    for (const FormulaDefinitionDTO& formula : formulas) list.push_back(formula.toJson());
    capabilities[kKey] = std::move(list);
    return definition.copyWith({.capabilitiesData = std::move(capabilities)});
}

DynamicDefinitionDTO withoutFormula(const DynamicDefinitionDTO& definition, const Formulas& formulas, qsizetype position) {
    // An invalid position removes nothing, but the list is still written.
    if (position < 0 || position >= formulas.size()) return written(definition, formulas);
    Formulas remaining = formulas;
    const FormulaDefinitionDTO removed = remaining.takeAt(position);
    QList<DynamicFieldDefinitionDTO> fields = definition.fields;
    for (DynamicFieldDefinitionDTO& field : fields) {
        // Without this reset the next load would find the target uncovered and import the deleted
        // formula again from the field's text.
        if (field.fieldCode == removed.targetFieldCode) field.calculationFormula.reset();
    }
    return written(definition.copyWith({.fields = std::move(fields)}), remaining);
}

Formulas saved(const Formulas& formulas, std::optional<qsizetype> position, const FormulaDefinitionDTO& formula) {
    Formulas copy = formulas;
    // A missing or out-of-range position means a new formula, so the edit is appended rather than
    // lost.
    if (position && *position >= 0 && *position < copy.size()) {
        copy[*position] = formula;
    } else {
        copy.append(formula);
    }
    return copy;
}

}  // namespace nuvra::dynamic_builder::formula_list
