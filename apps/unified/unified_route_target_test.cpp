/*
 * Tests routing at two levels: first the pure mapping from route to target, then the builder that
 * turns a target into a shell widget. The mapping tests compare plain values, and some use a small
 * page finder of their own. The builder tests use either a map of makers made in the test or the
 * application's real makers, and there check the type of the widget, its start page and the logout
 * callback.
 */
#include "apps/unified/unified_route_target.h"
#include "apps/unified/unified_route_builder.h"
#include "modules/education/attendance/presentation/education_user_menu.h"
#include "modules/education/attendance/presentation/student/student_shell.h"
#include "modules/education/attendance/presentation/teacher/teacher_shell.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using W = UnifiedWorkspace;

TEST(UnifiedRouteTarget, RoutesOpenTheirWorkspaces) {
    struct Row {
        const char* route;
        QMap<QString, QString> query;
        W workspace;
    };
    // The rows include near misses and fallbacks: "/departments" is no department route, an
    // upper-case app value still selects the teacher, and education routes without an app value go
    // to the department.
    const std::vector<Row> rows{
        {"/admin", {}, W::enterpriseAdmin},
        {"/enterprise/admin", {}, W::enterpriseAdmin},
        {"/organization/create", {}, W::createOrganization},
        {"/facility/create", {}, W::createFacility},
        {"/my-work", {}, W::myWork},
        {"/laboratory", {}, W::laboratory},
        {"/laboratory/requests", {}, W::laboratory},
        {"/department", {}, W::department},
        {"/department/x", {}, W::department},
        {"/education/department", {}, W::department},
        {"/teacher/classes", {}, W::teacher},
        {"/education/teacher", {}, W::teacher},
        {"/student", {}, W::student},
        {"/education/student", {}, W::student},
        {"/education/settings", {{"app", "EDUCATION.TEACHER"}}, W::teacher},
        {"/education/settings", {{"app", "education.student"}}, W::student},
        {"/education/settings", {}, W::department},
        {"/education", {}, W::department},
        {"/departments", {}, W::none},
        {"/notifications", {}, W::none},
        {"/nuvra/home", {}, W::none},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.route);
        // No active application is passed, so the result rests on the route and query alone.
        EXPECT_EQ(unifiedRouteTarget(QString::fromLatin1(row.route), std::nullopt, row.query).workspace, row.workspace);
    }
}

TEST(UnifiedRouteTarget, LaboratoryPagesArgumentsAndIds) {
    // The query asks for the tab "open", but the reports route sets its own, so "kpis" comes out.
    const auto reports = unifiedRouteTarget("/laboratory/reports", std::nullopt, {{"tab", "open"}});
    EXPECT_EQ(reports.initialPageId, QStringLiteral("lab.command_center"));
    EXPECT_EQ(reports.initialArguments, (QVariantMap{{"tab", "kpis"}}));

    // Without a finder the page falls back to My Work, and without a tab in the query there are no
    // arguments.
    const auto shell = unifiedRouteTarget("/laboratory/shell", std::nullopt, {});
    EXPECT_EQ(shell.initialPageId, QStringLiteral("platform.my_work"));
    EXPECT_FALSE(shell.initialArguments.has_value());

    // Knows a single route, so the test does not depend on the laboratory's real navigation.
    const LaboratoryPageFinder finder = [](const QString& route) -> std::optional<QString> {
        if (route == QLatin1String("/laboratory/requests")) return QStringLiteral("lab.requests");
        return std::nullopt;
    };
    // Covers both id rules at once: "tenant" is used because tenant_id is absent, giving "t1",
    // while facility_id comes before "facility", giving "f1" and not "f2".
    const auto open = unifiedRouteTarget("/laboratory/requests", std::nullopt,
                                         {{"tab", "open"}, {"tenant", "t1"}, {"facility_id", "f1"}, {"facility", "f2"}}, finder);
    EXPECT_EQ(open.initialPageId, QStringLiteral("lab.requests"));
    EXPECT_EQ(open.initialArguments, (QVariantMap{{"tab", "open"}}));
    EXPECT_EQ(open.tenantId, QStringLiteral("t1"));
    EXPECT_EQ(open.facilityId, QStringLiteral("f1"));
    // An empty tab is treated as no tab, so the arguments stay unset rather than holding an empty
    // string.
    EXPECT_FALSE(unifiedRouteTarget("/laboratory/requests", std::nullopt, {{"tab", ""}}, finder).initialArguments);
}

