/*
 * Checks how formula trees are printed, stored as JSON and limited in depth, and how formula
 * definitions and the function catalogue behave. Printing tests start from parsed text or from
 * nodes built by hand, the latter for shapes such as a missing operator. JSON tests compare exact
 * dumps where key order matters and read faulty input where an exception is due. Most tests run
 * through a table and name the failing row in the message.
 */
#include "platform/dynamic_builder/formula/formula_node.h"

#include "platform/dynamic_builder/formula/formula_definition.h"
#include "platform/dynamic_builder/formula/formula_errors.h"
#include "platform/dynamic_builder/formula/formula_function.h"
#include "platform/dynamic_builder/formula/formula_parser.h"
#include "platform/dynamic_builder/formula/formula_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace nuvra::dynamic_builder {
namespace {

using namespace test_trees;

struct TextCase {
    const char* typed;
    const char* printed;
};

TEST(FormulaNodeText, PrintsParsedTextsWithTheFewestParentheses) {
    // Parentheses stay where dropping them would regroup the formula, as in a - (b - c), and go
    // where they are not needed, as in a + (b - c). A leading minus is parsed as -1 * x before the
    // power applies, so -x^2 prints as (-1 * x) ^ 2. The printer writes function names unchanged,
    // so the capitals in ROUND come from the parser.
    const TextCase cases[] = {
        {"(a+b)*c", "(a + b) * c"},
        {"a - (b - c)", "a - (b - c)"},
        {"a + (b - c)", "a + b - c"},
        {"a / (b * c)", "a / (b * c)"},
        {"a * (b / c)", "a * b / c"},
        {"2^3^2", "2 ^ 3 ^ 2"},
        {"2 ^ (3 ^ 2)", "2 ^ (3 ^ 2)"},
        {"(a * b) ^ 2", "(a * b) ^ 2"},
        {"-x^2", "(-1 * x) ^ 2"},
        {"round(x,2)", "ROUND(x, 2)"},
        {"[dry weight] * 2", "[dry weight] * 2"},
        {"(a + b) * (c - d)", "(a + b) * (c - d)"},
        {"a * b + c", "a * b + c"},
        {"a / b / c", "a / b / c"},
        {"a ^ (b * c)", "a ^ (b * c)"},
        {"a - (b + c) * d", "a - (b + c) * d"},
        {"max(a, b - 1) / 2", "MAX(a, b - 1) / 2"},
        {"ROUND()", "ROUND()"},
        {"2.50 * [5]", "2.5 * [5]"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormulaParser::parse(QString::fromUtf8(c.typed)).toExpressionString(), QString::fromUtf8(c.printed)) << c.typed;
    }
}

TEST(FormulaNodeText, PrintsNumbersPlainAndShortest) {
    struct Case {
        Json value;
        const char* printed;
    };
    // Doubles print without an exponent and with the fewest digits that read back as the same
    // value: 2.5e-7 becomes 0.00000025 and 5.0 becomes 5. A null prints as 0, which is also its
    // value in evaluation, and other JSON kinds print as their text.
    const Case cases[] = {
        {Json(5.0), "5"},
        {Json(-1), "-1"},
        {Json(12), "12"},
        {Json(1e19), "10000000000000000000"},
        {Json(0.1), "0.1"},
        {Json(2.5e-7), "0.00000025"},
        {Json(-2.75), "-2.75"},
        {Json(1.0 / 3.0), "0.3333333333333333"},
        {Json(123456789.125), "123456789.125"},
        {Json(std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {Json(std::numeric_limits<double>::infinity()), "Infinity"},
        {Json(-std::numeric_limits<double>::infinity()), "-Infinity"},
        {Json(), "0"},
        {Json("abc"), "abc"},
        {Json(true), "true"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(n(c.value).toExpressionString(), QString::fromLatin1(c.printed)) << c.value.dump();
    }
}

TEST(FormulaNodeText, BracketsFieldCodesThatCannotStandBare) {
    // The number words are matched with their exact case, so NaN needs brackets and nan does not.
    // A digit matters at the start alone: 5 is bracketed, w2 is not. A space, tab, comma or minus
    // inside the code would end a bare name.
    const TextCase cases[] = {
        {"dry_weight", "dry_weight"},
        {"dry weight", "[dry weight]"},
        {"5", "[5]"},
        {"", "[]"},
        {"NaN", "[NaN]"},
        {"Infinity", "[Infinity]"},
        {".x", "[.x]"},
        {"[x", "[[x]"},
        {"a,b", "[a,b]"},
        {"a-b", "[a-b]"},
        {"tab\there", "[tab\there]"},
        {"x.y%", "x.y%"},
        {"وزن_العينة", "وزن_العينة"},
        {"nan", "nan"},
        {"w2", "w2"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f(c.typed).toExpressionString(), QString::fromUtf8(c.printed)) << c.typed;
    }
}

TEST(FormulaNodeText, HandMadeNodes) {
    // The parser is not involved here, so nodes can lack an operator.
    const auto noOp = [](FormulaNode l, FormulaNode r) {
        return FormulaNode(FormulaNodeType::binaryOp, Json(), std::move(l), std::nullopt, std::move(r), std::nullopt, {});
    };
    // A missing operator prints and groups as "+".
    EXPECT_EQ(noOp(f("a"), f("b")).toExpressionString(), QStringLiteral("a + b"));
    EXPECT_EQ(b(f("a"), "*", noOp(f("b"), f("c"))).toExpressionString(), QStringLiteral("a * (b + c)"));
    // An unknown operator wraps nothing and is never wrapped.
    EXPECT_EQ(b(b(f("a"), "+", f("b")), "%", f("c")).toExpressionString(), QStringLiteral("a + b % c"));
    // The unknown operator % has level 0, so the left side stays bare even below *.
    EXPECT_EQ(b(b(f("a"), "%", f("b")), "*", f("c")).toExpressionString(), QStringLiteral("a % b * c"));
    // A missing sub-tree contributes nothing.
    const FormulaNode leftOnly(FormulaNodeType::binaryOp, Json(), f("a"), QStringLiteral("-"), std::nullopt, std::nullopt, {});
    // The operator keeps the spaces on both sides, hence the trailing one.
    EXPECT_EQ(leftOnly.toExpressionString(), QStringLiteral("a - "));
    EXPECT_EQ(call("AVG", {f("a"), n(2), b(f("c"), "+", n(1))}).toExpressionString(), QStringLiteral("AVG(a, 2, c + 1)"));
}

TEST(FormulaNodeJson, WritesOnlyPresentKeysInFixedOrder) {
    // Comparing the dumped text, not the JSON value, pins the order of the keys as well. It also
    // shows that the zero node holds an integer, since the dump has 0 and not 0.0.
    EXPECT_EQ(FormulaNode::zero().toJson().dump(), R"({"type":"NUMBER","value":0})");
    EXPECT_EQ(n(Json()).toJson().dump(), R"({"type":"NUMBER"})");
    EXPECT_EQ(call("ROUND", {}).toJson().dump(), R"({"type":"FUNCTION","function_name":"ROUND"})");
    EXPECT_EQ(b(f("a"), "+", n(2.5)).toJson().dump(),
              R"({"type":"BINARY_OP","operator":"+","left":{"type":"FIELD_REF","value":"a"},)"
              R"("right":{"type":"NUMBER","value":2.5}})");
    EXPECT_EQ(call("MAX", {n(1), f("x")}).toJson().dump(),
              R"({"type":"FUNCTION","function_name":"MAX","args":[{"type":"NUMBER","value":1},)"
              R"({"type":"FIELD_REF","value":"x"}]})");
}

TEST(FormulaNodeJson, ReadsTolerantTypesAndKeepsFieldsAsRead) {
    struct Case {
        const char* json;
        FormulaNodeType type;
    };
    // Spelling variants of a known type are accepted. A missing, null, unknown or non-text type
    // reads as a number node and does not fail.
    const Case cases[] = {
        {R"({})", FormulaNodeType::number},
        {R"({"type":null,"value":3})", FormulaNodeType::number},
        {R"({"type":"field_ref","value":"a"})", FormulaNodeType::fieldRef},
        {R"({"type":"FieldRef","value":"a"})", FormulaNodeType::fieldRef},
        {R"({"type":"fieldRef","value":"a"})", FormulaNodeType::fieldRef},
        {R"({"type":"binary_op"})", FormulaNodeType::binaryOp},
        {R"({"type":"Function"})", FormulaNodeType::function},
        {R"({"type":"CONSTANT"})", FormulaNodeType::number},
        {R"({"type":7})", FormulaNodeType::number},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormulaNode::fromJson(Json::parse(c.json)).type(), c.type) << c.json;
    }

    // A number node has no use for an operator, yet the key is kept, as text. The value keeps its
    // integer kind.
    const FormulaNode odd = FormulaNode::fromJson(Json::parse(R"({"type":"NUMBER","value":5,"operator":7})"));
    EXPECT_EQ(odd.op(), QStringLiteral("7"));
    EXPECT_TRUE(odd.value().is_number_integer());

    const Json stored = Json::parse(R"({"type":"FUNCTION","function_name":"ROUND","args":[{"type":"BINARY_OP","operator":"/",)"
                                    R"("left":{"type":"FIELD_REF","value":"mass"},"right":{"type":"NUMBER","value":2.0}},)"
                                    R"({"type":"NUMBER","value":2}]})");
    // Reading and writing gives back equal JSON. In the text the stored 2.0 prints as 2.
    EXPECT_EQ(FormulaNode::fromJson(stored).toJson(), stored);
    EXPECT_EQ(FormulaNode::fromJson(stored).toExpressionString(), QStringLiteral("ROUND(mass / 2, 2)"));
}

TEST(FormulaNodeJson, RejectsChildrenOfTheWrongKind) {
    // The last row hides the bad child inside an argument, so the error must come up through the
    // nested reads.
    const char* bad[] = {
        R"({"type":"BINARY_OP","left":5})",
        R"({"type":"BINARY_OP","right":"x"})",
        R"({"type":"FUNCTION","args":{}})",
        R"({"type":"FUNCTION","args":[1]})",
        R"({"type":"FUNCTION","args":[{"type":"BINARY_OP","left":[]}]})",
    };
    for (const char* json : bad) {
        EXPECT_THROW(FormulaNode::fromJson(Json::parse(json)), FormulaTypeError) << json;
    }
    // Null stands for an absent child or list and is accepted.
    EXPECT_NO_THROW(FormulaNode::fromJson(Json::parse(R"({"type":"BINARY_OP","left":null,"args":null})")));
}

TEST(FormulaNodeJson, RejectsTreesNestedBeyondTheLimit) {
    // One level is the field alone, and each round puts the tree so far on the left of a new
    // addition. The right side has no type and is read as a number by default.
    const auto nested = [](int levels) {
        Json json = Json::parse(R"({"type":"FIELD_REF","value":"x"})");
        for (int i = 1; i < levels; ++i) {
            Json parent = {{"type", "BINARY_OP"}, {"operator", "+"}, {"right", {{"value", 1}}}};
            // Moving the tree in avoids copying it whole in every round, which counts at 5000
            // levels.
            parent["left"] = std::move(json);
            json = std::move(parent);
        }
        return json;
    };
    // The limit itself is allowed: 256 levels pass and 257 fail. With 5000 levels the reader must
    // stop at the limit and not follow the nesting to its end.
    EXPECT_EQ(FormulaNode::fromJson(nested(FormulaNode::maxDepth)).depth(), FormulaNode::maxDepth);
    EXPECT_THROW(FormulaNode::fromJson(nested(FormulaNode::maxDepth + 1)), FormulaTypeError);
    EXPECT_THROW(FormulaNode::fromJson(nested(5000)), FormulaTypeError);
}

TEST(FormulaDefinition, ReadsDefaultsAndWritesAllKeys) {
    const FormulaDefinitionDTO empty = FormulaDefinitionDTO::fromJson(Json::object());
    EXPECT_EQ(empty.targetFieldCode, QString());
    EXPECT_EQ(empty.expressionAst, FormulaNode::zero());
    EXPECT_TRUE(empty.dependencies.isEmpty());
    EXPECT_EQ(empty.outputDataType, QStringLiteral("DECIMAL"));
    EXPECT_TRUE(empty.isVisible);
    // Unlike a formula node, a definition writes empty texts and lists too.
    EXPECT_EQ(empty.toJson().dump(), R"({"target_field_code":"","expression_ast":{"type":"NUMBER","value":0},"dependencies":[],)"
                                     R"("output_data_type":"DECIMAL","unit":"","description":"","is_visible":true})");

    // Numbers become text in the target code and the dependencies, and a null output type takes
    // the default. An expression given as text is not parsed: "a+b" yields the zero node.
    const FormulaDefinitionDTO read = FormulaDefinitionDTO::fromJson(
        Json::parse(R"({"target_field_code":42,"expression_ast":"a+b","dependencies":["a",7],"output_data_type":null,)"
                    R"("unit":"kg","is_visible":false})"));
    EXPECT_EQ(read.targetFieldCode, QStringLiteral("42"));
    EXPECT_EQ(read.expressionAst, FormulaNode::zero());
    EXPECT_EQ(read.dependencies, (QStringList{QStringLiteral("a"), QStringLiteral("7")}));
    EXPECT_EQ(read.outputDataType, QStringLiteral("DECIMAL"));
    EXPECT_EQ(read.unit, QStringLiteral("kg"));
    EXPECT_FALSE(read.isVisible);
    // Writing the values already converted and reading them again changes nothing more.
    EXPECT_EQ(FormulaDefinitionDTO::fromJson(read.toJson()), read);
}

TEST(FormulaDefinition, RejectsWrongKinds) {
    // The dependencies must be a list and the visibility a real boolean; the text "true" is
    // refused. An expression that is an object is read as a formula node, so its faults come
    // through, while null for the other two keys means the default.
    EXPECT_THROW(FormulaDefinitionDTO::fromJson(Json::parse(R"({"dependencies":"a"})")), FormulaTypeError);
    EXPECT_THROW(FormulaDefinitionDTO::fromJson(Json::parse(R"({"is_visible":"true"})")), FormulaTypeError);
    EXPECT_THROW(FormulaDefinitionDTO::fromJson(Json::parse(R"({"expression_ast":{"args":5}})")), FormulaTypeError);
    EXPECT_NO_THROW(FormulaDefinitionDTO::fromJson(Json::parse(R"({"dependencies":null,"is_visible":null})")));
}

TEST(FormulaFunction, FindsCodesIgnoringCase) {
    EXPECT_EQ(FormulaFunction::fromCode(QStringLiteral("sum")), nullptr);
    EXPECT_EQ(FormulaFunction::fromCode(QString()), nullptr);
    // ASSERT stops the test on a null result, which the next line would dereference.
    ASSERT_NE(FormulaFunction::fromCode(QStringLiteral("Avg")), nullptr);
    EXPECT_EQ(FormulaFunction::fromCode(QStringLiteral("Avg"))->kind, FormulaFunction::Kind::avg);
    for (const char* spelling : {"round", "Round", "ROUND"}) {
        ASSERT_NE(FormulaFunction::fromCode(QString::fromLatin1(spelling)), nullptr);
        // The entry returned has the catalogue's spelling, whatever case was asked for.
        EXPECT_EQ(FormulaFunction::fromCode(QString::fromLatin1(spelling))->code, QStringLiteral("ROUND"));
    }
    // These also guard the table order, since of() finds a row by its position: swapping the rows
    // of POW and ABS would give 1 here instead of 2.
    EXPECT_EQ(FormulaFunction::of(FormulaFunction::Kind::pow).minArgs, 2);
    EXPECT_EQ(FormulaFunction::of(FormulaFunction::Kind::avg).maxArgs, 20);
}

}  // namespace
}  // namespace nuvra::dynamic_builder
