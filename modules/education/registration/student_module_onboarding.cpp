/*
 * Registers the student application and its shell, attendance and device screens with
 * NuvraApplicationSDK, as one application contract followed by three screen contracts.
 */
#include "modules/education/registration/student_module_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "modules/education/attendance/presentation/student/device_management_page.h"
#include "modules/education/attendance/presentation/student/student_attendance_page.h"
#include "modules/education/attendance/presentation/student/student_shell.h"

namespace nuvra::attendance {

void StudentModuleOnboarding::registerModule() {
    // Used for the contract and for every screen below, so the screens can't name a different
    // application.
    const QString app = QStringLiteral("student");
    ApplicationContract contract;
    contract.code = app;
    contract.version = QStringLiteral("1.0.0");
    contract.status = ApplicationLifecycleStatus::active;
    contract.titleKey = QStringLiteral("apps.student");
    contract.nameAr = QStringLiteral("نظام الحضور الجامعي - طالب");
    contract.nameEn = QStringLiteral("University Attendance - Student");
    contract.icon = QStringLiteral("how_to_reg");
    contract.order = 4;
    // These codes repeat those in the array below; a screen added, removed or renamed there has to
    // be changed here too, in the same order.
    contract.screenCodes = {QStringLiteral("student.shell"), QStringLiteral("student.attendance"),
                            QStringLiteral("student.devices")};
    // Goes before the screens, so a conflict over the application leaves none of them registered
    // by this call.
    NuvraApplicationSDK::registerApplication(contract);

    // Fields go by position: code, application code, title key, Arabic title, English title,
    // route, builder. The first and third hold the same text.
    const ScreenContract screens[] = {
        {QStringLiteral("student.shell"), app, QStringLiteral("student.shell"), QStringLiteral("الحضور"),
         QStringLiteral("Attendance"), QStringLiteral("/student"),
         [](QWidget* parent) -> QWidget* { return new StudentShell({}, {}, parent); }},
        {QStringLiteral("student.attendance"), app, QStringLiteral("student.attendance"), QStringLiteral("حضوري"),
         QStringLiteral("My Attendance"), QStringLiteral("/student/attendance"),
         [](QWidget* parent) -> QWidget* { return new StudentAttendancePage({}, {}, parent); }},
        {QStringLiteral("student.devices"), app, QStringLiteral("student.devices"), QStringLiteral("أجهزتي"),
         QStringLiteral("My Devices"), QStringLiteral("/student/devices"),
         [](QWidget* parent) -> QWidget* { return new DeviceManagementPage({}, parent); }},
    };
    // An exception ends the loop, with the application and the earlier screens already registered.
    for (const ScreenContract& screen : screens) NuvraApplicationSDK::registerScreen(screen);
}

}  // namespace nuvra::attendance
