/*
 * Hands the facade's navigation adapter a factory for each of the organization's pages.
 * Registration builds no widget: a page comes into being when its factory is called, and it
 * belongs to the parent passed in then. The factories capture nothing, so they do not depend on
 * anything local to the registration.
 */
#include "modules/enterprise_admin/registration/enterprise_organization_pages_registrar.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/management/presentation/enterprise_dashboard_page.h"
#include "modules/enterprise_admin/management/presentation/enterprise_profile_page.h"
#include "modules/enterprise_admin/management/presentation/enterprise_settings_page.h"
#include "modules/enterprise_admin/security/presentation/security_audit_logs_page.h"
#include "modules/enterprise_admin/security/presentation/security_policies_page.h"

namespace nuvra {

void EnterpriseOrganizationPagesRegistrar::registerPages() {
    NavigationAdapter& navigation = EnterpriseAdminFacade::instance().navigation();
    navigation.registerPage(QStringLiteral("enterprise.dashboard"),
                            [](QWidget* parent) -> QWidget* { return new EnterpriseDashboardPage(parent); });
    // Both ids get the same factory, so a request under either one builds the same kind of page,
    // though each call makes a separate instance.
    for (const char* pageId : {"enterprise.profile", "profile"}) {
        navigation.registerPage(QString::fromLatin1(pageId),
                                [](QWidget* parent) -> QWidget* { return new EnterpriseProfilePage(parent); });
    }
    navigation.registerPage(QStringLiteral("enterprise.settings"),
                            [](QWidget* parent) -> QWidget* { return new EnterpriseSettingsPage(parent); });
    navigation.registerPage(QStringLiteral("enterprise.security.audit"),
                            [](QWidget* parent) -> QWidget* { return new SecurityAuditLogsPage(parent); });
    navigation.registerPage(QStringLiteral("enterprise.security.policies"),
                            [](QWidget* parent) -> QWidget* { return new SecurityPoliciesPage(parent); });
}

}  // namespace nuvra