TEST(UnifiedRouteTarget, MyWorkFollowsTheActiveApplication) {
    const auto lab = unifiedRouteTarget("/my-work", QStringLiteral("laboratory.construction"), {});
    EXPECT_EQ(lab.workspace, W::laboratory);
    EXPECT_EQ(lab.initialPageId, QStringLiteral("platform.my_work"));
    // Opening the laboratory through My Work sets the page and nothing else.
    EXPECT_FALSE(lab.tenantId || lab.facilityId || lab.initialArguments);
    EXPECT_EQ(unifiedRouteTarget("/my-work", QStringLiteral("education.student"), {}).workspace, W::myWork);
    // With no active application the app value of the query decides.
    EXPECT_EQ(unifiedRouteTarget("/my-work", std::nullopt, {{"app", "laboratory"}}).workspace, W::laboratory);
}

TEST(UnifiedRouteTarget, CreationWizardsTakeTheOrganizationFromTheQuery) {
    // "org" is the last of the three accepted keys and is used when the longer ones are absent.
    EXPECT_EQ(unifiedRouteTarget("/facility/create", std::nullopt, {{"org", "42"}}).organizationId, QStringLiteral("42"));
    // With both keys present organization_id wins, so the result is "7" and not "42".
    EXPECT_EQ(unifiedRouteTarget("/admin", std::nullopt, {{"organization_id", "7"}, {"org", "42"}}).organizationId,
              QStringLiteral("7"));
}

// Uses a map with one maker, so a known workspace without a maker can be told apart from an
// unknown route.
TEST(UnifiedRouteBuilder, MakesOnlyWorkspacesThatHaveAShell) {
    UnifiedWorkspaceRequest seen;
    // Keeps a copy of the request, so its callbacks can still be called after the builder has
    // returned.
    const UnifiedWorkspaceMakers makers{{W::teacher, [&](const UnifiedWorkspaceRequest& request) {
                                             seen = request;
                                             return new QWidget;
                                         }}};
    int refreshed = 0;
    const ValueNotifier<std::optional<RuntimeContext>> context;
    // The members are filled by position; the empty braces at the end leave the logout callback
    // unset.
    std::unique_ptr<QWidget> teacher(
        buildRouteWith(makers, {nullptr, unifiedRouteTarget("/teacher", std::nullopt, {}), &context, [&] { ++refreshed; }, {}}));
    ASSERT_NE(teacher, nullptr);
    EXPECT_EQ(seen.target.workspace, W::teacher);
    EXPECT_EQ(seen.context, &context);
    seen.refresh();
    EXPECT_EQ(refreshed, 1);
    // "/student" is a valid workspace with no maker in this map, while "/unknown" maps to none.
    // Both must give null, which leaves the choice of view to the caller.
    EXPECT_EQ(buildRouteWith(makers, {nullptr, unifiedRouteTarget("/student", std::nullopt, {})}), nullptr);
    EXPECT_EQ(buildRouteWith(makers, {nullptr, unifiedRouteTarget("/unknown", std::nullopt, {})}), nullptr);
}

// Asks only whether a route would open something; no widget is built.
TEST(UnifiedRouteBuilder, OnlyRoutesOfABuiltShellOpenAWorkspace) {
    // The "/admin?org_id=o1" row needs the query split off first, because the path is compared
    // exactly with "/admin". "/hr" has no workspace, so it must give false.
    const struct {
        const char* route;
        const char* code;
        bool opens;
    } rows[] = {
        {"/laboratory/my-work", "laboratory", true},
        {"/admin?org_id=o1", "enterprise_admin", true},
        {"/teacher", "education.teacher", true},
        {"/education/student", "education.student", true},
        {"/education/department", "education.department", true},
        {"/department", "education.department", true},
        {"/hr", "hr", false},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(unifiedRouteOpensWorkspace(QString::fromLatin1(row.route), QString::fromLatin1(row.code)), row.opens)
            << row.route;
    }
}

TEST(UnifiedRouteBuilder, StudentRoutesOpenTheStudentShell) {
    // The last row is a general education route that reaches the student shell only through its
    // app value, written in mixed case.
    const std::vector<std::pair<const char*, QMap<QString, QString>>> rows{
        {"/student", {}},
        {"/student/attendance", {}},
        {"/student/devices", {}},
        {"/education/student", {}},
        {"/education/settings", {{"app", "Education.Student"}}}};
    for (const auto& [route, query] : rows) {
        ScaffoldRouteRequest request;
        request.path = QString::fromLatin1(route);
        request.query = query;
        std::unique_ptr<QWidget> built(buildUnifiedRoute(request));
        // The cast gives null both for a missing widget and for one of another type, so one check
        // covers both.
        EXPECT_NE(qobject_cast<attendance::StudentShell*>(built.get()), nullptr) << route;
    }
}

