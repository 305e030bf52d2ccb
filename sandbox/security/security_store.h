#pragma once

#include "platform/common/json.h"
#include "sandbox/access_guard.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace nuvra::sandbox::security {

inline constexpr const char* rolesCollection = "security_roles";
inline constexpr const char* assignmentsCollection = "security_role_assignments";
inline constexpr const char* rulesCollection = "ui_access_rules";
inline constexpr const char* overridesCollection = "ui_access_overrides";
inline constexpr const char* auditCollection = "security_audit";
inline constexpr const char* roleEventsCollection = "security_role_events";
inline constexpr const char* unitsCollection = "organization_units";

// What one person may do at one organization and facility.
struct Access {
    QStringList permissions;  // of the applying assignments, in grant order
    QStringList roleIds;
    QStringList roleCodes;  // most specific scope first
    bool bypass = false;
    qint64 version = 1;
    // "*" grants everything.
    bool holds(const QString& permission) const;
};

// One screen's decision with its reason ("" when allowed).
struct ScreenDecision {
    QString decision;
    QString reason;
    QStringList missingPermissions;
    // An override or a role's ALLOW rule shows the screen whatever the rights;
    // its data still follows them.
    bool visibilityLifted = false;
};

// Roles, grants and rules of every organization from the role seed (again
// when the seed changes), and one assignment per membership the first time
// it is seen. Cheap when nothing is new; every reader calls it.
void ensureSeeded(SandboxServer& server);

// Grants of the active, valid assignments of the organization, the
// facility, its units or the platform.
Access accessAt(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId);
// The same, worked out from the stores (accessAt keeps it until data changes).
Access computeAccessAt(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId);
// Whether the user holds the right at the facility, which must be one of
// the organization's (false for any other).
bool holdsAtFacility(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId,
                     const QString& right);
// The organization's role rules and person overrides, read once per answer.
struct ScreenRules {
    std::vector<Json> roleRules;
    std::vector<Json> overrides;
};
ScreenRules loadScreenRules(SandboxServer& server, const QString& organizationId);

ScreenDecision decideScreen(const ScreenRules& rules, const Access& access, const QString& userId, const QString& facilityId,
                            const QString& screenCode);
// The "ui_access" screens of a context: code -> {decision, reason, visibility_permission, actions}.
Json contextScreens(SandboxServer& server, const Access& access, const QString& userId, const QString& organizationId,
                    const QString& facilityId);

// Whether the person works at the facility: an ACTIVE membership there, else
// (none there, whatever its status) an ACTIVE organization-wide one. With no
// facility, any ACTIVE membership of the organization.
bool activeMemberAt(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId);

// Active, valid and within its dates now.
bool isCurrentAssignment(SandboxServer& server, const Json& assignment);

qint64 uiAccessVersion(SandboxServer& server, const QString& organizationId);
void bumpUiAccessVersion(SandboxServer& server, const QString& organizationId);

// Every row of the organization's collection, oldest first (a limit of -1
// reads them all: a cap would silently drop grants and rules).
std::vector<ResourceRow> organizationRows(SandboxServer& server, const char* collection, const QString& organizationId,
                                          int limit = -1);
// The person's role assignments in the organization, oldest first.
std::vector<ResourceRow> assignmentsOf(SandboxServer& server, const QString& organizationId, const QString& userId);
std::optional<ResourceRow> roleByCode(SandboxServer& server, const QString& organizationId, const QString& code);

// An audit row of the caller's organization.
void recordAudit(SandboxServer& server, const Caller& caller, const QString& actionType, const Json& details);
// Lets the route table decide the routes whose rule is a right, by accessAt.
void installRightCheck(SandboxServer& server);
// 403 (after an audit row) unless the caller holds the right here.
void requireRight(SandboxServer& server, const Caller& caller, const QString& permission);
bool isPlatformAdministrator(SandboxServer& server, const Caller& caller);
// The platform administrator, or whoever manages the organization the caller's
// tenant was set up with: the one who may change what every organization of
// the tenant sees.
bool isTenantWideAdministrator(SandboxServer& server, const Caller& caller);

}  // namespace nuvra::sandbox::security
