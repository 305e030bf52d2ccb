/*
 * Stateless free functions turn role, assignment and organization records into labels, groups,
 * filtered lists and request bodies. groupAssignments filters through validAssignments before it
 * merges, effectiveOrganizationName puts both of its candidates through
 * isSafeOrganizationDisplayName, and scopeLabel takes its wording from the texts namespace. Apart
 * from one compiled pattern nothing is kept between calls, so they can be made in any order.
 */
#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_rules.h"

#include "modules/enterprise_admin/security/presentation/role_assignments/role_assignment_texts.h"

#include <QRegularExpression>
#include <QSet>

#include <map>

namespace nuvra::role_assignments {

QString scopeLabel(const UserRoleAssignmentDTO& assignment) {
    // Upper-casing lets "facility" match kFacility. An unknown kind such as "GALAXY" reaches the
    // last return, so a new kind reads as the platform until it has its own branch.
    const QString kind = assignment.scopeType ? assignment.scopeType->toUpper() : kPlatform;
    const QString name = assignment.scopeDisplayName.value_or(QString());
    // An absent name and an empty one count the same: name "" with code "U-7" gives "U-7".
    const QString target = name.isEmpty() ? assignment.scopeCode.value_or(QString()) : name;
    const bool named = !target.isEmpty();
    if (kind == kFacility) return named ? texts::facilityScope(target) : texts::genericFacilityScope();
    if (kind == kOrganization) return named ? texts::organizationScope(target) : texts::genericOrganizationScope();
    if (kind == kUnit) return named ? texts::unitScope(target) : texts::genericUnitScope();
    return texts::platformScope();
}

bool isExpired(const UserRoleAssignmentDTO& assignment, const QDateTime& now) {
    if (!assignment.validUntil) return false;
    const QDateTime until = QDateTime::fromString(*assignment.validUntil, Qt::ISODateWithMs);
    // The comparison is strict: an assignment whose end equals `now` has not expired yet.
    return until.isValid() && until < now;
}

std::vector<UserRoleAssignmentDTO> validAssignments(const std::vector<UserRoleAssignmentDTO>& answer) {
    std::vector<UserRoleAssignmentDTO> kept;
    for (const UserRoleAssignmentDTO& a : answer) {
        if (a.isValid) kept.push_back(a);
    }
    return kept;
}

std::vector<AssignmentGroup> groupAssignments(const std::vector<UserRoleAssignmentDTO>& answer) {
    std::vector<AssignmentGroup> groups;
    std::map<QString, size_t> indexOfKey;
    for (const UserRoleAssignmentDTO& a : validAssignments(answer)) {
        // An absent scope type or id adds an empty part, so role "AUD" without a scope has the key
        // "AUD__".
        const QString key = a.roleCode + u'_' + a.scopeType.value_or(QString()) + u'_' + a.scopeId.value_or(QString());
        // groups.size() is the index the new group is about to get; for a known key try_emplace
        // keeps the old index. Indexes stay right when push_back moves the groups, which pointers
        // would not.
        const auto [found, added] = indexOfKey.try_emplace(key, groups.size());
        // ids starts empty because the next line adds the id for new and known keys alike.
        if (added) groups.push_back(AssignmentGroup{a, {}});
        groups[found->second].ids.append(a.id);
    }
    return groups;
}

bool isSafeOrganizationDisplayName(const QString& text) {
    // Anchored at both ends, so braces, missing hyphens or a leading space make the text count as
    // a name. Callers therefore trim first.
    static const QRegularExpression uuid(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[1-5][0-9a-fA-F]{3}-[89abAB][0-9a-fA-F]{3}-[0-9a-fA-F]{12}$"));
    return !text.isEmpty() && !uuid.match(text).hasMatch();
}

QString effectiveOrganizationName(const QString& activeName, const std::vector<OrgContextEntry>& available) {
    const QString active = activeName.trimmed();
    if (isSafeOrganizationDisplayName(active)) return active;
    // Only the front entry is tried, even if a later one has a readable name; front() must not be
    // called on an empty list.
    const QString first = available.empty() ? QString() : available.front().name.trimmed();
    return isSafeOrganizationDisplayName(first) ? first : QString();
}

QString roleChoiceText(const EnterpriseRoleDTO& role) { return role.name + QStringLiteral(" (") + role.code + u')'; }

OfferedRoles offeredRoles(const std::vector<EnterpriseRoleDTO>& roles, GrantWay way) {
    OfferedRoles offered;
    for (const EnterpriseRoleDTO& role : roles) {
        // The flag and the refusal reason below must be chosen by the same `way`, or the reason
        // would explain the wrong refusal.
        const bool allowed = way == GrantWay::assignment ? role.grantable : role.invitable;
        if (allowed) {
            offered.roles.push_back(role);
            continue;
        }
        const QString reason = way == GrantWay::assignment ? role.grantRefusal : role.invitationRefusal;
        if (!offered.withheldReasons.contains(reason)) offered.withheldReasons.append(reason);
    }
    return offered;
}

std::optional<EnterpriseRoleDTO> roleWithId(const std::vector<EnterpriseRoleDTO>& roles, const QString& roleId) {
    for (const EnterpriseRoleDTO& role : roles) {
        if (role.id == roleId) return role;
    }
    return std::nullopt;
}

UserRoleAssignmentDTO assignmentFor(const QString& userId, const EnterpriseRoleDTO& role, const QString& scopeType,
                                    const std::optional<QString>& scopeId) {
    UserRoleAssignmentDTO assignment;
    assignment.userId = userId;
    assignment.roleId = role.id;
    assignment.roleCode = role.code;
    assignment.roleName = role.name;
    assignment.scopeType = scopeType;
    assignment.scopeId = scopeId;
    assignment.isActive = true;
    assignment.isValid = true;
    return assignment;
}

BulkRoleAssignmentRequestDTO bulkRequestFor(const QStringList& userIds, const QString& roleId, const QString& scopeType,
                                            const std::optional<QString>& scopeId) {
    BulkRoleAssignmentRequestDTO request;
    // QSet has no order, so it only answers "seen before"; the request list keeps the order: b, a,
    // b, c, a becomes b, a, c.
    QSet<QString> seen;
    for (const QString& id : userIds) {
        if (!seen.contains(id)) request.userIds.append(id);
        seen.insert(id);
    }
    request.roleId = roleId;
    request.scopeType = scopeType;
    // An id left over from an earlier scope choice is dropped here, while assignmentFor passes its
    // scopeId through as given.
    if (scopeType != kPlatform) request.scopeId = scopeId;
    return request;
}

bool mayAssignPlatformScope(const AuthorizationContextDTO& authorization) {
    // Both tests compare whole strings, so a right like "platform.admin" does not stand in for
    // "*".
    return authorization.activeRoleId == QLatin1String("PLATFORM_ADMIN") &&
           authorization.effectivePermissions.contains(QStringLiteral("*"));
}

QString avatarLetter(const QString& name, const QString& fallback) { return name.isEmpty() ? fallback : name.left(1).toUpper(); }

}  // namespace nuvra::role_assignments
