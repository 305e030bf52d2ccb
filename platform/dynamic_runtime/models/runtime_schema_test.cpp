#include "platform/dynamic_runtime/models/runtime_schema.h"

#include "platform/dynamic_builder/models/json_reading.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_runtime {
namespace {

using dynamic_builder::JsonTypeError;

const char* const answerText = R"({
  "schema": {
    "fields": [
      {"field_code": "W1", "name_ar": "وزن", "name_en": "Weight", "name_ku": "k", "value_type": "NUMBER",
       "unit": "g", "precision": 3, "is_required": true, "display_order": 2},
      {"field_code": "RATIO", "field_role": "calculated", "display_order": 5},
      {"field_code": "X", "field_role": "CALC"}
    ],
    "formulas": [
      {"compiled_ast": {"ast_version": 1, "expression": "[W1] * 2",
                        "root": {"type": "binary", "op": "multiply",
                                 "left": {"type": "variable", "name": "W1"},
                                 "right": {"type": "constant", "value": "2"}}},
       "dependencies": ["W1"], "target_field_code": "RATIO", "expression_str": "[W1] * 2",
       "rounding_mode": "HALF_UP", "precision": 1, "unit": "%"},
      {"compiled_ast": {"tree": {"type": "constant", "value": "1"}}, "target_field_code": "X"}
    ],
    "reference_rules": [
      {"pass_values": [], "fail_values": ["POS", 1], "rule_code": "R", "target_field_code": "W1",
       "min_value": 0, "max_value": 10.5, "unit": "g"},
      {"target_field_code": "X", "pass_values": ["NEG"]}
    ],
    "test_definition_code": "T1"
  },
  "test_uuid": "u", "test_version_uuid": "v", "version_number": 3, "version_status": "ACTIVE",
  "runtime_schema_version": 2, "formula_ast_version": 1, "schema_fingerprint": "f"
})";

TEST(RuntimeSchemaDataDto, ReadsFieldsFormulasAndRules) {
    const DynamicRuntimeSchema schema = RuntimeSchemaDataDto::fromJson(Json::parse(answerText)).schema;

    ASSERT_EQ(schema.fields.size(), 3);
    EXPECT_EQ(schema.fields[0].fieldCode, QStringLiteral("W1"));
    EXPECT_EQ(schema.fields[0].nameAr, QStringLiteral("وزن"));
    EXPECT_EQ(schema.fields[0].nameEn, QStringLiteral("Weight"));
    EXPECT_EQ(schema.fields[0].fieldRole, DynamicFieldRole::input);
    EXPECT_EQ(schema.fields[0].unit, QStringLiteral("g"));
    EXPECT_EQ(schema.fields[0].displayOrder, 2);
    EXPECT_EQ(schema.fields[1].fieldRole, DynamicFieldRole::calculated);
    EXPECT_FALSE(schema.fields[1].unit.has_value());
    EXPECT_EQ(schema.fields[2].fieldRole, DynamicFieldRole::input);
    EXPECT_EQ(schema.fields[2].displayOrder, 0);

    ASSERT_EQ(schema.formulas.size(), 2);
    const DynamicRuntimeFormula& ratio = schema.formulas[0];
    EXPECT_EQ(ratio.targetFieldCode, QStringLiteral("RATIO"));
    EXPECT_EQ(ratio.expressionStr, QStringLiteral("[W1] * 2"));
    EXPECT_EQ(ratio.precision, 1);
    ASSERT_TRUE(ratio.compiledAst.has_value());
    EXPECT_EQ(ratio.compiledAst->root->toJson()["op"], "multiply");
    ASSERT_TRUE(schema.formulas[1].compiledAst.has_value());
    EXPECT_EQ(schema.formulas[1].compiledAst->root->toJson(), (Json{{"type", "constant"}, {"value", "1"}}));
    EXPECT_EQ(schema.formulas[1].precision, 2);

    ASSERT_EQ(schema.referenceRules.size(), 2);
    const DynamicRuntimeReferenceRule& rule = schema.referenceRules[0];
    EXPECT_FALSE(rule.passValues.has_value());
    EXPECT_EQ(rule.failValues, QStringList({"POS", "1"}));
    EXPECT_EQ(rule.targetFieldCode, QStringLiteral("W1"));
    EXPECT_EQ(rule.evaluationType, QStringLiteral("RANGE"));
    EXPECT_EQ(rule.minValue, QStringLiteral("0"));
    EXPECT_EQ(rule.maxValue, QStringLiteral("10.5"));
    EXPECT_EQ(rule.unit, QStringLiteral("g"));
    EXPECT_EQ(schema.referenceRules[1].passValues, QStringList({"NEG"}));
    EXPECT_FALSE(schema.referenceRules[1].minValue.has_value());
}

