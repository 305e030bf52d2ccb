#pragma once

#include "modules/facilities/models/facility_dto.h"
#include "modules/facilities/presentation/screens/facility_portal_studio_screen.h"
#include "platform/design_system/components/facility/nuvra_facility_selector.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

class QLabel;
class QStackedWidget;

namespace nuvra::facilities {

// The page the facility registry opens for the portal studio: lists the
// organization's facilities (the first 100), switches the signed-in context
// to the one asked for, the current one or the first, and shows that
// facility's studio with a selector to move to another.
class FacilityPortalStudioEntryPage : public QWidget {
    Q_OBJECT
public:
    explicit FacilityPortalStudioEntryPage(std::optional<QString> facilityId, QWidget* parent = nullptr);

    const std::optional<QString>& facilityId() const { return facilityId_; }

    QCoro::Task<> loadAuthorizedFacilities();
    QCoro::Task<> activateFacility(QString facilityId);

    const std::vector<FacilityDTO>& authorizedFacilities() const { return authorizedFacilities_; }
    const QString& selectedFacilityId() const { return selectedFacilityId_; }
    bool isLoading() const { return isLoading_; }
    bool isSwitching() const { return isSwitching_; }
    const std::optional<QString>& error() const { return error_; }

    enum class View { progress, error, studio, empty };
    View shownView() const;
    // The studio shown, null outside the studio view.
    FacilityPortalStudioScreen* studio() const { return studio_; }
    design::NuvraFacilitySelector* selector() const { return selector_; }
    QLabel* errorLabel() const { return errorText_; }

signals:
    // For the page's event log: each list request and each context switch asked for.
    void facilitiesRequested();
    void switchRequested(const QString& facilityId);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void render();
    void showStudio();
    void dropStudio();
    std::optional<QString> listedName(const QString& id) const;

    std::optional<QString> facilityId_;
    std::vector<FacilityDTO> authorizedFacilities_;
    QString selectedFacilityId_;
    bool isLoading_ = true;
    bool isSwitching_ = false;
    std::optional<QString> error_;

    QStackedWidget* views_;
    QLabel* errorText_;
    QLabel* empty_;
    design::NuvraButton* retry_;
    QWidget* studioHolder_;
    QPointer<FacilityPortalStudioScreen> studio_;
    QPointer<design::NuvraFacilitySelector> selector_;
};

// The facility whose studio opens: the requested one when listed, else the
// current one when listed, else the first listed; empty for an empty list.
QString portalStudioTarget(const std::vector<FacilityDTO>& listed, const QString& requested, const QString& current);

}  // namespace nuvra::facilities
