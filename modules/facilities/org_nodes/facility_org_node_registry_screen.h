#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "modules/facilities/org_nodes/org_node_facility_context.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class QStackedLayout;
class QToolButton;

namespace nuvra {

class FacilityOrgNodeFilterBar;
class FacilityOrgNodeTableView;
class InteractiveOrgChartView;

// The organizational units of one of the organization's facilities: the
// facility selector and actions, the filter bar, the error banner, and the
// units as an org chart or a table. Create, edit, move and delete show only
// where the access policy allows them on "facility_nodes".
class FacilityOrgNodeRegistryScreen : public QWidget {
    Q_OBJECT
public:
    // Below this header width the facility choice and actions go under the title.
    static constexpr int kHeaderWrapWidth = 760;

    // Ids and names may be empty. Without a facility id the runtime
    // context's facility is shown, else the first of the organization's.
    FacilityOrgNodeRegistryScreen(QString facilityId, QString facilityName, QWidget* parent = nullptr);
    // Over a service the caller owns (the screen does not dispose it).
    FacilityOrgNodeRegistryScreen(QString facilityId, QString facilityName, FacilityOrgNodeRegistryUiService* service,
                                  QWidget* parent = nullptr);

    // A new non-empty facility id selects that facility with the given name.
    void setArguments(const QString& facilityId, const QString& facilityName);
    void selectFacility(const QString& id, const QString& name);

    FacilityOrgNodeRegistryUiService* service() const { return service_; }
    InteractiveOrgChartView* chart() const { return chart_; }
    design::NuvraCard* headerCard() const { return headerCard_; }
    design::NuvraFacilitySelector* facilitySelector() const { return facilitySelector_; }
    // The facility choice with the refresh and create buttons.
    QWidget* headerControls() const { return headerControls_; }
    bool headerWrapped() const { return headerWrapped_; }
    FacilityOrgNodeFilterBar* filterBar() const { return filterBar_; }
    // Present while the table is the view.
    FacilityOrgNodeTableView* tableView() const { return tableView_; }
    QLabel* banner() const { return banner_; }
    QWidget* paginationLine() const { return pagination_; }
    QLabel* pageText() const { return pageText_; }
    QToolButton* previousPageButton() const { return previousPage_; }
    QToolButton* nextPageButton() const { return nextPage_; }
    design::AccessControlledAction* createAction() const { return createAction_; }

    // Each does nothing while no facility is chosen. The dialogs open over
    // the screen; the service reloads itself after a change.
    void openCreateModal(const std::optional<QString>& defaultParentId = std::nullopt);
    void openEditModal(const FacilityOrgNodeDTO& node);
    void openMoveModal(const FacilityOrgNodeDTO& node);
    // Asks, then deletes the unit for good; a toast tells how it went.
    QCoro::Task<> confirmDeactivate(FacilityOrgNodeDTO node);
    const FacilitySelection& selection() const { return selection_; }
    const std::vector<FacilityDTO>& facilities() const { return facilities_; }
    bool isLoadingFacilities() const { return loadingFacilities_; }

    // Every page of the organization's facilities.
    QCoro::Task<> loadFacilities();
    QCoro::Task<> refresh();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeHeaderControls();
    void build();
    void retranslate();
    void renderFacilities();
    void renderStatus();
    void renderContent();
    // The chart's card actions, again whenever the access policy changes.
    void renderChartActions();
    void showView(bool table);
    static bool allows(const char* action);

    QPointer<FacilityOrgNodeRegistryUiService> service_;
    bool serviceMade_ = false;
    FacilitySelection selection_;
    std::vector<FacilityDTO> facilities_;
    bool loadingFacilities_ = false;
    int chartAllowed_ = -1;

    QLabel* title_ = nullptr;
    QLabel* subtitle_ = nullptr;
    design::NuvraCard* headerCard_ = nullptr;
    QVBoxLayout* header_ = nullptr;
    QHBoxLayout* titleRow_ = nullptr;
    QWidget* headerControls_ = nullptr;
    bool headerWrapped_ = false;
    design::NuvraFacilitySelector* facilitySelector_ = nullptr;
    QToolButton* refreshButton_ = nullptr;
    design::NuvraButton* createButton_ = nullptr;
    design::AccessControlledAction* createAction_ = nullptr;
    FacilityOrgNodeFilterBar* filterBar_ = nullptr;
    design::NuvraSpinner* facilitiesSpinner_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* banner_ = nullptr;
    QWidget* body_ = nullptr;
    QStackedLayout* views_ = nullptr;
    InteractiveOrgChartView* chart_ = nullptr;
    QWidget* tablePage_ = nullptr;
    FacilityOrgNodeTableView* tableView_ = nullptr;
    QWidget* pagination_ = nullptr;
    QLabel* pageText_ = nullptr;
    QToolButton* previousPage_ = nullptr;
    QToolButton* nextPage_ = nullptr;
};

// True when a header this wide puts its controls on a line of their own.
bool orgNodeHeaderWraps(int headerWidth);

}  // namespace nuvra
