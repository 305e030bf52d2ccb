/*
 * Checks that the test results entry is strict about structure but lenient about scalars. Lists
 * and their elements must have the right kind or reading throws, while numbers and nulls in text
 * positions are converted or defaulted. Key order and the round trip are pinned as well.
 */
#include "platform/dynamic_builder/models/capabilities/test_results_capability_dto.h"

#include "platform/dynamic_builder/models/capabilities/capability_test_support.h"
#include "platform/dynamic_builder/models/json_reading.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

using capability_tests::keysOf;

// Covers the empty entry first, then one whose keys are stored in the reverse of the written
// order, which shows that reading does not depend on key order.
TEST(TestResultsCapability, ReadsDefaultsAndWritesTheThreeKeysInOrder) {
    const auto empty = TestResultsCapabilityDTO::fromJson(Json::object());
    EXPECT_EQ(empty, TestResultsCapabilityDTO{});
    EXPECT_EQ(keysOf(empty.toJson()),
              (std::vector<std::string>{"reference_ranges", "interpretation_rules", "clinical_significance"}));

    const Json stored = Json::parse(R"({
        "clinical_significance": 42,
        "interpretation_rules": [{"rule_code": "R1", "condition_expression": null, "interpretation_level": 3}],
        "reference_ranges": [{"id": "a", "target_field_code": "HGB", "normal_low": 13.5, "normal_high": 17}]
    })");
    const auto read = TestResultsCapabilityDTO::fromJson(stored);
    // The number 42 is accepted as text, as is the level 3 below. A null condition reads as empty
    // text.
    EXPECT_EQ(read.clinicalSignificance, "42");
    ASSERT_EQ(read.interpretationRules.size(), 1);
    EXPECT_EQ(read.interpretationRules[0].ruleCode, "R1");
    EXPECT_EQ(read.interpretationRules[0].conditionExpression, "");
    EXPECT_EQ(read.interpretationRules[0].interpretationLevel, "3");
    ASSERT_EQ(read.referenceRanges.size(), 1);
    EXPECT_EQ(read.referenceRanges[0].normalHigh, 17.0);
    // Writing and reading again gives an equal value.
    EXPECT_EQ(TestResultsCapabilityDTO::fromJson(read.toJson()), read);
}

TEST(InterpretationRule, DefaultsTheLevelAndKeepsKeyOrder) {
    const auto rule = InterpretationRuleDTO::fromJson(Json::object());
    EXPECT_EQ(rule.interpretationLevel, "NORMAL");
    EXPECT_EQ(keysOf(rule.toJson()), (std::vector<std::string>{"rule_code", "condition_expression", "interpretation_text_ar",
                                                               "interpretation_text_en", "interpretation_level"}));
}

TEST(TestResultsCapability, MalformedShapesCannotBeRead) {
    // The first four inputs break a list or one of its elements. The last has a well-formed list
    // and fails deeper down, in the range's own age limit.
    const char* malformed[] = {
        R"({"reference_ranges": {}})",
        R"({"reference_ranges": [1]})",
        R"({"interpretation_rules": "x"})",
        R"({"interpretation_rules": [[]]})",
        R"({"reference_ranges": [{"applicability": {"age_min": "old"}}]})",
    };
    for (const char* json : malformed) {
        EXPECT_THROW(TestResultsCapabilityDTO::fromJson(Json::parse(json)), JsonTypeError) << json;
    }
    // Null stands for a missing list and is no error, unlike the empty object in the first
    // malformed case.
    EXPECT_NO_THROW(TestResultsCapabilityDTO::fromJson(Json::parse(R"({"reference_ranges": null})")));
}

}  // namespace
}  // namespace nuvra::dynamic_builder
