/*
 * Checks the outcome of single range and categorical rules first, then how several rules combine.
 * Two helpers build rules that set just the fields a case needs, and the cases go through the
 * public evaluate, so the judging of one rule is seen through the merged result. Where a case
 * wants expected, the value was blank or no rule gave an outcome.
 */
#include "modules/laboratory/presentation/results/lab_result_evaluator.h"

#include <gtest/gtest.h>

#include <vector>

namespace nuvra::lab {
namespace {

using dynamic_runtime::DynamicRuntimeReferenceRule;
using S = LabEvaluationStatus;

// Leaves evaluationType at the model's own default, so these cases hold only while that default is
// read as RANGE.
DynamicRuntimeReferenceRule range(std::optional<QString> min, std::optional<QString> max) {
    DynamicRuntimeReferenceRule rule;
    rule.minValue = std::move(min);
    rule.maxValue = std::move(max);
    return rule;
}

// The type is a parameter so that other spellings and unknown names can be tried. Passing nullopt
// means the rule has no such list, which is not the same as an empty one.
DynamicRuntimeReferenceRule categorical(const char* type, std::optional<QStringList> pass, std::optional<QStringList> fail) {
    DynamicRuntimeReferenceRule rule;
    rule.evaluationType = QString::fromUtf8(type);
    rule.passValues = std::move(pass);
    rule.failValues = std::move(fail);
    return rule;
}

TEST(LabResultEvaluator, RangeBoundsAreInclusive) {
    const QList<DynamicRuntimeReferenceRule> rules{range("10", "20")};
    // The limits themselves pass, while 9.99 and 20.01 fall outside. A comma in the value is read
    // as a point, and 1e1 is 10, exactly the lower limit. The texts nan, inf and 0x10 do not count
    // as numbers, so they must give inconclusive and not low or high.
    const std::vector<std::pair<std::optional<QString>, S::Value>> cases = {
        {"10", S::pass},           {"20", S::pass},
        {"9.99", S::low},          {"20.01", S::high},
        {"15,5", S::pass},         {" 12 ", S::pass},
        {"abc", S::inconclusive},  {"", S::expected},
        {"   ", S::expected},      {std::nullopt, S::expected},
        {"nan", S::inconclusive},  {"inf", S::inconclusive},
        {"0x10", S::inconclusive}, {"1e1", S::pass},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_EQ(LabResultEvaluator::evaluate(rules, value), expected) << value.value_or("(none)").toStdString();
    }
}

TEST(LabResultEvaluator, OneSidedAndUnusableRanges) {
    struct Case {
        const char* name;
        DynamicRuntimeReferenceRule rule;
        const char* value;
        S::Value expected;
    };
    DynamicRuntimeReferenceRule lowerCase = range("1", std::nullopt);
    lowerCase.evaluationType = "range";
    // A missing bound leaves its side open: 1000 passes under min 10 alone. When neither bound can
    // be read, the result is expected and not pass. The FORMULA case lists 5 as a pass value to
    // show that the lists are ignored for an unknown type.
    const std::vector<Case> cases = {
        {"min only, above", range("10", std::nullopt), "1000", S::pass},
        {"min only, below", range("10", std::nullopt), "5", S::low},
        {"max only, above", range(std::nullopt, "10"), "11", S::high},
        {"max only, below", range(std::nullopt, "10"), "-5", S::pass},
        {"no bounds", range(std::nullopt, std::nullopt), "5", S::expected},
        {"bounds not numbers", range("a", "b"), "5", S::expected},
        {"comma bound is not a number", range("10,5", std::nullopt), "1", S::expected},
        {"type in any case", lowerCase, "0", S::low},
        {"unknown type", categorical("FORMULA", QStringList{"5"}, std::nullopt), "5", S::expected},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LabResultEvaluator::evaluate({c.rule}, QString::fromUtf8(c.value)), c.expected) << c.name;
    }
}

TEST(LabResultEvaluator, CategoricalMatchesTrimmedUpperCase) {
    // The padding and the lower case are in the rule, the mixed case is in the value, so both
    // sides have to be normalised to match.
    const QList<DynamicRuntimeReferenceRule> rules{categorical("CATEGORICAL", QStringList{" ok "}, QStringList{"ko"})};
    EXPECT_EQ(LabResultEvaluator::evaluate(rules, QStringLiteral("Ok")), S::pass);
    EXPECT_EQ(LabResultEvaluator::evaluate(rules, QStringLiteral("KO")), S::fail);
    EXPECT_EQ(LabResultEvaluator::evaluate(rules, QStringLiteral("maybe")), S::inconclusive);
    // One list is enough for a rule to judge, but being absent from the fail list does not make y
    // a pass.
    const QList<DynamicRuntimeReferenceRule> failOnly{categorical("enum_match", std::nullopt, QStringList{"x"})};
    EXPECT_EQ(LabResultEvaluator::evaluate(failOnly, QStringLiteral("y")), S::inconclusive);
    const QList<DynamicRuntimeReferenceRule> noLists{categorical("ENUM_MATCH", std::nullopt, std::nullopt)};
    EXPECT_EQ(LabResultEvaluator::evaluate(noLists, QStringLiteral("y")), S::expected);
}

TEST(LabResultEvaluator, RulesCombineBySeverityEarlierKeptOnTies) {
    // For the value 50 these five rules alone give high, low, fail, pass and no outcome, in that
    // order.
    const auto high = range(std::nullopt, "10");
    const auto low = range("100", std::nullopt);
    const auto fail = categorical("CATEGORICAL", QStringList{"1"}, QStringList{"50"});
    const auto pass = range("0", "1000");
    const auto unusable = range(std::nullopt, std::nullopt);
    // Swapped pairs must agree, because rank decides and not list position: fail is 2, low is 3
    // and high is 4.
    EXPECT_EQ(LabResultEvaluator::evaluate({high, fail}, QStringLiteral("50")), S::fail);
    EXPECT_EQ(LabResultEvaluator::evaluate({fail, high}, QStringLiteral("50")), S::fail);
    EXPECT_EQ(LabResultEvaluator::evaluate({low, high}, QStringLiteral("50")), S::low);
    EXPECT_EQ(LabResultEvaluator::evaluate({high, low}, QStringLiteral("50")), S::low);
    EXPECT_EQ(LabResultEvaluator::evaluate({pass, high}, QStringLiteral("50")), S::high);
    // A rule without an outcome must not hide the pass that follows it.
    EXPECT_EQ(LabResultEvaluator::evaluate({unusable, pass}, QStringLiteral("50")), S::pass);
    // Two rules of the same severity: the first stays (both give high here).
    EXPECT_EQ(LabResultEvaluator::evaluate({high, range(std::nullopt, "20")}, QStringLiteral("50")), S::high);
    EXPECT_EQ(LabResultEvaluator::evaluate({}, QStringLiteral("50")), S::expected);
}

}  // namespace
}  // namespace nuvra::lab
