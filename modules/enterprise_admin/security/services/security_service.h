/*
 * Declares a coroutine interface that groups role, screen access, assignment, policy, invitation,
 * membership and application calls over four repositories. A call returns a QCoro::Task, and its
 * result or exception reaches the caller when the task is awaited. Arguments are taken by value,
 * so a task need not refer back to the caller's strings, but the service itself must outlive the
 * tasks it has started. How failures surface differs by call: some throw, others turn an error or
 * an unexpected body into an empty result, so check the single call before relying on either.
 */
#pragma once

#include "modules/enterprise_admin/security/models/access_rule_records.h"
#include "modules/enterprise_admin/security/models/application_registry_models.h"
#include "modules/enterprise_admin/security/models/bulk_role_assignment_request_dto.h"
#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/invitation_models.h"
#include "modules/enterprise_admin/security/models/membership_models.h"
#include "modules/enterprise_admin/security/models/role_records.h"
#include "modules/enterprise_admin/security/models/security_audit_log_dto.h"
#include "modules/enterprise_admin/security/models/security_catalog_dto.h"
#include "modules/enterprise_admin/security/models/security_policy_dto.h"
#include "modules/enterprise_admin/security/models/user_role_assignment_dto.h"
#include "modules/enterprise_admin/security/repositories/api_security_repository.h"
#include "modules/enterprise_admin/security/repositories/application_registry_repositories.h"
#include "modules/enterprise_admin/security/repositories/security_role_catalog_read_repository.h"
#include "platform/network/pagination.h"

#include <QStringList>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

namespace nuvra {

// The one entry point of the security screens to the back end. Keeps no
// state besides its repositories; every call goes to the back end.
class SecurityService {
public:
    using ClientFactory = std::function<PlatformApiClient()>;

    // Each repository gets a client of its own from `makeClient` (default
    // configuration when none is given).
    explicit SecurityService(ClientFactory makeClient = {});

    // Roles and the catalog.
    QCoro::Task<std::vector<EnterpriseRoleDTO>> getRoles();
    // Absent filters and an empty `search` are left out of the query, while a false flag is still
    // sent. Page 2 of size 10 with isActive false and isSystem true asks for
    // page=2&page_size=10&is_system=true&status=INACTIVE.
    QCoro::Task<PaginationResponse<EnterpriseRoleDTO>> getRolesPaginated(std::optional<bool> isActive,
                                                                         std::optional<bool> isSystem, qint64 page,
                                                                         qint64 pageSize, std::optional<QString> search);
    // Counters missing from the answer read as 0, and a body that is not an object gives a summary
    // of zeros instead of an exception.
    QCoro::Task<RoleSummaryDTO> getRoleSummary();
    // All three arguments are QString, with the description first and the code last, so a swapped
    // pair still compiles. A 201 answer yields the new role; a 202 answer throws even if it
    // carries an id.
    QCoro::Task<EnterpriseRoleDTO> createSecurityRole(QString description, QString name, QString roleCode);
    // Completes on 200 and 204. Other answers, 202 included, throw with the body's "error" text
    // when there is one and a generic text otherwise.
    QCoro::Task<> deleteSecurityRole(QString roleId);
    QCoro::Task<std::vector<RoleAuditEventDTO>> getRoleAudit(QString roleId);
    // Stricter than the other list readers: an answer without "modules", or one that is not an
    // object, throws instead of giving an empty matrix.
    QCoro::Task<std::vector<PermissionModuleDTO>> getPermissionsMatrix(QString roleId);
    QCoro::Task<> saveRolePermissions(QString roleId, QStringList grantedKeys);
    // A "data" list gives one entry per element and a single "data" object gives one entry; other
    // shapes give an empty vector.
    QCoro::Task<std::vector<SecurityCatalogEntryDTO>> getSecurityCatalog();

    // Screens, UI rules, overrides and the preview.
    QCoro::Task<std::vector<ScreenRegistryDTO>> getScreens();
    // Throws HttpException when the back end refuses, whereas getScreens() answers the same
    // situation with an empty list.
    QCoro::Task<std::vector<RoleUIAccessRuleDTO>> getRoleUIAccessRules();
    // `rules`: a list of {"screen_code", "rule_type"}; the answer object holds "version".
    QCoro::Task<Json> replaceRoleUIAccessRulesBulk(qint64 expectedVersion, QString roleId, Json rules);
    QCoro::Task<std::vector<UserUIAccessOverrideDTO>> getUserUIAccessOverrides();
    // An absent `reason` is sent as an empty string, not as null.
    QCoro::Task<> saveUserUIAccessOverride(QString overrideType, QString personId, std::optional<QString> reason, QString screen);
    // The screen follows the person's roles again.
    QCoro::Task<> removeUserUIAccessOverride(QString overrideId);
    // The facility comes first here although both arguments are plain strings. The result is the
    // whole answer object, with the screens under "data"; an answer that is not an object gives an
    // empty Json.
    QCoro::Task<Json> getUserUIAccessPreview(QString facilityId, QString personId);

    // Scoped role assignments.
    QCoro::Task<std::vector<UserRoleAssignmentDTO>> getUserRoleAssignments(std::optional<QString> roleId = std::nullopt,
                                                                           std::optional<QString> userId = std::nullopt);
    // Returns the record from the back end's answer, which is where the new assignment's id comes
    // from.
    QCoro::Task<UserRoleAssignmentDTO> assignUserRole(UserRoleAssignmentDTO assignment);
    // The id is encoded as one path segment, so "a/b" is sent as "a%2Fb". An empty id throws
    // InvalidPathSegment before anything is sent.
    QCoro::Task<> revokeUserRoleAssignment(QString assignmentId);
    // A 201 answer gives the created assignments; a 200 answer gives an empty vector even when its
    // body lists some.
    QCoro::Task<std::vector<UserRoleAssignmentDTO>> bulkAssignUserRoles(BulkRoleAssignmentRequestDTO request);

