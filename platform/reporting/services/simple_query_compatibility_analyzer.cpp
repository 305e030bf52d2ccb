/*
 * Decides whether a query binding is plain enough for the simple query form, given a catalog, and
 * names the first obstacle as a reason code. The analysis goes from the binding's shape and
 * entities to its members, grouping, sort, parameters and filter. Entities must be reachable from
 * the root along the catalog's relations, and codes are looked up in one index of catalog members
 * shared by the later checks. Nothing is changed or repaired.
 */
#include "platform/reporting/services/simple_query_compatibility_analyzer.h"

#include <QList>
#include <QQueue>
#include <QStringList>

namespace nuvra::reporting {

namespace {

const QStringList kSimpleShapes{QStringLiteral("ROWSET"), QStringLiteral("SCALAR"), QStringLiteral("CATEGORY_SERIES"),
                                QStringLiteral("TIME_SERIES")};

// Returns the first problem of one member, or nothing if it fits. The lookup must come first, as
// the later checks read the catalog entry. Normalized bindings may hold unknown members, so this
// case does arise.
std::optional<QString> memberProblem(const SemanticQueryMember& member,
                                     const QHash<QString, const StatisticalSemanticMember*>& index,
                                     const QStringList& selectedEntities) {
    const StatisticalSemanticMember* known = index.value(member.memberCode);
    if (known == nullptr) return QStringLiteral("UNKNOWN_CATALOG_MEMBER");
    if (!known->selectable) return QStringLiteral("MEMBER_NOT_SELECTABLE");
    // A member without an entity belongs to no selection and skips this check.
    if (!known->entityCode.isEmpty() && !selectedEntities.contains(known->entityCode))
        return QStringLiteral("MEMBER_ENTITY_NOT_SELECTED");
    const bool aggregated = member.aggregationCode && !member.aggregationCode->isEmpty();
    // Measures may carry an aggregation in any case; other kinds need some aggregation semantics
    // in the catalog. Whether the given code is among them is not compared.
    if (aggregated && known->kind != QLatin1String("MEASURE") && known->aggregationSemantics.isEmpty())
        return QStringLiteral("UNSUPPORTED_MEMBER_AGGREGATION");
    return std::nullopt;
}

}  // namespace

// Stops at the first failure, so the order of the checks decides which reason is reported when
// several apply.
SimpleQueryCompatibilityResult SimpleQueryCompatibilityAnalyzer::analyze(const SemanticQueryBindingV2& binding,
                                                                         const StatisticalSemanticCatalog& catalog) {
    const auto fail = &SimpleQueryCompatibilityResult::incompatible;
    if (!kSimpleShapes.contains(binding.expectedShape)) return fail(QStringLiteral("UNSUPPORTED_SHAPE_FOR_SIMPLE"));
    if (!binding.selectedEntities.contains(binding.rootEntity)) return fail(QStringLiteral("ROOT_ENTITY_NOT_SELECTED"));
    for (const QString& entity : binding.selectedEntities) {
        // Checked ahead of connectivity, so a code missing from the catalog is reported as unknown
        // and not as disconnected.
        if (catalog.entityByCode(entity) == nullptr) return fail(QStringLiteral("UNKNOWN_ENTITY_IN_SELECTION"));
    }
    // Reachability is measured from the root across the whole catalog, so a path may run through
    // entities that are not selected.
    const QSet<QString> connected = computeConnectedEntities(binding.rootEntity, catalog);
    for (const QString& entity : binding.selectedEntities) {
        if (entity != binding.rootEntity && !connected.contains(entity))
            return fail(QStringLiteral("DISCONNECTED_ENTITY_SELECTED"));
    }

    const MemberIndex members = semanticMembersByCode(catalog);
    for (const SemanticQueryMember& member : binding.members) {
        if (auto problem = memberProblem(member, members, binding.selectedEntities)) return fail(*problem);
    }
    for (const QString& code : binding.grouping) {
        // Grouping asks only that the code exists; it need not be among the binding's members.
        if (!members.contains(code)) return fail(QStringLiteral("UNKNOWN_GROUPING_MEMBER"));
    }
    // At most one sort entry is accepted, even if each would be sortable on its own.
    if (binding.sort.size() > 1) return fail(QStringLiteral("EXCESSIVE_SORT_CRITERIA"));
    for (const SemanticQuerySort& sort : binding.sort) {
        const StatisticalSemanticMember* known = members.value(sort.member);
        if (known == nullptr) return fail(QStringLiteral("UNKNOWN_SORT_MEMBER"));
        if (!known->sortable) return fail(QStringLiteral("MEMBER_NOT_SORTABLE"));
    }
    for (const SemanticQueryParameter& parameter : binding.parameters) {
        if (parameter.source != QLatin1String("CONSUMER")) return fail(QStringLiteral("UNSUPPORTED_PARAMETER_SOURCE"));
    }
    if (binding.filterTree) {
        if (auto problem = validateFilterNode(*binding.filterTree, members)) return fail(*problem);
    }
    return SimpleQueryCompatibilityResult::compatible();
}

// Breadth-first walk over directed relations. With A to B as BOTH and B to C as FORWARD, root A
// reaches A, B and C, but root C reaches only itself.
QSet<QString> SimpleQueryCompatibilityAnalyzer::computeConnectedEntities(const QString& root,
                                                                         const StatisticalSemanticCatalog& catalog) {
    QHash<QString, QStringList> neighbours;
    const auto connect = [&](const QString& from, const QString& to) {
        QStringList& list = neighbours[from];
        if (!list.contains(to)) list << to;
    };
    for (const StatisticalSemanticRelation& relation : catalog.relations) {
        // A direction other than BOTH, FORWARD or REVERSE adds no edge, so such a relation
        // connects nothing.
        const QString& direction = relation.traversalDirection;
        const bool both = direction == QLatin1String("BOTH");
        if (both || direction == QLatin1String("FORWARD")) connect(relation.sourceEntity, relation.targetEntity);
        if (both || direction == QLatin1String("REVERSE")) connect(relation.targetEntity, relation.sourceEntity);
    }
    // The root counts as reached even without relations. Entities are marked when queued, so each
    // is queued once and cycles end.
    QSet<QString> reached{root};
    QQueue<QString> queue;
    queue.enqueue(root);
    while (!queue.isEmpty()) {
        const QString current = queue.dequeue();
        for (const QString& next : neighbours.value(current)) {
            if (reached.contains(next)) continue;
            reached.insert(next);
            queue.enqueue(next);
        }
    }
    return reached;
}

// Accepts a single condition or one AND/OR group of conditions; a group inside a group is refused
// even if its own content is valid. A group without children passes.
std::optional<QString> SimpleQueryCompatibilityAnalyzer::validateFilterNode(const SemanticFilterNode& node,
                                                                            const MemberIndex& members) {
    if (const auto* condition = node.condition()) return validateCondition(*condition, members);
    // A node that is not a condition is taken to be a group, so one of the two must be set.
    const SemanticFilterGroup& group = *node.group();
    if (group.groupOperator != QLatin1String("AND") && group.groupOperator != QLatin1String("OR"))
        return QStringLiteral("COMPLEX_FILTER_OPERATOR");
    for (const SemanticFilterNode& child : group.children) {
        if (child.group() != nullptr) return QStringLiteral("NESTED_FILTER_GROUPS");
        if (auto problem = validateCondition(*child.condition(), members)) return problem;
    }
    return std::nullopt;
}

std::optional<QString> SimpleQueryCompatibilityAnalyzer::validateCondition(const SemanticFilterCondition& condition,
                                                                           const MemberIndex& members) {
    const StatisticalSemanticMember* known = members.value(condition.memberCode);
    if (known == nullptr) return QStringLiteral("UNKNOWN_FILTER_FIELD");
    if (!known->filterable) return QStringLiteral("FIELD_NOT_FILTERABLE");
    // An empty operator list in the catalog means no restriction, not that every operator is
    // refused.
    if (!known->allowedOperators.isEmpty() && !known->allowedOperators.contains(condition.operatorCode))
        return QStringLiteral("UNSUPPORTED_OPERATOR_FOR_FIELD");
    return std::nullopt;
}

}  // namespace nuvra::reporting
