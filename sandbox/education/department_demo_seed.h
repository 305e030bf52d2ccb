#pragma once

#include "sandbox/demo_seed.h"

#include <QString>

namespace nuvra::sandbox::education {

// Fixed ids of the department demo, so tests and scripts can name them.
namespace departmentdemo {
inline const QString& headId = demo::users::departmentHead;
inline const QString lecturerId = QStringLiteral("6f1c2a10-0000-4000-8000-000000001012");
inline const QString lecturerEmail = QStringLiteral("lecturer@demo.nuvra.local");
// The head's second department, with its own application card, term and groups.
inline const QString secondFacilityId = QStringLiteral("6f1c2a10-0000-4000-8000-000000000210");
inline const QString secondFacilityName = QStringLiteral("قسم هندسة العمارة");
inline const QString secondAssignmentId = QStringLiteral("6f1c2a10-0000-4000-8000-000000002009");
inline const QString secondTermId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003701");
// A section of the first department that nobody teaches.
inline const QString unassignedSectionId = QStringLiteral("6f1c2a10-0000-4000-8000-000000003206");
}  // namespace departmentdemo

// Once per database, old ones included: groups of stages 1 to 4 in both study
// types, fifteen more students (some in the warning and one in the critical
// absence level through the lecturer's sections), a section without an
// instructor, and the head's second department.
void seedDepartmentDemo(SandboxServer& server);

}  // namespace nuvra::sandbox::education
