#pragma once

#include "platform/common/json.h"

#include <QString>

#include <memory>
#include <vector>

namespace nuvra::dynamic_runtime {

class NuvraAstNode;
using NuvraAstNodePtr = std::shared_ptr<const NuvraAstNode>;

// A node of the back end's compiled formula tree. Nodes are immutable and own
// their children.
class NuvraAstNode {
public:
    // Deeper trees are refused when read, so the recursive walks stay within a
    // small stack.
    static constexpr int maxDepth = 256;

    virtual ~NuvraAstNode() = default;

    // The node of the class named by `type` ("constant", "variable", "binary",
    // "unary", "call", compared exactly). Throws JsonTypeError for a key of
    // the wrong kind or a missing child, JsonFormatError for another type.
    static NuvraAstNodePtr fromJson(const Json& json);

    virtual Json toJson() const = 0;

private:
    static NuvraAstNodePtr fromJsonAt(const Json& json, int level);
};

// A number held as its text, as the back end writes it ("3.5").
class NuvraConstantNode final : public NuvraAstNode {
public:
    explicit NuvraConstantNode(QString value) : value(std::move(value)) {}
    Json toJson() const override;

    const QString value;
};

class NuvraVariableNode final : public NuvraAstNode {
public:
    explicit NuvraVariableNode(QString name) : name(std::move(name)) {}
    Json toJson() const override;

    const QString name;  // a field code
};

class NuvraBinaryNode final : public NuvraAstNode {
public:
    NuvraBinaryNode(QString op, NuvraAstNodePtr left, NuvraAstNodePtr right)
        : op(std::move(op)), left(std::move(left)), right(std::move(right)) {}
    Json toJson() const override;

    const QString op;
    const NuvraAstNodePtr left;
    const NuvraAstNodePtr right;
};

class NuvraUnaryNode final : public NuvraAstNode {
public:
    NuvraUnaryNode(QString op, NuvraAstNodePtr operand) : op(std::move(op)), operand(std::move(operand)) {}
    Json toJson() const override;

    const QString op;
    const NuvraAstNodePtr operand;
};

class NuvraCallNode final : public NuvraAstNode {
public:
    NuvraCallNode(QString function, std::vector<NuvraAstNodePtr> args) : function(std::move(function)), args(std::move(args)) {}
    Json toJson() const override;

    const QString function;
    const std::vector<NuvraAstNodePtr> args;
};

}  // namespace nuvra::dynamic_runtime
