#pragma once

#include "modules/enterprise_admin/security/models/bulk_role_assignment_request_dto.h"
#include "modules/enterprise_admin/security/models/enterprise_role_dto.h"
#include "modules/enterprise_admin/security/models/user_role_assignment_dto.h"
#include "platform/identity/runtime_context.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::role_assignments {

inline const QString kFacility = QStringLiteral("FACILITY");
inline const QString kOrganization = QStringLiteral("ORGANIZATION");
inline const QString kUnit = QStringLiteral("UNIT");
inline const QString kPlatform = QStringLiteral("PLATFORM");

// The badge text of an assignment's scope: its kind (upper-cased, none is
// the platform) with the display name, else the code, else a generic text.
QString scopeLabel(const UserRoleAssignmentDTO& assignment);

// Expired: a valid-until that parses and lies before `now`.
bool isExpired(const UserRoleAssignmentDTO& assignment, const QDateTime& now);

// The assignments still valid, in answer order.
std::vector<UserRoleAssignmentDTO> validAssignments(const std::vector<UserRoleAssignmentDTO>& answer);

// The same role at the same scope shown once: the first record of the key
// "code_type_id" with the ids of every record of that key, in answer order.
struct AssignmentGroup {
    UserRoleAssignmentDTO first;
    QStringList ids;
};
std::vector<AssignmentGroup> groupAssignments(const std::vector<UserRoleAssignmentDTO>& answer);

// A canonical UUID of versions 1 to 5 is not a name to show.
bool isSafeOrganizationDisplayName(const QString& text);

// The active organization's name, else the first available one's, each
// trimmed and only when safe; else the empty text.
QString effectiveOrganizationName(const QString& activeName, const std::vector<OrgContextEntry>& available);

// "name (code)".
QString roleChoiceText(const EnterpriseRoleDTO& role);

// The roles a chooser offers and the reason codes of those it leaves out,
// each once, in answer order.
struct OfferedRoles {
    std::vector<EnterpriseRoleDTO> roles;
    QStringList withheldReasons;
};
enum class GrantWay { assignment, invitation };
OfferedRoles offeredRoles(const std::vector<EnterpriseRoleDTO>& roles, GrantWay way);

// The role whose id is `roleId`; none when nothing matches (a stale choice
// never turns into another role).
std::optional<EnterpriseRoleDTO> roleWithId(const std::vector<EnterpriseRoleDTO>& roles, const QString& roleId);

// One new active assignment without validity dates.
UserRoleAssignmentDTO assignmentFor(const QString& userId, const EnterpriseRoleDTO& role, const QString& scopeType,
                                    const std::optional<QString>& scopeId);

// The bulk body: the users in choice order, once each; no scope id for the platform.
BulkRoleAssignmentRequestDTO bulkRequestFor(const QStringList& userIds, const QString& roleId, const QString& scopeType,
                                            const std::optional<QString>& scopeId);

// The platform scope is only offered to a platform administrator: the active
// role "PLATFORM_ADMIN" holding every right ("*"). An organization
// administrator holds "*" too, within one organization only.
bool mayAssignPlatformScope(const AuthorizationContextDTO& authorization);

// The letter of a round avatar: the first character of `name`, upper-cased,
// else `fallback`.
QString avatarLetter(const QString& name, const QString& fallback);

}  // namespace nuvra::role_assignments