TEST(UnifiedRouteBuilder, TeacherRoutesOpenTheTeacherShellWithTheFramesLogout) {
    // Besides the teacher paths, two general education routes get here through the app value, one
    // of them in upper case.
    const std::vector<std::pair<const char*, QMap<QString, QString>>> rows{
        {"/teacher", {}},
        {"/teacher/classes", {}},
        {"/education/teacher", {}},
        {"/education", {{"app", "EDUCATION.TEACHER"}}},
        {"/education/settings", {{"app", "education.teacher"}}}};
    for (const auto& [route, query] : rows) {
        // Declared before the shell, so the counter the callback refers to is still alive when the
        // shell is destroyed.
        int loggedOut = 0;
        ScaffoldRouteRequest request;
        request.path = QString::fromLatin1(route);
        request.query = query;
        request.logout = [&loggedOut] { ++loggedOut; };
        std::unique_ptr<QWidget> built(buildUnifiedRoute(request));
        auto* shell = qobject_cast<attendance::TeacherShell*>(built.get());
        // Fatal on failure, because the shell is used on the next lines.
        ASSERT_NE(shell, nullptr) << route;
        // The shell's user menu ends the session through the frame's action.
        auto* menu = shell->findChild<attendance::EducationUserMenu*>();
        ASSERT_NE(menu, nullptr) << route;
        menu->logout();
        // Exactly one call: the menu must reach the request's callback and must not run it twice.
        EXPECT_EQ(loggedOut, 1) << route;
    }
    // The same path as one of the teacher rows with another app value, showing that the query
    // alone switches the shell.
    ScaffoldRouteRequest student;
    student.path = QStringLiteral("/education");
    student.query = {{QStringLiteral("app"), QStringLiteral("education.student")}};
    std::unique_ptr<QWidget> built(buildUnifiedRoute(student));
    EXPECT_NE(qobject_cast<attendance::StudentShell*>(built.get()), nullptr);
}

TEST(UnifiedRouteBuilder, LaboratoryRoutesOpenTheLaboratoryShellOnTheirPage) {
    struct Row {
        const char* route;
        QMap<QString, QString> query;
        const char* pageId;
    };
    // Here the real navigation finds the pages: a path deep under samples still opens
    // "lab.samples", while an unknown laboratory path falls back to My Work.
    const std::vector<Row> rows{
        {"/laboratory/shell", {}, "platform.my_work"},
        {"/laboratory/samples/S-17/labels", {}, "lab.samples"},
        {"/laboratory/command-center", {{"tab", "kpis"}}, "lab.command_center"},
        {"/laboratory/nowhere", {}, "platform.my_work"},
    };
    for (const Row& row : rows) {
        ScaffoldRouteRequest request;
        request.path = QString::fromLatin1(row.route);
        request.query = row.query;
        std::unique_ptr<QWidget> built(buildUnifiedRoute(request));
        auto* shell = qobject_cast<lab::LaboratoryShell*>(built.get());
        ASSERT_NE(shell, nullptr) << row.route;
        // Reads the page from the shell's state, which shows that the target's page id was passed
        // through the maker to the shell.
        EXPECT_EQ(shell->state().activePageId(), QString::fromLatin1(row.pageId)) << row.route;
    }
}

// Builds the shell twice from the same request, with and without the context map, to show that the
// facility's details come from the map.
TEST(UnifiedRouteBuilder, LaboratoryShellTakesItsBrandingFromTheScaffoldsContextMap) {
    ScaffoldRouteRequest request;
    request.path = QStringLiteral("/laboratory/shell");
    // The name stands in the current facility and the logo only in the list of available ones.
    // Both entries carry the id "fac-7", and the shell is expected to show the two together.
    request.platformContext = Json{{"current_facility", {{"id", "fac-7"}, {"name", "Central Laboratory"}}},
                                   {"available_facilities", Json::array({{{"id", "fac-7"}, {"logo_base64", "aGVsbG8="}}})}};
    std::unique_ptr<QWidget> built(buildUnifiedRoute(request));
    auto* shell = qobject_cast<lab::LaboratoryShell*>(built.get());
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->state().facilityName(), QStringLiteral("Central Laboratory"));
    EXPECT_EQ(shell->state().facilityLogoBase64(), QStringLiteral("aGVsbG8="));
    EXPECT_EQ(shell->state().facilityId(), QStringLiteral("fac-7"));

    // Without the map the shell must still be built, just with no logo.
    request.platformContext.reset();
    std::unique_ptr<QWidget> bare(buildUnifiedRoute(request));
    auto* plain = qobject_cast<lab::LaboratoryShell*>(bare.get());
    ASSERT_NE(plain, nullptr);
    EXPECT_FALSE(plain->state().facilityLogoBase64().has_value());
}

}  // namespace
}  // namespace nuvra
