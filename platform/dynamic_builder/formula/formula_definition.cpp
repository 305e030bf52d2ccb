/*
 * Converts a formula definition to JSON and back. Reading goes through present, which makes an
 * absent key and a null value the same, so either one leaves the default in place. Text keys
 * accept other JSON kinds by way of their text form, whereas the dependency list and the
 * visibility flag are strict and throw.
 */
#include "platform/dynamic_builder/formula/formula_definition.h"

#include "platform/dynamic_builder/formula/formula_errors.h"
#include "platform/dynamic_builder/formula/formula_number_text.h"

namespace nuvra::dynamic_builder {
namespace {

// The result points into json, so it is valid only while that object lives unchanged.
const Json* present(const Json& json, const char* key) {
    const auto it = json.find(key);
    return it == json.end() || it->is_null() ? nullptr : &*it;
}

// A stored number is accepted as text, 12 reading as "12". The fallback stands in for absent or
// null only, not for an empty string.
QString textOr(const Json& json, const char* key, const QString& fallback) {
    const Json* value = present(json, key);
    return value ? jsonTextForm(*value) : fallback;
}

}  // namespace

Json FormulaDefinitionDTO::toJson() const {
    // Started as an array so that a formula without dependencies writes [] and not null, the value
    // of a default-made Json.
    Json deps = Json::array();
    for (const QString& code : dependencies) deps.push_back(code.toStdString());
    Json json = Json::object();
    json["target_field_code"] = targetFieldCode.toStdString();
    json["expression_ast"] = expressionAst.toJson();
    json["dependencies"] = std::move(deps);
    json["output_data_type"] = outputDataType.toStdString();
    json["unit"] = unit.toStdString();
    json["description"] = description.toStdString();
    json["is_visible"] = isVisible;
    return json;
}

FormulaDefinitionDTO FormulaDefinitionDTO::fromJson(const Json& json) {
    if (!json.is_object()) throw FormulaTypeError(QStringLiteral("A formula definition must be a JSON object"));
    FormulaDefinitionDTO formula;
    formula.targetFieldCode = textOr(json, "target_field_code", QString());
    if (const Json* ast = present(json, "expression_ast"); ast && ast->is_object()) {
        formula.expressionAst = FormulaNode::fromJson(*ast);
    }
    if (const Json* deps = present(json, "dependencies")) {
        if (!deps->is_array()) throw FormulaTypeError(QStringLiteral("Formula key \"dependencies\" must hold a list"));
        for (const Json& code : *deps) formula.dependencies.push_back(jsonTextForm(code));
    }
    formula.outputDataType = textOr(json, "output_data_type", QStringLiteral("DECIMAL"));
    formula.unit = textOr(json, "unit", QString());
    formula.description = textOr(json, "description", QString());
    // Without the key the flag keeps its default, true.
    if (const Json* visible = present(json, "is_visible")) {
        if (!visible->is_boolean()) throw FormulaTypeError(QStringLiteral("Formula key \"is_visible\" must hold a boolean"));
        formula.isVisible = visible->get<bool>();
    }
    return formula;
}

}  // namespace nuvra::dynamic_builder
