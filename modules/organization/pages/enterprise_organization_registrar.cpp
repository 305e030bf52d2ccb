/*
 * Registers a factory for each organization page under a string id and sets the dashboard as
 * parent of four of them. The page registry creates pages through the factories, while the
 * navigation hierarchy uses the same ids, so an id must be spelled alike in both places.
 */
#include "modules/organization/pages/enterprise_organization_registrar.h"

#include "modules/organization/pages/create_organization_wizard_page.h"
#include "modules/organization/pages/org_structure_pages.h"
#include "platform/navigation/nuvra_navigation_hierarchy_registry.h"
#include "platform/navigation/page_registry.h"

namespace nuvra {

using namespace organization;

void EnterpriseOrganizationRegistrar::registerPages() {
    PageRegistry& pages = PageRegistry::instance();
    // The factories ignore the widget they are passed and return a new page without a parent. The
    // wizard creates its own service when given none.
    pages.registerPage(QStringLiteral("enterprise.organization.create"),
                       [](QWidget*) -> QWidget* { return new CreateOrganizationWizardPage(); });
    pages.registerPage(QStringLiteral("enterprise.organization.tree"),
                       [](QWidget*) -> QWidget* { return new OrgTreePage(std::make_shared<OrganizationService>()); });
    pages.registerPage(QStringLiteral("enterprise.organization.departments"),
                       [](QWidget*) -> QWidget* { return new OrgDepartmentsPage(std::make_shared<OrganizationService>()); });
    pages.registerPage(QStringLiteral("enterprise.organization.units"),
                       [](QWidget*) -> QWidget* { return new OrgUnitsPage(std::make_shared<OrganizationService>()); });
    pages.registerPage(QStringLiteral("enterprise.organization.positions"),
                       [](QWidget*) -> QWidget* { return new OrgPositionsPage(); });
    // Back leads to the dashboard, as from the units page the platform seeds;
    // the frame gates each page by a screen code of its own.
    const QString dashboard = QStringLiteral("enterprise.dashboard");
    // The units page is left out because its parent entry comes from the platform, as noted above.
    NuvraNavigationHierarchyRegistry::instance().registerParents({
        {QStringLiteral("enterprise.organization.create"), dashboard},
        {QStringLiteral("enterprise.organization.tree"), dashboard},
        {QStringLiteral("enterprise.organization.departments"), dashboard},
        {QStringLiteral("enterprise.organization.positions"), dashboard},
    });
}

}  // namespace nuvra
