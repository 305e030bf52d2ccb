#pragma once

#include "platform/common/json.h"

#include <QString>

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

namespace nuvra::reporting {

class SemanticFilterNode;

// "AND" or "OR" over child nodes, nested to any depth.
struct SemanticFilterGroup {
    QString groupOperator;  // the wire key "operator"
    std::vector<SemanticFilterNode> children;

    friend bool operator==(const SemanticFilterGroup& a, const SemanticFilterGroup& b);
};

// One test of a member; `value` is any JSON value (a "[name]" text is a runtime parameter).
struct SemanticFilterCondition {
    QString memberCode;
    QString operatorCode;
    Json value;

    friend bool operator==(const SemanticFilterCondition& a, const SemanticFilterCondition& b);
};

// A node of the filter tree: a group or a condition.
class SemanticFilterNode {
public:
    SemanticFilterNode(SemanticFilterGroup group) : node_(std::move(group)) {}
    SemanticFilterNode(SemanticFilterCondition condition) : node_(std::move(condition)) {}

    // Null gives no node; throws QueryBindingFormatError for a node that breaks the contract.
    static std::optional<SemanticFilterNode> fromJson(const Json& json);
    Json toJson() const;

    const SemanticFilterGroup* group() const { return std::get_if<SemanticFilterGroup>(&node_); }
    const SemanticFilterCondition* condition() const { return std::get_if<SemanticFilterCondition>(&node_); }

    friend bool operator==(const SemanticFilterNode&, const SemanticFilterNode&) = default;

private:
    std::variant<SemanticFilterGroup, SemanticFilterCondition> node_;
};

std::size_t qHash(const SemanticFilterNode& node, std::size_t seed = 0);

}  // namespace nuvra::reporting
