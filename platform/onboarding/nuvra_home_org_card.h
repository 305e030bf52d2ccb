#pragma once

#include "platform/common/json.h"
#include "platform/onboarding/model/home_launch.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

struct NuvraHomeOrgCardParams {
    Json organizationData = Json::object();
    std::optional<QString> activeFacilityId;
    bool isLaunching = false;
    std::optional<QString> launchingAssignmentId;
    std::function<void(const QString& organizationId)> onManageOrganization;
    std::function<void(const QString& organizationId)> onCreateFacility;
    std::function<void(const HomeLaunchRequest& request)> onLaunch;
    // The facility portal button; gets the portal's slug.
    std::function<void(const QString& slug)> onOpenPortal;
    // Applications it refuses are not shown. None: all are.
    std::function<bool(const Json& application)> opensApplication;
};

// One organization with its facilities and their application assignments.
// Holds no state: every action goes to a callback.
class NuvraHomeOrgCard : public QWidget {
    Q_OBJECT
public:
    explicit NuvraHomeOrgCard(NuvraHomeOrgCardParams params, QWidget* parent = nullptr);

    const NuvraHomeOrgCardParams& params() const { return params_; }

    // Shows only what a normalized search query keeps (the rules of
    // filterHomeOrganizations) without making anything again; false when
    // nothing of the organization is left.
    bool applyFilter(const QString& normalizedQuery);

private:
    struct FacilityView {
        QWidget* box = nullptr;
        Json facility;
        std::vector<std::pair<QWidget*, Json>> applications;
    };

    // Each part is made inside its final parent: moving a built part into
    // another parent restyles all of it again.
    QWidget* buildHeader(QWidget* parent);
    QWidget* buildFacility(const Json& facility, QWidget* parent);
    QWidget* buildApplication(const Json& application, const Json& facility, const QString& facilityName, QWidget* parent);

    NuvraHomeOrgCardParams params_;
    std::vector<FacilityView> facilities_;
};

// The name an organization or facility is shown with.
QString homeOrganizationTitle(const Json& organization);
QString homeFacilityTitle(const Json& facility);

}  // namespace nuvra
