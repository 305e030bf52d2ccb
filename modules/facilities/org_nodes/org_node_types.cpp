/*
 * Defines the unit types and what follows from them: their labels and icons, and which units may
 * be offered as parents.
 */
#include "modules/facilities/org_nodes/org_node_types.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/org_chart/org_chart_graph.h"

namespace nuvra {

const QStringList& orgNodeTypeCodes() {
    // TEAM must stay last, because orgNodeFormTypeCodes() takes the first four entries; a new type
    // belongs before it, with that count raised.
    static const QStringList codes = {QStringLiteral("DEPARTMENT"), QStringLiteral("DIVISION"), QStringLiteral("SECTION"),
                                      QStringLiteral("UNIT"), QStringLiteral("TEAM")};
    return codes;
}

const QStringList& orgNodeFormTypeCodes() {
    static const QStringList codes = orgNodeTypeCodes().mid(0, 4);
    return codes;
}

QString orgNodeTypeLabel(const QString& nodeType) {
    const QString code = nodeType.toUpper();
    // The comparison uses the upper-cased code, but an unknown type is returned in its original
    // case. "team" gives the key "node_type_team".
    if (!orgNodeTypeCodes().contains(code)) return nodeType;
    return facilities::facTr(QStringLiteral("node_type_") + code.toLower());
}

QString orgNodeTypeIcon(const QString& nodeType) {
    const QString code = nodeType.toUpper();
    if (code == QLatin1String("DEPARTMENT")) return QStringLiteral("domain");
    if (code == QLatin1String("DIVISION")) return QStringLiteral("corporate_fare");
    if (code == QLatin1String("SECTION")) return QStringLiteral("dashboard");
    if (code == QLatin1String("UNIT")) return QStringLiteral("grid_view");
    // TEAM and unknown types share this icon.
    return QStringLiteral("account_tree");
}

std::vector<FacilityOrgNodeDTO> parentCandidates(const std::vector<FacilityOrgNodeDTO>& treeNodes, const QString& excludedId) {
    std::vector<FacilityOrgNodeDTO> candidates;
    for (const FacilityOrgNodeDTO& node : treeNodes) {
        // The placeholder is known by its id and a team by its type in any case.
        if (node.id == kFacilityRootId || node.nodeType.toUpper() == QLatin1String("TEAM")) continue;
        // An empty id excludes nothing, which suits a unit that does not exist yet.
        if (!excludedId.isEmpty() && node.id == excludedId) continue;
        candidates.push_back(node);
    }
    return candidates;
}

QString parentChoiceText(const FacilityOrgNodeDTO& node) {
    return node.code + QStringLiteral(" - ") + node.name + QStringLiteral(" (") + orgNodeTypeLabel(node.nodeType) +
           QStringLiteral(")");
}

}  // namespace nuvra
