/*
 * Checks the parser's trees together with the issues it reports for text it had to guess at. Most
 * behaviour sits in one table that pairs a text with its tree and issues, and each row goes
 * through both parseChecked and parse. Separate tests cover the JSON kind of number tokens and the
 * fallback for trees that grow too deep.
 */
#include "platform/dynamic_builder/formula/formula_parser.h"

#include "platform/dynamic_builder/formula/formula_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

namespace nuvra::dynamic_builder {

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of FormulaSyntaxIssue, outside the unnamed one. An issue prints as, for example, leftover@6+1.
void PrintTo(const FormulaSyntaxIssue& issue, std::ostream* os) {
    *os << (issue.kind == FormulaSyntaxIssue::Kind::leftoverText ? "leftover@" : "empty@") << issue.position << "+"
        << issue.length;
}

namespace {

using namespace test_trees;
using Kind = FormulaSyntaxIssue::Kind;

// Positions in the expected issues count from the start of the untrimmed text, so the same
// leftover 2 is at 2 in "1 2" and at 4 in "  1 2".
FormulaSyntaxIssue leftover(int position, int length) { return {Kind::leftoverText, position, length}; }
FormulaSyntaxIssue empty(int position) { return {Kind::emptyOperand, position, 0}; }

struct ParseCase {
    const char* text;
    FormulaNode tree;
    QList<FormulaSyntaxIssue> issues;
};

// An empty issue list does not mean well-formed text: "(1 + 2", "[a" and "1.2.3" are read without
// any issue. Where a bracket follows an unknown name, the leftover starts at the bracket, as in "2
// * foo(3)" with position 7 and length 3.
TEST(FormulaParser, ReadsTextsLeniently) {
    const ParseCase cases[] = {
        {"", FormulaNode::zero(), {}},
        {" \t\n ", FormulaNode::zero(), {}},
        {"1 + 2 * 3", b(n(1), "+", b(n(2), "*", n(3))), {}},
        {"(1 + 2) * 3", b(b(n(1), "+", n(2)), "*", n(3)), {}},
        {"8 / 4 / 2", b(b(n(8), "/", n(4)), "/", n(2)), {}},
        {"2 ^ 3 ^ 2", b(b(n(2), "^", n(3)), "^", n(2)), {}},
        {"-2 ^ 2", b(neg(n(2)), "^", n(2)), {}},
        {"2 ^ -1", b(n(2), "^", neg(n(1))), {}},
        {"3 - -2", b(n(3), "-", neg(n(2))), {}},
        {"--x", neg(neg(f("x"))), {}},
        {"(1 + 2", b(n(1), "+", n(2)), {}},
        {"1 + 2 )", b(n(1), "+", n(2)), {leftover(6, 1)}},
        {"1 2", n(1), {leftover(2, 1)}},
        {"  1 2", n(1), {leftover(4, 1)}},
        {"3 +", b(n(3), "+", FormulaNode::zero()), {empty(3)}},
        {"+5", b(f(""), "+", n(5)), {empty(0)}},
        {"2 ** 3", b(b(n(2), "*", f("")), "*", n(3)), {empty(3)}},
        {"[dry weight] * 2", b(f("dry weight"), "*", n(2)), {}},
        {"[ 5 ]", f("5"), {}},
        {"[a", f("a"), {}},
        {"[] + 1", b(f(""), "+", n(1)), {empty(0)}},
        {"round(x, 2)", call("ROUND", {f("x"), n(2)}), {}},
        {"ROUND(x,2)", call("ROUND", {f("x"), n(2)}), {}},
        {"Round (x, 2)", call("ROUND", {f("x"), n(2)}), {}},
        {"round(x 2)", call("ROUND", {f("x"), n(2)}), {}},
        {"ROUND()", call("ROUND", {}), {}},
        {"ROUND(1,)", call("ROUND", {n(1)}), {}},
        {"ROUND(,2)", call("ROUND", {f(""), n(2)}), {empty(6)}},
        {"ROUND(x, 2", call("ROUND", {f("x"), n(2)}), {}},
        {"avg(a, max(b, 2))", call("AVG", {f("a"), call("MAX", {f("b"), n(2)})}), {}},
        {"sum(1, 2)", f("sum"), {leftover(3, 6)}},
        {"2 * foo(3)", b(n(2), "*", f("foo")), {leftover(7, 3)}},
        {"1.2.3", n(0), {}},
        {".5", n(0.5), {}},
        {"5.", n(5.0), {}},
        {"12", n(12), {}},
        {"1e5", n(1), {leftover(1, 2)}},
        {"nan", f("nan"), {}},
        {"1\t+\n2\r* x", b(n(1), "+", b(n(2), "*", f("x"))), {}},
        {"a\u00a0b + 1", b(f("a\u00a0b"), "+", n(1)), {}},
        {"وزن_جاف / 2", b(f("وزن_جاف"), "/", n(2)), {}},
        {"x.y% * 2", b(f("x.y%"), "*", n(2)), {}},
        {"a]b", f("a]b"), {}},
    };
    for (const auto& c : cases) {
        const FormulaParseResult result = FormulaParser::parseChecked(QString::fromUtf8(c.text));
        EXPECT_EQ(result.tree, c.tree) << c.text;
        EXPECT_EQ(result.issues, c.issues) << c.text;
        // Both entry points must give the same tree, since parse only drops the issues.
        EXPECT_EQ(FormulaParser::parse(QString::fromUtf8(c.text)), c.tree) << c.text;
    }
}

TEST(FormulaParser, KeepsTheKindOfNumberTokens) {
    // The kind is asked for directly because an integer and a real JSON number of the same value
    // compare equal.
    EXPECT_TRUE(FormulaParser::parse(QStringLiteral("12")).value().is_number_integer());
    EXPECT_TRUE(FormulaParser::parse(QStringLiteral("5.")).value().is_number_float());
    EXPECT_TRUE(FormulaParser::parse(QStringLiteral("1.2.3")).value().is_number_integer());
    // Twenty nines exceed the signed 64-bit maximum, so the token comes back as a real, and the
    // nearest double is 1e20.
    const FormulaNode huge = FormulaParser::parse(QStringLiteral("99999999999999999999"));
    ASSERT_TRUE(huge.value().is_number_float());
    EXPECT_DOUBLE_EQ(huge.value().get<double>(), 1e20);
    EXPECT_TRUE(std::isnan(FormulaParser::parse(QStringLiteral("NaN")).value().get<double>()));
    EXPECT_EQ(FormulaParser::parse(QStringLiteral("Infinity")).value().get<double>(), INFINITY);
}

TEST(FormulaParser, FallsBackToOneOperandWhenNestingIsTooDeep) {
    // Ten levels past the limit make sure that the parse is abandoned.
    const int levels = FormulaNode::maxDepth + 10;
    const QString parenthesised = QString(levels, QLatin1Char('(')) + QStringLiteral("[a]") + QString(levels, QLatin1Char(')'));
    // The fallback strips only square brackets, so the parentheses stay in the field name around
    // the a.
    EXPECT_EQ(FormulaParser::parse(parenthesised),
              FormulaNode::field(QString(levels, QLatin1Char('(')) + QLatin1Char('a') + QString(levels, QLatin1Char(')'))));

    // One term more than levels gives exactly that many plus signs, and each puts the tree so far
    // one level deeper on the left, although the text has no brackets.
    QStringList terms(levels + 1, QStringLiteral("1"));
    const QString chain = terms.join(QLatin1Char('+'));
    // The added blanks show that the fallback works on the trimmed text, and its issue list must
    // be empty.
    const FormulaParseResult result = FormulaParser::parseChecked(QStringLiteral(" ") + chain + QStringLiteral(" "));
    EXPECT_EQ(result.tree, FormulaNode::field(chain));
    EXPECT_TRUE(result.issues.isEmpty());

    // Just inside the limit the text is read normally.
    QStringList fewer(FormulaNode::maxDepth / 2, QStringLiteral("1"));
    EXPECT_EQ(FormulaParser::parse(fewer.join(QLatin1Char('+'))).type(), FormulaNodeType::binaryOp);
    // The name runs from the first opening bracket to the first closing one, which leaves "[[42"
    // as a field; the fallback would have removed the brackets and read the number 42.
    EXPECT_EQ(FormulaParser::parse(QStringLiteral("[[[42]]]")), FormulaNode::field(QStringLiteral("[[42")));
}

}  // namespace
}  // namespace nuvra::dynamic_builder
