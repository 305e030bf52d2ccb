/*
 * Checks the pure functions behind the formula editor: expression edits, the check line,
 * simulation values and the formula list. Most tests run a table of inputs or build a small
 * definition in memory, so no dialog or stored data is needed. The list tests chain load, written
 * and withoutFormula, because what one writes must be read back correctly by the next.
 */
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/formula_panel/formula_expression_edits.h"
#include "platform/dynamic_builder/formula_panel/formula_list_edits.h"
#include "platform/dynamic_builder/formula_panel/formula_simulation.h"
#include "platform/localization/platform_localization_engine.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_builder {
namespace {

// Builds a field with only the members that load reads. A null formula leaves calculationFormula
// unset, which differs from an empty text. The unit goes through UTF-8 because "mm²" is not ASCII.
DynamicFieldDefinitionDTO field(const char* code, const char* formula = nullptr, const char* unit = "") {
    DynamicFieldDefinitionDTO f;
    f.fieldCode = QString::fromLatin1(code);
    f.unit = QString::fromUtf8(unit);
    if (formula) f.calculationFormula = QString::fromLatin1(formula);
    return f;
}

TEST(FormulaExpressionEdits, TokensAreAppendedWithSingleSpaces) {
    struct Case {
        const char* before;
        const char* token;
        const char* after;
    };
    // The outer spaces of "  x  " go before the token is joined, so exactly one space separates
    // them. An empty text gets no leading space.
    const Case cases[] = {{"", "+", "+"}, {"a", "load", "a load"}, {"  x  ", "ROUND(", "x ROUND("}, {"a +", "b", "a + b"}};
    for (const Case& c : cases) {
        EXPECT_EQ(formula_expression::withToken(QString::fromLatin1(c.before), QString::fromLatin1(c.token)), c.after)
            << c.before;
    }
}

TEST(FormulaExpressionEdits, DeletingTheLastTokenDropsTheLastToken) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Only spaces separate tokens: "load*2" is a single part and vanishes whole. In " a  b " the
    // double space yields an empty part between a and b, so removing b leaves "a" plus one space.
    const Case cases[] = {{"a + b", "a +"}, {"load", ""}, {"load*2", ""}, {"", ""}, {" a  b ", "a "}};
    for (const Case& c : cases)
        EXPECT_EQ(formula_expression::withoutLastToken(QString::fromLatin1(c.before)), c.after) << c.before;
}

// Expected text of a sound check. It is built from the same translation key as the code under
// test, so the comparison does not depend on the wording of one language. With empty codes the
// separating space stays at the end.
QString sound(const char* codes) {
    return PlatformLocalizationEngine::translate(QStringLiteral("formulaCheckSound")) + QLatin1Char(' ') +
           QString::fromLatin1(codes);
}
// Counterpart for the faulty state; the codes are the undefined references joined with a comma and
// a space.
QString undefined(const char* codes) {
    return PlatformLocalizationEngine::translate(QStringLiteral("formulaCheckUndefined")) + QLatin1Char(' ') +
           QString::fromLatin1(codes);
}

TEST(FormulaExpressionEdits, TheCheckLineStates) {
    using State = formula_expression::Check::State;
    // The target "ratio" is listed on purpose: its self-reference must be reported although the
    // code itself is available.
    const QStringList available{"load", "area", "ratio", "strength"};
    struct Case {
        const char* expression;
        const char* target;
        State state;
        QString text;
        int syntaxIssues;
    };
    // State and syntax issues are independent. "load +" has one issue yet stays sound, because its
    // only reference, load, is available. "ratio * 2" targeting ratio is faulty with no undefined
    // code, so its text ends after the translated words and a space.
    const Case cases[] = {
        {"   ", "x", State::none, QString(), 0},
        {"load / area", "strength", State::sound, sound("load, area"), 0},
        {"2 * 3", "x", State::sound, sound(""), 0},
        {"load * mass + width", "x", State::faulty, undefined("mass, width"), 0},
        {"ratio * 2", "ratio", State::faulty, undefined(""), 0},
        {"load +", "x", State::sound, sound("load"), 1},
        {"1 2)", "x", State::sound, sound(""), 1},
    };
    for (const Case& c : cases) {
        // Names the expression in each failure message, since all rows share the same assertions.
        SCOPED_TRACE(c.expression);
        const auto check = formula_expression::check(QString::fromLatin1(c.expression), QString::fromLatin1(c.target), available);
        EXPECT_EQ(check.state, c.state);
        EXPECT_EQ(check.text, c.text);
        EXPECT_EQ(check.syntaxIssues.size(), c.syntaxIssues);
    }
}

