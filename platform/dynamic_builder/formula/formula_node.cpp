/*
 * Builds formula trees, converts them to and from JSON and compares them. The factories and the
 * JSON reader end in the full constructor, which works out the depth and refuses trees beyond
 * maxDepth. Reading works from the leaves up, as a node takes its finished children, and writing
 * walks the same structure down. A node is not changed after construction, which lets copies share
 * left and right.
 */
#include "platform/dynamic_builder/formula/formula_node.h"

#include "platform/dynamic_builder/formula/formula_errors.h"
#include "platform/dynamic_builder/formula/formula_number_text.h"

#include <algorithm>

namespace nuvra::dynamic_builder {
namespace {

// Case and underscores are dropped before comparing, so field_ref and FieldRef both become
// FIELDREF. A null or unknown type falls back to number.
FormulaNodeType typeFromJson(const Json& type) {
    QString text = type.is_null() ? QStringLiteral("NUMBER") : jsonTextForm(type);
    text = text.toUpper().remove(QLatin1Char('_'));
    if (text == QLatin1String("FIELDREF")) return FormulaNodeType::fieldRef;
    if (text == QLatin1String("BINARYOP")) return FormulaNodeType::binaryOp;
    if (text == QLatin1String("FUNCTION")) return FormulaNodeType::function;
    return FormulaNodeType::number;
}

// A null counts as an absent key. Values of other kinds are turned into text, so an operator of 7
// becomes "7".
std::optional<QString> optionalText(const Json& json, const char* key) {
    const auto it = json.find(key);
    if (it == json.end() || it->is_null()) return std::nullopt;
    return jsonTextForm(*it);
}

QString nestingMessage() { return QStringLiteral("Formula tree is nested deeper than %1 levels").arg(FormulaNode::maxDepth); }

}  // namespace

QString formulaNodeTypeWireValue(FormulaNodeType type) {
    switch (type) {
    case FormulaNodeType::number: return QStringLiteral("NUMBER");
    case FormulaNodeType::fieldRef: return QStringLiteral("FIELD_REF");
    case FormulaNodeType::binaryOp: return QStringLiteral("BINARY_OP");
    case FormulaNodeType::function: return QStringLiteral("FUNCTION");
    }
    return QStringLiteral("NUMBER");
}

FormulaNode::FormulaNode() : value_(0) {}

FormulaNode::FormulaNode(FormulaNodeType type, Json value, std::optional<FormulaNode> left, std::optional<QString> op,
                         std::optional<FormulaNode> right, std::optional<QString> functionName, std::vector<FormulaNode> args)
    : type_(type), value_(std::move(value)), op_(std::move(op)), functionName_(std::move(functionName)), args_(std::move(args)) {
    int deepest = 0;
    if (left) {
        // The depth is read before the child is moved into shared storage.
        deepest = std::max(deepest, left->depth_);
        left_ = std::make_shared<const FormulaNode>(std::move(*left));
    }
    if (right) {
        deepest = std::max(deepest, right->depth_);
        right_ = std::make_shared<const FormulaNode>(std::move(*right));
    }
    for (const FormulaNode& arg : args_) deepest = std::max(deepest, arg.depth_);
    // A node without children gets 1, and a + b gets 2. The children carry their own depth, so no
    // walk over the tree is needed.
    depth_ = deepest + 1;
    if (depth_ > maxDepth) throw FormulaTypeError(nestingMessage());
}

FormulaNode FormulaNode::number(Json value) {
    return FormulaNode(FormulaNodeType::number, std::move(value), std::nullopt, std::nullopt, std::nullopt, std::nullopt, {});
}

FormulaNode FormulaNode::field(const QString& fieldCode) {
    return FormulaNode(FormulaNodeType::fieldRef, Json(fieldCode.toStdString()), std::nullopt, std::nullopt, std::nullopt,
                       std::nullopt, {});
}

FormulaNode FormulaNode::binary(FormulaNode left, const QString& op, FormulaNode right) {
    return FormulaNode(FormulaNodeType::binaryOp, Json(), std::move(left), op, std::move(right), std::nullopt, {});
}

FormulaNode FormulaNode::func(const QString& functionCode, std::vector<FormulaNode> args) {
    return FormulaNode(FormulaNodeType::function, Json(), std::nullopt, std::nullopt, std::nullopt, functionCode,
                       std::move(args));
}

// One shared instance, so the reference stays valid after the call.
const FormulaNode& FormulaNode::zero() {
    static const FormulaNode node;
    return node;
}

FormulaNode FormulaNode::fromJson(const Json& json) { return fromJsonAt(json, 1); }

FormulaNode FormulaNode::fromJsonAt(const Json& json, int level) {
    if (!json.is_object()) throw FormulaTypeError(QStringLiteral("A formula node must be a JSON object"));
    // Checked on the way down, before children are read. The constructor's check comes after the
    // children exist, too late to bound the recursion on deeply nested input.
    if (level > maxDepth) throw FormulaTypeError(nestingMessage());

    // A null child is the same as a missing one, but another kind of value is an error.
    const auto child = [&](const char* key) -> std::optional<FormulaNode> {
        const auto it = json.find(key);
        if (it == json.end() || it->is_null()) return std::nullopt;
        if (!it->is_object()) {
            throw FormulaTypeError(QStringLiteral("Formula node key \"%1\" must hold an object").arg(QLatin1String(key)));
        }
        return fromJsonAt(*it, level + 1);
    };

    std::vector<FormulaNode> args;
    if (const auto it = json.find("args"); it != json.end() && !it->is_null()) {
        if (!it->is_array()) throw FormulaTypeError(QStringLiteral("Formula node key \"args\" must hold a list"));
        args.reserve(it->size());
        for (const Json& element : *it) {
            if (!element.is_object()) {
                throw FormulaTypeError(QStringLiteral("Every formula argument must be a JSON object"));
            }
            args.push_back(fromJsonAt(element, level + 1));
        }
    }

    const auto typeIt = json.find("type");
    const auto valueIt = json.find("value");
    // C++ does not fix the order in which left and right are read, so with two bad children either
    // error may be the one thrown.
    return FormulaNode(typeFromJson(typeIt == json.end() ? Json() : *typeIt), valueIt == json.end() ? Json() : *valueIt,
                       child("left"), optionalText(json, "operator"), child("right"), optionalText(json, "function_name"),
                       std::move(args));
}

// Null values, absent parts and empty argument lists are left out, so an "args": [] that was read
// is not written again.
Json FormulaNode::toJson() const {
    Json json = Json::object();
    json["type"] = formulaNodeTypeWireValue(type_).toStdString();
    if (!value_.is_null()) json["value"] = value_;
    if (op_) json["operator"] = op_->toStdString();
    if (functionName_) json["function_name"] = functionName_->toStdString();
    if (left_) json["left"] = left_->toJson();
    if (right_) json["right"] = right_->toJson();
    if (!args_.empty()) {
        Json list = Json::array();
        for (const FormulaNode& arg : args_) list.push_back(arg.toJson());
        json["args"] = std::move(list);
    }
    return json;
}

// Compares structure, not computed value: a node without an operator differs from one with "+",
// although both add. The depth is left out because it follows from the children.
bool operator==(const FormulaNode& a, const FormulaNode& b) {
    const auto sameChild = [](const std::shared_ptr<const FormulaNode>& x, const std::shared_ptr<const FormulaNode>& y) {
        if (!x || !y) return !x && !y;
        // Equal pointers mean a shared sub-tree and save the walk through it.
        return x == y || *x == *y;
    };
    return a.type_ == b.type_ && a.value_ == b.value_ && a.op_ == b.op_ && a.functionName_ == b.functionName_ &&
           sameChild(a.left_, b.left_) && sameChild(a.right_, b.right_) && a.args_ == b.args_;
}

}  // namespace nuvra::dynamic_builder
