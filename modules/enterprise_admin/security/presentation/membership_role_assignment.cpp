/*
 * Opens the role page for a member in one of two ways, chosen by whether the origin widget lies
 * within an enterprise shell. Both ways carry the same three values, as a map for navigation or as
 * constructor arguments for a pushed page. The boolean result tells the caller whether the page
 * has been shown and closed by the time the task completes.
 */
#include "modules/enterprise_admin/security/presentation/membership_role_assignment.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/security/presentation/role_assignments/user_security_roles_page.h"
#include "modules/enterprise_admin/shell/enterprise_admin_shell.h"
#include "modules/enterprise_admin/shell/enterprise_shell_state.h"

namespace nuvra {

QVariantMap userRolesArgumentsFor(const FacilityMembershipDTO& membership) {
    return QVariantMap{{QStringLiteral("userId"), membership.roleAccountId()},
                       {QStringLiteral("userDisplayName"), membership.personName},
                       {QStringLiteral("defaultFacilityId"), membership.facilityId}};
}

QCoro::Task<bool> openUserRoles(QWidget* origin, FacilityMembershipDTO membership) {
    const QVariantMap arguments = userRolesArgumentsFor(membership);
    if (EnterpriseShellState* frame = EnterpriseShellScope::of(origin)) {
        // Stored before navigating, so the arguments are already in place when navigateTo runs.
        EnterpriseAdminFacade::instance().navigation().lastArguments = QVariant(arguments);
        frame->navigateTo(QStringLiteral("enterprise.security.user_roles"), arguments);
        co_return false;
    }
    const auto& push = EnterpriseAdminShell::fullPagePusher();
    // Checked before the page is created, so without a pusher no widget is left without an owner.
    if (!push) co_return false;
    auto* page = new UserSecurityRolesPage(membership.roleAccountId(), membership.personName, membership.facilityId);
    page->markPushed();
    auto pushing = push(origin, page);
    co_await std::move(pushing);
    co_return true;
}

}  // namespace nuvra
