/*
 * Declares one coroutine for each role or assignment request. They share a single API client and
 * keep no state between calls, so results are not cached and calls need no set order. Arguments
 * are taken by value so that each coroutine's frame owns them while it waits for the network.
 */
#pragma once

#include "modules/enterprise_admin/security/models/bulk_role_assignment_request_dto.h"
#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/role_records.h"
#include "modules/enterprise_admin/security/models/security_catalog_dto.h"
#include "modules/enterprise_admin/security/models/user_role_assignment_dto.h"
#include "platform/network/platform_api_client.h"

#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <vector>

namespace nuvra {

// Roles, permission matrices, the catalog and role assignments, sent as
// direct calls whose raw bodies are read here.
class SecurityRolesOperations {
public:
    explicit SecurityRolesOperations(PlatformApiClient client) : client_(std::move(client)) {}

    // Static, so a role can be mapped without a client at hand.
    static EnterpriseRoleDTO mapRoleItem(const Json& json) { return EnterpriseRoleDTO::fromJson(json); }

    QCoro::Task<EnterpriseRoleDTO> createSecurityRole(QString description, QString name, QString roleCode) const;
    QCoro::Task<> deleteSecurityRole(QString roleId) const;
    QCoro::Task<std::vector<RoleAuditEventDTO>> fetchRoleAudit(QString roleId) const;
    // Throws SecurityStateError when the status is not 200, the body is not an object or "modules"
    // is missing.
    QCoro::Task<std::vector<PermissionModuleDTO>> fetchPermissionsMatrix(QString roleId) const;
    QCoro::Task<> updateRolePermissions(QString roleId, QStringList grantedKeys) const;
    // Empty when the answer has no usable "data"; an empty list therefore does not prove an empty
    // catalog.
    QCoro::Task<std::vector<SecurityCatalogEntryDTO>> fetchSecurityCatalog() const;
    // Both filters are optional and combine when both are given.
    QCoro::Task<std::vector<UserRoleAssignmentDTO>> fetchUserRoleAssignments(std::optional<QString> roleId,
                                                                             std::optional<QString> userId) const;
    QCoro::Task<UserRoleAssignmentDTO> assignUserRole(UserRoleAssignmentDTO assignment) const;
    QCoro::Task<> revokeUserRoleAssignment(QString assignmentId) const;
    // Returns the assignments the back end reports, not the ones requested.
    QCoro::Task<std::vector<UserRoleAssignmentDTO>> bulkAssignUserRoles(BulkRoleAssignmentRequestDTO request) const;

private:
    PlatformApiClient client_;
};

}  // namespace nuvra
