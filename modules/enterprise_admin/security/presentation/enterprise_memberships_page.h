#pragma once

#include "modules/enterprise_admin/security/presentation/enterprise_memberships_controller.h"
#include "modules/enterprise_admin/security/presentation/registry_page.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

#include <array>

namespace nuvra {

// Who belongs to which facility: KPI tiles that set the status filter, the
// filter bar, the table or the cards with paging, the side drawer with one
// membership's details, effective access and audit, the status changes and
// the way into the member's role assignments. The page keeps its widgets
// and renders in place on every controller change.
class EnterpriseMembershipsPage : public registry_kit::RegistryPage {
    Q_OBJECT
public:
    enum class State { spinner, error, registry };
    enum class Results { table, cards, empty };

    explicit EnterpriseMembershipsPage(MembershipsControllerDependencies dependencies = {}, QWidget* parent = nullptr);

    EnterpriseMembershipsController& controller() const { return *controller_; }
    State state() const;
    Results results() const;
    design::NuvraKpiCard* kpiCard(int index) const { return kpis_[size_t(index)]; }
    design::NuvraDataTable<FacilityMembershipDTO>* table() const { return table_; }
    QWidget* cardsArea() const { return area_.cards; }

    // Opens the member's role assignments; outside the enterprise frame the
    // list reloads when that page closes.
    QCoro::Task<> openAssignRolesModal(FacilityMembershipDTO membership);

private:
    QWidget* buildStates();
    QWidget* buildHeader();
    QWidget* buildKpiMetricsRow();
    QWidget* buildFilterBar();
    QWidget* buildResults();
    void onControllerUpdate() override;
    void renderKpis() override;
    void renderFilters() override;
    void renderResults() override;
    void renderPagination();
    void renderDrawer() override;
    void arrange() override;
    bool fixedLayout() const;
    QWidget* buildMembershipCard(QWidget* parent, const FacilityMembershipDTO& membership);
    QWidget* buildSideDetailsDrawer(const FacilityMembershipDTO& membership);
    void changeStatus(const QString& id, const QString& target);
    void openDetails(const FacilityMembershipDTO& membership);
    void manageRoles(const FacilityMembershipDTO& membership);

    EnterpriseMembershipsController* controller_;
    std::array<design::NuvraKpiCard*, 4> kpis_{};
    design::NuvraDataTable<FacilityMembershipDTO>* table_ = nullptr;
    registry_kit::RegistryResultsArea area_;
};

}  // namespace nuvra
