// The department routes open the department shell, which signs out through
// the scaffold's logout when it is opened from the unified route builder.

#include "apps/unified/unified_route_builder.h"
#include "modules/education/attendance/presentation/department/department_shell.h"
#include "modules/education/attendance/presentation/education_user_menu.h"

#include <gtest/gtest.h>

#include <memory>

namespace nuvra {
namespace {

TEST(UnifiedDepartmentRoute, TheDepartmentRoutesOpenTheShellWithTheScaffoldsLogout) {
    for (const char* path : {"/department", "/education/department"}) {
        SCOPED_TRACE(path);
        int logouts = 0;
        ScaffoldRouteRequest request;
        request.path = QString::fromLatin1(path);
        request.logout = [&] { ++logouts; };
        std::unique_ptr<QWidget> built(buildUnifiedRoute(request));
        auto* shell = qobject_cast<attendance::DepartmentShell*>(built.get());
        ASSERT_NE(shell, nullptr);
        auto* menu = shell->findChild<attendance::EducationUserMenu*>();
        ASSERT_NE(menu, nullptr);
        menu->logout();
        EXPECT_EQ(logouts, 1);
    }
}

}  // namespace
}  // namespace nuvra
