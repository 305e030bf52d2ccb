#pragma once

#include "modules/enterprise_admin/security/models/registry_audit_event.h"
#include "platform/common/json.h"

#include <QString>

#include <vector>

namespace nuvra {

// The role counters of the registry.
struct RoleSummaryDTO {
    qint64 total = 0;
    qint64 system = 0;
    qint64 custom = 0;
    qint64 active = 0;
    qint64 protectedCount = 0;  // "protected"

    static RoleSummaryDTO fromJson(const Json& json);
    bool operator==(const RoleSummaryDTO&) const = default;
};

// One audit event of a role.
using RoleAuditEventDTO = RegistryAuditEventDTO;

// One permission of a role's matrix.
struct PermissionItemDTO {
    QString permissionCode;
    bool isGranted = false;

    static PermissionItemDTO fromJson(const Json& json);
};

// One module of a role's matrix.
struct PermissionModuleDTO {
    std::vector<PermissionItemDTO> permissions;

    static PermissionModuleDTO fromJson(const Json& json);
};

}  // namespace nuvra
