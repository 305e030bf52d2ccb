#pragma once

#include "platform/common/json.h"
#include "sandbox/access_guard.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox::security {

inline const QString platformAdminRoleCode = QStringLiteral("PLATFORM_ADMIN");

// PLATFORM_ADMIN and every role the catalogue marks as a system role.
bool isSystemRole(const Json& role);

// How a role would be given: to whom (empty: not known yet), at which scope
// type (empty: not chosen yet), where it would act (a facility; empty: the
// whole organization; not set: where the caller works now), and whether
// through an invitation.
struct GrantRequest {
    QString userId;
    QString scopeType;
    bool byInvitation = false;
    std::optional<QString> facilityId;
};

// Why the caller may not give `role` that way: "SYSTEM_ROLE_NOT_BY_INVITATION",
// "SYSTEM_ROLE_PLATFORM_ADMINISTRATOR_ONLY", "SYSTEM_ROLE_NOT_TO_ONESELF",
// "PLATFORM_SCOPE_REQUIRED", "SCOPE_NOT_MANAGED" (the caller does not manage
// assignments, or invitations, there) or "RIGHTS_NOT_HELD" (the role carries a
// right the caller does not hold there); empty when it may. Taking a holding
// away asks the same: only what the caller could have given.
QString grantRefusal(SandboxServer& server, const Caller& caller, const Json& role, const GrantRequest& grant);

// 403 ROLE_NOT_GRANTABLE (after an audit row) naming the reason.
void requireGrantable(SandboxServer& server, const Caller& caller, const Json& role, const GrantRequest& grant);

}  // namespace nuvra::sandbox::security
