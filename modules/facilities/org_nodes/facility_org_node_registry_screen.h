#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "modules/facilities/org_nodes/org_node_facility_context.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"

#include <QPointer>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <vector>

class QComboBox;
class QLabel;
class QToolButton;

namespace nuvra {

class InteractiveOrgChartView;

// The organizational units of one of the organization's facilities: the
// facility selector, refresh, and the units as an org chart.
class FacilityOrgNodeRegistryScreen : public QWidget {
    Q_OBJECT
public:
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
    const FacilitySelection& selection() const { return selection_; }
    const std::vector<FacilityDTO>& facilities() const { return facilities_; }
    bool isLoadingFacilities() const { return loadingFacilities_; }

    // Every page of the organization's facilities.
    QCoro::Task<> loadFacilities();
    QCoro::Task<> refresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void retranslate();
    void renderFacilities();
    void renderStatus();

    QPointer<FacilityOrgNodeRegistryUiService> service_;
    bool serviceMade_ = false;
    FacilitySelection selection_;
    std::vector<FacilityDTO> facilities_;
    bool loadingFacilities_ = false;

    QLabel* title_ = nullptr;
    QLabel* facilityLabel_ = nullptr;
    QComboBox* facilitySelector_ = nullptr;
    QToolButton* refreshButton_ = nullptr;
    QLabel* status_ = nullptr;
    InteractiveOrgChartView* chart_ = nullptr;
};

}  // namespace nuvra
