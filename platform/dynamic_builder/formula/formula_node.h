#pragma once

#include "platform/common/json.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace nuvra::dynamic_builder {

enum class FormulaNodeType { number, fieldRef, binaryOp, function };

QString formulaNodeTypeWireValue(FormulaNodeType type);

// An immutable formula tree. Sub-trees are shared between copies, never
// changed. Every tree is at most maxDepth levels deep, so the recursive walks
// over it (JSON, text, evaluation) stay within a small stack.
class FormulaNode {
public:
    static constexpr int maxDepth = 256;

    // The zero node: a number node holding the integer 0.
    FormulaNode();
    // Fails with FormulaTypeError when the tree would be deeper than maxDepth.
    FormulaNode(FormulaNodeType type, Json value, std::optional<FormulaNode> left, std::optional<QString> op,
                std::optional<FormulaNode> right, std::optional<QString> functionName, std::vector<FormulaNode> args);

    static FormulaNode number(Json value);
    static FormulaNode field(const QString& fieldCode);
    static FormulaNode binary(FormulaNode left, const QString& op, FormulaNode right);
    static FormulaNode func(const QString& functionCode, std::vector<FormulaNode> args);
    // Fails with FormulaTypeError when left, right or an argument is not an
    // object, when args is not a list, or when the tree is nested too deeply.
    static FormulaNode fromJson(const Json& json);
    static const FormulaNode& zero();

    Json toJson() const;
    // Infix text that the formula parser reads back to a tree of the same value.
    QString toExpressionString() const;

    FormulaNodeType type() const { return type_; }
    // Null when the node has no value.
    const Json& value() const { return value_; }
    const FormulaNode* left() const { return left_.get(); }
    const FormulaNode* right() const { return right_.get(); }
    const std::optional<QString>& op() const { return op_; }
    const std::optional<QString>& functionName() const { return functionName_; }
    const std::vector<FormulaNode>& args() const { return args_; }
    // Levels of this tree: 1 for a node without sub-trees.
    int depth() const { return depth_; }

    friend bool operator==(const FormulaNode& a, const FormulaNode& b);

private:
    static FormulaNode fromJsonAt(const Json& json, int level);

    FormulaNodeType type_ = FormulaNodeType::number;
    Json value_;
    std::shared_ptr<const FormulaNode> left_;
    std::shared_ptr<const FormulaNode> right_;
    std::optional<QString> op_;
    std::optional<QString> functionName_;
    std::vector<FormulaNode> args_;
    int depth_ = 1;
};

}  // namespace nuvra::dynamic_builder
