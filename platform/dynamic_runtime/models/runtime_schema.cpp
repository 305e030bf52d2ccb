/*
 * Turns the JSON of a runtime schema into typed objects. RuntimeSchemaDataDto::fromJson checks the
 * outer object and hands its "schema" part to parseSchema, which reads fields, formulas and rules
 * through readObjectList with one parse function per kind. Several values are read and dropped,
 * only to have their kind checked. Exceptions pass up to the caller of fromJson, except that a
 * std::runtime_error from a compiled tree costs only that tree.
 */
#include "platform/dynamic_runtime/models/runtime_schema.h"

#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_runtime {

namespace json_read = dynamic_builder::json_read;

namespace {

// Makes an empty list the same as no list for whoever reads the rule.
std::optional<QStringList> nonEmpty(QStringList values) {
    if (values.isEmpty()) {
        return std::nullopt;
    }
    return values;
}

// requireObjectElements runs before the first read. List order is kept, and an exception from read
// abandons the whole list.
template <typename T, typename Read>
QList<T> readObjectList(const Json& json, std::string_view key, Read read) {
    const Json list = json_read::list(json, key);
    json_read::requireObjectElements(list, key);
    QList<T> items;
    for (const Json& element : list) {
        items.append(read(element));
    }
    return items;
}

}  // namespace

RuntimeSchemaDataDto RuntimeSchemaDataDto::fromJson(const Json& json) {
    // The steps that follow look values up by key, so another kind is refused first, with the kind
    // found named in the message.
    if (!json.is_object()) {
        throw dynamic_builder::JsonTypeError(std::string("Expected a runtime schema object, found ") + json.type_name());
    }
    RuntimeSchemaDataDto answer;
    answer.schema = parseSchema(json_read::object(json, "schema"));
    // Read so that a wrong kind fails the answer; nothing uses them.
    json_read::optionalText(json, "test_uuid");
    json_read::optionalText(json, "test_version_uuid");
    json_read::optionalText(json, "version_number");
    json_read::optionalText(json, "version_status");
    json_read::optionalInteger(json, "runtime_schema_version");
    json_read::optionalInteger(json, "formula_ast_version");
    json_read::optionalText(json, "schema_fingerprint");
    return answer;
}

DynamicRuntimeSchema RuntimeSchemaDataDto::parseSchema(const Json& json) {
    DynamicRuntimeSchema schema;
    schema.fields = readObjectList<DynamicRuntimeField>(json, "fields", &parseField);
    schema.formulas = readObjectList<DynamicRuntimeFormula>(json, "formulas", &parseFormula);
    schema.referenceRules = readObjectList<DynamicRuntimeReferenceRule>(json, "reference_rules", &parseRule);
    json_read::optionalText(json, "test_definition_code");
    return schema;
}

DynamicRuntimeField RuntimeSchemaDataDto::parseField(const Json& json) {
    DynamicRuntimeField field;
    field.fieldCode = json_read::text(json, "field_code");
    field.nameAr = json_read::text(json, "name_ar");
    field.nameEn = json_read::text(json, "name_en");
    json_read::optionalText(json, "name_ku");
    json_read::optionalText(json, "name_tr");
    // The converted type is not kept. fromString gives a type for any word, so an unknown word is
    // no error here.
    DynamicValueType::fromString(json_read::text(json, "value_type", QStringLiteral("NUMERIC")));
    field.fieldRole = DynamicFieldRole::fromString(json_read::text(json, "field_role", QStringLiteral("INPUT")));
    field.unit = json_read::optionalText(json, "unit");
    json_read::optionalInteger(json, "precision");
    json_read::optionalBoolean(json, "is_required");
    field.displayOrder = json_read::integer(json, "display_order", 0);
    return field;
}

DynamicRuntimeFormula RuntimeSchemaDataDto::parseFormula(const Json& json) {
    DynamicRuntimeFormula formula;
    const Json& compiled = json_read::valueAt(json, "compiled_ast");
    json_read::textList(json, "dependencies");
    // These reads stand outside the try below, so an exception from them is not caught here and
    // fails the whole schema.
    formula.targetFieldCode = json_read::text(json, "target_field_code");
    formula.expressionStr = json_read::text(json, "expression_str");
    // One formula without a usable tree must not make the whole schema
    // unreadable: its expression text still computes it.
    if (compiled.is_object()) {
        // Only std::runtime_error is caught. The formula is then left without a tree, and
        // evaluateRuntimeFormula goes straight to the text.
        try {
            formula.compiledAst = NuvraFormulaAst::fromJson(compiled);
        } catch (const std::runtime_error&) {
            formula.compiledAst.reset();
        }
    }
    json_read::optionalText(json, "rounding_mode");
    // Kept with the formula, with 2 as the default; the precision of a field is read in parseField
    // but not kept.
    formula.precision = json_read::integer(json, "precision", 2);
    json_read::optionalText(json, "unit");
    return formula;
}

DynamicRuntimeReferenceRule RuntimeSchemaDataDto::parseRule(const Json& json) {
    DynamicRuntimeReferenceRule rule;
    rule.passValues = nonEmpty(json_read::textList(json, "pass_values"));
    rule.failValues = nonEmpty(json_read::textList(json, "fail_values"));
    json_read::optionalText(json, "rule_code");
    rule.targetFieldCode = json_read::text(json, "target_field_code");
    rule.evaluationType = json_read::text(json, "evaluation_type", QStringLiteral("RANGE"));
    // The limits stay texts here; no number is made of them.
    rule.minValue = json_read::optionalText(json, "min_value");
    rule.maxValue = json_read::optionalText(json, "max_value");
    rule.unit = json_read::optionalText(json, "unit");
    return rule;
}

}  // namespace nuvra::dynamic_runtime
