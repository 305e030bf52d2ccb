/*
 * Tests what the three attendance applications and the education adapter register, by running the
 * real registration against process-wide registries and then querying them. The fixture clears
 * those registries after each test, so that contracts don't carry over into the next. The teacher
 * and department tests share one templated check, while the student's three screens are checked on
 * their own. The conflict tests first occupy an application code with a different contract, then
 * use what is absent afterwards to prove the order of the adapter's steps.
 */
#include "modules/education/registration/department_module_onboarding.h"
#include "modules/education/registration/education_unified_adapter.h"
#include "modules/education/registration/student_module_onboarding.h"
#include "modules/education/registration/teacher_module_onboarding.h"

#include "core/workspace/application_runtime_registry.h"
#include "core/workspace/argument_error.h"
#include "core/workspace/engine_runtime_registry.h"
#include "core/workspace/nuvra_application_sdk.h"
#include "core/workspace/screen_runtime_registry.h"
#include "modules/education/attendance/presentation/department/department_shell.h"
#include "modules/education/attendance/presentation/student/device_management_page.h"
#include "modules/education/attendance/presentation/student/student_attendance_page.h"
#include "modules/education/attendance/presentation/teacher/teacher_page_routes.h"
#include "modules/education/attendance/presentation/teacher/teacher_shell.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::attendance {
namespace {

class EducationRegistration : public ::testing::Test {
protected:
    // GoogleTest runs this also when a test has stopped early at an ASSERT, so a failure doesn't
    // spill into the next test. Nothing is cleared before a test, so the first one relies on the
    // registries being empty when the process starts.
    void TearDown() override {
        NuvraApplicationSDK::resetForTesting();
        ApplicationRuntimeRegistry::resetForTesting();
        ScreenRuntimeRegistry::resetForTesting();
        EngineRuntimeRegistry::resetForTesting();
        ModuleRouteRegistry::resetForTesting();
        PlatformRoutingService::resetForTesting();
    }
};

// Another application already holding an attendance application's code, icon,
// order and shell screen, under another title.
void registerOtherApplication(const QString& code, const QString& icon, int order) {
    // Version and status equal the real contract's too, so the difference lies in the title key
    // and the two names. The conflict tests thus show that a matching code, icon and order is not
    // enough for a second contract to be accepted.
    ApplicationContract other;
    other.code = code;
    other.version = QStringLiteral("1.0.0");
    other.status = ApplicationLifecycleStatus::active;
    other.titleKey = QStringLiteral("apps.other");
    other.nameAr = QStringLiteral("أخرى");
    other.nameEn = QStringLiteral("Other");
    other.icon = icon;
    other.order = order;
    // For "teacher" this gives "teacher.shell", the same single code that the real contract lists.
    other.screenCodes = {code + QStringLiteral(".shell")};
    NuvraApplicationSDK::registerApplication(other);
}

TEST_F(EducationRegistration, TheStudentApplicationDeclaresItsThreeScreens) {
    StudentModuleOnboarding::registerModule();
    const std::optional<ApplicationContract> app = NuvraApplicationSDK::registeredContract(QStringLiteral("student"));
    // An ASSERT, not an EXPECT, because the lines below dereference the optional.
    ASSERT_TRUE(app);
    EXPECT_EQ(app->titleKey, QStringLiteral("apps.student"));
    EXPECT_EQ(app->icon, QStringLiteral("how_to_reg"));
    EXPECT_EQ(app->order, 4);
    // Comparing the lists checks the order of the screens as well as their codes.
    EXPECT_EQ(app->screenCodes, (QStringList{QStringLiteral("student.shell"), QStringLiteral("student.attendance"),
                                             QStringLiteral("student.devices")}));
    // Pairs of screen code and expected route; the code doubles as the expected title key.
    const std::pair<const char*, const char*> routes[] = {
        {"student.shell", "/student"}, {"student.attendance", "/student/attendance"}, {"student.devices", "/student/devices"}};
    for (const auto& [code, route] : routes) {
        const auto screen = NuvraApplicationSDK::registeredScreenContract(QString::fromLatin1(code));
        // The code is added to the message since all three screens fail on the same line of the
        // loop.
        ASSERT_TRUE(screen) << code;
        EXPECT_EQ(screen->appCode, QStringLiteral("student"));
        EXPECT_EQ(screen->titleKey, QString::fromLatin1(code));
        EXPECT_EQ(screen->route, QString::fromLatin1(route));
    }
    // The attendance and devices screens build without a runtime.
    QWidget host;
    // The pointer is declared after the host and so destroyed before it. A QWidget leaves its
    // parent when it is deleted, so the host doesn't delete it a second time.
    std::unique_ptr<QWidget> attendance(ScreenRuntimeRegistry::buildScreenWidget(&host, QStringLiteral("student.attendance")));
    EXPECT_NE(qobject_cast<StudentAttendancePage*>(attendance.get()), nullptr);
    std::unique_ptr<QWidget> devices(ScreenRuntimeRegistry::buildScreenWidget(&host, QStringLiteral("student.devices")));
    // dynamic_cast needs only run-time type information, where qobject_cast requires the target
    // class to carry Q_OBJECT.
    EXPECT_NE(dynamic_cast<DeviceManagementPage*>(devices.get()), nullptr);
    // A second registration of the same contracts is accepted.
    EXPECT_NO_THROW(StudentModuleOnboarding::registerModule());
}

// What a registered application with one shell screen declares, and that
// its screen builds a `Shell`.
struct ShellApplication {
    QString code;
    QString nameEn;
    QString icon;
    int order = 0;
    QString route;
    QString titleEn;
};

// Call this after the registration. A failed ASSERT returns from this function only, not from the
// test that called it, so it stands as the last statement of both tests that use it.
template <typename Shell>
void expectShellApplication(const ShellApplication& expected) {
    const QString shellCode = expected.code + QStringLiteral(".shell");
    const std::optional<ApplicationContract> app = NuvraApplicationSDK::registeredContract(expected.code);
    ASSERT_TRUE(app);
    EXPECT_EQ(app->titleKey, QStringLiteral("apps.") + expected.code);
    EXPECT_EQ(app->nameEn, expected.nameEn);
    EXPECT_EQ(app->icon, expected.icon);
    EXPECT_EQ(app->order, expected.order);
    // Exactly one screen: an additional code in the contract would fail here.
    EXPECT_EQ(app->screenCodes, QStringList{shellCode});
    const auto screen = NuvraApplicationSDK::registeredScreenContract(shellCode);
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->route, expected.route);
    EXPECT_EQ(screen->titleEn, expected.titleEn);
    EXPECT_EQ(screen->titleKey, shellCode);
    QWidget host;
    std::unique_ptr<QWidget> shell(ScreenRuntimeRegistry::buildScreenWidget(&host, shellCode));
    // Fails for a missing widget as well as for one of another type, since qobject_cast gives null
    // in both cases.
    EXPECT_NE(qobject_cast<Shell*>(shell.get()), nullptr);
}

