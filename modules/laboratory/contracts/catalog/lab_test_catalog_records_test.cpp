/*
 * Checks how the catalog records read loose JSON, which faults they refuse, and what they write
 * back. Most malformed values must fall back to a default, whereas a malformed parameter or rule
 * list must fail the whole read. The later tests write records out again to pin down the keys used
 * and the values kept.
 */
#include "modules/laboratory/contracts/catalog/lab_test_catalog_records.h"
#include "modules/laboratory/contracts/common/lab_json_fields.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

TEST(LabTestCatalogRecordsTest, BareVersionTakesDefaults) {
    const auto version = LabTestVersionDTO::fromJson(Json::parse(R"({"id":7})"));
    // A numeric id is accepted and kept as its text.
    EXPECT_EQ(version.id, "7");
    EXPECT_EQ(version.versionNumber, "1.0");
    EXPECT_TRUE(version.nameAr.isEmpty());
    EXPECT_TRUE(version.nameEn.isEmpty());
    EXPECT_TRUE(version.parameters.empty());
    EXPECT_EQ(version.configuration, Json::object());
    EXPECT_TRUE(version.isActive);
}

// Covers all three record types, because rules find their id through a different table entry than
// parameters and versions do. Null in "uuid" has to count as absent, or the id would be lost.
TEST(LabTestCatalogRecordsTest, IdentifierPrefersUuid) {
    EXPECT_EQ(LabTestVersionDTO::fromJson(Json::parse(R"({"uuid":null,"id":"v-1"})")).id, "v-1");
    EXPECT_EQ(LabTestVersionDTO::fromJson(Json::parse(R"({"uuid":"u-1","id":"v-1"})")).id, "u-1");
    EXPECT_EQ(LabTestParameterDefinitionDTO::fromJson(Json::parse(R"({"uuid":null,"id":3})")).id, "3");
    EXPECT_EQ(LabResultEvaluationRuleDTO::fromJson(Json::parse(R"({"uuid":"r","id":"x"})")).id, "r");
}

TEST(LabTestCatalogRecordsTest, FlagsAreTrueUnlessJsonFalse) {
    struct Row {
        const char* value;
        bool expected;
    };
    // Values are raw JSON, so R"("false")" is a quoted text and false is the boolean. Only the
    // boolean turns the flags off.
    for (const Row& row : std::vector<Row>{{"null", true}, {R"("false")", true}, {"0", true}, {"true", true}, {"false", false}}) {
        SCOPED_TRACE(row.value);
        const std::string active = std::string(R"({"is_active":)") + row.value + "}";
        const std::string required = std::string(R"({"is_required":)") + row.value + "}";
        EXPECT_EQ(LabTestVersionDTO::fromJson(Json::parse(active)).isActive, row.expected);
        EXPECT_EQ(LabTestParameterDefinitionDTO::fromJson(Json::parse(required)).isRequired, row.expected);
    }
    // The rows always supply the key; this covers the case where it is missing.
    EXPECT_TRUE(LabTestParameterDefinitionDTO::fromJson(Json::object()).isRequired);
}

TEST(LabTestCatalogRecordsTest, DisplayOrderParsesWholeNumbers) {
    struct Row {
        const char* json;
        qint64 expected;
    };
    // The 2.9 row tells cutting off from rounding, which would give 3.
    for (const Row& row : std::vector<Row>{{R"({"display_order":"3"})", 3},
                                           {R"({"display_order":"x"})", 0},
                                           {R"({"display_order":2.9})", 2},
                                           {R"({"display_order":5})", 5},
                                           {R"({})", 0}}) {
        SCOPED_TRACE(row.json);
        EXPECT_EQ(LabTestParameterDefinitionDTO::fromJson(Json::parse(row.json)).displayOrder, row.expected);
    }
}

TEST(LabTestCatalogRecordsTest, RuleBoundsParseTextAndStayAbsentOtherwise) {
    const auto rule = LabResultEvaluationRuleDTO::fromJson(Json::parse(R"({"min_value":"1.5","max_value":"abc"})"));
    // The text bound is converted on reading, so the record and its written form hold the number
    // 1.5.
    EXPECT_EQ(rule.minValue, 1.5);
    EXPECT_FALSE(rule.maxValue);
    EXPECT_EQ(rule.evaluationType, "RANGE");
    const Json written = rule.toJson();
    EXPECT_EQ(written.at("min_value"), 1.5);
    // An unreadable bound ends up like one that was not sent: the key is left out and not written
    // as null.
    EXPECT_FALSE(written.contains("max_value"));
    EXPECT_FALSE(written.contains("expected_text"));
    // Rules write their id under "uuid" even when it is empty, and do not repeat it under "id".
    EXPECT_TRUE(written.contains("uuid"));
    EXPECT_FALSE(written.contains("id"));
    EXPECT_EQ(written.at("context_criteria"), Json::object());
}

