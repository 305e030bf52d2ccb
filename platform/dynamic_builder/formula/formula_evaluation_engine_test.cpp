/*
 * Checks formulas from typed text to result: run parses a text and evaluates the tree, and
 * expectSame compares the outcome with a table row. Other trees are built by hand, which allows
 * nodes with a missing operand, operator or name. The tests tell three outcomes apart: a number
 * (NaN and infinity included), no value, and an exception. The last test covers the entry points
 * that turn an exception into no value.
 */
#include "platform/dynamic_builder/formula/formula_evaluation_engine.h"

#include "platform/dynamic_builder/formula/formula_errors.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/formula/formula_test_support.h"
#include "platform/dynamic_builder/formula/formula_text_evaluation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nuvra::dynamic_builder {
namespace {

using namespace test_trees;

using test_numbers::inf;
using test_numbers::nan;

// Exceptions are not caught here, so tests can expect them. With the default empty object a field
// name finds no value.
std::optional<double> run(const char* text, const Json& values = Json::object()) {
    return FormulaEvaluationEngine::evaluate(FormulaParser::parse(QString::fromUtf8(text)), values);
}

// NaN does not equal itself and -0.0 equals 0.0, so plain equality would reject a right NaN and
// miss a wrong sign. The ASSERT leaves this helper alone, before an empty optional is read; the
// remaining table rows still run.
void expectSame(std::optional<double> actual, std::optional<double> expected, const std::string& label) {
    ASSERT_EQ(actual.has_value(), expected.has_value()) << label;
    if (!expected) return;
    if (std::isnan(*expected)) {
        EXPECT_TRUE(std::isnan(*actual)) << label << " gave " << *actual;
    } else {
        EXPECT_EQ(*actual, *expected) << label;
        EXPECT_EQ(std::signbit(*actual), std::signbit(*expected)) << label << " sign";
    }
}

struct Case {
    const char* text;
    std::optional<double> expected;
};

TEST(FormulaEvaluationEngine, ComputesArithmeticAndFunctions) {
    // Powers group from the left, so 2 ^ 3 ^ 2 is 8 ^ 2 = 64, and a leading minus binds before ^,
    // so -2 ^ 2 is 4. Dividing by -0.0 gives no value, as by 0, while 5 / NaN is NaN. POW(2) has
    // too few arguments and gives 0; SQRT(16, [missing]) is 4 because the unused argument may lack
    // a value.
    const Case cases[] = {
        {"", 0},
        {"1 + 2 * 3", 7},
        {"2 ^ 3 ^ 2", 64},
        {"-2 ^ 2", 4},
        {"2 ^ 0.5", std::sqrt(2.0)},
        {"(-8) ^ (1/3)", nan},
        {"NaN ^ 0", 1},
        {"1 ^ NaN", 1},
        {"5 / 0", std::nullopt},
        {"0 / 0", std::nullopt},
        {"5 / (0 * -1)", std::nullopt},
        {"5 / NaN", nan},
        {"7 / 2", 3.5},
        {"SQRT(-4)", 0},
        {"SQRT(9)", 3},
        {"SQRT(NaN)", nan},
        {"ABS(-3)", 3},
        {"ABS(0 * -1)", 0},
        {"FLOOR(-2.5)", -3},
        {"CEIL(-2.5)", -2},
        {"CEIL(Infinity)", inf},
        {"FLOOR(NaN)", nan},
        {"POW(2)", 0},
        {"POW(2, 10)", 1024},
        {"POW(2, 3, 99)", 8},
        {"AVG(1, 2, 6)", 3},
        {"AVG()", 0},
        {"MIN()", 0},
        {"MIN(3, 1, 2)", 1},
        {"MAX(3, 1, 2)", 3},
        {"MIN(1, NaN, 0)", nan},
        {"MAX(NaN, 1)", nan},
        {"MIN(0, 0 * -1)", -0.0},
        {"MIN(0 * -1, 0)", -0.0},
        {"MAX(0 * -1, 0)", 0.0},
        {"SQRT(16, [missing])", 4},
        {"Infinity - Infinity", nan},
    };
    for (const auto& c : cases) expectSame(run(c.text), c.expected, c.text);
}

TEST(FormulaEvaluationEngine, RoundsThroughSixtyFourBitIntegers) {
    // The value is scaled by a power of ten, rounded with halves away from zero and scaled back:
    // 0.125 gives 12.5, 13, then 0.13. The double for 1.005 lies slightly below it, so the result
    // is 1. The digit count is cut toward zero, 2.9 to 2. An integer has no negative zero, so -0.4
    // gives +0.0.
    const Case cases[] = {
        {"ROUND()", 0},
        {"ROUND(2.5)", 3},
        {"ROUND(2.4)", 2},
        {"ROUND(-2.5)", -3},
        {"ROUND(-0.4)", 0.0},
        {"ROUND(0.125, 2)", 0.13},
        {"ROUND(1.005, 2)", 1},
        {"ROUND(1234.5, -2)", 1200},
        {"ROUND(3.14159, 2.9)", 3.14},
        {"ROUND(3.14159, -0.9)", 3},
        {"ROUND(2.567, 2)", 2.57},
        {"ROUND(0.1234567890123, 18)", std::round(0.1234567890123 * 1e18) / 1e18},
        {"ROUND(0.5, 19)", 0.5},
        {"ROUND(123456.7, -400)", 0},
    };
    for (const auto& c : cases) expectSame(run(c.text), c.expected, c.text);

    // Beyond the 64-bit range the scaled value is already whole.
    expectSame(FormulaEvaluationEngine::evaluate(call("ROUND", {n(1e305), n(2)}), Json::object()), (1e305 * 100.0) / 100.0,
               "huge value");

    // NaN and infinity have no integer form, so ROUND throws for them instead of giving no value.
    for (const char* failing : {"ROUND(NaN)", "ROUND(Infinity, 2)", "ROUND(1, NaN)", "ROUND(1, Infinity)"}) {
        EXPECT_THROW(run(failing), FormulaTypeError) << failing;
    }
    // 1e308 scaled by 1e18 leaves the double range, which fails as well.
    EXPECT_THROW(FormulaEvaluationEngine::evaluate(call("ROUND", {n(1e308), n(18)}), Json::object()), FormulaTypeError);
}

TEST(FormulaEvaluationEngine, LooksUpFieldValuesWithFallbacks) {
    // The keys differ from the references in case, spaces, underscores or brackets to reach the
    // loose matches. null_first stands before NULL FIRST so that nullfirst must pass over a null
    // to get 6.
    const Json values = Json::parse(R"({
        "mass": 12,
        "Width": "  12.5 ",
        "comma": "12,5",
        "flag": true,
        "empty": null,
        "LOWER": 3,
        "upper": 4,
        "dry_weight": 40,
        "[wet weight]": 50,
        "null_first": null,
        "NULL FIRST": 6,
        "big": "1e3",
        "obj": {"a": 1}
    })");
    // A text value counts when it reads as a number after trimming; "12,5" and true do not. In the
    // last row LOWER - 3 is 0, so the formula divides by zero.
    const Case cases[] = {
        {"mass", 12},
        {"[mass]", 12},
        {"[\"mass\"]", 12},
        {"['mass']", 12},
        {"[ Width ]", 12.5},
        {"comma", std::nullopt},
        {"flag", std::nullopt},
        {"empty", std::nullopt},
        {"missing", std::nullopt},
        {"lower", 3},
        {"UPPER", 4},
        {"[Dry Weight]", 40},
        {"DRYWEIGHT", 40},
        {"[Wet Weight]", 50},
        {"nullfirst", 6},
        {"big", 1000},
        {"obj", std::nullopt},
        {"[]", std::nullopt},
        {"[42]", 42},
        {"[0x10]", 16},
        {"[-1.5e2]", -150},
        {"mass + missing", std::nullopt},
        {"ROUND(missing, 2)", std::nullopt},
        {"ROUND(2.5, missing)", std::nullopt},
        {"AVG(mass, missing)", std::nullopt},
        {"MAX(mass, comma)", std::nullopt},
        {"POW(mass, missing)", std::nullopt},
        {"mass / (LOWER - 3)", std::nullopt},
    };
    for (const auto& c : cases) expectSame(run(c.text, values), c.expected, c.text);

