#pragma once

#include "sandbox/route_table.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

namespace nuvra::sandbox::education {

inline constexpr char kFacilitiesRoot[] = "/api/v1/education/facilities/";
inline constexpr char kDepartmentRight[] = "education.department.manage";

// The department administration reads: the facilities the caller may manage
// or teach in, a facility's dashboard, live sessions, terms, groups, courses,
// and sections, and the
// governance summary of the managed facilities. Every facility route needs
// the department right at that facility.
void registerDepartmentEndpoints(SandboxServer& server);
// The writes of terms, groups, courses, sections and section instructors.
void registerDepartmentStructureEndpoints(SandboxServer& server);
// The students of a facility: list, detail with courses, add, transfer,
// delete, a new claim code, the workbook export and the import template.
void registerDepartmentStudentEndpoints(SandboxServer& server);
// The students' workbook preview and the import of a sheet into a group.
void registerDepartmentImportEndpoints(SandboxServer& server);
// Instructors with their profiles and loads, rooms, the timetable and its workbook.
void registerDepartmentTimetableEndpoints(SandboxServer& server);

// kFacilitiesRoot + "{facility_id}/" + rest.
QString departmentFacilityPath(const char* rest);
// The facility named in the path; the guard checks the caller's membership there.
ScopeRule departmentFacilityRule();

}  // namespace nuvra::sandbox::education
