#pragma once

#include "modules/enterprise_admin/security/presentation/enterprise_memberships_controller.h"
#include "modules/enterprise_admin/security/presentation/registry_page_of.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

namespace nuvra {

// Who belongs to which facility: KPI tiles that set the status filter, the
// filter bar, the table or the cards with paging, the side drawer with one
// membership's details, effective access and audit, the status changes and
// the way into the member's role assignments. The page keeps its widgets
// and renders in place on every controller change.
class EnterpriseMembershipsPage : public registry_kit::RegistryPageOf<EnterpriseMembershipsController, FacilityMembershipDTO, 4> {
    Q_OBJECT
public:
    enum class State { spinner, error, registry };
    enum class Results { table, cards, empty };

    explicit EnterpriseMembershipsPage(FacilityRegistryDependencies dependencies = {}, QWidget* parent = nullptr);

    State state() const;
    Results results() const;
    QWidget* cardsArea() const { return area_.cards; }

    // Opens the member's role assignments; outside the enterprise frame the
    // list reloads when that page closes.
    QCoro::Task<> openAssignRolesModal(FacilityMembershipDTO membership);

private:
    QWidget* buildHeader() override;
    QWidget* buildKpiMetricsRow() override;
    QWidget* buildFilterBar() override;
    QWidget* buildResults() override;
    QWidget* buildSideDetailsDrawer(const FacilityMembershipDTO& membership) override;
    void onControllerUpdate() override;
    void renderKpis() override;
    void renderFilters() override;
    void renderResults() override;
    void renderPagination();
    void arrange() override;
    bool fixedLayout() const;
    QWidget* buildMembershipCard(QWidget* parent, const FacilityMembershipDTO& membership);
    void changeStatus(const QString& id, const QString& target);
    void openDetails(const FacilityMembershipDTO& membership);
    void manageRoles(const FacilityMembershipDTO& membership);

    registry_kit::RegistryResultsArea area_;
};

}  // namespace nuvra