    // The map is scanned in its own order; the first loose match wins.
    const Json ordered = Json::parse(R"({"Dry_Weight": 1, "dry weight": 2})");
    expectSame(run("DRYWEIGHT", ordered), 1, "scan order");
    // A number text is that number without the map being read.
    expectSame(run("[42]", Json::parse(R"({"42": 7})")), 42, "numeric name");
    // Values of another JSON kind hold no fields, which means no value and not a failure.
    expectSame(run("a", Json::array()), std::nullopt, "values not an object");
}

TEST(FormulaEvaluationEngine, ReportsFailuresWithTheirMessages) {
    // Gives the exception's text, or a marker when evaluate returns. Exceptions of unrelated types
    // pass through and fail the test.
    const auto message = [](const FormulaNode& tree) -> QString {
        try {
            FormulaEvaluationEngine::evaluate(tree, Json::object());
        } catch (const FormulaEvaluationException& e) {
            EXPECT_EQ(errorText(e), e.toString());
            return e.toString();
        }
        return QStringLiteral("no failure");
    };
    EXPECT_EQ(message(call("sum", {n(1)})), QStringLiteral("Exception: Unsupported function \"sum\"."));
    EXPECT_EQ(message(FormulaNode(FormulaNodeType::function, Json(), std::nullopt, std::nullopt, std::nullopt, std::nullopt, {})),
              QStringLiteral("Exception: Unsupported function \"\"."));
    EXPECT_EQ(message(b(n(7), "%", n(2))), QStringLiteral("Exception: Unsupported operator \"%\"."));
    // An operand fails before the operator is looked at.
    EXPECT_EQ(message(b(call("SUM", {}), "%", n(2))), QStringLiteral("Exception: Unsupported function \"SUM\"."));
    const FormulaNode halfBinary(FormulaNodeType::binaryOp, Json(), n(1), QStringLiteral("+"), std::nullopt, std::nullopt, {});
    EXPECT_EQ(message(halfBinary), QStringLiteral("Exception: Binary operator requires both operands."));
    // Arguments beyond those used are still computed, so their failures count.
    EXPECT_EQ(message(call("ABS", {n(1), call("nope", {})})), QStringLiteral("Exception: Unsupported function \"nope\"."));

    // A missing operator means +, so 2 and 3 give 5, and a null number counts as 0. A number node
    // holding the text "5" fails, although a field value of "5" would be read.
    const FormulaNode noOperator(FormulaNodeType::binaryOp, Json(), n(2), std::nullopt, n(3), std::nullopt, {});
    EXPECT_EQ(FormulaEvaluationEngine::evaluate(noOperator, Json::object()), 5.0);
    EXPECT_EQ(FormulaEvaluationEngine::evaluate(FormulaNode::number(Json()), Json::object()), 0.0);
    EXPECT_THROW(FormulaEvaluationEngine::evaluate(n(Json("5")), Json::object()), FormulaTypeError);
}

