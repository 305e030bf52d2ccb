#include "modules/education/registration/education_unified_adapter.h"

#include "core/workspace/engine_runtime_registry.h"
#include "modules/education/attendance/presentation/student/student_shell.h"
#include "modules/education/attendance/presentation/teacher/teacher_page_routes.h"
#include "modules/education/runtime/education_engine_adapter.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"

namespace nuvra::attendance {

void registerEducationUnifiedAdapter() {
    // The teacher application and its shell join later; its pages are reachable now.
    registerTeacherPages();
    EngineRuntimeRegistry::registerAdapter(std::make_shared<EducationEngineAdapter>());
    ModuleRouteRegistry::registerRoutes({QStringLiteral("/student"), QStringLiteral("/education/student")},
                                        [](QWidget* origin, ModuleRouteRequest) -> QCoro::Task<> {
                                            auto pushing = PlatformRoutingService::pushPage(origin, new StudentShell());
                                            co_await std::move(pushing);
                                        });
}

}  // namespace nuvra::attendance
