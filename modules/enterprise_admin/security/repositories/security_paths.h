/*
 * Keeps the endpoint paths of the security calls in one place and builds the path of a single
 * record from them. Each base ends in a slash because item() appends the encoded id straight after
 * it; without that slash the id would run into the last word of the base.
 */
#pragma once

#include "platform/common/api_path.h"

#include <QString>

namespace nuvra::security_paths {

inline const QString roles = QStringLiteral("/api/v1/organizations/security-roles/");
inline const QString catalog = QStringLiteral("/api/v1/organizations/security-catalog/");
inline const QString screens = QStringLiteral("/api/v1/organizations/screens/");
inline const QString uiRules = QStringLiteral("/api/v1/organizations/ui-access-rules/");
inline const QString uiRulesOfRole = QStringLiteral("/api/v1/organizations/ui-access-rules/roles/");
inline const QString uiPreview = QStringLiteral("/api/v1/organizations/ui-access-rules/preview/");
inline const QString overrides = QStringLiteral("/api/v1/organizations/user-access-overrides/");
inline const QString assignments = QStringLiteral("/api/v1/identity/role-assignments/");
inline const QString bulkAssign = QStringLiteral("/api/v1/identity/role-assignments/bulk-assign/");
inline const QString policies = QStringLiteral("/api/v1/identity/policies/");
inline const QString invitations = QStringLiteral("/api/v1/organizations/invitations/");
inline const QString invitationSummary = QStringLiteral("/api/v1/organizations/invitations/summary/");
inline const QString invitationCheckUser = QStringLiteral("/api/v1/organizations/invitations/check-user/");
inline const QString memberships = QStringLiteral("/api/v1/organizations/memberships/");
inline const QString membershipSummary = QStringLiteral("/api/v1/organizations/memberships/summary/");
inline const QString auditLogs = QStringLiteral("/api/v1/identity/audit_logs/");

// base + the id as one encoded segment + "/" + tail.
inline QString item(const QString& base, const QString& id, const QString& tail = {}) {
    // Encoding keeps a slash inside an id from adding a path level: memberships with id "a/b" and
    // tail "audit/" gives "/api/v1/organizations/memberships/a%2Fb/audit/". Without a tail the
    // path ends at the slash after the id. The tail is not encoded, so it must already be a valid
    // path ending.
    return base + ApiPath::segment(id) + u'/' + tail;
}

}  // namespace nuvra::security_paths
