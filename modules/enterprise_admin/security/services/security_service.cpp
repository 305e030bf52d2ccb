/*
 * Gives the enterprise security screens' operations one entry point and passes each on to the role
 * catalog or to the repository and its role, application, invitation and membership parts. Apart
 * from getRoles, the methods are plain functions that return the callee's task directly, so
 * results and failures reach the caller unchanged and no extra coroutine frame is made. Arguments
 * are taken by value and mostly moved on. What this layer adds is small but matters: fixed values
 * such as the STAFF tier, and argument orders that differ from those of the callee.
 */
#include "modules/enterprise_admin/security/services/security_service.h"

namespace nuvra {

namespace {

// Falls back to a default client when no factory was given; calling an empty std::function would
// throw std::bad_function_call.
PlatformApiClient newClient(const SecurityService::ClientFactory& make) { return make ? make() : PlatformApiClient(); }

}  // namespace

// Calls the factory once for each of the four members, so each gets its own client. A factory with
// side effects or a call counter must expect four calls for one service.
SecurityService::SecurityService(ClientFactory makeClient)
    : repository_(newClient(makeClient)),
      roleCatalog_(newClient(makeClient)),
      applicationsRead_(newClient(makeClient)),
      applicationsWrite_(newClient(makeClient)) {}

// Returns just the first 100 roles, active and inactive, system and custom alike, because no
// filter is set and no second page is requested. With 130 roles the last 30 would be missing, so
// use getRolesPaginated where completeness matters.
QCoro::Task<std::vector<EnterpriseRoleDTO>> SecurityService::getRoles() {
    auto paging = getRolesPaginated(std::nullopt, std::nullopt, 1, 100, std::nullopt);
    PaginationResponse<EnterpriseRoleDTO> page = co_await std::move(paging);
    // A member of a local variable is not moved implicitly on return, so without std::move the
    // whole vector would be copied.
    co_return std::move(page.items);
}

// The filters come first here but last in the catalog call, so the arguments are reordered. Both
// pairs share a type within themselves, and swapping page with pageSize or isActive with isSystem
// would still compile.
QCoro::Task<PaginationResponse<EnterpriseRoleDTO>> SecurityService::getRolesPaginated(std::optional<bool> isActive,
                                                                                      std::optional<bool> isSystem, qint64 page,
                                                                                      qint64 pageSize,
                                                                                      std::optional<QString> search) {
    return roleCatalog_.fetchRolesPaginated(page, pageSize, isActive, isSystem, std::move(search));
}

QCoro::Task<RoleSummaryDTO> SecurityService::getRoleSummary() { return roleCatalog_.fetchRoleSummary(); }

// Takes the description before the name and the code. All three are QString, so a call in the more
// usual order compiles and stores the texts in the wrong fields.
QCoro::Task<EnterpriseRoleDTO> SecurityService::createSecurityRole(QString description, QString name, QString roleCode) {
    return repository_.rolesOps().createSecurityRole(std::move(description), std::move(name), std::move(roleCode));
}

QCoro::Task<> SecurityService::deleteSecurityRole(QString roleId) {
    return repository_.rolesOps().deleteSecurityRole(std::move(roleId));
}

QCoro::Task<std::vector<RoleAuditEventDTO>> SecurityService::getRoleAudit(QString roleId) {
    return repository_.rolesOps().fetchRoleAudit(std::move(roleId));
}

QCoro::Task<std::vector<PermissionModuleDTO>> SecurityService::getPermissionsMatrix(QString roleId) {
    return repository_.rolesOps().fetchPermissionsMatrix(std::move(roleId));
}

QCoro::Task<> SecurityService::saveRolePermissions(QString roleId, QStringList grantedKeys) {
    return repository_.rolesOps().updateRolePermissions(std::move(roleId), std::move(grantedKeys));
}

QCoro::Task<std::vector<SecurityCatalogEntryDTO>> SecurityService::getSecurityCatalog() {
    return repository_.rolesOps().fetchSecurityCatalog();
}

QCoro::Task<std::vector<ScreenRegistryDTO>> SecurityService::getScreens() { return repository_.applicationsOps().fetchScreens(); }

QCoro::Task<std::vector<RoleUIAccessRuleDTO>> SecurityService::getRoleUIAccessRules() {
    return repository_.applicationsOps().fetchRoleUIAccessRules();
}

// The caller supplies the version it expects, and this layer passes it on without comparing it to
// anything.
QCoro::Task<Json> SecurityService::replaceRoleUIAccessRulesBulk(qint64 expectedVersion, QString roleId, Json rules) {
    return repository_.applicationsOps().replaceRoleUIAccessRulesBulk(expectedVersion, std::move(roleId), std::move(rules));
}

QCoro::Task<std::vector<UserUIAccessOverrideDTO>> SecurityService::getUserUIAccessOverrides() {
    return repository_.applicationsOps().fetchUserUIAccessOverrides();
}

// The optional reason sits between the person and the screen, and a plain QString converts to it
// silently, so check the argument order at each call.
QCoro::Task<> SecurityService::saveUserUIAccessOverride(QString overrideType, QString personId, std::optional<QString> reason,
                                                        QString screen) {
    return repository_.applicationsOps().saveUserUIAccessOverride(std::move(overrideType), std::move(personId), std::move(reason),
                                                                  std::move(screen));
}

QCoro::Task<> SecurityService::removeUserUIAccessOverride(QString overrideId) {
    return repository_.applicationsOps().removeUserUIAccessOverride(std::move(overrideId));
}

QCoro::Task<Json> SecurityService::getUserUIAccessPreview(QString facilityId, QString personId) {
    return repository_.applicationsOps().fetchUserUIAccessPreview(std::move(facilityId), std::move(personId));
}

// Both filters have the same type and the role comes first; a user id passed alone as the first
// argument would filter by role.
QCoro::Task<std::vector<UserRoleAssignmentDTO>> SecurityService::getUserRoleAssignments(std::optional<QString> roleId,
                                                                                        std::optional<QString> userId) {
    return repository_.rolesOps().fetchUserRoleAssignments(std::move(roleId), std::move(userId));
}

QCoro::Task<UserRoleAssignmentDTO> SecurityService::assignUserRole(UserRoleAssignmentDTO assignment) {
    return repository_.rolesOps().assignUserRole(std::move(assignment));
}

// Goes to the repository itself, whereas assigning roles goes through rolesOps(). Anyone changing
// how assignments are handled has to look in both places.
QCoro::Task<> SecurityService::revokeUserRoleAssignment(QString assignmentId) {
    return repository_.revokeUserRoleAssignment(std::move(assignmentId));
}

QCoro::Task<std::vector<UserRoleAssignmentDTO>> SecurityService::bulkAssignUserRoles(BulkRoleAssignmentRequestDTO request) {
    return repository_.rolesOps().bulkAssignUserRoles(std::move(request));
}

// Policies are read and saved through the invitation operations, not through a part of their own.
QCoro::Task<SecurityPolicyDTO> SecurityService::getSecurityPolicies() {
    return repository_.invitationsOps().fetchSecurityPolicies();
}

QCoro::Task<SecurityPolicyDTO> SecurityService::saveSecurityPolicies(SecurityPolicyDTO policy) {
    // The policy is passed without a move and this function's parameter is gone soon after it
    // returns, so the returned task has to work on its own copy and not on a reference to it.
    return repository_.invitationsOps().saveSecurityPolicies(policy);
}

// The general audit log comes from the membership operations, separate from the per-role,
// per-invitation and per-membership audit calls.
QCoro::Task<std::vector<SecurityAuditLogDTO>> SecurityService::getAuditLogs() {
    return repository_.membershipsOps().fetchAuditLogs();
}

// An empty facility id acts like none, giving totals without a facility filter. A reply without
// "data" is a failure here, unlike in getMembershipSummary.
QCoro::Task<InvitationSummaryDTO> SecurityService::getInvitationSummary(std::optional<QString> facilityId) {
    return repository_.fetchInvitationSummary(std::move(facilityId));
}

QCoro::Task<PaginationResponse<FacilityInvitationDTO>> SecurityService::getInvitationsPaginated(
    std::optional<qint64> expiresWithinHours, std::optional<QString> facilityId, qint64 page, qint64 pageSize,
    std::optional<QString> roleCode, QString search, std::optional<QString> status) {
    return repository_.fetchInvitationsPaginated(expiresWithinHours, std::move(facilityId), page, pageSize, std::move(roleCode),
                                                 std::move(search), std::move(status));
}

// Failures such as a 404 arrive as an empty list, so an empty result does not prove that the
// invitation has no history.
QCoro::Task<std::vector<InvitationAuditEventDTO>> SecurityService::getInvitationAudit(QString invitationId) {
    return repository_.fetchInvitationAudit(std::move(invitationId));
}

// Fixes the membership tier to STAFF, so no caller can invite someone at another tier through this
// method. The tier goes in as the third argument, ahead of the organization, and since all of
// these are strings a misplaced one would go unnoticed by the compiler.
QCoro::Task<FacilityInvitationDTO> SecurityService::createInvitation(QString email, QString facilityId, QString organizationId,
                                                                     std::optional<QString> securityRoleId,
                                                                     std::optional<int> expiresInDays) {
    return repository_.createInvitation(std::move(email), std::move(facilityId), QStringLiteral("STAFF"),
                                        std::move(organizationId), std::move(securityRoleId), expiresInDays);
}

// Reports HTTP errors inside the returned Json and not by throwing, so callers have to check its
// "error" entry.
QCoro::Task<Json> SecurityService::checkUserEmail(QString email) { return repository_.checkUserEmail(std::move(email)); }

QCoro::Task<FacilityInvitationDTO> SecurityService::resendInvitation(QString invitationId) {
    return repository_.resendInvitation(std::move(invitationId));
}

QCoro::Task<FacilityInvitationDTO> SecurityService::extendInvitation(QString invitationId) {
    // The extension is always 7 days and is sent as {"days":7}; offering a choice would need a new
    // parameter here.
    return repository_.extendInvitation(std::move(invitationId), 7);
}

// An empty id throws InvalidPathSegment before any request is sent.
QCoro::Task<FacilityInvitationDTO> SecurityService::revokeInvitation(QString invitationId) {
    return repository_.revokeInvitation(std::move(invitationId));
}

QCoro::Task<FacilityInvitationDTO> SecurityService::archiveInvitation(QString invitationId) {
    return repository_.archiveInvitation(std::move(invitationId));
}

// Returns zeros for a reply without a usable "data" object, so an all-zero summary can also mean
// an unreadable answer. HTTP errors still throw.
QCoro::Task<MembershipSummaryDTO> SecurityService::getMembershipSummary(std::optional<QString> facilityId) {
    return repository_.fetchMembershipSummary(std::move(facilityId));
}

// The page size comes before the search text and the page here, while the repository wants the
// page first. Both numbers are qint64, so the order is easy to break silently: a size of 20 and
// page 2 must end up as page=2&page_size=20.
QCoro::Task<PaginationResponse<FacilityMembershipDTO>> SecurityService::getMembershipsPaginated(std::optional<QString> facilityId,
                                                                                                qint64 pageSize, QString search,
                                                                                                qint64 page,
                                                                                                std::optional<QString> roleCode,
                                                                                                std::optional<QString> status) {
    return repository_.fetchMembershipsPaginated(std::move(facilityId), page, pageSize, std::move(roleCode), std::move(search),
                                                 std::move(status));
}

QCoro::Task<std::vector<MembershipAuditEventDTO>> SecurityService::getMembershipAudit(QString membershipId) {
    return repository_.fetchMembershipAudit(std::move(membershipId));
}

// Does not check the status text itself. The call fails unless the reply is a 200 with the
// membership under "data", so a returned value reflects what the server reported.
QCoro::Task<FacilityMembershipDTO> SecurityService::changeMembershipStatus(QString membershipId, QString status) {
    return repository_.changeMembershipStatus(std::move(membershipId), std::move(status));
}

}  // namespace nuvra
