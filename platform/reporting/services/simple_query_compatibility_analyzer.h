#pragma once

#include "platform/reporting/contracts/query_binding/semantic_query_binding_v2.h"
#include "platform/reporting/models/statistical_semantic_catalog.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

namespace nuvra::reporting {

// Whether a binding fits simple mode; `code` names the first reason it does
// not, and is none exactly when it fits.
struct SimpleQueryCompatibilityResult {
    bool isCompatible = true;
    std::optional<QString> code;

    static SimpleQueryCompatibilityResult compatible() { return {}; }
    static SimpleQueryCompatibilityResult incompatible(const QString& code) { return {false, code}; }
    friend bool operator==(const SimpleQueryCompatibilityResult&, const SimpleQueryCompatibilityResult&) = default;
};

// Decides whether the simple query builder can edit a binding: a root with
// reachable related entities, known selectable members, at most one sort and a
// flat filter over filterable members. Static and pure.
class SimpleQueryCompatibilityAnalyzer {
public:
    static SimpleQueryCompatibilityResult analyze(const SemanticQueryBindingV2& binding,
                                                  const StatisticalSemanticCatalog& catalog);

private:
    using MemberIndex = QHash<QString, const StatisticalSemanticMember*>;

    // The entities reachable from `root` over the relations' traversal directions, `root` included.
    static QSet<QString> computeConnectedEntities(const QString& root, const StatisticalSemanticCatalog& catalog);
    static std::optional<QString> validateFilterNode(const SemanticFilterNode& node, const MemberIndex& members);
    static std::optional<QString> validateCondition(const SemanticFilterCondition& condition, const MemberIndex& members);
};

}  // namespace nuvra::reporting
