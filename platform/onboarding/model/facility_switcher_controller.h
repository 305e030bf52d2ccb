#pragma once

#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

// One facility the user belongs to, from the platform context's memberships.
struct FacilityMembership {
    QString facilityId;
    QString facilityName;
    std::optional<QString> facilityType;
    QString role;
    bool isOwner = false;
};

std::vector<FacilityMembership> facilityMemberships(const Json* platformContext);

// The translated type, " • ", then the role.
QString facilityMembershipSubtitle(const FacilityMembership& membership);

// Activates one facility on the server, then stores it as the active
// facility and tells the owner. One activation at a time.
class FacilitySwitcherController : public QObject {
    Q_OBJECT
public:
    static constexpr char kActivatePath[] = "/api/v1/facilities/activate/";

    explicit FacilitySwitcherController(PlatformApiClient client, QObject* parent = nullptr);

    void setOnFacilityActivated(std::function<void()> callback) { onActivated_ = std::move(callback); }
    // Called with a translation key when an activation is refused or fails.
    void setOnError(std::function<void(const QString& key)> callback) { onError_ = std::move(callback); }

    bool isActivating() const { return isActivating_; }
    const std::optional<QString>& activatingFacilityId() const { return activatingFacilityId_; }
    // Every select button is disabled while an activation runs.
    bool canSelect() const { return !isActivating_; }

    QCoro::Task<> activateFacility(QString facilityId, QString facilityName);

signals:
    void changed();

private:
    QCoro::Task<> runActivation(QString facilityId, QString facilityName);
    void setActivating(std::optional<QString> facilityId);

    PlatformApiClient client_;
    std::function<void()> onActivated_;
    std::function<void(const QString&)> onError_;
    bool isActivating_ = false;
    std::optional<QString> activatingFacilityId_;
};

}  // namespace nuvra
