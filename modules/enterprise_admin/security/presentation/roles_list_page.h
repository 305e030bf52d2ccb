#pragma once

#include "modules/enterprise_admin/security/presentation/enterprise_roles_controller.h"
#include "modules/enterprise_admin/security/presentation/registry_page_of.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/design_system/design_forward.h"

class QBoxLayout;
class QLabel;
class QStackedWidget;

namespace nuvra {

// The organization's security roles: KPI cards that set filters, the filter
// bar, the table or the cards with paging, a drawer with one role's audit,
// the creation wizard, deletion of custom roles, and the ways to a role's
// permission matrix and its holders. Widgets are made once and rendered in
// place on every controller change.
class RolesListPage : public registry_kit::RegistryPageOf<EnterpriseRolesController, EnterpriseRoleDTO, 5> {
    Q_OBJECT
public:
    enum class State { spinner, error, registry };
    enum class Results { table, cards, emptyCard, nothing };

    explicit RolesListPage(SecurityService* service = nullptr, QWidget* parent = nullptr);

    State state() const;
    Results results() const;
    design::NuvraFluidCardGrid* cards() const { return cards_; }
    design::NuvraPagination* pagination() const { return frame_.pagination; }
    QLabel* errorLabel() const { return frame_.errorText; }

    // Opens the creation wizard; a created role closes it and reloads.
    void openCreateSecurityRoleModal();
    QCoro::Task<> confirmDeleteRole(EnterpriseRoleDTO role);
    void navigateToPermissionsMatrix(const QString& roleId);
    void showAssignedUsers(const EnterpriseRoleDTO& role);

private:
    QWidget* buildHeader() override;
    QWidget* buildKpiMetricsRow() override;
    QWidget* buildFilterBar() override;
    QWidget* buildResults() override;
    QWidget* buildSideDetailsDrawer(const EnterpriseRoleDTO& role) override;
    QWidget* buildRoleCard(QWidget* parent, const EnterpriseRoleDTO& role);
    void onControllerUpdate() override;
    void renderKpis() override;
    void renderFilters() override;
    void renderResults() override;
    void arrange() override;
    int contentWidth() const;

    QBoxLayout* headerLayout_ = nullptr;
    QStackedWidget* resultsStack_ = nullptr;
    design::NuvraFluidCardGrid* cards_ = nullptr;
    QString drawnSelection_;
    quint64 drawnGeneration_ = 0;
};

}  // namespace nuvra
