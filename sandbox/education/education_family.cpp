#include "sandbox/education/education_family.h"

#include "sandbox/education/education_schema.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::education {

std::vector<ClaimCode> registerEducation(SandboxServer& server) {
    createEducationTables(server.database());
    return seedEducationDemo(server);
}

}  // namespace nuvra::sandbox::education
