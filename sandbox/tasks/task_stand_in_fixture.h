#pragma once

// The fixture of the task stand-in's tests: the security stand-in with the
// file and task families, and a client that works as a demo user.

#include "sandbox/files/file_endpoints.h"
#include "sandbox/security/security_test_support.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_test_routes.h"

namespace nuvra::sandbox::tasktest {

// The names the task tests call with: the demo users, the demo tasks and the answers.
namespace users = demo::users;
namespace ids = tasks::demo_tasks;
using security::testsupport::HttpResult;

class TaskStandInFixture : public security::testsupport::SecurityStandIn {
protected:
    TaskStandInFixture() {
        registerFileEndpoints(server);
        registerTaskEndpoints(server);
    }

    // Works as `userId` in the demo tenant, at `facility` when given.
    void as(const QString& userId, const QString& facility = {}) {
        at(userId, facility);
        if (facility.isEmpty()) client.removeHeader("X-Facility-Id");
    }
};

}  // namespace nuvra::sandbox::tasktest
