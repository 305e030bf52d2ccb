#pragma once

#include "modules/enterprise_admin/security/presentation/enterprise_roles_controller.h"
#include "modules/enterprise_admin/security/presentation/registry_page.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <array>

class QBoxLayout;
class QLabel;
class QStackedWidget;

namespace nuvra::design {
class NuvraFluidCardGrid;
class NuvraKpiCard;
class NuvraPagination;
}  // namespace nuvra::design

namespace nuvra {

// The organization's security roles: KPI cards that set filters, the filter
// bar, the table or the cards with paging, a drawer with one role's audit,
// the creation wizard, deletion of custom roles, and the ways to a role's
// permission matrix and its holders. Widgets are made once and rendered in
// place on every controller change.
class RolesListPage : public registry_kit::RegistryPage {
    Q_OBJECT
public:
    enum class State { spinner, error, registry };
    enum class Results { table, cards, emptyCard, nothing };

    explicit RolesListPage(SecurityService* service = nullptr, QWidget* parent = nullptr);

    EnterpriseRolesController& controller() const { return *controller_; }
    State state() const;
    Results results() const;
    design::NuvraKpiCard* kpiCard(int index) const { return kpis_[size_t(index)]; }
    design::NuvraDataTable<EnterpriseRoleDTO>* table() const { return table_; }
    design::NuvraFluidCardGrid* cards() const { return cards_; }
    design::NuvraPagination* pagination() const { return frame_.pagination; }
    QLabel* errorLabel() const { return frame_.errorText; }

    // Opens the creation wizard; a created role closes it and reloads.
    void openCreateSecurityRoleModal();
    QCoro::Task<> confirmDeleteRole(EnterpriseRoleDTO role);
    void navigateToPermissionsMatrix(const QString& roleId);
    void showAssignedUsers(const EnterpriseRoleDTO& role);

private:
    QWidget* buildStates();
    QWidget* buildHeader();
    QWidget* buildKpiMetricsRow();
    QWidget* buildFilterBar();
    QWidget* buildResults();
    QWidget* buildRoleCard(QWidget* parent, const EnterpriseRoleDTO& role);
    QWidget* buildSideDetailsDrawer(const EnterpriseRoleDTO& role);
    void onControllerUpdate() override;
    void renderKpis() override;
    void renderFilters() override;
    void renderResults() override;
    void renderDrawer() override;
    void arrange() override;
    int contentWidth() const;

    EnterpriseRolesController* controller_;
    QBoxLayout* headerLayout_ = nullptr;
    std::array<design::NuvraKpiCard*, 5> kpis_{};
    QStackedWidget* resultsStack_ = nullptr;
    design::NuvraDataTable<EnterpriseRoleDTO>* table_ = nullptr;
    design::NuvraFluidCardGrid* cards_ = nullptr;
    QString drawnSelection_;
    quint64 drawnGeneration_ = 0;
};

}  // namespace nuvra
