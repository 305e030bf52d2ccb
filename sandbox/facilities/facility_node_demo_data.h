#pragma once

#include <QString>

namespace nuvra::sandbox {

class SandboxServer;

inline constexpr const char* facilityNodesCollection = "facility_org_nodes";

namespace unitdemo {
// The laboratory's top unit and its inactive department with an active child.
inline const QString qualityDivisionId = QStringLiteral("6f1c2a10-0000-4000-8000-000000007101");
inline const QString archiveDepartmentId = QStringLiteral("6f1c2a10-0000-4000-8000-000000007111");
inline const QString archiveRecordsUnitId = QStringLiteral("6f1c2a10-0000-4000-8000-000000007112");
// A unit of the education facility.
inline const QString academicAffairsId = QStringLiteral("6f1c2a10-0000-4000-8000-000000007201");
}  // namespace unitdemo

// Fifteen units of the laboratory on three levels and two of the education
// facility. Once per database.
void seedFacilityNodeDemoData(SandboxServer& server);

}  // namespace nuvra::sandbox
