/*
 * Feeds small unit lists to buildOrgChartGraph() and compares nodes and edges in their exact
 * order, then checks the tree properties that hold for each non-empty result. A second test covers
 * the facility's own record, with and without a name. Both rely on the root being the last node,
 * with its edges after those between units.
 */
#include "modules/facilities/org_chart/org_chart_graph.h"

#include <gtest/gtest.h>

#include <optional>

namespace nuvra {
namespace {

// By default the parent is absent; passing "" makes it present but empty. The table covers both,
// as they take different paths to the same place under the root.
FacilityOrgNodeDTO graphUnit(const char* id, std::optional<QString> parent = std::nullopt) {
    FacilityOrgNodeDTO dto;
    dto.id = QString::fromUtf8(id);
    dto.name = dto.id;
    dto.parentId = std::move(parent);
    return dto;
}

// Edges as "from>to" keys, in graph order.
QStringList edgeKeys(const OrgChartGraph& graph) {
    QStringList out;
    for (const auto& [from, to] : graph.edges) out << graph.nodeKeys[from] + u'>' + graph.nodeKeys[to];
    return out;
}

TEST(OrgChartGraph, BuildTable) {
    const QString root = kFacilityRootId;
    struct Case {
        const char* name;
        std::vector<FacilityOrgNodeDTO> units;
        QStringList nodes;
        QStringList edges;
    };
    // Edges between units follow the child's position in the list. In the two-unit cycle, a (index
    // 1) precedes b (index 2), so a loses its link to b: a>b stays and a moves under the root. In
    // the cycle entered from outside, the walk starts at k, but k is not on the cycle and keeps
    // its parent; the cut falls on m, the cycle's lowest index.
    const Case cases[] = {
        {"no units", {}, {}, {}},
        {"one unit", {graphUnit("a")}, {"a", root}, {root + ">a"}},
        {"orphan", {graphUnit("a"), graphUnit("b", "gone")}, {"a", "b", root}, {root + ">a", root + ">b"}},
        {"empty parent", {graphUnit("a", "")}, {"a", root}, {root + ">a"}},
        {"child before parent", {graphUnit("c", "p"), graphUnit("p")}, {"c", "p", root}, {"p>c", root + ">p"}},
        {"two-unit cycle",
         {graphUnit("x"), graphUnit("a", "b"), graphUnit("b", "a")},
         {"x", "a", "b", root},
         {"a>b", root + ">x", root + ">a"}},
        {"self parent", {graphUnit("s", "s"), graphUnit("t", "s")}, {"s", "t", root}, {"s>t", root + ">s"}},
        {"cycle entered from outside",
         {graphUnit("k", "m"), graphUnit("m", "n"), graphUnit("n", "m")},
         {"k", "m", "n", root},
         {"m>k", "m>n", root + ">m"}},
        {"repeated id", {graphUnit("a"), graphUnit("a", "z")}, {"a", root}, {root + ">a"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const OrgChartGraph graph = buildOrgChartGraph(c.units, QStringLiteral("f1"), QString());
        EXPECT_EQ(QStringList(graph.nodeKeys.begin(), graph.nodeKeys.end()), c.nodes);
        EXPECT_EQ(edgeKeys(graph), c.edges);
        EXPECT_EQ(graph.isEmpty(), c.units.empty());
        // The case without units ends here: there is no root to look up, and parents.back() below
        // needs a non-empty vector.
        if (graph.isEmpty()) {
            EXPECT_FALSE(graph.records.contains(root));
            continue;
        }
        // A tree: every unit has exactly one parent and the root none.
        const std::vector<int> parents = graph.parentIndexes();
        EXPECT_EQ(graph.edges.size(), graph.nodeKeys.size() - 1);
        EXPECT_EQ(parents.back(), -1);
        qint64 topLevel = 0;
        // The root has the last index, so edges leaving it count the top-level units. The two-unit
        // cycle gives 2, for x and the cut a.
        for (const auto& [from, to] : graph.edges) topLevel += from == int(graph.nodeKeys.size()) - 1 ? 1 : 0;
        EXPECT_EQ(graph.records.value(root).childrenCount, topLevel);
    }
}

TEST(OrgChartGraph, TheFacilityRootRecord) {
    const OrgChartGraph named = buildOrgChartGraph({graphUnit("a")}, QStringLiteral("f1"), QStringLiteral("Central Laboratory"));
    const FacilityOrgNodeDTO rootRecord = named.records.value(kFacilityRootId);
    EXPECT_EQ(rootRecord.name, "Central Laboratory");
    EXPECT_EQ(rootRecord.facilityId, "f1");
    EXPECT_EQ(rootRecord.nodeType, "FACILITY_ROOT");
    EXPECT_EQ(rootRecord.code, "FAC-MAIN");
    EXPECT_EQ(rootRecord.childrenCount, 1);
    EXPECT_EQ(rootRecord.description, QStringLiteral("الهيكل الإداري للمنشأة"));
    EXPECT_FALSE(rootRecord.parentId);
    // A null name counts as empty, so the root takes the fixed fallback title.
    const OrgChartGraph unnamed = buildOrgChartGraph({graphUnit("a")}, QStringLiteral("f1"), QString());
    EXPECT_EQ(unnamed.records.value(kFacilityRootId).name, QStringLiteral("المنشأة الحالية"));
}

}  // namespace
}  // namespace nuvra
