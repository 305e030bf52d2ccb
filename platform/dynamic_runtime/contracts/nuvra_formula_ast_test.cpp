/*
 * Covers reading and writing of formula trees, node by node and inside their envelope. Reading is
 * mostly checked by writing the result back and comparing JSON, which shows filled-in defaults
 * without a cast for each node class. The error tests keep two kinds apart: JsonFormatError for an
 * unknown type or too deep a tree, JsonTypeError for a value of the wrong JSON kind or a missing
 * child.
 */
#include "platform/dynamic_runtime/contracts/nuvra_formula_ast.h"

#include "platform/dynamic_builder/models/json_reading.h"

#include <gtest/gtest.h>

namespace nuvra::dynamic_runtime {
namespace {

using dynamic_builder::JsonFormatError;
using dynamic_builder::JsonTypeError;

// The tree uses all five node classes, with a call on one side and a unary on the other, so
// children are followed through both branches and through an argument list.
TEST(NuvraAstNode, ReadsEveryNodeClassAndWritesItBack) {
    const Json tree = Json::parse(R"({"type": "binary", "op": "divide",
        "left": {"type": "call", "function": "round", "args": [
            {"type": "variable", "name": "HGB"}, {"type": "constant", "value": "2"}]},
        "right": {"type": "unary", "op": "negate", "operand": {"type": "constant", "value": "3.5"}}})");
    const NuvraAstNodePtr node = NuvraAstNode::fromJson(tree);

    // Pointer casts followed by ASSERT stop the test before a null is dereferenced. The reference
    // casts further down throw instead if the class is wrong, which fails the test too.
    const auto* binary = dynamic_cast<const NuvraBinaryNode*>(node.get());
    ASSERT_NE(binary, nullptr);
    EXPECT_EQ(binary->op, QStringLiteral("divide"));
    const auto* call = dynamic_cast<const NuvraCallNode*>(binary->left.get());
    ASSERT_NE(call, nullptr);
    ASSERT_EQ(call->args.size(), 2u);
    EXPECT_EQ(dynamic_cast<const NuvraVariableNode&>(*call->args[0]).name, QStringLiteral("HGB"));
    const auto* unary = dynamic_cast<const NuvraUnaryNode*>(binary->right.get());
    ASSERT_NE(unary, nullptr);
    EXPECT_EQ(dynamic_cast<const NuvraConstantNode&>(*unary->operand).value, QStringLiteral("3.5"));

