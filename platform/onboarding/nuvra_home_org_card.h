#pragma once

#include "platform/common/json.h"
#include "platform/onboarding/model/home_launch.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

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
};

// One organization with its facilities and their application assignments.
// Holds no state: every action goes to a callback.
class NuvraHomeOrgCard : public QWidget {
    Q_OBJECT
public:
    explicit NuvraHomeOrgCard(NuvraHomeOrgCardParams params, QWidget* parent = nullptr);

    const NuvraHomeOrgCardParams& params() const { return params_; }

private:
    QWidget* buildHeader();
    QWidget* buildFacility(const Json& facility);
    QWidget* buildApplication(const Json& application, const Json& facility, const QString& facilityName);

    NuvraHomeOrgCardParams params_;
};

// The name an organization or facility is shown with.
QString homeOrganizationTitle(const Json& organization);
QString homeFacilityTitle(const Json& facility);

}  // namespace nuvra
