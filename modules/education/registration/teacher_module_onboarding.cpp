/*
 * Registers the teacher application and its single shell screen with NuvraApplicationSDK, the
 * application contract first.
 */
#include "modules/education/registration/teacher_module_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "modules/education/attendance/presentation/teacher/teacher_shell.h"

namespace nuvra::attendance {

void TeacherModuleOnboarding::registerModule() {
    const QString app = QStringLiteral("teacher");
    ApplicationContract contract;
    contract.code = app;
    contract.version = QStringLiteral("1.0.0");
    contract.status = ApplicationLifecycleStatus::active;
    contract.titleKey = QStringLiteral("apps.teacher");
    contract.nameAr = QStringLiteral("نظام الحضور الجامعي - أستاذ");
    contract.nameEn = QStringLiteral("University Attendance - Instructor");
    contract.icon = QStringLiteral("school");
    contract.order = 5;
    // Has to equal the screen code passed to registerScreen() below, as both are literals.
    contract.screenCodes = {QStringLiteral("teacher.shell")};
    NuvraApplicationSDK::registerApplication(contract);
    // The second field ties the screen to the application just registered. The third is its title
    // key, equal to its code, and the builder makes a new shell on each call.
    NuvraApplicationSDK::registerScreen({QStringLiteral("teacher.shell"), app, QStringLiteral("teacher.shell"),
                                         QStringLiteral("التدريس"), QStringLiteral("Teaching"), QStringLiteral("/teacher"),
                                         [](QWidget* parent) -> QWidget* { return new TeacherShell({}, {}, parent); }});
}

}  // namespace nuvra::attendance
