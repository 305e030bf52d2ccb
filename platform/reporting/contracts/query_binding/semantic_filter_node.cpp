/*
 * Turns JSON into a tree of filter nodes and back, and gives the nodes equality and a matching
 * hash. Reading starts at fromJson, which hands each node to readNode; that picks the group or the
 * condition reader by the keys present, and the group reader calls readNode again for each child.
 * The first broken rule ends the reading with an error, so no partial tree is returned.
 */
#include "platform/reporting/contracts/query_binding/semantic_filter_node.h"

#include "platform/reporting/contracts/query_binding/query_binding_schema.h"
#include "platform/reporting/contracts/query_binding/query_binding_vocabulary.h"
#include "platform/reporting/contracts/query_binding/strict_json_reading.h"

#include <QHash>

namespace nuvra::reporting {

using namespace strict;

namespace {

const QString kNotAMap = QStringLiteral("Filter node must be a map");

// Declared ahead because groups and nodes read each other in turn.
SemanticFilterNode readNode(const Json& json);

SemanticFilterGroup readGroup(const Json& json) {
    // Extra keys are refused before the operator is read, so a node with a stray key and a bad
    // operator reports the key.
    rejectUnapprovedKeys(json, {"operator", "children"}, QStringLiteral("FilterGroup contains unapproved fields: "));
    SemanticFilterGroup group;
    group.groupOperator = textOneOf(json, "operator", filterGroupOperators(), QStringLiteral("filterGroup.operator '"),
                                    QStringLiteral("' is invalid; expected AND or OR"));
    const Json& children = valueAt(json, "children");
    // Only the type is checked: an empty list is accepted and gives a group without children.
    if (!children.is_array()) fail(QStringLiteral("filterGroup.children must be a list"));
    group.children.reserve(children.size());
    // A child that is not an object, null included, has no place in a group.
    for (const Json& child : children) group.children.push_back(readNode(child));
    return group;
}

SemanticFilterCondition readCondition(const Json& json) {
    rejectUnapprovedKeys(json, {"memberCode", "operatorCode", "value"},
                         QStringLiteral("FilterCondition contains unapproved fields: "));
    SemanticFilterCondition condition;
    condition.memberCode =
        strictText(json, "memberCode", QStringLiteral("filterCondition.memberCode must be a strict non-empty string"));
    condition.operatorCode =
        strictText(json, "operatorCode", QStringLiteral("filterCondition.operatorCode must be a strict non-empty string"));
    // Kept as it came, whatever its JSON type; the forbidden key check in readNode has already
    // covered what is nested in it.
    condition.value = valueAt(json, "value");
    return condition;
}

SemanticFilterNode readNode(const Json& json) {
    if (!json.is_object()) fail(kNotAMap);
    // Searches the whole subtree before any rule of this node's shape, so a forbidden key deep
    // inside is reported first.
    assertNoForbiddenKeys(json);
    // "operator" decides when both keys are present: the node is read as a group, which then
    // refuses "memberCode" as an unapproved field.
    if (json.contains("operator")) return readGroup(json);
    if (json.contains("memberCode")) return readCondition(json);
    fail(QStringLiteral("Filter node must contain either \"operator\" or \"memberCode\""));
}

}  // namespace

std::optional<SemanticFilterNode> SemanticFilterNode::fromJson(const Json& json) {
    // Only the top of the tree may be null. Children go straight to readNode, which refuses null
    // as not a map.
    if (json.is_null()) return std::nullopt;
    return readNode(json);
}

Json SemanticFilterNode::toJson() const {
    if (const auto* node = group()) {
        Json children = Json::array();
        for (const SemanticFilterNode& child : node->children) children.push_back(child.toJson());
        return {{"operator", toStdString(node->groupOperator)}, {"children", std::move(children)}};
    }
    // A node holds one of two kinds, so this pointer is set once group() has returned null.
    const auto* node = condition();
    return {
        {"memberCode", toStdString(node->memberCode)}, {"operatorCode", toStdString(node->operatorCode)}, {"value", node->value}};
}

bool operator==(const SemanticFilterGroup& a, const SemanticFilterGroup& b) {
    // Children are compared in order, so the same conditions listed the other way round make a
    // different group.
    return a.groupOperator == b.groupOperator && a.children == b.children;
}

bool operator==(const SemanticFilterCondition& a, const SemanticFilterCondition& b) {
    return a.memberCode == b.memberCode && a.operatorCode == b.operatorCode && deepEquals(a.value, b.value);
}

std::size_t qHash(const SemanticFilterNode& node, std::size_t seed) {
    if (const auto* group = node.group()) {
        std::size_t hash = qHashMulti(seed, 1u, group->groupOperator, group->children.size());
        // Each child is hashed with the result so far as its seed, so order counts here just as it
        // does in the comparison.
        for (const SemanticFilterNode& child : group->children) hash = qHash(child, hash);
        return hash;
    }
    const auto* condition = node.condition();
    // The value goes through deepHash because equality uses deepEquals: conditions with 2 and 2.0
    // are equal and must share a hash.
    return qHashMulti(deepHash(condition->value, seed), 2u, condition->memberCode, condition->operatorCode);
}

}  // namespace nuvra::reporting
