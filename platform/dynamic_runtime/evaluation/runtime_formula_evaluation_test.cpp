/*
 * Checks which of a formula's two sources, tree or text, supplies the result.
 */
#include "platform/dynamic_runtime/evaluation/runtime_formula_evaluation.h"

#include "platform/dynamic_runtime/evaluation/evaluation_test_support.h"

#include <vector>

namespace nuvra::dynamic_runtime {
namespace {

using namespace nuvra::dynamic_runtime::testing;

TEST(EvaluateRuntimeFormula, FallsBackToTheTextOnlyWhenTheTreeGivesNoValue) {
    struct Case {
        const char* name;
        // Empty leaves compiledAst unset, the case of a formula that has only text.
        std::optional<Json> tree;
        const char* text;
        Json values;
        std::optional<double> expected;
    };
    const Json ab = Json{{"a", 5}, {"b", 5}};
    // Where both sources could answer, they give different numbers, so the result shows which was
    // used. With a and b both 5, the first row gives 0 from the tree and would give 10 from the
    // text; the median row gives 5 * 5 = 25 from the text.
    const std::vector<Case> cases = {
        {"tree zero is kept", binary("subtract", variable("a"), variable("b")), "[a] + [b]", ab, 0},
        {"tree value wins", binary("add", variable("a"), variable("b")), "[a] * [b]", ab, 10},
        {"unknown function falls back", call("median", Json::array({variable("a")})), "[a] * [b]", ab, 25},
        {"division by zero falls back", binary("divide", variable("a"), constant("0")), "[a] - 1", ab, 4},
        {"no tree uses the text", std::nullopt, "[a] / 2", ab, 2.5},
        {"both fail", binary("divide", variable("a"), constant("0")), "[a] / 0", ab, noValue},
        {"no tree and empty text", std::nullopt, "", ab, noValue},
    };
    for (const Case& c : cases) {
        DynamicRuntimeFormula formula;
        formula.expressionStr = QString::fromUtf8(c.text);
        if (c.tree) {
            // The tree is wrapped under "root" because evaluateRuntimeFormula starts from the root
            // node.
            formula.compiledAst = NuvraFormulaAst::fromJson(Json{{"root", *c.tree}});
        }
        EXPECT_TRUE(sameResult(evaluateRuntimeFormula(formula, c.values), c.expected)) << c.name;
    }
}

}  // namespace
}  // namespace nuvra::dynamic_runtime