TEST_F(EducationRegistration, TheTeacherApplicationDeclaresItsShell) {
    TeacherModuleOnboarding::registerModule();
    // The template argument is the widget type that the screen's builder must produce; the rest is
    // compared with the contracts read back.
    expectShellApplication<TeacherShell>({.code = QStringLiteral("teacher"),
                                          .nameEn = QStringLiteral("University Attendance - Instructor"),
                                          .icon = QStringLiteral("school"),
                                          .order = 5,
                                          .route = QStringLiteral("/teacher"),
                                          .titleEn = QStringLiteral("Teaching")});
}

TEST_F(EducationRegistration, TheDepartmentApplicationDeclaresItsShell) {
    DepartmentModuleOnboarding::registerModule();
    expectShellApplication<DepartmentShell>({.code = QStringLiteral("department"),
                                             .nameEn = QStringLiteral("University Attendance - Department"),
                                             .icon = QStringLiteral("account_balance"),
                                             .order = 6,
                                             .route = QStringLiteral("/department"),
                                             .titleEn = QStringLiteral("Department")});
}

// The department is the adapter's first step, so the clash must surface as an ArgumentError before
// the teacher is reached. The absent teacher contract proves that the adapter didn't carry on.
TEST_F(EducationRegistration, AConflictingDepartmentContractStopsTheAdapterBeforeTheTeacher) {
    registerOtherApplication(QStringLiteral("department"), QStringLiteral("account_balance"), 6);
    EXPECT_THROW(registerEducationUnifiedAdapter(), ArgumentError);
    EXPECT_FALSE(NuvraApplicationSDK::registeredContract(QStringLiteral("teacher")));
}

// The department registers normally here, as only the teacher's code is taken. The clash comes at
// the adapter's second step, so neither the student nor the engine, which follow it, may be
// present.
TEST_F(EducationRegistration, AConflictingTeacherContractStopsTheAdapterBeforeTheStudent) {
    registerOtherApplication(QStringLiteral("teacher"), QStringLiteral("school"), 5);
    EXPECT_THROW(registerEducationUnifiedAdapter(), ArgumentError);
    // The teacher comes first, so nothing after it was registered.
    EXPECT_FALSE(NuvraApplicationSDK::registeredContract(QStringLiteral("student")));
    EXPECT_FALSE(EngineRuntimeRegistry::registeredEngineCodes().contains(QStringLiteral("education")));
}

// Starts from empty registries and checks each kind of thing the adapter adds: applications, the
// engine and routes.
TEST_F(EducationRegistration, TheAdapterRegistersTheEngineAndTheRoutes) {
    registerEducationUnifiedAdapter();
    EXPECT_TRUE(NuvraApplicationSDK::registeredContract(QStringLiteral("teacher")));
    EXPECT_TRUE(NuvraApplicationSDK::registeredContract(QStringLiteral("student")));
    EXPECT_TRUE(NuvraApplicationSDK::registeredContract(QStringLiteral("department")));
    // Each shell answers to a short path and to the same path under "/education".
    for (const char* route : {"/department", "/education/department", "/teacher", "/education/teacher"})
        EXPECT_TRUE(ModuleRouteRegistry::resolve(QString::fromLatin1(route))) << route;
    EXPECT_TRUE(EngineRuntimeRegistry::registeredEngineCodes().contains(QStringLiteral("education")));
    for (const char* route : {"/student", "/education/student", "/teacher/live-session?session_id=s1",
                              "/teacher/student-detail?section_id=a&student_id=b", "/teacher/course-history?section_id=a"}) {
        // The teacher's pages take their arguments in the query, so their routes must resolve with
        // the query string attached.
        EXPECT_TRUE(ModuleRouteRegistry::resolve(QString::fromLatin1(route))) << route;
    }
    // Guards against "/teacher" acting as a prefix that would catch every path below it.
    EXPECT_FALSE(ModuleRouteRegistry::resolve(QStringLiteral("/teacher/unknown")));
}

}  // namespace
}  // namespace nuvra::attendance
