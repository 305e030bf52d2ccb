#include "apps/unified/unified_route_builder.h"

#include "apps/common/scaffold/page_host.h"
#include "modules/education/attendance/presentation/department/department_shell.h"
#include "modules/education/attendance/presentation/student/student_shell.h"
#include "modules/education/attendance/presentation/teacher/teacher_shell.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/facilities/presentation/create_facility_wizard_page.h"
#include "modules/laboratory/presentation/shell/frame/laboratory_shell.h"
#include "modules/laboratory/presentation/shell/navigation/lab_navigation_provider.h"
#include "modules/organization/pages/create_organization_wizard_page.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/tasks/my_work_page/my_work_page.h"

#include <QCoreApplication>
#include <QUrl>
#include <QUrlQuery>

namespace nuvra {

namespace {

// The person's avatar, where the frame's user menu looks for it.
QVariantMap sessionInfoOf(const ValueNotifier<std::optional<RuntimeContext>>* context) {
    if (!context || !context->value()) return {};
    const QString avatar = context->value()->identity.avatarUrl;
    if (avatar.isEmpty()) return {};
    return {{QStringLiteral("person"), QVariantMap{{QStringLiteral("avatar_url"), avatar}}}};
}

QWidget* enterpriseAdminFrame(const UnifiedWorkspaceRequest& request) {
    EnterpriseAdminShellParams params;
    params.organizationId = request.target.organizationId;
    params.sessionInfo = sessionInfoOf(request.context);
    params.contextTimeout = std::chrono::seconds(20);
    params.onLogout = request.logout;
    return new EnterpriseAdminShell(std::move(params), request.parent);
}

// Branding comes from the scaffold's context map; what it lacks, and the
// ids and capabilities, from the runtime context inside the shell. The top
// bar signs out through the root view, which also resets the theme.
QWidget* laboratoryShell(const UnifiedWorkspaceRequest& request) {
    lab::LaboratoryShellParams params;
    params.initialPageId = request.target.initialPageId;
    params.initialArgs = request.target.initialArguments;
    params.tenantId = request.target.tenantId;
    params.facilityId = request.target.facilityId;
    params.platformSession = request.platformContext;
    params.onLogout = request.logout;
    return new lab::LaboratoryShell(std::move(params), request.parent);
}

std::optional<QString> laboratoryPageOf(const QString& route) {
    const std::optional<lab::LabNavItem> item = lab::LabNavigationProvider::findItem(route);
    if (!item) return std::nullopt;
    return item->id;
}

// The education workspaces bring up their own runtimes from the signed-in identity.
QWidget* studentShell(const UnifiedWorkspaceRequest& request) {
    return new attendance::StudentShell(request.logout, {}, request.parent);
}

QWidget* departmentShell(const UnifiedWorkspaceRequest& request) {
    return new attendance::DepartmentShell(request.logout, {}, request.parent);
}

QWidget* teacherShell(const UnifiedWorkspaceRequest& request) {
    return new attendance::TeacherShell(request.logout, {}, request.parent);
}

QWidget* createOrganizationWizard(const UnifiedWorkspaceRequest& request) {
    return new organization::CreateOrganizationWizardPage({}, request.parent);
}

// From home's create-facility action: once created, home again with the
// context refreshed so the switcher lists the new facility. Queued, since the
// wizard is still reporting when it asks.
QWidget* createFacilityWizard(const UnifiedWorkspaceRequest& request) {
    auto completed = [refresh = request.refresh] {
        QMetaObject::invokeMethod(
            qApp,
            [refresh] {
                returnToQuillonHome();
                if (refresh) refresh();
            },
            Qt::QueuedConnection);
    };
    return new facilities::CreateFacilityWizardPage(request.target.organizationId, std::move(completed), request.parent);
}

// The person's own work across applications, as a full page.
QWidget* myWorkPage(const UnifiedWorkspaceRequest& request) {
    return new MyWorkPage(MyWorkConfig{QStringLiteral("my_work"), {}}, request.parent);
}

}  // namespace

void installEnterpriseAdminPagePusher() {
    // The bootstrap has registered every page by now.
    EnterpriseAdminShell::setOffersOnlyBuiltPages(true);
    EnterpriseAdminShell::setFullPagePusher([](QWidget* origin, QWidget* page) -> QCoro::Task<> {
        for (QWidget* at = origin; at; at = at->parentWidget()) {
            if (auto* host = qobject_cast<PageHost*>(at)) {
                auto pushing = host->push(page);
                co_await std::move(pushing);
                co_return;
            }
        }
        delete page;
    });
}

const UnifiedWorkspaceMakers& unifiedWorkspaceMakers() {
    // Each module shell takes its place here when it joins the build.
    static const UnifiedWorkspaceMakers makers{
        {UnifiedWorkspace::enterpriseAdmin, enterpriseAdminFrame},
        {UnifiedWorkspace::createOrganization, createOrganizationWizard},
        {UnifiedWorkspace::createFacility, createFacilityWizard},
        {UnifiedWorkspace::myWork, myWorkPage},
        {UnifiedWorkspace::laboratory, laboratoryShell},
        {UnifiedWorkspace::department, departmentShell},
        {UnifiedWorkspace::teacher, teacherShell},
        {UnifiedWorkspace::student, studentShell},
    };
    return makers;
}

QWidget* buildRouteWith(const UnifiedWorkspaceMakers& makers, UnifiedWorkspaceRequest request) {
    if (request.target.workspace == UnifiedWorkspace::none) return nullptr;
    const auto it = makers.find(request.target.workspace);
    if (it == makers.end() || !it->second) return nullptr;
    return it->second(request);
}

bool unifiedRouteOpensWorkspace(const QString& route, const std::optional<QString>& applicationCode) {
    const QUrl address(route);
    const QString path = address.isValid() && !address.path().isEmpty() ? address.path() : route;
    QMap<QString, QString> query;
    for (const auto& [key, value] : QUrlQuery(address).queryItems(QUrl::FullyDecoded)) query.insert(key, value);
    const UnifiedWorkspace workspace = unifiedRouteTarget(path, applicationCode, query).workspace;
    const auto& makers = unifiedWorkspaceMakers();
    const auto it = makers.find(workspace);
    return it != makers.end() && it->second;
}

QWidget* buildUnifiedRoute(const ScaffoldRouteRequest& request) {
    return buildRouteWith(
        unifiedWorkspaceMakers(),
        {request.parent, unifiedRouteTarget(request.path, request.activeApplicationCode, request.query, laboratoryPageOf),
         request.context, request.refresh, request.logout, request.platformContext});
}

}  // namespace nuvra
