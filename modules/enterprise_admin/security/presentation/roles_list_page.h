#pragma once

#include "modules/enterprise_admin/security/presentation/enterprise_roles_controller.h"
#include "modules/enterprise_admin/security/presentation/registry_page_parts.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"
#include "platform/services/workbench_view_mode.h"

#include <QWidget>

#include <array>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QStackedWidget;

namespace nuvra::design {
class NuvraFluidCardGrid;
class NuvraIconButton;
class NuvraKpiCard;
class NuvraPagination;
class NuvraSearchBox;
class NuvraViewModeSelector;
}  // namespace nuvra::design

namespace nuvra::registry_kit {
class RegistryDrawerHost;
}

namespace nuvra {

// The organization's security roles: KPI cards that set filters, the filter
// bar, the table or the cards with paging, a drawer with one role's audit,
// the creation wizard, deletion of custom roles, and the ways to a role's
// permission matrix and its holders. Widgets are made once and rendered in
// place on every controller change.
class RolesListPage : public QWidget {
    Q_OBJECT
public:
    enum class State { spinner, error, registry };
    enum class Results { table, cards, emptyCard, nothing };

    explicit RolesListPage(SecurityService* service = nullptr, QWidget* parent = nullptr);
    ~RolesListPage() override;

    EnterpriseRolesController& controller() const { return *controller_; }
    State state() const;
    Results results() const;
    void setViewMode(NuvraWorkbenchViewMode mode);
    design::NuvraKpiCard* kpiCard(int index) const { return kpis_[size_t(index)]; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    design::NuvraDataTable<EnterpriseRoleDTO>* table() const { return table_; }
    design::NuvraFluidCardGrid* cards() const { return cards_; }
    registry_kit::RegistryDrawerHost* drawerHost() const { return frame_.host; }
    design::NuvraPagination* pagination() const { return frame_.pagination; }
    QLabel* errorLabel() const { return frame_.errorText; }

    // Opens the creation wizard; a created role closes it and reloads.
    void openCreateSecurityRoleModal();
    QCoro::Task<> confirmDeleteRole(EnterpriseRoleDTO role);
    void navigateToPermissionsMatrix(const QString& roleId);
    void showAssignedUsers(const EnterpriseRoleDTO& role);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildStates();
    QWidget* buildHeader();
    QWidget* buildKpiMetricsRow();
    QWidget* buildFilterBar();
    QWidget* buildResults();
    QWidget* buildRoleCard(QWidget* parent, const EnterpriseRoleDTO& role);
    QWidget* buildSideDetailsDrawer(const EnterpriseRoleDTO& role);
    void onControllerUpdate();
    void renderKpis();
    void renderFilters();
    void renderResults();
    void renderDrawer();
    void arrange();
    int contentWidth() const;

    EnterpriseRolesController* controller_;
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    registry_kit::RegistryStates frame_;
    QBoxLayout* headerLayout_ = nullptr;
    std::array<design::NuvraKpiCard*, 5> kpis_{};
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraDropdown<QString>* typeBox_ = nullptr;
    design::NuvraDropdown<QString>* statusBox_ = nullptr;
    design::NuvraIconButton* clear_ = nullptr;
    QLabel* filterHeading_ = nullptr;
    design::NuvraViewModeSelector* selector_ = nullptr;
    registry_kit::RegistryFilterBar filterBar_;
    QStackedWidget* resultsStack_ = nullptr;
    design::NuvraDataTable<EnterpriseRoleDTO>* table_ = nullptr;
    design::NuvraFluidCardGrid* cards_ = nullptr;
    QString drawnSelection_;
    quint64 drawnGeneration_ = 0;
};

}  // namespace nuvra