TEST(RuntimeSchemaDataDto, AnswerWithoutSchemaHasEmptyLists) {
    const DynamicRuntimeSchema schema = RuntimeSchemaDataDto::fromJson(Json{{"test_uuid", "u"}}).schema;
    EXPECT_TRUE(schema.fields.isEmpty());
    EXPECT_TRUE(schema.formulas.isEmpty());
    EXPECT_TRUE(schema.referenceRules.isEmpty());
}

TEST(RuntimeSchemaDataDto, FormulaWithoutUsableTreeKeepsItsExpressionText) {
    for (const char* compiled : {
             R"(null)",
             R"({})",
             R"({"root": {"type": "Constant", "value": "1"}})",
             R"({"root": {"type": "binary", "left": {"type": "constant"}}})",
             R"({"expression": 5, "root": {"type": "constant"}})",
             R"("not a tree")",
         }) {
        Json answer = Json::parse(R"({"schema": {"formulas": [{"target_field_code": "T", "expression_str": "[a] + 1"}]}})");
        answer["schema"]["formulas"][0]["compiled_ast"] = Json::parse(compiled);
        const DynamicRuntimeSchema schema = RuntimeSchemaDataDto::fromJson(answer).schema;
        ASSERT_EQ(schema.formulas.size(), 1) << compiled;
        EXPECT_FALSE(schema.formulas[0].compiledAst.has_value()) << compiled;
        EXPECT_EQ(schema.formulas[0].expressionStr, QStringLiteral("[a] + 1")) << compiled;
    }
}

TEST(RuntimeSchemaDataDto, WrongKindsFailTheWholeAnswer) {
    for (const char* json : {
             R"([])",
             R"({"schema": []})",
             R"({"runtime_schema_version": "2"})",
             R"({"formula_ast_version": 1.5})",
             R"({"schema": {"fields": {}}})",
             R"({"schema": {"fields": ["W1"]}})",
             R"({"schema": {"formulas": "x"}})",
             R"({"schema": {"formulas": [7]}})",
             R"({"schema": {"reference_rules": {}}})",
             R"({"schema": {"reference_rules": [null]}})",
             R"({"schema": {"fields": [{"display_order": "1"}]}})",
             R"({"schema": {"fields": [{"precision": 2.0}]}})",
             R"({"schema": {"fields": [{"is_required": "yes"}]}})",
             R"({"schema": {"formulas": [{"precision": "2"}]}})",
             R"({"schema": {"formulas": [{"dependencies": "W1"}]}})",
             R"({"schema": {"reference_rules": [{"pass_values": "A"}]}})",
             R"({"schema": {"reference_rules": [{"fail_values": {}}]}})",
         }) {
        EXPECT_THROW(RuntimeSchemaDataDto::fromJson(Json::parse(json)), JsonTypeError) << json;
    }
}

TEST(RuntimeEnums, FromString) {
    EXPECT_EQ(DynamicFieldRole::fromString(QStringLiteral("Calculated")), DynamicFieldRole::calculated);
    EXPECT_EQ(DynamicFieldRole::fromString(QStringLiteral("CALC")), DynamicFieldRole::input);
    EXPECT_EQ(DynamicFieldRole::fromString(QString()), DynamicFieldRole::input);

    struct Case {
        const char* text;
        DynamicValueType type;
    };
    for (const Case& c : {Case{"numeric", DynamicValueType::numeric}, Case{"Number", DynamicValueType::numeric},
                          Case{"STRING", DynamicValueType::text}, Case{"bool", DynamicValueType::boolean},
                          Case{"BOOLEAN", DynamicValueType::boolean}, Case{"date", DynamicValueType::date},
                          Case{"select", DynamicValueType::choice}, Case{"CHOICE", DynamicValueType::choice},
                          Case{"DATETIME", DynamicValueType::text}}) {
        EXPECT_EQ(DynamicValueType::fromString(QString::fromLatin1(c.text)), c.type) << c.text;
    }
}

}  // namespace
}  // namespace nuvra::dynamic_runtime
