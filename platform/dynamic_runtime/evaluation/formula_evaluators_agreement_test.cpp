// The builder's engine and the compiled-tree evaluator compute the same
// calls alike, including calls with fewer arguments than a function uses.
#include "platform/dynamic_builder/formula/formula_evaluation_engine.h"
#include "platform/dynamic_builder/formula/formula_node.h"
#include "platform/dynamic_runtime/evaluation/evaluation_test_support.h"
#include "platform/dynamic_runtime/evaluation/nuvra_ast_evaluation.h"

#include <string>
#include <vector>

namespace nuvra::dynamic_runtime {
namespace {

using namespace nuvra::dynamic_runtime::testing;
using dynamic_builder::FormulaEvaluationEngine;
using dynamic_builder::FormulaNode;

// One row feeds both tree builders below. expected is a plain double, so a row demands a value
// from both evaluators and cannot ask for no value.
struct CallCase {
    const char* function;
    std::vector<double> args;
    double expected;
};

// The function name goes in unchanged, so the lower-case pow row tries the builder's engine with
// that spelling too.
FormulaNode builderCall(const CallCase& c) {
    std::vector<FormulaNode> args;
    for (const double value : c.args) args.push_back(FormulaNode::number(value));
    return FormulaNode::func(QString::fromLatin1(c.function), std::move(args));
}

NuvraAstNodePtr compiledCall(const CallCase& c) {
    Json args = Json::array();
    // Constants in the compiled tree are texts, and std::to_string writes six decimals: 2.5
    // becomes "2.500000". Arguments that need more decimals would reach the two evaluators as
    // different numbers.
    for (const double value : c.args) args.push_back(constant(std::to_string(value).c_str()));
    return NuvraAstNode::fromJson(call(c.function, std::move(args)));
}

std::string describe(const CallCase& c) {
    std::string text = std::string(c.function) + "(";
    // The index test leaves out the comma before the first argument: POW of 2 and 3 reads
    // POW(2.000000, 3.000000).
    for (std::size_t i = 0; i < c.args.size(); ++i) text += (i ? ", " : "") + std::to_string(c.args[i]);
    return text + ")";
}

TEST(FormulaEvaluatorsAgree, OnCallsWithAndWithoutEnoughArguments) {
    // SUM has no row because the builder's language does not read it, while the compiled-tree
    // evaluator does. POW ignores surplus arguments: {2, 3, 7} still gives 8.
    const std::vector<CallCase> cases = {
        // Too few arguments: 0.
        {"AVG", {}, 0},
        {"MIN", {}, 0},
        {"MAX", {}, 0},
        {"ROUND", {}, 0},
        {"ABS", {}, 0},
        {"CEIL", {}, 0},
        {"FLOOR", {}, 0},
        {"SQRT", {}, 0},
        {"POW", {}, 0},
        {"POW", {5}, 0},
        {"pow", {-3}, 0},
        // Enough arguments: the function's value.
        {"AVG", {1, 2, 6}, 3},
        {"MIN", {3, -1, 2}, -1},
        {"MAX", {3, -1, 2}, 3},
        {"ROUND", {2.5}, 3},
        {"ROUND", {-2.5}, -3},
        {"ABS", {-4}, 4},
        {"CEIL", {-2.5}, -2},
        {"FLOOR", {-2.5}, -3},
        {"SQRT", {9}, 3},
        {"SQRT", {-4}, 0},
        {"POW", {2, 3}, 8},
        {"POW", {2, 3, 7}, 8},
    };
    const Json values = Json::object();
    for (const CallCase& c : cases) {
        // Adds the call to the message of either check below; the words after each check tell
        // which evaluator failed.
        SCOPED_TRACE(describe(c));
        EXPECT_TRUE(sameResult(FormulaEvaluationEngine::evaluate(builderCall(c), values), c.expected)) << "builder";
        EXPECT_TRUE(sameResult(evaluateNuvraAst(*compiledCall(c), values), c.expected)) << "compiled tree";
    }
}

}  // namespace
}  // namespace nuvra::dynamic_runtime
