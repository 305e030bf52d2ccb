#pragma once

#include "modules/facilities/models/facility_org_node_records.h"

#include <QHash>
#include <QString>

#include <utility>
#include <vector>

namespace nuvra {

inline const QString kFacilityRootId = QStringLiteral("__facility_root__");
inline const QString kFacilityRootType = QStringLiteral("FACILITY_ROOT");

// The org chart's graph: unit nodes in list order, then the facility root;
// directed edges parent to child. Each node's key is its unit id.
struct OrgChartGraph {
    std::vector<QString> nodeKeys;
    std::vector<std::pair<int, int>> edges;  // (from, to) node indexes
    QHash<QString, int> nodeIndex;
    QHash<QString, FacilityOrgNodeDTO> records;  // the facility root included

    bool isEmpty() const { return nodeKeys.empty(); }
    // Each node's parent index (-1 for the root), for the tree layout.
    std::vector<int> parentIndexes() const;
};

// Builds the chart's graph in linear time. No units: an empty graph without
// a root. Units whose parent is absent, empty or unknown hang under the
// facility root. A parent chain that comes back to itself (a self-parent
// too) is cut at its first unit in list order, which then hangs under the
// root, so every unit is reached exactly once. A repeated id keeps its first
// unit.
OrgChartGraph buildOrgChartGraph(const std::vector<FacilityOrgNodeDTO>& units, const QString& facilityId,
                                 const QString& facilityName);

// The record standing for the facility itself.
FacilityOrgNodeDTO facilityRootRecord(const QString& facilityId, const QString& facilityName, qint64 topLevelCount);

}  // namespace nuvra