    EXPECT_EQ(node->toJson(), tree);  // same keys in the same order
}

// Each case pairs what is read with what is written. A default becomes explicit on the way: a
// constant without a value comes back with "0", a binary without an operator with "add".
TEST(NuvraAstNode, DefaultsWhenReading) {
    struct Case {
        const char* json;
        const char* written;
    };
    const Case cases[] = {
        {R"({"type": "constant"})", R"({"type": "constant", "value": "0"})"},
        {R"({"type": "constant", "value": null})", R"({"type": "constant", "value": "0"})"},
        // Constants are held as text, whatever the JSON kind.
        {R"({"type": "constant", "value": 3.5})", R"({"type": "constant", "value": "3.5"})"},
        {R"({"type": "constant", "value": 7})", R"({"type": "constant", "value": "7"})"},
        {R"({"type": "variable"})", R"({"type": "variable", "name": ""})"},
        {R"({"type": "call"})", R"({"type": "call", "function": "", "args": []})"},
        {R"({"type": "unary", "operand": {"type": "variable", "name": "a"}})",
         R"({"type": "unary", "op": "negate", "operand": {"type": "variable", "name": "a"}})"},
        {R"({"type": "binary", "left": {"type": "constant", "value": "1"}, "right": {"type": "constant", "value": "2"}})",
         R"({"type": "binary", "op": "add", "left": {"type": "constant", "value": "1"}, "right": {"type": "constant", "value": "2"}})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NuvraAstNode::fromJson(Json::parse(c.json))->toJson(), Json::parse(c.written)) << c.json;
    }
}

// Types are neither trimmed nor folded to lower case, so " constant" is refused. The message must
// end with the type exactly as it was given.
TEST(NuvraAstNode, TypeIsComparedExactlyInLowerCase) {
    for (const char* type : {"Constant", "CONSTANT", "Variable", "BINARY", "Call", "number", " constant", ""}) {
        try {
            NuvraAstNode::fromJson(Json{{"type", type}, {"value", "1"}});
            ADD_FAILURE() << "type '" << type << "' was accepted";
        } catch (const JsonFormatError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Unsupported Nuvra AST node type: ") + type);
        }
    }
    // No type at all is treated like the empty one: a format error, not a type error.
    EXPECT_THROW(NuvraAstNode::fromJson(Json::object()), JsonFormatError);
}

// The children that are present are valid, so the error can come only from the missing or
// misshapen part.
TEST(NuvraAstNode, WrongKindsAndMissingChildrenAreTypeErrors) {
    for (const char* json : {
             R"({"type": 5})",
             R"({"type": "binary", "right": {"type": "constant"}})",
             R"({"type": "binary", "left": {"type": "constant"}})",
             R"({"type": "binary", "left": {"type": "constant"}, "right": "x"})",
             R"({"type": "unary"})",
             R"({"type": "unary", "operand": []})",
             R"({"type": "call", "args": {}})",
             R"({"type": "call", "args": [1]})",
         }) {
        EXPECT_THROW(NuvraAstNode::fromJson(Json::parse(json)), JsonTypeError) << json;
    }
    // A failure deep inside a child ends the read as well.
    EXPECT_THROW(NuvraAstNode::fromJson(Json::parse(R"({"type": "call", "args": [{"type": "constant"}, {"type": "Constant"}]})")),
                 JsonFormatError);
}

TEST(NuvraAstNode, RefusesTreesNestedTooDeeply) {
    // A constant inside 261 unary nodes makes 262 levels, past the limit of 256. The loop wraps
    // from the inside out, so the constant ends up deepest.
    Json tree = Json{{"type", "constant"}, {"value", "1"}};
    for (int i = 0; i < NuvraAstNode::maxDepth + 5; ++i) {
        tree = Json{{"type", "unary"}, {"op", "negate"}, {"operand", tree}};
    }
    EXPECT_THROW(NuvraAstNode::fromJson(tree), JsonFormatError);
}

TEST(NuvraFormulaAst, ReadsRootOrTreeAndWritesRoot) {
    const Json constant = Json{{"type", "constant"}, {"value", "4"}};
    const NuvraFormulaAst fromTree = NuvraFormulaAst::fromJson(Json{{"ast_version", 2}, {"expression", "4"}, {"tree", constant}});
    EXPECT_EQ(fromTree.astVersion, 2);
    EXPECT_EQ(fromTree.expression, QStringLiteral("4"));
    EXPECT_EQ(fromTree.toJson(), (Json{{"ast_version", 2}, {"expression", "4"}, {"root", constant}}));

    // The two keys hold different nodes, so the result tells which one was read: "root" wins when
    // both are set, and "tree" is used when "root" is null.
    const Json variable = Json{{"type", "variable"}, {"name", "x"}};
    const NuvraFormulaAst both = NuvraFormulaAst::fromJson(Json{{"root", variable}, {"tree", constant}});
    EXPECT_EQ(both.root->toJson(), variable);
    EXPECT_EQ(NuvraFormulaAst::fromJson(Json{{"root", nullptr}, {"tree", constant}}).root->toJson(), constant);
    EXPECT_EQ(NuvraFormulaAst::fromJson(Json{{"root", constant}}).astVersion, 1);

    // With neither key the read goes on with an empty object, so the error is the one for a node
    // without a type and the message ends after the colon.
    try {
        NuvraFormulaAst::fromJson(Json{{"expression", "1"}});
        ADD_FAILURE() << "a formula without root or tree was accepted";
    } catch (const JsonFormatError& error) {
        EXPECT_STREQ(error.what(), "Unsupported Nuvra AST node type: ");
    }
    // The envelope is strict where a constant's value is not: a number is no expression and "1" is
    // no version. A root that is a string is refused before any node is read.
    EXPECT_THROW(NuvraFormulaAst::fromJson(Json{{"expression", 5}, {"root", constant}}), JsonTypeError);
    EXPECT_THROW(NuvraFormulaAst::fromJson(Json{{"ast_version", "1"}, {"root", constant}}), JsonTypeError);
    EXPECT_THROW(NuvraFormulaAst::fromJson(Json{{"root", "x"}}), JsonTypeError);
}

}  // namespace
}  // namespace nuvra::dynamic_runtime
