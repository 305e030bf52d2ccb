/*
 * Checks the mapping rules with tables of inputs and expected results, run through a loop that
 * prints the failing row. The tables pin the fallbacks as well as the known words, so changing a
 * default or adding a type in test_builder_rules means changing rows here. The formula test
 * compares printed trees instead, since two spellings of a power must parse alike.
 */
#include "modules/laboratory/presentation/test_builder/test_builder_rules.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using dynamic_builder::DefinitionLifecycleStatus;
namespace rules = test_builder_rules;

// The lower-case rows hold the upper-casing in parameterValueType, and {"TEXT", true} shows a
// formula overriding a type that has its own word. The rows from NUMBER down match no branch and
// reach the final NUMERIC, the empty type included.
TEST(TestBuilderRules, FieldTypesBecomeParameterTypes) {
    const struct {
        const char* fieldType;
        bool hasFormula;
        const char* parameterType;
    } cases[] = {
        {"TEXT", false, "TEXT"},
        {"text", false, "TEXT"},
        {"TEXT", true, "CALCULATED"},
        {"CALCULATED", false, "CALCULATED"},
        {"INTEGER", false, "INTEGER"},
        {"INT", false, "INTEGER"},
        {"BOOLEAN", false, "BOOLEAN"},
        {"bool", false, "BOOLEAN"},
        {"DATE", false, "DATE"},
        {"LIST", false, "LIST"},
        {"NUMBER", false, "NUMERIC"},
        {"DECIMAL", false, "NUMERIC"},
        {"DATETIME", false, "NUMERIC"},
        {"TIME", false, "NUMERIC"},
        {"MULTI_SELECT", false, "NUMERIC"},
        {"FILE", false, "NUMERIC"},
        {"SECTION", false, "NUMERIC"},
        {"HTML", false, "NUMERIC"},
        {"", false, "NUMERIC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::parameterValueType(QString::fromLatin1(c.fieldType), c.hasFormula), c.parameterType)
            << c.fieldType << " formula " << c.hasFormula;
    }
}

// NUMBER and DECIMAL fold into one builder type, as SELECT does into LIST, so these spellings
// can't be recovered from the field type. DATETIME gives TEXT here, although the opposite table
// turns it into NUMERIC.
TEST(TestBuilderRules, ParameterTypesBecomeFieldTypes) {
    const struct {
        const char* parameterType;
        bool hasFormula;
        const char* fieldType;
    } cases[] = {
        {"NUMERIC", false, "NUMBER"},
        {"number", false, "NUMBER"},
        {"DECIMAL", false, "NUMBER"},
        {"NUMERIC", true, "CALCULATED"},
        {"calculated", false, "CALCULATED"},
        {"INTEGER", false, "INTEGER"},
        {"INT", false, "INTEGER"},
        {"BOOLEAN", false, "BOOLEAN"},
        {"BOOL", false, "BOOLEAN"},
        {"DATE", false, "DATE"},
        {"LIST", false, "LIST"},
        {"SELECT", false, "LIST"},
        {"TEXT", false, "TEXT"},
        {"DATETIME", false, "TEXT"},
        {"", false, "TEXT"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::fieldDataType(QString::fromLatin1(c.parameterType), c.hasFormula), c.fieldType)
            << c.parameterType << " formula " << c.hasFormula;
    }
}

// The text " 4.0 " passes because it is trimmed first. "-2" fails the pattern, "0" matches but is
// below 1, and the twenty nines match but overflow; all three give 1.
TEST(TestBuilderRules, VersionNumbersGiveTheDefinitionVersion) {
    const struct {
        const char* text;
        qint64 version;
    } cases[] = {
        {"2.0", 2}, {"V2", 2}, {"v3.1", 3}, {" 4.0 ", 4}, {"12", 12}, {"2.0.1", 1},
        {"abc", 1}, {"0", 1},  {"0.0", 1},  {"", 1},      {"-2", 1},  {"99999999999999999999", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(rules::definitionVersionOf(QString::fromLatin1(c.text)), c.version) << c.text;
}

// The isActive flag changes the outcome only for PUBLISHED and for a null status. The DRAFT and
// SUPERSEDED rows come with both flags to show that it doesn't matter there.
TEST(TestBuilderRules, TheVersionsOwnStatusDecidesHowItOpens) {
    const struct {
        Json versionStatus;
        bool isActive;
        DefinitionLifecycleStatus status;
    } cases[] = {
        {"DRAFT", false, DefinitionLifecycleStatus::draft},
        {"draft", true, DefinitionLifecycleStatus::draft},
        {"VALIDATED", false, DefinitionLifecycleStatus::draft},
        {"PUBLISHED", true, DefinitionLifecycleStatus::active},
        {"published", false, DefinitionLifecycleStatus::deprecated},
        {"ARCHIVED", true, DefinitionLifecycleStatus::deprecated},
        {"DEPRECATED", true, DefinitionLifecycleStatus::deprecated},
        // A superseded version opens read-only, with nothing to reactivate.
        {"SUPERSEDED", false, DefinitionLifecycleStatus::published},
        {"superseded", true, DefinitionLifecycleStatus::published},
        {"SOMETHING", true, DefinitionLifecycleStatus::draft},
        {Json(), true, DefinitionLifecycleStatus::draft},
        {Json(), false, DefinitionLifecycleStatus::deprecated},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rules::openingStatus(c.versionStatus, c.isActive), c.status) << c.versionStatus.dump() << " " << c.isActive;
    }
}

TEST(TestBuilderRules, DoubleStarIsAPowerBeforeParsing) {
    EXPECT_EQ(rules::parseFormulaText(QStringLiteral("[A] ** 2")).toExpressionString(),
              rules::parseFormulaText(QStringLiteral("[A] ^ 2")).toExpressionString());
    // Equal texts would also result if both parses failed in the same way, so this looks for the
    // operator itself.
    EXPECT_TRUE(rules::parseFormulaText(QStringLiteral("A ** 2")).toExpressionString().contains(QLatin1Char('^')));
}

}  // namespace
}  // namespace nuvra::lab
