/*
 * Registers the department application and its single shell screen with NuvraApplicationSDK, the
 * application first and the screen it names second.
 */
#include "modules/education/registration/department_module_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "modules/education/attendance/presentation/department/department_shell.h"

namespace nuvra::attendance {

void DepartmentModuleOnboarding::registerModule() {
    const QString app = QStringLiteral("department");
    ApplicationContract contract;
    contract.code = app;
    contract.version = QStringLiteral("1.0.0");
    contract.status = ApplicationLifecycleStatus::active;
    contract.titleKey = QStringLiteral("apps.department");
    contract.nameAr = QStringLiteral("نظام الحضور الجامعي - قسم");
    contract.nameEn = QStringLiteral("University Attendance - Department");
    contract.icon = QStringLiteral("account_balance");
    contract.order = 6;
    // Must be the same code as the one given to registerScreen() below, since the two are written
    // out separately.
    contract.screenCodes = {QStringLiteral("department.shell")};
    NuvraApplicationSDK::registerApplication(contract);
    // The fields go by position: code, application code, title key, Arabic title, English title,
    // route, builder. The title key repeats the screen code.
    NuvraApplicationSDK::registerScreen({QStringLiteral("department.shell"), app, QStringLiteral("department.shell"),
                                         QStringLiteral("القسم"), QStringLiteral("Department"), QStringLiteral("/department"),
                                         [](QWidget* parent) -> QWidget* { return new DepartmentShell({}, {}, parent); }});
}

}  // namespace nuvra::attendance
