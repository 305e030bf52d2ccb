#pragma once

#include "modules/enterprise_admin/security/presentation/enterprise_memberships_controller.h"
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
class NuvraIconButton;
class NuvraKpiCard;
class NuvraPagination;
class NuvraProgressBar;
class NuvraSearchBox;
class NuvraViewModeSelector;
}  // namespace nuvra::design

namespace nuvra::registry_kit {
class RegistryDrawerHost;
}

namespace nuvra {

// Who belongs to which facility: KPI tiles that set the status filter, the
// filter bar, the table or the cards with paging, the side drawer with one
// membership's details, effective access and audit, the status changes and
// the way into the member's role assignments. The page keeps its widgets
// and renders in place on every controller change.
class EnterpriseMembershipsPage : public QWidget {
    Q_OBJECT
public:
    enum class State { spinner, error, registry };
    enum class Results { table, cards, empty };

    explicit EnterpriseMembershipsPage(MembershipsControllerDependencies dependencies = {}, QWidget* parent = nullptr);

    EnterpriseMembershipsController& controller() const { return *controller_; }
    State state() const;
    Results results() const;
    void setViewMode(NuvraWorkbenchViewMode mode);
    design::NuvraKpiCard* kpiCard(int index) const { return kpis_[size_t(index)]; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    design::NuvraDataTable<FacilityMembershipDTO>* table() const { return table_; }
    QWidget* cardsArea() const { return cards_; }
    registry_kit::RegistryDrawerHost* drawerHost() const { return frame_.host; }

    // Opens the member's role assignments; outside the enterprise frame the
    // list reloads when that page closes.
    QCoro::Task<> openAssignRolesModal(FacilityMembershipDTO membership);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildStates();
    QWidget* buildHeader();
    QWidget* buildKpiMetricsRow();
    QWidget* buildFilterBar();
    QWidget* buildResults();
    void onControllerUpdate();
    void renderKpis();
    void renderFilters();
    void renderResults();
    void renderPagination();
    void renderDrawer();
    void arrange();
    bool fixedLayout() const;
    QWidget* buildMembershipCard(QWidget* parent, const FacilityMembershipDTO& membership);
    QWidget* buildSideDetailsDrawer(const FacilityMembershipDTO& membership);
    void changeStatus(const QString& id, const QString& target);
    void openDetails(const FacilityMembershipDTO& membership);
    void manageRoles(const FacilityMembershipDTO& membership);

    EnterpriseMembershipsController* controller_;
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    registry_kit::RegistryStates frame_;
    std::array<design::NuvraKpiCard*, 4> kpis_{};
    QLabel* filterHeading_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraDropdown<QString>* facilityBox_ = nullptr;
    design::NuvraDropdown<QString>* roleBox_ = nullptr;
    design::NuvraIconButton* clear_ = nullptr;
    design::NuvraViewModeSelector* selector_ = nullptr;
    design::NuvraProgressBar* refreshBar_ = nullptr;
    QStackedWidget* resultsStack_ = nullptr;
    design::NuvraDataTable<FacilityMembershipDTO>* table_ = nullptr;
    QWidget* cards_ = nullptr;
};

}  // namespace nuvra
