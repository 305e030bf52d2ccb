#pragma once

#include "modules/education/attendance/data/department_offline_cache.h"
#include "modules/education/attendance/data/department_service.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>

namespace nuvra::attendance {

// The department pages' one service, shared by the whole process. Its client
// reads the token and context on every request, so it outlives sign-outs; the
// offline copy follows the signed-in person (its memory is emptied when the
// session ends or another user signs in).
class DepartmentRuntime {
public:
    explicit DepartmentRuntime(EducationApi api) : service(std::move(api)) {}

    // Completes with the one runtime, built on first use without waiting.
    static QCoro::Task<std::shared_ptr<DepartmentRuntime>> ensure();
    // Tests only: forgets the runtime so the next ensure builds another.
    static void resetForTesting();

    DepartmentService service;
};

// Where the department screens get their runtime; empty means the process-wide one.
using DepartmentRuntimeSource = std::function<QCoro::Task<std::shared_ptr<DepartmentRuntime>>()>;
QCoro::Task<std::shared_ptr<DepartmentRuntime>> departmentRuntimeFrom(DepartmentRuntimeSource source);

// Who the offline copy is kept for: the identity runtime's user, tenant and organization.
DepartmentCacheScope signedInCacheScope();

}  // namespace nuvra::attendance
