/*
 * Brings the education module into the application by running its registrations in a fixed order:
 * the three applications, the engine adapter, the shell routes and the teacher's pages. An
 * exception from one step leaves the later ones undone, while the earlier ones stay registered.
 */
#include "modules/education/registration/education_unified_adapter.h"

#include "core/workspace/engine_runtime_registry.h"
#include "modules/education/attendance/presentation/department/department_shell.h"
#include "modules/education/attendance/presentation/student/student_shell.h"
#include "modules/education/attendance/presentation/teacher/teacher_page_routes.h"
#include "modules/education/attendance/presentation/teacher/teacher_shell.h"
#include "modules/education/registration/department_module_onboarding.h"
#include "modules/education/registration/student_module_onboarding.h"
#include "modules/education/registration/teacher_module_onboarding.h"
#include "modules/education/runtime/education_engine_adapter.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"

namespace nuvra::attendance {

namespace {

// The shells opened by route have no logout action: their user menu ends
// the session itself.
template <typename Shell>
void registerShellRoutes(const char* route, const char* educationRoute) {
    // Both paths share one handler. The request parameter is unnamed, so values in the route's
    // query don't reach the shell.
    ModuleRouteRegistry::registerRoutes({QString::fromLatin1(route), QString::fromLatin1(educationRoute)},
                                        [](QWidget* origin, ModuleRouteRequest) -> QCoro::Task<> {
                                            // The shell is created when the route is opened, a new
                                            // one each time, and not at registration.
                                            auto pushing = PlatformRoutingService::pushPage(origin, new Shell());
                                            co_await std::move(pushing);
                                        });
}

}  // namespace

void registerEducationUnifiedAdapter() {
    // The tests depend on this order: a department conflict must stop the run before the teacher,
    // and a teacher conflict before the student.
    DepartmentModuleOnboarding::registerModule();
    TeacherModuleOnboarding::registerModule();
    StudentModuleOnboarding::registerModule();
    EngineRuntimeRegistry::registerAdapter(std::make_shared<EducationEngineAdapter>());
    registerShellRoutes<DepartmentShell>("/department", "/education/department");
    registerShellRoutes<TeacherShell>("/teacher", "/education/teacher");
    registerShellRoutes<StudentShell>("/student", "/education/student");
    registerTeacherPages();
}

}  // namespace nuvra::attendance