// Null is a legal rule list and reads as an empty one. Writing then drops the key, and the last
// check confirms that reading the result gives an empty list again.
TEST(LabTestCatalogRecordsTest, ParameterWithoutRulesWritesNoRuleKey) {
    const auto parameter = LabTestParameterDefinitionDTO::fromJson(Json::parse(R"({"code":"fc","evaluation_rules":null})"));
    const Json written = parameter.toJson();
    EXPECT_FALSE(written.contains("evaluation_rules"));
    EXPECT_FALSE(written.contains("unit_code"));
    EXPECT_EQ(written.at("value_type"), "NUMERIC");
    EXPECT_TRUE(LabTestParameterDefinitionDTO::fromJson(written).evaluationRules.empty());
}

// An array or a text in place of an object is replaced by {} without an error, unlike the lists in
// the next test. A proper object is kept with its content.
TEST(LabTestCatalogRecordsTest, MapsCopyObjectsOnly) {
    EXPECT_EQ(LabTestVersionDTO::fromJson(Json::parse(R"({"configuration":[1,2]})")).configuration, Json::object());
    EXPECT_EQ(LabResultEvaluationRuleDTO::fromJson(Json::parse(R"({"context_criteria":"x"})")).contextCriteria, Json::object());
    EXPECT_EQ(LabTestVersionDTO::fromJson(Json::parse(R"({"configuration":{"scope":"FACILITY"}})")).configuration.at("scope"),
              "FACILITY");
}

TEST(LabTestCatalogRecordsTest, MalformedListsFailTheWholeRead) {
    // The last two cases hide the fault one level down, in a parameter's rules, and must still
    // fail the read of the version.
    for (const char* json : {R"({"parameters":"x"})", R"({"parameters":[1]})", R"({"parameters":[{"evaluation_rules":{}}]})",
                             R"({"parameters":[{"evaluation_rules":["r"]}]})"}) {
        SCOPED_TRACE(json);
        EXPECT_THROW(LabTestVersionDTO::fromJson(Json::parse(json)), LabRecordReadError);
    }
    // Null is the one value other than a list that is accepted here.
    EXPECT_NO_THROW(LabTestVersionDTO::fromJson(Json::parse(R"({"parameters":null})")));
}

TEST(LabTestCatalogRecordsTest, WrittenVersionReadsBackFieldByField) {
    const auto original = LabTestVersionDTO::fromJson(Json::parse(R"({
        "uuid":"a1","test_definition_id":"CUBE","version_number":"2.0","name_ar":"مكعب","name_en":"Cube",
        "configuration":{"scope":"FACILITY","version_status":"PUBLISHED"},"is_active":false,
        "parameters":[{"uuid":"p1","code":"fc","unit_code":"MPa","default_method_id":"m","is_required":false,"display_order":2,
            "evaluation_rules":[{"id":"r1","rule_code":"min","min_value":20,"max_value":"40.5","expected_text":"ok",
                                 "expression":"x>1","context_criteria":{"age":28}}]}]})"));
    const Json written = original.toJson();
    // The id was read from "uuid" but goes out as "id", so the written form differs from the input
    // while the value stays "a1".
    EXPECT_FALSE(written.contains("uuid"));
    EXPECT_EQ(written.at("id"), "a1");
    const auto again = LabTestVersionDTO::fromJson(written);
    // A member missing from the field table would be absent from both sides and go unnoticed here,
    // so the checks below look at the fields themselves.
    EXPECT_EQ(again.toJson(), written);
    ASSERT_EQ(again.parameters.size(), 1u);
    const auto& parameter = again.parameters.front();
    EXPECT_EQ(parameter.id, "p1");
    EXPECT_EQ(parameter.unitCode, QStringLiteral("MPa"));
    EXPECT_FALSE(parameter.isRequired);
    ASSERT_EQ(parameter.evaluationRules.size(), 1u);
    // This id came in under "id", went out under "uuid" and is found again through that key.
    EXPECT_EQ(parameter.evaluationRules.front().id, "r1");
    // The input held the text "40.5"; after the round trip it is the number.
    EXPECT_EQ(parameter.evaluationRules.front().maxValue, 40.5);
    EXPECT_FALSE(again.isActive);
    EXPECT_EQ(again.nameAr, "مكعب");
}

TEST(LabTestCatalogRecordsTest, CopyWithReplacesConfigurationAndFlagOnly) {
    const auto version = LabTestVersionDTO::fromJson(Json::parse(R"({"id":"v","name_en":"Slump","parameters":[{"code":"s"}]})"));
    // A configuration and a flag unlike the source's values make both replacements visible, while
    // the name and parameters must carry over.
    const auto copy = version.copyWith(Json{{"version_status", "PUBLISHED"}}, false);
    EXPECT_EQ(copy.configuration.at("version_status"), "PUBLISHED");
    EXPECT_FALSE(copy.isActive);
    EXPECT_EQ(copy.nameEn, "Slump");
    ASSERT_EQ(copy.parameters.size(), 1u);
    EXPECT_EQ(copy.parameters.front().code, "s");
    // The source must keep its own flag and configuration, which shows that copyWith works on a
    // separate record.
    EXPECT_TRUE(version.isActive);
    EXPECT_EQ(version.configuration, Json::object());
}

}  // namespace
}  // namespace nuvra::lab