// Covers the path from typed text to number, from tree and values to a result, and from that
// result to display text with four decimals.
TEST(FormulaSimulation, InputsResultsAndFailures) {
    EXPECT_EQ(formula_simulation::inputValue(QStringLiteral(" 12.5 ")), 12.5);
    EXPECT_EQ(formula_simulation::inputValue(QStringLiteral("abc")), 0.0);
    EXPECT_EQ(formula_simulation::inputValue(QString()), 0.0);
    // Number parsing can accept "NaN" as a value, so it needs its own case beside "abc"; both must
    // end up as 0.
    EXPECT_EQ(formula_simulation::inputValue(QStringLiteral("NaN")), 0.0);
    EXPECT_EQ(formula_simulation::resultText(12.5, QStringLiteral("MPa")), "12.5000 MPa");
    // The space before the unit remains even when there is no unit.
    EXPECT_EQ(formula_simulation::resultText(20.0, QString()), "20.0000 ");
    // A missing result is shown as two dashes, with the unit kept.
    EXPECT_EQ(formula_simulation::resultText(std::nullopt, QStringLiteral("kN")), "-- kN");

    const auto sum = formula_simulation::calculate(FormulaParser::parse(QStringLiteral("a + b")), {{"a", 10.0}, {"b", 10.0}});
    EXPECT_EQ(sum.value, 20.0);
    EXPECT_FALSE(sum.error);
    // Division by zero gives neither value nor error, which separates "no result" from a
    // calculation that failed with a message.
    const auto byZero = formula_simulation::calculate(FormulaParser::parse(QStringLiteral("a / b")), {{"a", 1.0}, {"b", 0.0}});
    EXPECT_FALSE(byZero.value);
    EXPECT_FALSE(byZero.error);
    // The tree is built from JSON to put a function the calculation rejects straight into it,
    // without going through the parser.
    const FormulaNode unsupported = FormulaNode::fromJson(
        Json::parse(R"({"type": "FUNCTION", "function_name": "MEDIAN", "args": [{"type": "NUMBER", "value": 1}]})"));
    const auto failed = formula_simulation::calculate(unsupported, {});
    // Stops the test here when there is no error, because the next line dereferences it.
    ASSERT_TRUE(failed.error);
    EXPECT_TRUE(failed.error->startsWith("Exception: ")) << failed.error->toStdString();
}

TEST(FormulaListEdits, FieldTextsAreImportedOnceAfterTheStoredFormulas) {
    DynamicDefinitionDTO d;
    // The fields cover each import case: the first "area" is imported, the second is a duplicate
    // code, "stored" already has a stored formula, and "plain" has no text.
    d.fields = {field("area", "w ** 2", "mm²"), field("area", "x * 3"), field("stored", "y + 1"), field("plain")};
    d.fields[0].description = QStringLiteral("square");
    FormulaDefinitionDTO stored;
    stored.targetFieldCode = QStringLiteral("stored");
    stored.expressionAst = FormulaParser::parse(QStringLiteral("q * 2"));
    // Of three entries only the first loads. The number 5 is not an object, and the object with a
    // text as its dependencies cannot be read as a formula.
    d.capabilitiesData = Json::object({{"formulas", Json::array({stored.toJson(), 5, Json::object({{"dependencies", "bad"}})})}});
    const formula_list::Formulas formulas = formula_list::load(d);
    ASSERT_EQ(formulas.size(), 2);
    EXPECT_EQ(formulas[0].targetFieldCode, "stored");
    EXPECT_EQ(formulas[1].targetFieldCode, "area");
    // The field text "w ** 2" comes back with the caret as its power operator.
    EXPECT_EQ(formulas[1].expressionAst.toExpressionString(), "w ^ 2");
    EXPECT_EQ(formulas[1].outputDataType, "DECIMAL");
    EXPECT_EQ(formulas[1].unit, QStringLiteral("mm²"));
    EXPECT_EQ(formulas[1].description, "square");
    EXPECT_EQ(formulas[1].dependencies, QStringList{"w"});
    EXPECT_TRUE(formulas[1].isVisible);
}

TEST(FormulaListEdits, WritingKeepsOtherEntriesAndDeletingClearsTheFieldText) {
    DynamicDefinitionDTO d;
    d.fields = {field("area", "w * h"), field("w")};
    d.capabilitiesData = Json::parse(R"({"test_results": {"clinical_significance": "kept"}})");
    const formula_list::Formulas formulas = formula_list::load(d);
    // Writing turns the formula imported from the field text into a stored entry, so the list has
    // size 1 although the definition started without one.
    const DynamicDefinitionDTO written = formula_list::written(d, formulas);
    EXPECT_EQ(written.capabilitiesData.at("test_results"), d.capabilitiesData.at("test_results"));
    ASSERT_EQ(written.capabilitiesData.at("formulas").size(), 1);

    // Position 0 is the formula for "area", whose field still carries the text "w * h". Both
    // sources must be cleared for the deletion to last.
    const DynamicDefinitionDTO deleted = formula_list::withoutFormula(written, formulas, 0);
    EXPECT_TRUE(deleted.capabilitiesData.at("formulas").empty());
    EXPECT_FALSE(deleted.fields[0].calculationFormula);
    EXPECT_TRUE(formula_list::load(deleted).isEmpty()) << "the reload does not bring it back";
    EXPECT_EQ(deleted.capabilitiesData.at("test_results"), d.capabilitiesData.at("test_results"));
    EXPECT_TRUE(d.fields[0].calculationFormula) << "the given definition is untouched";
}

// The list holds targets "0", "1" and "2", so a replacement at position 1 is visible by its new
// target while the size stays 3.
TEST(FormulaListEdits, SavingReplacesAtItsPositionOrAppends) {
    formula_list::Formulas list(3);
    for (int i = 0; i < 3; ++i) list[i].targetFieldCode = QString::number(i);
    FormulaDefinitionDTO changed;
    changed.targetFieldCode = QStringLiteral("new");
    EXPECT_EQ(formula_list::saved(list, 1, changed)[1].targetFieldCode, "new");
    EXPECT_EQ(formula_list::saved(list, 1, changed).size(), 3);
    EXPECT_EQ(formula_list::saved(list, std::nullopt, changed).back().targetFieldCode, "new");
    // Position 7 lies outside the three entries, so the formula is appended and the size becomes
    // 4.
    EXPECT_EQ(formula_list::saved(list, 7, changed).size(), 4);
}

}  // namespace
}  // namespace nuvra::dynamic_builder
