/*
 * Checks whole expression texts, from parsing through name lookup to arithmetic, against expected
 * numbers or no value.
 */
#include "platform/dynamic_runtime/evaluation/expression_string_evaluation.h"

#include "platform/dynamic_runtime/evaluation/evaluation_test_support.h"

#include <vector>

namespace nuvra::dynamic_runtime {
namespace {

using namespace nuvra::dynamic_runtime::testing;

TEST(EvaluateExpressionString, CaseTable) {
    struct Case {
        const char* text;
        const char* values;
        std::optional<double> expected;
    };
    // Powers group from the left, so 2 ^ 3 ^ 2 is 8 ^ 2 = 64, and a leading minus binds before the
    // power, so -2 ^ 2 is 4. [W10] - [W1] shows that a name is not taken for the start of a longer
    // one: 10 - 1 = 9. [a] - [a] expects a present 0, which is not the same as no value.
    const std::vector<Case> cases = {
        {"[a] + [b] * 2", R"({"a": 1, "b": 3})", 7},
        {"(1 + 2) * 3", "{}", 9},
        {"2 ^ 3 ^ 2", "{}", 64},
        {"2 ** 3", "{}", 8},
        {"-2 ^ 2", "{}", 4},
        {"ROUND(2.567, 2)", "{}", 2.57},
        {"round([a] / 3, 1)", R"({"a": 10})", 3.3},
        {"POW(2, 3)", "{}", 8},
        {"AVG([a], [b], 6)", R"({"a": 1, "b": 2})", 3},
        {"[W10] - [W1]", R"({"W1": 1, "W10": 10})", 9},
        {"[dry weight] * 2", R"({"dry_weight": 3})", 6},
        {"[w] + 1", R"({"W": "4"})", 5},
        {"[a] - [a]", R"({"a": 5})", 0},
        {"7 / 0", "{}", noValue},
        {"[a] / [b]", R"({"a": 1, "b": "0"})", noValue},
        {"[a] + 1", R"({"a": "abc"})", noValue},
        {"[missing] * 2", "{}", noValue},
        {"abc", "{}", noValue},
        // Texts the builder's language does not read.
        {"1,5", "{}", noValue},
        {"10 % 4", "{}", noValue},
        {"SUM(1, 2)", "{}", noValue},
        {"3 +", "{}", noValue},
        {"1 2", "{}", noValue},
        {"MEDIAN(1, 2)", "{}", noValue},
        {"", "{}", noValue},
        {"   ", "{}", noValue},
    };
    for (const Case& c : cases) {
        // The rows have no names, so a failure prints the text and its values instead.
        EXPECT_TRUE(sameResult(evaluateExpressionString(QString::fromUtf8(c.text), Json::parse(c.values)), c.expected))
            << "'" << c.text << "' with " << c.values;
    }
}

}  // namespace
}  // namespace nuvra::dynamic_runtime
