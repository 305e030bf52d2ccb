#pragma once

#include "sandbox/education/department_endpoints.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QString>

namespace nuvra::sandbox::education {

// A department route's handler: `handle(request, facility, params)` runs
// once the caller is known to hold the department right.
template <typename Handle>
auto departmentManaged(SandboxServer& server, Handle handle) {
    return [&server, handle](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
        security::requireRight(server, caller, QString::fromLatin1(kDepartmentRight));
        return handle(request, caller.facility, params);
    };
}

// `method` on departmentFacilityPath(path), scoped to the facility the path names.
template <typename Handler>
void addDepartmentRoute(RouteTable& routes, const char* method, const char* path, Handler handler) {
    routes.addHandler(QString::fromLatin1(method), departmentFacilityPath(path), departmentFacilityRule(), handler);
}

}  // namespace nuvra::sandbox::education
