#pragma once

#include "modules/enterprise_admin/security/models/access_rule_records.h"
#include "platform/common/json.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

// Registered screens, the UI access rules of roles, person overrides and
// the access preview.
class SecurityApplicationsOperations {
public:
    explicit SecurityApplicationsOperations(PlatformApiClient client) : client_(std::move(client)) {}

    // Absorbs every failure (an empty list).
    QCoro::Task<std::vector<ScreenRegistryDTO>> fetchScreens() const;
    // Transport failures propagate, so a page never saves over rules it
    // could not read; an unusable answer gives an empty list.
    QCoro::Task<std::vector<RoleUIAccessRuleDTO>> fetchRoleUIAccessRules() const;
    QCoro::Task<Json> replaceRoleUIAccessRulesBulk(qint64 expectedVersion, QString roleId, Json rules) const;
    QCoro::Task<std::vector<UserUIAccessOverrideDTO>> fetchUserUIAccessOverrides() const;
    QCoro::Task<> saveUserUIAccessOverride(QString overrideType, QString personId, std::optional<QString> reason,
                                           QString screen) const;
    // Failures propagate, the server's reason with them.
    QCoro::Task<> removeUserUIAccessOverride(QString overrideId) const;
    QCoro::Task<Json> fetchUserUIAccessPreview(QString facilityId, QString personId) const;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
