#pragma once

#include "platform/common/json.h"
#include "platform/reporting/contracts/query_binding/semantic_filter_node.h"
#include "platform/reporting/contracts/query_binding/semantic_query_parts.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <optional>

namespace nuvra::reporting {

// What copyWith changes; an omitted field keeps the current value.
struct SemanticQueryBindingChanges {
    std::optional<QString> rootEntity;
    std::optional<QStringList> selectedEntities;
    std::optional<QList<SemanticQueryMember>> members;
    std::optional<SemanticFilterNode> filterTree;
    bool clearFilterTree = false;  // wins over filterTree
    std::optional<QStringList> grouping;
    std::optional<QList<SemanticQuerySort>> sort;
    std::optional<int> limit;
};

// A saved semantic query in its one travelling form, query_binding_v2.
struct SemanticQueryBindingV2 {
    static constexpr int version = 2;

    SemanticIdentity semanticIdentity;
    QString rootEntity;
    QStringList selectedEntities;
    QList<SemanticQueryMember> members;
    QString expectedShape;
    std::optional<SemanticFilterNode> filterTree;
    QStringList grouping;
    QList<SemanticQuerySort> sort;
    int limit = 0;
    QList<SemanticQueryParameter> parameters;

    // The only validating entry point: throws QueryBindingFormatError with the
    // contract's message for the first rule broken.
    static SemanticQueryBindingV2 fromJson(const Json& json);
    // All 11 keys, in the contract's order.
    Json toJson() const;
    // Keeps the identity, shape and parameters; never validates.
    SemanticQueryBindingV2 copyWith(const SemanticQueryBindingChanges& changes) const;

    friend bool operator==(const SemanticQueryBindingV2&, const SemanticQueryBindingV2&) = default;
};

std::size_t qHash(const SemanticQueryBindingV2& binding, std::size_t seed = 0);

}  // namespace nuvra::reporting
