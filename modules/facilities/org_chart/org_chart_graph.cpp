#include "modules/facilities/org_chart/org_chart_graph.h"

namespace nuvra {

namespace {

// parent[i] is the index of unit i's parent, or -1. Walks every chain once
// (visit marks: 0 new, 1 on the current chain, 2 finished) and clears the
// parent link of the first unit of each cycle found.
void cutCycles(std::vector<int>& parent) {
    std::vector<char> mark(parent.size(), 0);
    std::vector<int> chain;
    for (int start = 0; start < int(parent.size()); ++start) {
        chain.clear();
        int v = start;
        while (v >= 0 && mark[v] == 0) {
            mark[v] = 1;
            chain.push_back(v);
            v = parent[v];
        }
        if (v >= 0 && mark[v] == 1) {
            int first = v;
            for (int w = parent[v]; w != v; w = parent[w]) first = std::min(first, w);
            parent[first] = -1;
        }
        for (const int w : chain) mark[w] = 2;
    }
}

}  // namespace

std::vector<int> OrgChartGraph::parentIndexes() const {
    std::vector<int> parent(nodeKeys.size(), -1);
    for (const auto& [from, to] : edges) parent[to] = from;
    return parent;
}

FacilityOrgNodeDTO facilityRootRecord(const QString& facilityId, const QString& facilityName, qint64 topLevelCount) {
    FacilityOrgNodeDTO root;
    root.id = kFacilityRootId;
    root.facilityId = facilityId;
    root.nodeType = kFacilityRootType;
    root.code = QStringLiteral("FAC-MAIN");
    root.name = facilityName.isEmpty() ? QStringLiteral("المنشأة الحالية") : facilityName;
    root.description = QStringLiteral("الهيكل الإداري للمنشأة");
    root.childrenCount = topLevelCount;
    return root;
}

OrgChartGraph buildOrgChartGraph(const std::vector<FacilityOrgNodeDTO>& units, const QString& facilityId,
                                 const QString& facilityName) {
    OrgChartGraph graph;
    if (units.empty()) return graph;
    // Sized once for every unit and the root, so neither table grows on the way.
    const qsizetype capacity = qsizetype(units.size()) + 1;
    graph.nodeIndex.reserve(capacity);
    graph.records.reserve(capacity);
    graph.nodeKeys.reserve(size_t(capacity));
    std::vector<const FacilityOrgNodeDTO*> kept;
    kept.reserve(size_t(capacity));
    for (const FacilityOrgNodeDTO& unit : units) {
        // One lookup: an id already there leaves the size as it was.
        const qsizetype known = graph.nodeIndex.size();
        int& index = graph.nodeIndex[unit.id];
        if (graph.nodeIndex.size() == known) continue;
        index = int(kept.size());
        graph.nodeKeys.push_back(unit.id);
        graph.records.insert(unit.id, unit);
        kept.push_back(&unit);
    }
    std::vector<int> parent(kept.size(), -1);
    for (size_t i = 0; i < kept.size(); ++i) {
        const QString parentId = kept[i]->parentId.value_or(QString());
        if (!parentId.isEmpty()) parent[i] = graph.nodeIndex.value(parentId, -1);
    }
    cutCycles(parent);

    std::vector<int> topLevel;
    for (int i = 0; i < int(parent.size()); ++i) {
        if (parent[i] >= 0)
            graph.edges.emplace_back(parent[i], i);
        else
            topLevel.push_back(i);
    }
    const int root = int(kept.size());
    const FacilityOrgNodeDTO rootRecord = facilityRootRecord(facilityId, facilityName, qint64(topLevel.size()));
    graph.records.insert(kFacilityRootId, rootRecord);
    graph.nodeIndex.insert(kFacilityRootId, root);
    graph.nodeKeys.push_back(kFacilityRootId);
    for (const int unit : topLevel) graph.edges.emplace_back(root, unit);
    return graph;
}

}  // namespace nuvra
