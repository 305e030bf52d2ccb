/*
 * Checks the round trip from a stored field through a draft and back. Each test opens a draft on
 * the same sample field, edits some values, and compares what toField() returns with expected
 * values, including parts of the field that the draft never holds.
 */
#include "platform/dynamic_builder/fields_panel/field_editor_draft.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

// The sample has a lower-case type, a rule key the draft does not know, and a description and
// display order outside the draft, so the tests can tell converted values from values carried
// over.
DynamicFieldDefinitionDTO numberField() {
    DynamicFieldDefinitionDTO field;
    field.fieldCode = QStringLiteral("hb");
    field.dataType = QStringLiteral("number");
    field.unit = QStringLiteral("g/dL");
    field.calculationFormula = QStringLiteral("a * 2");
    field.validationRules = Json::parse(R"({"min": 5, "max": 20, "regex": "^x$", "custom": true})");
    field.dataSource.staticOptions = {QStringLiteral("low")};
    field.dataSource.parameters = Json::parse(R"({"lang": "ar"})");
    field.description = QStringLiteral("kept");
    field.displayOrder = 7;
    return field;
}

TEST(FieldEditorDraft, OpensWithTheFieldsValuesAndAnUpperCaseType) {
    const FieldEditorDraft draft = FieldEditorDraft::from(numberField());
    EXPECT_EQ(draft.selectedType, "NUMBER");
    EXPECT_EQ(draft.minimum, "5");
    EXPECT_EQ(draft.maximum, "20");
    EXPECT_EQ(draft.pattern, "^x$");
    EXPECT_EQ(draft.formula, "a * 2");
    // Saving an untouched draft still changes the type, from "number" to "NUMBER".
    EXPECT_EQ(draft.toField(numberField()).dataType, "NUMBER");
}

TEST(FieldEditorDraft, LimitsAreStoredAsWholeNumbersDecimalsOrText) {
    struct Case {
        const char* typed;
        Json stored;
    };
    // " 7 " shows that blanks around a number do not turn it into text.
    const Case cases[] = {{"10", 10}, {"2.5", 2.5}, {"abc", "abc"}, {" 7 ", 7}, {"-3", -3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FieldEditorDraft draft = FieldEditorDraft::from(numberField());
        draft.minimum = QString::fromLatin1(c.typed);
        const Json stored = draft.toField(numberField()).validationRules.at("min");
        EXPECT_EQ(stored, c.stored);
        // JSON equality treats 10 and 10.0 as equal, so the integer check is what proves that a
        // whole number is stored as one.
        EXPECT_EQ(stored.is_number_integer(), c.stored.is_number_integer());
    }
}

TEST(FieldEditorDraft, AnEmptiedBoxRemovesItsEntryAndTheRestStays) {
    FieldEditorDraft draft = FieldEditorDraft::from(numberField());
    draft.minimum.clear();
    draft.pattern.clear();
    // Blanks alone count as an empty formula, as toField() trims before it tests.
    draft.formula = QStringLiteral("   ");
    const DynamicFieldDefinitionDTO saved = draft.toField(numberField());
    // "custom" survives because the rules are edited in a copy of the original's.
    EXPECT_EQ(saved.validationRules, Json::parse(R"({"max": 20, "custom": true})"));
    EXPECT_FALSE(saved.calculationFormula);
    EXPECT_EQ(saved.description, "kept");
    EXPECT_EQ(saved.displayOrder, 7);
}

TEST(FieldEditorDraft, CodeIsTrimmedPatternKeptAsTypedParametersDropped) {
    FieldEditorDraft draft = FieldEditorDraft::from(numberField());
    draft.code = QStringLiteral("  hb_level ");
    draft.pattern = QStringLiteral(" ^[A-Z]+$ ");
    draft.formula = QStringLiteral(" (a + b) / 2 ");
    const DynamicFieldDefinitionDTO saved = draft.toField(numberField());
    EXPECT_EQ(saved.fieldCode, "hb_level");
    // The blanks around the pattern survive, while those around the code and formula go.
    EXPECT_EQ(saved.validationRules.at("regex"), " ^[A-Z]+$ ");
    EXPECT_EQ(saved.calculationFormula, QStringLiteral("(a + b) / 2"));
    EXPECT_EQ(saved.dataSource.parameters, Json::object());
    EXPECT_EQ(saved.unit, "g/dL") << "a hidden input keeps its value";
}

TEST(FieldEditorDraft, OptionsIgnoreBlanksAndDuplicatesAndAppendLast) {
    FieldEditorDraft draft = FieldEditorDraft::from(numberField());
    EXPECT_FALSE(draft.addOption(QStringLiteral("low")));
    EXPECT_FALSE(draft.addOption(QStringLiteral("   ")));
    // " Low " is trimmed to "Low" and accepted beside "low", because only an exact match is a
    // duplicate.
    EXPECT_TRUE(draft.addOption(QStringLiteral(" Low ")));
    EXPECT_TRUE(draft.addOption(QStringLiteral("high")));
    // Removing position 0 takes out the original "low" and leaves the two added options in the
    // order they were added.
    draft.removeOption(0);
    EXPECT_EQ(draft.toField(numberField()).dataSource.staticOptions, (QStringList{"Low", "high"}));
}

}  // namespace
}  // namespace nuvra::dynamic_builder
