#pragma once

#include "modules/facilities/models/facility_org_node_records.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace nuvra {

// The unit types in the order the filter offers them (teams last).
const QStringList& orgNodeTypeCodes();
// The types a unit can be created with: every type but TEAM.
const QStringList& orgNodeFormTypeCodes();
// The label of one of the five types (the code upper-cased first); any
// other code as it came.
QString orgNodeTypeLabel(const QString& nodeType);
// The icon of a type in the unit form.
QString orgNodeTypeIcon(const QString& nodeType);

// The units that may hold others: no facility placeholder, no team, and
// not `excludedId` (the unit being moved). Descendants stay; the back end
// refuses a move under one.
std::vector<FacilityOrgNodeDTO> parentCandidates(const std::vector<FacilityOrgNodeDTO>& treeNodes,
                                                 const QString& excludedId = {});
// "code - name (type)".
QString parentChoiceText(const FacilityOrgNodeDTO& node);

}  // namespace nuvra
