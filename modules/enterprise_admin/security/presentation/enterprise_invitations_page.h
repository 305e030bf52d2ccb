#pragma once

#include "modules/enterprise_admin/security/presentation/enterprise_invitations_controller.h"
#include "modules/enterprise_admin/security/presentation/registry_page_of.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/tables/nuvra_data_table.h"

class QBoxLayout;

namespace nuvra {

// The organization's facility access invitations: KPI tiles that set
// filters, the filter bar, the table or the cards with paging, the side
// drawer with one invitation's audit, and the invitation wizard. The page
// keeps its widgets and renders in place on every controller change.
class EnterpriseInvitationsPage : public registry_kit::RegistryPageOf<EnterpriseInvitationsController, FacilityInvitationDTO, 4> {
    Q_OBJECT
public:
    enum class State { spinner, noActiveFacility, error, registry };
    enum class Results { table, cards, empty };

    explicit EnterpriseInvitationsPage(FacilityRegistryDependencies dependencies = {}, QWidget* parent = nullptr);

    State state() const;
    Results results() const;
    design::NuvraProgressBar* refreshBar() const { return area_.refreshBar; }

    // Opens the wizard over the page and awaits it; a created invitation
    // refreshes the list.
    QCoro::Task<> openCreateWizardModal();

private:
    QWidget* buildHeader() override;
    QWidget* buildKpiMetricsRow() override;
    QWidget* buildFilterBar() override;
    QWidget* buildResults() override;
    QWidget* buildSideDetailsDrawer(const FacilityInvitationDTO& invitation) override;
    void onControllerUpdate() override;
    void renderKpis() override;
    void renderFilters() override;
    void renderResults() override;
    void arrange() override;
    QWidget* buildInvitationCard(QWidget* parent, const FacilityInvitationDTO& invitation);
    QWidget* actionButtons(QWidget* parent, const FacilityInvitationDTO& invitation);
    void runAction(const char* what, const QString& id);

    QBoxLayout* headerLayout_ = nullptr;
    registry_kit::RegistryResultsArea area_;
};

}  // namespace nuvra
