#pragma once

namespace nuvra::sandbox {
class SandboxServer;
}

namespace nuvra::sandbox::education {

inline constexpr char kFacilitiesRoot[] = "/api/v1/education/facilities/";
inline constexpr char kDepartmentRight[] = "education.department.manage";

// The department administration reads: the facilities the caller may manage
// or teach in, a facility's dashboard, live sessions, terms, groups, courses,
// sections and instructors, and the
// governance summary of the managed facilities. Every facility route needs
// the department right at that facility.
void registerDepartmentEndpoints(SandboxServer& server);

}  // namespace nuvra::sandbox::education
