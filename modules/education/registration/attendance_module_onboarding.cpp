/*
 * Registers the department, teacher and student attendance applications with NuvraApplicationSDK,
 * each as an application contract followed by the contracts of its screens. The three
 * registerModule() methods hold only data: they fill an AttendanceApplication and pass it to one
 * helper, which derives the repeated values, such as title keys and the list of screen codes. No
 * state is kept here between calls. Registration creates no widgets; it passes on builder
 * functions that make them later.
 */
#include "modules/education/registration/department_module_onboarding.h"
#include "modules/education/registration/student_module_onboarding.h"
#include "modules/education/registration/teacher_module_onboarding.h"

#include "core/workspace/nuvra_application_sdk.h"
#include "modules/education/attendance/presentation/department/department_shell.h"
#include "modules/education/attendance/presentation/student/device_management_page.h"
#include "modules/education/attendance/presentation/student/student_attendance_page.h"
#include "modules/education/attendance/presentation/student/student_shell.h"
#include "modules/education/attendance/presentation/teacher/teacher_shell.h"

#include <QList>

// The three attendance applications share one contract but for a few values,
// so they are declared side by side here.
namespace nuvra::attendance {

namespace {

// Holds what differs between the applications; version and status are set by the helper. Callers
// initialise it by position, so the member order is part of its use: a swap of the two names or of
// a name and the icon would still compile.
struct AttendanceApplication {
    QString code;
    QString nameAr;
    QString nameEn;
    QString icon;
    int order = 0;
    // Each screen's title key is its code and its app code the application's.
    QList<ScreenContract> screens;
};

// The application first, then its screens in order; a validation or conflict
// error of the registration passes on.
void registerAttendanceApplication(const AttendanceApplication& application) {
    ApplicationContract contract;
    contract.code = application.code;
    contract.version = QStringLiteral("1.0.0");
    contract.status = ApplicationLifecycleStatus::active;
    // Derived from the code: "student" gives "apps.student".
    contract.titleKey = QStringLiteral("apps.") + application.code;
    contract.nameAr = application.nameAr;
    contract.nameEn = application.nameEn;
    contract.icon = application.icon;
    contract.order = application.order;
    // Taking the codes from the screens themselves keeps the application's list and the screens
    // registered below in step, in the same order.
    for (const ScreenContract& screen : application.screens) contract.screenCodes.append(screen.code);
    NuvraApplicationSDK::registerApplication(contract);
    // Copied on purpose: the list is const, and two members are filled in before the screen is
    // registered.
    for (ScreenContract screen : application.screens) {
        screen.appCode = application.code;
        screen.titleKey = screen.code;
        // If this throws, the application and the screens before this one have already been handed
        // over, and nothing here takes them back.
        NuvraApplicationSDK::registerScreen(screen);
    }
}

}  // namespace

// The braces nest as application, screen list, screen. The designated names must follow the member
// order of ScreenContract, and appCode and titleKey are left out because the helper sets them.
void DepartmentModuleOnboarding::registerModule() {
    registerAttendanceApplication(
        {QStringLiteral("department"),
         QStringLiteral("نظام الحضور الجامعي - قسم"),
         QStringLiteral("University Attendance - Department"),
         QStringLiteral("account_balance"),
         6,
         {{.code = QStringLiteral("department.shell"),
           .titleAr = QStringLiteral("القسم"),
           .titleEn = QStringLiteral("Department"),
           .route = QStringLiteral("/department"),
           .builder = [](QWidget* parent) -> QWidget* { return new DepartmentShell({}, {}, parent); }}}});
}

// Carries order 5, between the student's 4 and the department's 6.
void TeacherModuleOnboarding::registerModule() {
    registerAttendanceApplication({QStringLiteral("teacher"),
                                   QStringLiteral("نظام الحضور الجامعي - أستاذ"),
                                   QStringLiteral("University Attendance - Instructor"),
                                   QStringLiteral("school"),
                                   5,
                                   {{.code = QStringLiteral("teacher.shell"),
                                     .titleAr = QStringLiteral("التدريس"),
                                     .titleEn = QStringLiteral("Teaching"),
                                     .route = QStringLiteral("/teacher"),
                                     .builder = [](QWidget* parent) -> QWidget* { return new TeacherShell({}, {}, parent); }}}});
}

// The only one of the three with several screens. DeviceManagementPage takes one argument before
// the parent where the other two widgets take two, so a builder can't be copied from one to the
// other unchanged.
void StudentModuleOnboarding::registerModule() {
    registerAttendanceApplication(
        {QStringLiteral("student"),
         QStringLiteral("نظام الحضور الجامعي - طالب"),
         QStringLiteral("University Attendance - Student"),
         QStringLiteral("how_to_reg"),
         4,
         {{.code = QStringLiteral("student.shell"),
           .titleAr = QStringLiteral("الحضور"),
           .titleEn = QStringLiteral("Attendance"),
           .route = QStringLiteral("/student"),
           .builder = [](QWidget* parent) -> QWidget* { return new StudentShell({}, {}, parent); }},
          {.code = QStringLiteral("student.attendance"),
           .titleAr = QStringLiteral("حضوري"),
           .titleEn = QStringLiteral("My Attendance"),
           .route = QStringLiteral("/student/attendance"),
           .builder = [](QWidget* parent) -> QWidget* { return new StudentAttendancePage({}, {}, parent); }},
          {.code = QStringLiteral("student.devices"),
           .titleAr = QStringLiteral("أجهزتي"),
           .titleEn = QStringLiteral("My Devices"),
           .route = QStringLiteral("/student/devices"),
           .builder = [](QWidget* parent) -> QWidget* { return new DeviceManagementPage({}, parent); }}}});
}

}  // namespace nuvra::attendance
