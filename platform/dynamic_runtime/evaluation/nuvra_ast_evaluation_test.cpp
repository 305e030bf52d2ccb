/*
 * Builds trees as JSON, turns them into nodes with NuvraAstNode::fromJson and compares what
 * evaluateNuvraAst returns with the expected number, NaN or no value. Each row carries its own
 * values object, so rows do not influence each other. The path runs from JSON to result, so a
 * failure can come from reading the tree as well as from computing it.
 */
#include "platform/dynamic_runtime/evaluation/nuvra_ast_evaluation.h"

#include "platform/dynamic_runtime/evaluation/evaluation_test_support.h"

#include <vector>

namespace nuvra::dynamic_runtime {
namespace {

using namespace nuvra::dynamic_runtime::testing;

struct AstCase {
    const char* name;
    // Written with the builders of the support header; it becomes a node only in the loop.
    Json tree;
    // Key spellings matter here: the rows with W, [w] and dry_weight depend on the lookup in
    // resolveContextNumber.
    Json values;
    // An expected NaN is a present number and differs from noValue.
    std::optional<double> expected;
};

TEST(EvaluateNuvraAst, CaseTable) {
    const Json none = Json::object();
    // With 7 and 3, add gives 10, multiply gives 21 and the nested row gives (7 + 3) / 4 = 2.5.
    const Json ab = Json{{"a", 7}, {"b", 3}};
    // The rounding rows follow the steps of roundToDigits: digits 2.9 are cut to 2, so 3.14159
    // becomes 314 / 100 = 3.14, and digits -2 turn 1234.5 into 1200. Infinite digits give no
    // value, while a NaN to be rounded comes back as NaN. Empty calls depend on the name: sum, avg
    // and min give 0, but median is unknown and gives no value. 7 % -3 gives 1 and -7 % 3 gives 2,
    // so the divisor's sign does not decide the sign of the result. sqrt of -4 gives 0, not NaN.
    const std::vector<AstCase> cases = {
        // Constants are texts read as decimals.
        {"constant", constant("3.5"), none, 3.5},
        {"constant with blanks", constant(" 2 "), none, 2},
        {"constant exponent", constant("1e3"), none, 1000},
        {"constant unreadable", constant("abc"), none, noValue},
        {"constant NaN", constant("NaN"), none, nan},
        // Variables.
        {"variable number", variable("a"), ab, 7},
        {"variable text", variable("w"), Json{{"w", "12.5"}}, 12.5},
        {"variable text unreadable", variable("w"), Json{{"w", "abc"}}, noValue},
        {"variable missing", variable("w"), none, noValue},
        {"variable null", variable("w"), Json{{"w", nullptr}}, noValue},
        {"variable upper case key", variable("w"), Json{{"W", 4}}, 4},
        {"variable bracketed key", variable("w"), Json{{"[w]", 5}}, 5},
        {"variable blanks as underscores", variable("dry weight"), Json{{"dry_weight", 3}}, 3},
        // Binary operators, words and symbols in any letter case.
        {"add", binary("add", variable("a"), variable("b")), ab, 10},
        {"ADD symbol", binary("+", variable("a"), variable("b")), ab, 10},
        {"subtract to zero", binary("Subtract", variable("a"), constant("7")), ab, 0},
        {"multiply", binary("*", variable("a"), variable("b")), ab, 21},
        {"divide", binary("divide", constant("1"), constant("4")), none, 0.25},
        {"DIVIDE by zero", binary("DIVIDE", constant("5"), constant("0")), none, noValue},
        {"modulo sign of dividend then positive", binary("%", constant("7"), constant("-3")), none, 1},
        {"modulo negative dividend", binary("%", constant("-7"), constant("3")), none, 2},
        {"modulo exact", binary("MODULO", constant("6"), constant("3")), none, 0},
        {"modulo by zero", binary("modulo", constant("6"), constant("0")), none, noValue},
        {"power", binary("power", constant("2"), constant("10")), none, 1024},
        {"power symbol", binary("^", constant("9"), constant("0.5")), none, 3},
        {"unknown operator", binary("concat", constant("1"), constant("2")), none, noValue},
        {"missing input in binary", binary("add", variable("a"), variable("zz")), ab, noValue},
        // Unary.
        {"negate", unary("negate", variable("a")), ab, -7},
        {"NEGATE upper case", unary("NEGATE", variable("a")), ab, -7},
        {"minus symbol", unary("-", constant("2")), none, -2},
        {"unknown unary word", unary("plus", constant("2")), none, noValue},
        // Calls.
        {"round half away from zero", call("round", Json::array({constant("2.5")})), none, 3},
        {"round negative half", call("ROUND", Json::array({constant("-2.5")})), none, -3},
        {"round to digits", call("round", Json::array({constant("2.567"), constant("2")})), none, 2.57},
        {"round digits cut toward zero", call("round", Json::array({constant("3.14159"), constant("2.9")})), none, 3.14},
        {"round negative digits", call("round", Json::array({constant("1234.5"), constant("-2")})), none, 1200},
        {"round infinite digits", call("round", Json::array({constant("1.5"), constant("Infinity")})), none, noValue},
        {"round NaN unchanged", call("round", Json::array({constant("NaN")})), none, nan},
        {"pow", call("POW", Json::array({constant("2"), constant("3")})), none, 8},
        {"pow one argument", call("pow", Json::array({constant("2")})), none, 0},
        {"sum", call("sum", Json::array({constant("1"), constant("2"), constant("4")})), none, 7},
        {"sum of nothing", call("SUM"), none, 0},
        {"avg", call("avg", Json::array({constant("1"), constant("2"), constant("6")})), none, 3},
        {"average", call("Average", Json::array({constant("2"), constant("4")})), none, 3},
        {"avg of nothing", call("avg"), none, 0},
        {"abs", call("abs", Json::array({constant("-3")})), none, 3},
        {"ceil", call("ceil", Json::array({constant("-2.5")})), none, -2},
        {"floor", call("FLOOR", Json::array({constant("-2.5")})), none, -3},
        {"sqrt", call("sqrt", Json::array({constant("9")})), none, 3},
        {"sqrt negative", call("sqrt", Json::array({constant("-4")})), none, 0},
        {"min", call("min", Json::array({constant("3"), constant("1"), constant("2")})), none, 1},
        {"max", call("MAX", Json::array({constant("3"), constant("1"), constant("2")})), none, 3},
        {"min with NaN", call("min", Json::array({constant("3"), constant("NaN")})), none, nan},
        {"min of nothing", call("min"), none, 0},
        {"unknown function of nothing", call("median"), none, noValue},
        {"unknown function", call("median", Json::array({constant("1")})), none, noValue},
        {"missing argument input", call("sum", Json::array({constant("1"), variable("zz")})), none, noValue},
        {"nested", binary("divide", call("sum", Json::array({variable("a"), variable("b")})), constant("4")), ab, 2.5},
    };
    for (const AstCase& c : cases) {
        // The pointer is dereferenced right after, so a row's tree must be one that fromJson can
        // read. The rows with unknown operator and function words rely on it accepting them, so
        // that the evaluator is what gives no value.
        const NuvraAstNodePtr node = NuvraAstNode::fromJson(c.tree);
        EXPECT_TRUE(sameResult(evaluateNuvraAst(*node, c.values), c.expected)) << c.name;
    }
}

}  // namespace
}  // namespace nuvra::dynamic_runtime
