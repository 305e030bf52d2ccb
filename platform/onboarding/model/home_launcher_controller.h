#pragma once

#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"
#include "platform/onboarding/model/home_launch.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

namespace nuvra {

// The home launcher's state and its two back-end calls: the home projection
// and the launch of one application assignment. Lives as long as its screen;
// work that outlives it changes nothing.
class HomeLauncherController : public QObject {
    Q_OBJECT
public:
    using LaunchedCallback = std::function<QCoro::Task<>(QString workspaceRoute, QString organizationId, QString facilityId,
                                                         std::optional<QString> applicationCode)>;
    using ErrorCallback = std::function<void(const QString& translationKey)>;

    static constexpr char kProjectionPath[] = "/api/v1/public-portals/home/authenticated-projection/";
    static constexpr char kLaunchPath[] = "/api/v1/identity/context/launch/";

    explicit HomeLauncherController(PlatformApiClient client, QObject* parent = nullptr);

    void setOnApplicationLaunched(LaunchedCallback callback) { onLaunched_ = std::move(callback); }
    void setOnError(ErrorCallback callback) { onError_ = std::move(callback); }

    const std::optional<Json>& projection() const { return projection_; }
    bool isLoading() const { return isLoading_; }
    bool isLaunching() const { return isLaunching_; }
    const std::optional<QString>& launchingAssignmentId() const { return launchingAssignmentId_; }
    const PlatformApiClient& apiClient() const { return client_; }

    // Never fails: a failed load keeps what was shown. When loads overlap
    // only the newest one's answer is applied.
    QCoro::Task<> loadProjection();
    // One launch at a time: a call while one runs does nothing.
    QCoro::Task<> launchApplication(HomeLaunchRequest request);

signals:
    void changed();

private:
    QCoro::Task<> runLaunch(HomeLaunchRequest request);
    void setLaunching(std::optional<QString> assignmentId);

    PlatformApiClient client_;
    LaunchedCallback onLaunched_;
    ErrorCallback onError_;
    std::optional<Json> projection_;
    bool isLoading_ = false;
    bool isLaunching_ = false;
    std::optional<QString> launchingAssignmentId_;
    quint64 loadGeneration_ = 0;
};

}  // namespace nuvra
