/*
 * Sets up the education part of the server in one call: tables, demo data, a hook that runs before
 * requests, and the endpoints. The order matters at the start, since seeding writes to the tables
 * just created.
 */
#include "sandbox/education/education_family.h"

#include "sandbox/education/department_endpoints.h"
#include "sandbox/education/department_governance_endpoints.h"
#include "sandbox/education/education_access.h"
#include "sandbox/education/education_schema.h"
#include "sandbox/education/session_expiry.h"
#include "sandbox/education/student_endpoints.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::education {

std::vector<ClaimCode> registerEducation(SandboxServer& server, EducationSettings settings) {
    createEducationTables(server.database());
    std::vector<ClaimCode> codes = seedEducationDemo(server);
    SandboxDatabase& db = server.database();
    // Runs ahead of each request, so handlers find sessions past their end already closed. The
    // reference is to the server's database, not to a local object.
    server.beforeEachRequest([&db] { closeExpiredSessions(db); });
    // One access object serves the device, student, claim and teacher endpoints; the department
    // endpoints take only the server.
    auto access = std::make_shared<EducationAccess>(server.database(), server.users());
    registerDeviceEndpoints(server, access);
    registerStudentEndpoints(server, access);
    registerStudentDataEndpoints(server, access);
    registerClaimEndpoints(server, access);
    registerTeacherSessionEndpoints(server, access, settings.slotSeconds);
    registerTeacherDataEndpoints(server, access);
    registerDepartmentEndpoints(server);
    registerDepartmentStructureEndpoints(server);
    registerDepartmentStudentEndpoints(server);
    registerDepartmentImportEndpoints(server);
    registerDepartmentAlertEndpoints(server);
    registerDepartmentGovernanceEndpoints(server);
    registerDepartmentTimetableEndpoints(server);
    return codes;
}

}  // namespace nuvra::sandbox::education
