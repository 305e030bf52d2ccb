#pragma once

#include "modules/enterprise_admin/security/presentation/enterprise_invitations_controller.h"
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

// The organization's facility access invitations: KPI tiles that set
// filters, the filter bar, the table or the cards with paging, the side
// drawer with one invitation's audit, and the invitation wizard. The page
// keeps its widgets and renders in place on every controller change.
class EnterpriseInvitationsPage : public QWidget {
    Q_OBJECT
public:
    enum class State { spinner, noActiveFacility, error, registry };
    enum class Results { table, cards, empty };

    explicit EnterpriseInvitationsPage(InvitationsControllerDependencies dependencies = {}, QWidget* parent = nullptr);

    EnterpriseInvitationsController& controller() const { return *controller_; }
    State state() const;
    Results results() const;
    void setViewMode(NuvraWorkbenchViewMode mode);
    design::NuvraKpiCard* kpiCard(int index) const { return kpis_[size_t(index)]; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    design::NuvraDataTable<FacilityInvitationDTO>* table() const { return table_; }
    registry_kit::RegistryDrawerHost* drawerHost() const { return frame_.host; }
    design::NuvraProgressBar* refreshBar() const { return refreshBar_; }

    // Opens the wizard over the page and awaits it; a created invitation
    // refreshes the list.
    QCoro::Task<> openCreateWizardModal();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildHeader();
    QWidget* buildKpiMetricsRow();
    QWidget* buildFilterBar();
    QWidget* buildResults();
    QWidget* buildStates();
    void onControllerUpdate();
    void renderKpis();
    void renderFilters();
    void renderResults();
    void renderDrawer();
    void arrange();
    QWidget* buildInvitationCard(QWidget* parent, const FacilityInvitationDTO& invitation);
    QWidget* buildSideDetailsDrawer(const FacilityInvitationDTO& invitation);
    QWidget* actionButtons(QWidget* parent, const FacilityInvitationDTO& invitation);
    void runAction(const char* what, const QString& id);

    EnterpriseInvitationsController* controller_;
    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    registry_kit::RegistryStates frame_;
    QBoxLayout* headerLayout_ = nullptr;
    QWidget* kpiRow_ = nullptr;
    std::array<design::NuvraKpiCard*, 4> kpis_{};
    QWidget* filterBar_ = nullptr;
    QLabel* filterHeading_ = nullptr;
    design::NuvraSearchBox* search_ = nullptr;
    design::NuvraDropdown<QString>* facilityBox_ = nullptr;
    design::NuvraDropdown<QString>* roleBox_ = nullptr;
    design::NuvraDropdown<QString>* statusBox_ = nullptr;
    design::NuvraIconButton* clear_ = nullptr;
    design::NuvraViewModeSelector* selector_ = nullptr;
    design::NuvraProgressBar* refreshBar_ = nullptr;
    QStackedWidget* resultsStack_ = nullptr;
    design::NuvraDataTable<FacilityInvitationDTO>* table_ = nullptr;
    QWidget* cards_ = nullptr;
    QString drawnSelection_;
};

}  // namespace nuvra