TEST(FormulaEvaluationEngine, NeverFailingEntryPoints) {
    const Json values = Json::parse(R"({"a": 1, "b": 3})");
    EXPECT_EQ(FormulaEvaluationEngine::tryEvaluate(call("sum", {}), values), std::nullopt);
    EXPECT_EQ(FormulaEvaluationEngine::tryEvaluate(FormulaParser::parse(QStringLiteral("ROUND(a, NaN)")), values), std::nullopt);

    struct TextCase {
        const char* text;
        std::optional<double> expected;
    };
    // Blank text gives no value here, whereas run gives 0 for an empty text. No row expects NaN,
    // so plain equality is enough.
    const TextCase cases[] = {
        {"[a] + [b] * 2", 7},          {"  ", std::nullopt},    {"ROUND(b / 2 + a, 1)", 2.5},
        {"a +", std::nullopt},         {"1 2", std::nullopt},   {"sum(a, b)", std::nullopt},
        {"a / (b - 3)", std::nullopt}, {"c * 2", std::nullopt}, {"ROUND(a, NaN)", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(evaluateFormulaText(QString::fromUtf8(c.text), values), c.expected) << c.text;
    }

    // A caller's own reading of names replaces the builder's lookups.
    const FormulaFieldResolver doubled = [](const QString& reference) -> std::optional<double> {
        if (reference == QLatin1String("w")) return 21.0;
        return std::nullopt;
    };
    EXPECT_EQ(evaluateFormulaText(QStringLiteral("w * 2"), doubled), 42.0);
    EXPECT_EQ(evaluateFormulaText(QStringLiteral("w * v"), doubled), std::nullopt);
    // An empty resolver leaves the field without a value and raises nothing.
    EXPECT_EQ(evaluateFormulaText(QStringLiteral("w"), FormulaFieldResolver()), std::nullopt);
}

}  // namespace
}  // namespace nuvra::dynamic_builder
