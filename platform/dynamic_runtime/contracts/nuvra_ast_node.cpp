/*
 * Reads formula trees from JSON into immutable nodes and writes them back. Reading goes through
 * fromJsonAt, which picks the node class by "type" and calls itself for the children, counting
 * levels as it goes. Children are built before their parent, so a failure anywhere throws out of
 * the whole read and no partial tree is returned. Writing recurses the same way through each
 * node's toJson.
 */
#include "platform/dynamic_runtime/contracts/nuvra_ast_node.h"

#include "platform/dynamic_builder/models/json_reading.h"

namespace nuvra::dynamic_runtime {

using dynamic_builder::JsonFormatError;
using dynamic_builder::JsonTypeError;
namespace json_read = dynamic_builder::json_read;

namespace {

const Json& requiredObject(const Json& json, std::string_view key) {
    const Json& child = json_read::valueAt(json, key);
    if (!child.is_object()) {
        throw JsonTypeError("Expected an object for \"" + std::string(key) + "\", found " + child.type_name());
    }
    return child;
}

}  // namespace

NuvraAstNodePtr NuvraAstNode::fromJson(const Json& json) { return fromJsonAt(json, 1); }

NuvraAstNodePtr NuvraAstNode::fromJsonAt(const Json& json, int level) {
    // The outermost node is level 1, so 256 levels are read and a node on level 257 throws. The
    // test comes before anything else, which bounds the recursion whatever the input holds.
    if (level > maxDepth) {
        throw JsonFormatError("Nuvra AST is nested too deeply");
    }
    // A missing type becomes an empty string, matches no branch and ends in the final throw with
    // nothing after the colon.
    const QString type = json_read::strictText(json, "type").value_or(QString());
    if (type == QLatin1String("constant")) {
        return std::make_shared<NuvraConstantNode>(json_read::text(json, "value", QStringLiteral("0")));
    }
    if (type == QLatin1String("variable")) {
        return std::make_shared<NuvraVariableNode>(json_read::text(json, "name"));
    }
    if (type == QLatin1String("binary")) {
        const QString op = json_read::text(json, "op", QStringLiteral("add"));
        // Siblings get the same level, so the limit is on depth and not on the number of nodes.
        // The left child is read first, so its error wins if both are bad.
        NuvraAstNodePtr left = fromJsonAt(requiredObject(json, "left"), level + 1);
        NuvraAstNodePtr right = fromJsonAt(requiredObject(json, "right"), level + 1);
        return std::make_shared<NuvraBinaryNode>(op, std::move(left), std::move(right));
    }
    if (type == QLatin1String("unary")) {
        const QString op = json_read::text(json, "op", QStringLiteral("negate"));
        return std::make_shared<NuvraUnaryNode>(op, fromJsonAt(requiredObject(json, "operand"), level + 1));
    }
    if (type == QLatin1String("call")) {
        const QString function = json_read::text(json, "function");
        const Json args = json_read::list(json, "args");
        // Checked before any argument is read, so [1] is a type error.
        json_read::requireObjectElements(args, "args");
        std::vector<NuvraAstNodePtr> children;
        children.reserve(args.size());
        for (const Json& arg : args) {
            children.push_back(fromJsonAt(arg, level + 1));
        }
        return std::make_shared<NuvraCallNode>(function, std::move(children));
    }
    throw JsonFormatError("Unsupported Nuvra AST node type: " + toStdString(type));
}

Json NuvraConstantNode::toJson() const { return Json{{"type", "constant"}, {"value", toStdString(value)}}; }

Json NuvraVariableNode::toJson() const { return Json{{"type", "variable"}, {"name", toStdString(name)}}; }

Json NuvraBinaryNode::toJson() const {
    return Json{{"type", "binary"}, {"op", toStdString(op)}, {"left", left->toJson()}, {"right", right->toJson()}};
}

Json NuvraUnaryNode::toJson() const { return Json{{"type", "unary"}, {"op", toStdString(op)}, {"operand", operand->toJson()}}; }

Json NuvraCallNode::toJson() const {
    // Starts as an explicit array so that a call without arguments writes [] and not null.
    Json list = Json::array();
    for (const NuvraAstNodePtr& arg : args) {
        list.push_back(arg->toJson());
    }
    return Json{{"type", "call"}, {"function", toStdString(function)}, {"args", std::move(list)}};
}

}  // namespace nuvra::dynamic_runtime
