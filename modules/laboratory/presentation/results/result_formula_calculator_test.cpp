/*
 * Runs the calculator on small hand-built value maps and checks the texts it writes, the variables
 * it offers to formulas and its rounding. The helpers at the top build expression trees, formulas,
 * value maps and fields, so that a case fits on one line. Most tests let evaluate change a map in
 * place and then read the calculated codes back from it. The tables stream a name or input with
 * each failure, which tells the row that broke.
 */
#include "modules/laboratory/presentation/results/result_formula_calculator.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuvra::lab {
namespace {

using dynamic_runtime::DynamicFieldRole;
using dynamic_runtime::DynamicRuntimeField;
using dynamic_runtime::DynamicRuntimeFormula;
using dynamic_runtime::NuvraFormulaAst;

// A constant node carries its number as text, so "0" and "1e300" in the cases below are parsed on
// the way to the result.
Json constant(const char* value) { return Json{{"type", "constant"}, {"value", value}}; }
Json variable(const char* name) { return Json{{"type", "variable"}, {"name", name}}; }
Json binary(const char* op, Json left, Json right) {
    return Json{{"type", "binary"}, {"op", op}, {"left", std::move(left)}, {"right", std::move(right)}};
}

// Without a tree compiledAst stays unset and only the expression text can give a value. A tree is
// wrapped under "root", the shape the AST reader is given here. The default precision of 2
// explains expected texts such as "5.00".
DynamicRuntimeFormula formula(const char* target, std::optional<Json> tree, const char* text = "", qint64 precision = 2) {
    DynamicRuntimeFormula f;
    f.targetFieldCode = QString::fromUtf8(target);
    f.expressionStr = QString::fromUtf8(text);
    f.precision = precision;
    if (tree) f.compiledAst = NuvraFormulaAst::fromJson(Json{{"root", *tree}});
    return f;
}

// Entries are set in the order listed. That order matters, because the positional names p1, p2 and
// so on count the entries of the map.
LabFieldValues values(std::initializer_list<std::pair<const char*, const char*>> entries) {
    LabFieldValues map;
    for (const auto& [code, text] : entries) map.set(QString::fromUtf8(code), QString::fromUtf8(text));
    return map;
}

DynamicRuntimeField roleField(const char* code, DynamicFieldRole role) {
    DynamicRuntimeField f;
    f.fieldCode = QString::fromUtf8(code);
    f.fieldRole = role;
    return f;
}

// The result is ordered by source: formula targets first, then fields with the calculated role,
// then label matches in the order of the labels map.
TEST(ResultFormulaCalculator, CalculatedCodesComeFromFormulasRolesAndLabelsOnce) {
    const LabFieldValues labels = values(
        {{"mass", "Mass"}, {"total", "Total mass"}, {"w", "Water consumption"}, {"c", "Calculated area"}, {"area", "Area"}});
    const QStringList codes = ResultFormulaCalculator::calculatedCodes(
        labels,
        {roleField("mass", DynamicFieldRole::input), roleField("strength", DynamicFieldRole::calculated),
         roleField("area", DynamicFieldRole::calculated)},
        {formula("area", std::nullopt, "[mass] * 2"), formula("density", std::nullopt)});
    // The formulas give area and density; the roles add strength, while area is already in the
    // list. The labels then add total, w and c. "Water consumption" matches because "consumption"
    // contains "sum"; "Mass" matches nothing and stays an input.
    EXPECT_EQ(codes, (QStringList{"area", "density", "strength", "total", "w", "c"}));

    // A formula target in another letter case stands for the schema field.
    const QStringList matched = ResultFormulaCalculator::calculatedCodes(
        {}, {roleField("Strength", DynamicFieldRole::calculated)}, {formula("STRENGTH", std::nullopt, "1")});
    // The two spellings merge into one code, and the schema field's spelling is the one kept.
    EXPECT_EQ(matched, (QStringList{"Strength"}));
}

TEST(ResultFormulaCalculator, VariablesCarryEveryNameFormAndNumberOnlyInputs) {
    const LabFieldValues labels = values({{"Mass", "Dry Mass"}});
    const LabFieldValues map = values({{"Mass", "12.5"}, {"calc", "3"}, {"empty", "  "}, {"note", " abc "}, {"comma", "12,5"}});
    double sum = -1;
    // The calculated test is left empty, so only the code list marks "calc" as calculated. The sum
    // starts at -1 to show that the call overwrites it rather than adding to it.
    const Json vars = ResultFormulaCalculator::variables({"calc"}, labels, {}, map, &sum);
    struct Case {
        const char* name;
        Json expected;  // null: absent
    };
    // Numbering runs Mass 1, empty 2, note 3, comma 4. The calculated entry keeps its code name
    // but takes no number, so nothing reaches p5. Texts are passed on untrimmed, and "12,5" stays
    // a text. A label is offered as written and in lower case, but not in upper case.
    const std::vector<Case> cases = {
        {"Mass", 12.5},   {"mass", 12.5},        {"MASS", 12.5},       {"[Mass]", 12.5},    {"[mass]", 12.5},
        {"[MASS]", 12.5}, {"Dry Mass", 12.5},    {"[Dry Mass]", 12.5}, {"dry mass", 12.5},  {"[dry mass]", 12.5},
        {"p1", 12.5},     {"[p1]", 12.5},        {"param_1", 12.5},    {"[param_1]", 12.5}, {"f1", 12.5},
        {"[f1]", 12.5},   {"field_1", 12.5},     {"[field_1]", 12.5},  {"calc", 3.0},       {"empty", nullptr},
        {"p2", nullptr},  {"note", " abc "},     {"p3", " abc "},      {"comma", "12,5"},   {"p4", "12,5"},
        {"p5", nullptr},  {"DRY MASS", nullptr},
    };
    for (const Case& c : cases) {
        if (c.expected.is_null()) {
            EXPECT_FALSE(vars.contains(c.name)) << c.name;
        } else {
            // The presence check ends the test here, before at() is asked for a key the map lacks.
            ASSERT_TRUE(vars.contains(c.name)) << c.name;
            EXPECT_EQ(vars.at(c.name), c.expected) << c.name;
        }
    }
    // A calculated entry and texts stay out of the sum; the empty input keeps number 2.
    EXPECT_DOUBLE_EQ(sum, 12.5);
}

// A formula's tree is tried first and its text second. The sum rule serves only codes without a
// formula, so a failed formula under the label "Sum" still gives the empty text.
TEST(ResultFormulaCalculator, ResolutionChainPerFormula) {
    struct Case {
        const char* name;
        QList<DynamicRuntimeFormula> formulas;
        const char* label;
        const char* expected;
    };
    const Json ab = binary("add", variable("A"), variable("B"));
    // With A = 2 and B = 3 the tree gives 2 + 3 = 5. A tree result of 2 - 2 = 0 counts as a value,
    // so neither the text nor the sum replaces it. 2 / 0 gives none, and the text then yields 2 *
    // 3 = 6. Precision 25 is cut to 20 decimals and -3 is raised to 0.
    const std::vector<Case> cases = {
        {"tree value", {formula("C", ab)}, "C", "5.00"},
        {"tree zero is a value", {formula("C", binary("subtract", variable("A"), variable("A")), "[A] + [B]")}, "Total", "0.00"},
        {"tree fails, text used", {formula("C", binary("divide", variable("A"), constant("0")), "[A] * [B]")}, "C", "6.00"},
        {"no tree, text used", {formula("C", std::nullopt, "[B] / 2", 3)}, "C", "1.500"},
        {"nothing computes", {formula("C", binary("divide", variable("A"), constant("0")))}, "Sum", ""},
        {"no formula, total label", {}, "Total", "5.00"},
        {"no formula, sum in code only", {}, "C", ""},
        {"no formula, plain label", {}, "Calculated", ""},
        {"precision clamped high", {formula("C", ab, "", 25)}, "C", "5.00000000000000000000"},
        {"precision clamped low", {formula("C", ab, "", -3)}, "C", "5"},
    };
    for (const Case& c : cases) {
        LabFieldValues map = values({{"A", "2"}, {"B", "3"}, {"C", ""}});
        const LabFieldValues labels = values({{"C", c.label}});
        ResultFormulaCalculator::evaluate({"C"}, labels, c.formulas, {}, map);
        EXPECT_EQ(labFieldValue(map, "C"), QString::fromUtf8(c.expected)) << c.name;
    }
    // The sum rule also reads the code itself.
    LabFieldValues map = values({{"A", "2"}, {"B", "3"}});
    // There is no label here, so the "SUM" in the code alone selects the rule: 2 + 3 = 5.
    ResultFormulaCalculator::evaluate({"SUM_AB"}, {}, {}, {}, map);
    EXPECT_EQ(labFieldValue(map, "SUM_AB"), "5.00");
    // The map had no entry for the code, so evaluate added one behind the inputs A and B.
    EXPECT_EQ(map.entries().back().first, "SUM_AB");
}

// Rounding looks at the exact binary value of the double, not at its short decimal spelling.
TEST(ResultFormulaCalculator, ToFixedRoundsAsEcmaScript) {
    struct Case {
        double value;
        qint64 precision;
        const char* expected;
    };
    // 2.675, 1.005 and 1.45 are stored slightly below their spelling and round down. 0.125, 2.5
    // and -1.5 are exact ties and round away from zero. Negative zero loses its sign, but -0.001
    // keeps it as "-0.00". Precision 25 is cut to 20 decimals, which brings the binary tail of
    // 123.456 into view.
    const std::vector<Case> cases = {
        {2.675, 2, "2.67"},   {0.125, 2, "0.13"},
        {1.005, 2, "1.00"},   {-0.0, 2, "0.00"},
        {2.0, 3, "2.000"},    {2.5, 0, "3"},
        {-1.5, 0, "-2"},      {1.45, 1, "1.4"},
        {1e21, 2, "1e+21"},   {123.456, 25, "123.45600000000000306954"},
        {-0.001, 2, "-0.00"}, {1234.5678, 1, "1234.6"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ResultFormulaCalculator::toFixed(c.value, c.precision), QString::fromUtf8(c.expected)) << c.value;
    }
}

TEST(ResultFormulaCalculator, LaterCodeIsReadAtItsNewValue) {
    // C2 reads C1, which is computed after it in the same pass.
    const QList<DynamicRuntimeFormula> formulas{formula("C2", binary("multiply", variable("C1"), constant("10"))),
                                                formula("C1", binary("add", variable("A"), constant("1")))};
    LabFieldValues map = values({{"A", "4"}, {"C1", "1"}, {"C2", ""}});
    ResultFormulaCalculator::evaluate({"C2", "C1"}, {}, formulas, {}, map);
    // C1 becomes 4 + 1 = 5 and C2 then 5 * 10 = 50. Reading the old C1 of 1 would have given
    // 10.00.
    EXPECT_EQ(labFieldValue(map, "C2"), "50.00");
    EXPECT_EQ(labFieldValue(map, "C1"), "5.00");

    // Formulas reading each other in a circle never get a value.
    const QList<DynamicRuntimeFormula> circle{formula("C1", binary("add", variable("C2"), constant("1"))),
                                              formula("C2", binary("add", variable("C1"), constant("1")))};
    // Both codes start with old results, 3 and 4. They must not serve as a starting point, or C1
    // would come out as 4 + 1 = 5.
    LabFieldValues looped = values({{"C1", "3"}, {"C2", "4"}});
    ResultFormulaCalculator::evaluate({"C1", "C2"}, {}, circle, {}, looped);
    EXPECT_EQ(labFieldValue(looped, "C1"), QString());
    EXPECT_EQ(labFieldValue(looped, "C2"), QString());
}

TEST(ResultFormulaCalculator, InputWithoutValueEmptiesEveryFormulaAfterIt) {
    // Area reads two inputs; strength reads the area, once by tree and once by text.
    const QList<DynamicRuntimeFormula> formulas{
        formula("AREA", binary("multiply", variable("LENGTH"), variable("WIDTH"))),
        formula("STRENGTH", binary("divide", binary("multiply", variable("LOAD"), constant("1000")), variable("AREA"))),
        formula("STRENGTH_TEXT", std::nullopt, "[LOAD] * 1000 / [AREA]")};
    const QStringList codes{"AREA", "STRENGTH", "STRENGTH_TEXT"};
    const LabFieldValues labels = values({{"AREA", "Area"}, {"STRENGTH", "Compressive strength"}});
    LabFieldValues map = values({{"LENGTH", "150"}, {"WIDTH", "15"}, {"LOAD", "562.5"}});
    ResultFormulaCalculator::evaluate(codes, labels, formulas, {}, map);
    // 150 * 15 = 2250 and 562.5 * 1000 / 2250 = 250. These are assertions because the cases below
    // start from this filled map.
    ASSERT_EQ(labFieldValue(map, "AREA"), "2250.00");
    ASSERT_EQ(labFieldValue(map, "STRENGTH"), "250.00");
    ASSERT_EQ(labFieldValue(map, "STRENGTH_TEXT"), "250.00");

    struct Case {
        const char* input;
        const char* text;
    };
    // "15O" ends in a letter and "150," in a comma, so neither is a number. "1e308" is a finite
    // number, but multiplied by 150 it overflows. Empty and blank inputs count as missing.
    const std::vector<Case> cases = {
        {"WIDTH", "15O"}, {"LENGTH", "150,"}, {"WIDTH", "1e308"}, {"LENGTH", ""}, {"WIDTH", "  "},
    };
    for (const Case& c : cases) {
        LabFieldValues typed = map;  // the previous keystroke's results still stand in it
        typed.set(QString::fromUtf8(c.input), QString::fromUtf8(c.text));
        ResultFormulaCalculator::evaluate(codes, labels, formulas, {}, typed);
        // STRENGTH does not read LENGTH or WIDTH itself; it must empty because AREA has no value,
        // although the map still held 2250.00 for it.
        for (const QString& code : codes) EXPECT_EQ(labFieldValue(typed, code), QString()) << c.text << " " << code.toStdString();
    }

    // Load alone gone leaves the area standing.
    LabFieldValues noLoad = map;
    // AREA does not depend on LOAD, so only the strength formulas lose their value.
    noLoad.set("LOAD", "abc");
    ResultFormulaCalculator::evaluate(codes, labels, formulas, {}, noLoad);
    EXPECT_EQ(labFieldValue(noLoad, "AREA"), "2250.00");
    EXPECT_EQ(labFieldValue(noLoad, "STRENGTH"), QString());
}

TEST(ResultFormulaCalculator, NonFiniteResultsAndTextsGiveNoValue) {
    // The product would be 1e600, far above the largest double of about 1.8e308, so it becomes
    // infinite.
    const Json huge = binary("multiply", constant("1e300"), constant("1e300"));
    struct Case {
        const char* name;
        DynamicRuntimeFormula formula;
        const char* x;
    };
    const std::vector<Case> cases = {
        {"overflow", formula("C", huge), "1"},
        {"division by zero in the text", formula("C", std::nullopt, "[X] / 0"), "1"},
        {"text input", formula("C", binary("add", variable("X"), constant("1"))), "abc"},
        {"decimal comma is a text", formula("C", binary("add", variable("X"), constant("1"))), "12,5"},
    };
    for (const Case& c : cases) {
        // C starts with "7", so the check also proves that an old result is replaced by the empty
        // text and not left standing.
        LabFieldValues map = values({{"X", c.x}, {"C", "7"}});
        ResultFormulaCalculator::evaluate({"C"}, {}, {c.formula}, {}, map);
        EXPECT_EQ(labFieldValue(map, "C"), QString()) << c.name;
    }
}

TEST(ResultFormulaCalculator, CalculatedTestKeepsEntriesOutOfSumAndNumbering) {
    LabFieldValues map = values({{"A", "2"}, {"K", "100"}, {"B", "3"}, {"TOTAL", ""}});
    const LabFieldValues labels = values({{"TOTAL", "Total"}});
    // K is not in the list of calculated codes; only this test marks it as calculated.
    const auto isK = [](const QString& code) { return code == QLatin1String("K"); };
    const Json vars = ResultFormulaCalculator::variables({"TOTAL"}, labels, isK, map);
    // K takes no number, so B follows A directly as p2. The sum below is therefore 2 + 3 = 5 and
    // not 105.
    EXPECT_EQ(vars.at("p2"), 3.0);
    ResultFormulaCalculator::evaluate({"TOTAL"}, labels, {}, isK, map);
    EXPECT_EQ(labFieldValue(map, "TOTAL"), "5.00");

    // With no entries at all evaluate leaves the map empty and adds no TOTAL, unlike SUM_AB above,
    // which was added to a filled map.
    LabFieldValues empty;
    ResultFormulaCalculator::evaluate({"TOTAL"}, labels, {}, {}, empty);
    EXPECT_TRUE(empty.isEmpty());
}

}  // namespace
}  // namespace nuvra::lab
