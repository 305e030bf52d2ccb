#pragma once

#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox {

inline constexpr const char* facilityNodesCollection = "facility_org_nodes";

namespace unitdemo {
// The laboratory's top unit and its inactive department with an active child.
inline const QString qualityDivisionId = QStringLiteral("6f1c2a10-0000-4000-8000-000000007101");
inline const QString archiveDepartmentId = QStringLiteral("6f1c2a10-0000-4000-8000-000000007111");
inline const QString archiveRecordsUnitId = QStringLiteral("6f1c2a10-0000-4000-8000-000000007112");
// The laboratory's development division, a team under a unit, and a
// department whose parent is missing.
inline const QString researchDivisionId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003108");
inline const QString nightShiftTeamId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003102");
inline const QString mobileLaboratoryId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003107");
// A unit of the education facility.
inline const QString academicAffairsId = QStringLiteral("6f1c2a10-0000-4000-8000-000000007201");
}  // namespace unitdemo

// Twenty-four units of the laboratory (every type, more than one registry
// page, one unit whose parent is missing) and two of the education facility. Once per database.
void seedFacilityNodeDemoData(SandboxServer& server);

}  // namespace nuvra::sandbox
