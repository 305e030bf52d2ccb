#pragma once

#include "modules/enterprise_admin/security/models/security_audit_log_dto.h"
#include "platform/network/platform_api_client.h"

#include <QCoro/QCoroTask>

#include <vector>

namespace nuvra {

// Facility memberships and the security audit log.
class SecurityMembershipsOperations {
public:
    explicit SecurityMembershipsOperations(PlatformApiClient client) : client_(std::move(client)) {}

    QCoro::Task<std::vector<SecurityAuditLogDTO>> fetchAuditLogs() const;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
