#pragma once

#include "modules/laboratory/services/dashboard/lab_dashboard_config.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace nuvra::lab {

// Reads and writes the organization's "lab_dashboard_config" settings entry.
class LabOrganizationDashboardConfigService {
public:
    explicit LabOrganizationDashboardConfigService(PlatformApiClient client = PlatformApiClient());

    // Never fails: anything unreadable gives the default configuration.
    QCoro::Task<LabDashboardConfig> loadConfig(QString organizationId);
    // Sends only the one entry; failures reach the caller.
    QCoro::Task<void> saveConfig(QString organizationId, LabDashboardConfig config);

    // The entry of an organization record: "settings", else "settings_json"
    // (a text or an object) when "settings" is missing or null.
    static std::optional<LabDashboardConfig> configOf(const Json& organization);

private:
    PlatformApiClient client_;
};

}  // namespace nuvra::lab