    // Policies and the audit log.
    QCoro::Task<SecurityPolicyDTO> getSecurityPolicies();
    // Returns the policy read from the answer's "data", with missing fields set to defaults and
    // not to the values sent. Without "data" the sent policy comes back.
    QCoro::Task<SecurityPolicyDTO> saveSecurityPolicies(SecurityPolicyDTO policy);
    QCoro::Task<std::vector<SecurityAuditLogDTO>> getAuditLogs();

    // Facility invitations. Creation adds the tier "STAFF"; extension 7 days.
    QCoro::Task<InvitationSummaryDTO> getInvitationSummary(std::optional<QString> facilityId = std::nullopt);
    QCoro::Task<PaginationResponse<FacilityInvitationDTO>> getInvitationsPaginated(std::optional<qint64> expiresWithinHours,
                                                                                   std::optional<QString> facilityId, qint64 page,
                                                                                   qint64 pageSize,
                                                                                   std::optional<QString> roleCode,
                                                                                   QString search, std::optional<QString> status);
    QCoro::Task<std::vector<InvitationAuditEventDTO>> getInvitationAudit(QString invitationId);
    // `securityRoleId` has no default, so a caller must pass std::nullopt on purpose to leave it
    // out; only `expiresInDays` may be omitted.
    QCoro::Task<FacilityInvitationDTO> createInvitation(QString email, QString facilityId, QString organizationId,
                                                        std::optional<QString> securityRoleId,
                                                        std::optional<int> expiresInDays = std::nullopt);
    QCoro::Task<Json> checkUserEmail(QString email);
    QCoro::Task<FacilityInvitationDTO> resendInvitation(QString invitationId);
    QCoro::Task<FacilityInvitationDTO> extendInvitation(QString invitationId);
    QCoro::Task<FacilityInvitationDTO> revokeInvitation(QString invitationId);
    QCoro::Task<FacilityInvitationDTO> archiveInvitation(QString invitationId);

    // Facility memberships.
    QCoro::Task<MembershipSummaryDTO> getMembershipSummary(std::optional<QString> facilityId = std::nullopt);
    // `pageSize` precedes `page` here, the reverse of getInvitationsPaginated(). Both are qint64,
    // so the compiler does not catch a swap.
    QCoro::Task<PaginationResponse<FacilityMembershipDTO>> getMembershipsPaginated(std::optional<QString> facilityId,
                                                                                   qint64 pageSize, QString search,
                                                                                   qint64 page = 1,
                                                                                   std::optional<QString> roleCode = std::nullopt,
                                                                                   std::optional<QString> status = std::nullopt);
    QCoro::Task<std::vector<MembershipAuditEventDTO>> getMembershipAudit(QString membershipId);
    QCoro::Task<FacilityMembershipDTO> changeMembershipStatus(QString membershipId, QString status);

    // Application registry: reads never fail (empty results), writes pass
    // the REST client's errors on.
    QCoro::Task<ApplicationRegistryListResult> queryApplications(qint64 page, qint64 pageSize, QString search,
                                                                 std::optional<QString> sourceType,
                                                                 std::optional<QString> status);
    QCoro::Task<ApplicationRegistrySummaryDTO> getApplicationSummary();
    QCoro::Task<std::optional<Json>> getApplicationDetails(QString applicationId);
    // No filter when `compositionType` is absent, empty or "ALL".
    QCoro::Task<std::vector<PlatformApplicationFamilyDTO>> getPlatformCatalogFamilies(
        std::optional<QString> compositionType = std::nullopt);
    QCoro::Task<std::vector<PlatformCatalogAppDTO>> getPlatformCatalog();
    QCoro::Task<std::vector<StudioCatalogAppDTO>> getStudioCatalog();
    QCoro::Task<std::optional<ApplicationRegistryDTO>> registerApplicationFromCatalog(QString code);
    // Gives std::nullopt for a 202 answer and for a body that is not an object, so test the result
    // before reading it.
    QCoro::Task<std::optional<ApplicationRegistryDTO>> registerApplicationFromStudio(QString studioId);
    // True on 200, false on another 2xx answer.
    QCoro::Task<bool> activateApplication(QString applicationId);
    QCoro::Task<bool> suspendApplication(QString applicationId, QString reason);
    QCoro::Task<bool> deactivateApplication(QString applicationId, QString reason);
    QCoro::Task<bool> enableApplication(QString applicationId);
    QCoro::Task<bool> disableApplication(QString applicationId);
    QCoro::Task<bool> unregisterApplication(QString applicationId);

    // These accessors return references to members, which stay valid only as long as the service
    // does.
    ApiSecurityRepository& repository() { return repository_; }
    SecurityRoleCatalogReadRepository& roleCatalog() { return roleCatalog_; }
    ApplicationRegistryReadRepository& applicationsRead() { return applicationsRead_; }
    ApplicationRegistryWriteRepository& applicationsWrite() { return applicationsWrite_; }

private:
    // Held by value and constructed in the order declared here, whatever order a constructor's
    // initialiser list uses.
    ApiSecurityRepository repository_;
    SecurityRoleCatalogReadRepository roleCatalog_;
    ApplicationRegistryReadRepository applicationsRead_;
    ApplicationRegistryWriteRepository applicationsWrite_;
};

}  // namespace nuvra
