/*
 * Works out what a person may do, and which screens they see, at one organization and facility.
 * Computing access seeds roles and assignments first, keeps the assignments that are current and
 * apply at the place asked, and merges the permissions of their roles; accessAt puts a cache in
 * front of that. Screen decisions combine this result with separately loaded rules and overrides,
 * so a screen can be shown without any right being added. Right checks look at granted permissions
 * alone and write an audit row before refusing. Seeding marks and the screen access version are
 * kept as database meta entries.
 */
#include "sandbox/security/security_store.h"

#include "sandbox/security/access_cache.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/role_grants.h"
#include "sandbox/security/role_seed.h"
#include "sandbox/security/security_catalog.h"

#include <QSqlQuery>

namespace nuvra::sandbox::security {

namespace {

const QString& platformAdminCode = platformAdminRoleCode;
const QString orgAdminCode = QStringLiteral("ORG_ADMIN");

// Does not set the id: applyRoleSeed takes a new role's id from the row that insert returns,
// because rules and assignments refer to roles by id.
ResourceRow newRow(const char* collection, const QString& tenant, const QString& organization, const Json& document,
                   const QString& facility = {}) {
    ResourceRow row;
    row.collection = QString::fromLatin1(collection);
    row.tenant = tenant;
    row.organization = organization;
    row.facility = facility;
    row.document = document;
    return row;
}

Json textList(const QStringList& items) {
    Json list = Json::array();
    for (const QString& item : items) list.push_back(item.toStdString());
    return list;
}

Json roleDocument(const RoleSeed& seed, const QString& now) {
    Json document{{"code", seed.code.toStdString()},
                  {"name", seed.name.toStdString()},
                  {"permissions", textList(seed.permissions)},
                  {"is_system_role", seed.isSystem},
                  {"is_active", true},
                  {"created_at", now.toStdString()}};
    if (!seed.description.isEmpty()) document["description"] = seed.description.toStdString();
    return document;
}

bool ruleExists(SandboxServer& server, const QString& organizationId, const QString& roleId, const QString& screenCode) {
    for (const ResourceRow& rule : organizationRows(server, rulesCollection, organizationId)) {
        if (readString(rule.document, "security_role_id") == roleId && readString(rule.document, "screen_code") == screenCode) {
            return true;
        }
    }
    return false;
}

// Roles of the seed, their grants and their deny rules.
void applyRoleSeed(SandboxServer& server, const ResourceRow& organization) {
    const QString now = server.resources().timestampNow();
    for (const RoleSeed& seed : roleSeeds()) {
        std::optional<ResourceRow> role = roleByCode(server, organization.id, seed.code);
        if (!role) {
            role =
                server.resources().insert(newRow(rolesCollection, organization.tenant, organization.id, roleDocument(seed, now)));
        } else {
            Json document = role->document;
            // An existing role gets only its permissions and system flag refreshed, so a changed
            // name, description or is_active survives a new seed version. The permissions are
            // replaced whole, not merged: a right dropped from the seed, or one added to the
            // stored role, is gone after this.
            document["permissions"] = textList(seed.permissions);
            document["is_system_role"] = seed.isSystem;
            role = server.resources().update(*role, document);
        }
        for (const QString& screen : seed.deniedScreens) {
            // A rule of either type counts as existing, so an organization that turned the seeded
            // DENY into an ALLOW keeps its choice. The check also lets the seed be applied again
            // without doubling rules.
            if (ruleExists(server, organization.id, role->id, screen)) continue;
            server.resources().insert(newRow(rulesCollection, organization.tenant, organization.id,
                                             Json{{"security_role_id", role->id.toStdString()},
                                                  {"screen", screen.toStdString()},
                                                  {"screen_code", screen.toStdString()},
                                                  {"rule_type", "DENY"}}));
        }
    }
}

QString metaKey(const QString& what, const QString& organizationId) {
    // For "seed" and organization o1 the key is security.seed.o1; the screen access version sits
    // beside it as security.ui_version.o1.
    return QStringLiteral("security.") + what + u'.' + organizationId;
}

void seedOrganizations(SandboxServer& server) {
    ListQuery query;
    query.collection = QLatin1String(organizationsCollection);
    query.order = ListQuery::Order{QStringLiteral("$.code"), false};
    query.limit = 1000;
    const QString version = roleSeedVersion();
    for (const ResourceRow& organization : server.resources().list(query).rows) {
        const QString key = metaKey(QStringLiteral("seed"), organization.id);
        // An organization already at this version costs one meta read. The version is stored only
        // after applyRoleSeed returns, so if that throws, the organization stays due and the next
        // call starts over; this works because roles and rules are looked up before they are
        // inserted.
        if (server.database().meta(key) == version) continue;
        applyRoleSeed(server, organization);
        server.database().setMeta(key, version);
    }
}

struct SeededMembership {
    QString user, tenant, organization, facility, role, invitation;
};

// The seed's platform administrators hold their role at the platform scope;
// any other holding of a system role comes from an assignment.
Json seededScope(const SeededMembership& m) {
    if (m.role == platformAdminCode) return Json{{"scope_type", "PLATFORM"}, {"scope_id", nullptr}, {"granted_by", "seed"}};
    // A membership at facility f1 becomes a FACILITY holding of f1; one without a facility becomes
    // an ORGANIZATION holding whose scope_id is the organization's own id. scopeRank compares
    // exactly these ids, so both keys must be filled.
    const bool facilityScope = !m.facility.isEmpty();
    return Json{{"scope_type", facilityScope ? "FACILITY" : "ORGANIZATION"},
                {"scope_id", (facilityScope ? m.facility : m.organization).toStdString()}};
}

// One assignment per membership, made the first time it is seen; a later
// revocation stays revoked. A membership an invitation made never carries
// a system role into an assignment.
void seedMembershipAssignments(SandboxServer& server) {
    QSqlQuery q = server.database().run(QStringLiteral(
        "SELECT user_id, tenant_id, organization_id, facility_id, role_code, invitation_id FROM memberships ORDER BY user_id"));
    // The rows are all copied out before the loop below starts writing, so inserts and meta writes
    // do not run while the query is still being stepped through.
    std::vector<SeededMembership> pending;
    while (q.next()) {
        pending.push_back({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                           q.value(4).toString(), q.value(5).toString()});
    }
    for (const SeededMembership& m : pending) {
        // Platform holdings have their own key, so stores seeded before they
        // moved to the platform scope get them too.
        const QString key = m.role == platformAdminCode
                                ? QStringLiteral("security.platform_assigned.%1.%2").arg(m.user, m.organization)
                                : QStringLiteral("security.assigned.%1.%2.%3").arg(m.user, m.organization, m.facility);
        // The mark, not the assignment, tells whether a membership was handled; testing for an
        // existing assignment instead would bring revoked ones back. User u1 at facility f2 of o1
        // is marked under security.assigned.u1.o1.f2. The platform key leaves the facility out, so
        // several such memberships in one organization give a single platform assignment.
        if (server.database().meta(key) == QLatin1String("1")) continue;
        const auto role = roleByCode(server, m.organization, m.role);
        // Three cases end here without an insert or with one: an unknown role code inserts
        // nothing, a system role from an invitation inserts nothing, and anything else inserts an
        // assignment. An invitation to an ordinary role is therefore assigned as usual.
        if (role && !(isSystemRole(role->document) && !m.invitation.isEmpty())) {
            Json document{{"user_id", m.user.toStdString()},
                          {"role_id", role->id.toStdString()},
                          {"valid_from", nullptr},
                          {"valid_until", nullptr},
                          {"is_active", true},
                          {"is_valid", true}};
            document.update(seededScope(m));
            server.resources().insert(newRow(assignmentsCollection, m.tenant, m.organization, document));
        }
        // Set on each path that gets this far, also when no assignment was made, so a skipped
        // membership is not tried again on later calls.
        server.database().setMeta(key, QStringLiteral("1"));
    }
}

bool withinValidity(SandboxServer& server, const Json& assignment) {
    const QDateTime now = server.database().now();
    const QString from = readString(assignment, "valid_from");
    const QString until = readString(assignment, "valid_until");
    if (!from.isEmpty()) {
        const QDateTime start = QDateTime::fromString(from, Qt::ISODateWithMs);
        if (start.isValid() && start > now) return false;
    }
    if (!until.isEmpty()) {
        const QDateTime end = QDateTime::fromString(until, Qt::ISODateWithMs);
        // The end is exclusive: an assignment valid until 12:00 no longer counts at 12:00 sharp,
        // while one starting at 12:00 already does. An end that cannot be parsed counts as past,
        // so a damaged date does not extend a grant.
        if (!end.isValid() || end <= now) return false;
    }
    return true;
}

// 0: facility or unit, 1: organization, 2: platform; -1: does not apply here.
int scopeRank(SandboxServer& server, const Json& assignment, const QString& organizationId, const QString& facilityId) {
    const QString type = readString(assignment, "scope_type");
    const QString scope = readString(assignment, "scope_id");
    // Decided before scope_id is compared, because a platform holding has none; seededScope stores
    // null there.
    if (type == QLatin1String("PLATFORM")) return 2;
    if (type == QLatin1String("ORGANIZATION")) return scope == organizationId ? 1 : -1;
    // What remains is tied to a facility or unit, so it gives nothing when the question names no
    // facility. A person whose sole holding is FACILITY f1 thus has no rights when asked about the
    // organization as a whole.
    if (facilityId.isEmpty() || scope.isEmpty()) return -1;
    if (type == QLatin1String("FACILITY")) return scope == facilityId ? 0 : -1;
    if (type == QLatin1String("UNIT")) {
        // The unit is found by id alone, so its organization and facility are compared afterwards.
        // The holding then applies at the whole facility the unit belongs to, with the same rank
        // as a facility holding.
        const auto unit = server.resources().find(QLatin1String(unitsCollection), scope, ResourceScope{});
        return unit && unit->organization == organizationId && unit->facility == facilityId ? 0 : -1;
    }
    return -1;
}

bool matchesScreen(const Json& document, const CatalogScreen& screen) {
    const QString code = readString(document, "screen_code");
    // A screen_code, when present, decides alone, even if the screen member names something else.
    // Without it, screen may hold either the code or the route path, and a row with neither
    // matches no screen.
    if (!code.isEmpty()) return code == screen.code;
    const QString target = readString(document, "screen");
    return !target.isEmpty() && (target == screen.code || target == screen.routePath);
}

}  // namespace

bool activeMemberAt(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId) {
    bool organizationWide = false;
    bool anyActive = false;
    for (const Membership& m : server.users().allMemberships(userId)) {
        if (m.organizationId != organizationId) continue;
        const bool active = m.status == QLatin1String("ACTIVE");
        // Returning here makes the facility's own membership final, whatever was gathered from
        // rows before it. Someone not ACTIVE at f1 but ACTIVE organization-wide is refused at f1
        // and accepted at f2.
        if (!facilityId.isEmpty() && m.facilityId == facilityId) return active;
        anyActive = anyActive || active;
        organizationWide = organizationWide || (active && m.facilityId.isEmpty());
    }
    return facilityId.isEmpty() ? anyActive : organizationWide;
}

bool isCurrentAssignment(SandboxServer& server, const Json& assignment) {
    // A missing flag reads as true, so only an explicit false switches an assignment off. The
    // dates are checked last, against the database's clock.
    return readBool(assignment, "is_active", true) && readBool(assignment, "is_valid", true) &&
           withinValidity(server, assignment);
}

bool Access::holds(const QString& permission) const {
    // An empty permission means that no right is needed, so it is held even by someone without
    // roles. The bypass flag is not looked at here: code that wants it to count has to test it as
    // well, as holdsAtFacility does.
    return permission.isEmpty() || permissions.contains(QStringLiteral("*")) || permissions.contains(permission);
}

void ensureSeeded(SandboxServer& server) {
    // The order matters. Assignments look roles up by code, and a membership is marked as handled
    // even when its role is not found, so running this second would leave memberships of a new
    // organization without their assignments for good.
    seedOrganizations(server);
    seedMembershipAssignments(server);
}

std::vector<ResourceRow> organizationRows(SandboxServer& server, const char* collection, const QString& organizationId,
                                          int limit) {
    ListQuery query;
    query.collection = QString::fromLatin1(collection);
    query.scope.organization = organizationId;
    query.order = ListQuery::Order{QStringLiteral("$.created_at"), false};
    query.limit = limit;
    return server.resources().list(query).rows;
}

std::vector<ResourceRow> assignmentsOf(SandboxServer& server, const QString& organizationId, const QString& userId) {
    ListQuery query;
    query.collection = QLatin1String(assignmentsCollection);
    query.scope.organization = organizationId;
    query.conditions.push_back({QStringLiteral("$.user_id"), userId});
    query.order = ListQuery::Order{QStringLiteral("$.created_at"), false};
    query.limit = -1;
    return server.resources().list(query).rows;
}

std::optional<ResourceRow> roleByCode(SandboxServer& server, const QString& organizationId, const QString& code) {
    ListQuery query;
    query.collection = QLatin1String(rolesCollection);
    query.scope.organization = organizationId;
    query.conditions.push_back({QStringLiteral("$.code"), code});
    query.limit = 1;
    ListResult found = server.resources().list(query);
    if (found.rows.empty()) return std::nullopt;
    return found.rows.front();
}

Access accessAt(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId) {
    // The callback captures the parameters by reference, so it is good only for the length of this
    // call and must not be stored.
    return cachedAccess(server, userId, organizationId, facilityId,
                        [&] { return computeAccessAt(server, userId, organizationId, facilityId); });
}

Access computeAccessAt(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId) {
    // Must run before the reads below, so that a person's first request already finds the roles
    // and the assignment made from their membership.
    ensureSeeded(server);
    Access access;
    access.version = uiAccessVersion(server, organizationId);
    // Without an organization the result has a version but no roles and no permissions, so holds
    // is true only for an empty permission.
    if (organizationId.isEmpty()) return access;
    // Only platform holdings reach past a membership that is not active.
    const bool member = activeMemberAt(server, userId, organizationId, facilityId);
    struct Held {
        int rank;
        ResourceRow role;
    };
    std::vector<Held> held;
    for (const ResourceRow& row : assignmentsOf(server, organizationId, userId)) {
        const Json& a = row.document;
        if (!isCurrentAssignment(server, a)) continue;
        const int rank = scopeRank(server, a, organizationId, facilityId);
        // Rank -1 does not apply here, and ranks 0 and 1 also need an active membership. Someone
        // whose membership has ended loses facility and organization grants at once, though the
        // assignment rows stay active.
        if (rank < 0 || (rank < 2 && !member)) continue;
        // The role is looked up within the organization, so a role_id that points to another
        // organization's role grants nothing. Switching a role's is_active off likewise removes
        // its grants from everyone who holds it, without touching their assignments.
        const auto role = server.resources().find(QLatin1String(rolesCollection), readString(a, "role_id"),
                                                  ResourceScope{std::nullopt, organizationId, std::nullopt, std::nullopt});
        if (!role || !readBool(role->document, "is_active", true)) continue;
        // The platform administrator's role counts only at the platform scope.
        if (readString(role->document, "code") == platformAdminCode && rank != 2) continue;
        held.push_back({rank, *role});
    }
    // The sort must be stable: within one rank it keeps the oldest-first order of assignmentsOf.
    // Assignments made in the order A for the organization, B and C for the facility come out as
    // B, C, A, and roleCodes and permissions follow that order.
    std::stable_sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.rank < b.rank; });
    for (const Held& h : held) {
        // A role held at several scopes is taken once, at its most specific one, because lower
        // ranks come first.
        if (access.roleIds.contains(h.role.id)) continue;
        const QString code = readString(h.role.document, "code");
        access.roleIds.append(h.role.id);
        access.roleCodes.append(code);
        // The flag is kept beside the permissions and adds none to them, so these two roles still
        // need their rights listed for holds to answer true.
        if (code == orgAdminCode || code == platformAdminCode) access.bypass = true;
        for (const QString& permission : readStringList(h.role.document, "permissions")) {
            if (!access.permissions.contains(permission)) access.permissions.append(permission);
        }
    }
    return access;
}

bool holdsAtFacility(SandboxServer& server, const QString& userId, const QString& organizationId, const QString& facilityId,
                     const QString& right) {
    if (facilityId.isEmpty()) return false;
    const ResourceScope scope{std::nullopt, organizationId, std::nullopt, std::nullopt};
    // Has to come before the access question. Organization and platform holdings are not compared
    // with the facility id, so without this lookup an administrator of o1 would get true for a
    // facility of another organization.
    if (!server.resources().find(QLatin1String(facilitiesCollection), facilityId, scope)) return false;
    const Access access = accessAt(server, userId, organizationId, facilityId);
    return access.bypass || access.holds(right);
}

ScreenRules loadScreenRules(SandboxServer& server, const QString& organizationId) {
    ScreenRules loaded;
    for (const ResourceRow& row : organizationRows(server, rulesCollection, organizationId))
        loaded.roleRules.push_back(row.document);
    for (const ResourceRow& row : organizationRows(server, overridesCollection, organizationId))
        loaded.overrides.push_back(row.document);
    return loaded;
}

// Goes through overrides, then role rules, then the visibility right, and stops at the first that
// decides. Within overrides and within rules a DENY returns at once, while an ALLOW is only noted
// until the loop ends, so the order of rows does not matter. An ALLOW override beats a held role's
// DENY rule, but an ALLOW and a DENY override for the same screen give DENY.
ScreenDecision decideScreen(const ScreenRules& rules, const Access& access, const QString& userId, const QString& facilityId,
                            const QString& screenCode) {
    const CatalogScreen* screen = findScreen(screenCode);
    if (!screen) return {QStringLiteral("DENY"), QStringLiteral("DENY_SECURITY"), {}};
    bool allowedByOverride = false;
    for (const Json& o : rules.overrides) {
        if (readString(o, "person_id") != userId || !matchesScreen(o, *screen)) continue;
        const QString facility = readString(o, "facility");
        // An override without a facility applies at all of them; one that names a facility is
        // skipped elsewhere, and also when no facility is asked about.
        if (!facility.isEmpty() && facility != facilityId) continue;
        const QString type = readString(o, "override_type");
        if (type == QLatin1String("DENY")) return {QStringLiteral("DENY"), QStringLiteral("DENY_UI_OVERRIDE"), {}};
        if (type == QLatin1String("ALLOW")) allowedByOverride = true;
    }
    if (allowedByOverride) return {QStringLiteral("ALLOW"), QStringLiteral("ALLOW_UI_OVERRIDE"), {}, true};
    // One held role's DENY outweighs another's ALLOW.
    bool allowedByRule = false;
    for (const Json& r : rules.roleRules) {
        // The role ids come from the computed access, so a role held only at f1 brings neither its
        // DENY nor its ALLOW rules to f2.
        if (!access.roleIds.contains(readString(r, "security_role_id")) || !matchesScreen(r, *screen)) continue;
        const QString type = readString(r, "rule_type");
        if (type == QLatin1String("DENY")) return {QStringLiteral("DENY"), QStringLiteral("DENY_ROLE_RULE"), {}};
        if (type == QLatin1String("ALLOW")) allowedByRule = true;
    }
    if (allowedByRule) return {QStringLiteral("ALLOW"), QStringLiteral("ALLOW_ROLE_RULE"), {}, true};
    if (access.holds(screen->visibilityPermission)) return {QStringLiteral("ALLOW"), QStringLiteral("ALLOWED_PERMISSIONS"), {}};
    return {QStringLiteral("DENY"), QStringLiteral("DENY_SECURITY"), {screen->visibilityPermission}};
}

Json contextScreens(SandboxServer& server, const Access& access, const QString& userId, const QString& organizationId,
                    const QString& facilityId) {
    Json screens = Json::object();
    const ScreenRules rules = loadScreenRules(server, organizationId);
    for (const CatalogScreen& screen : catalogScreens()) {
        const ScreenDecision decided = decideScreen(rules, access, userId, facilityId, screen.code);
        const bool allowed = decided.decision == QLatin1String("ALLOW");
        Json actions = Json::object();
        for (const ScreenAction& action : screen.actions) {
            // An action needs both a shown screen and its own right. A screen shown by an override
            // can therefore appear with its actions refused, and a denied screen refuses them all,
            // even those whose right is held.
            actions[action.name.toStdString()] = Json{{"allowed", allowed && access.holds(action.requiredPermission)},
                                                      {"required_permission", action.requiredPermission.toStdString()}};
        }
        // An allowing override or rule lifts the visibility right, so readers
        // that check it again do not undo it.
        const QString visibility = decided.visibilityLifted ? QString() : screen.visibilityPermission;
        screens[screen.code.toStdString()] = Json{{"decision", decided.decision.toStdString()},
                                                  {"reason", decided.reason.toStdString()},
                                                  {"visibility_permission", visibility.toStdString()},
                                                  {"actions", actions}};
    }
    return screens;
}

qint64 uiAccessVersion(SandboxServer& server, const QString& organizationId) {
    bool ok = false;
    const qint64 version = server.database().meta(metaKey(QStringLiteral("ui_version"), organizationId)).toLongLong(&ok);
    // A missing, unreadable or non-positive entry reads as 1, so an organization that was never
    // bumped has version 1 and its first bump stores 2.
    return ok && version > 0 ? version : 1;
}

void bumpUiAccessVersion(SandboxServer& server, const QString& organizationId) {
    server.database().setMeta(metaKey(QStringLiteral("ui_version"), organizationId),
                              QString::number(uiAccessVersion(server, organizationId) + 1));
}

void recordAudit(SandboxServer& server, const Caller& caller, const QString& actionType, const Json& details) {
    const QDateTime now = server.database().now();
    // The details are stored as a string of JSON text, not as a nested object, so a reader has to
    // parse details_json again. The time gets three fixed zeros after the milliseconds, as in
    // 08:30:00.125000Z, which gives each row six fraction digits.
    server.resources().insert(
        newRow(auditCollection, caller.tenant, caller.organization,
               Json{{"created_at", now.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz000Z")).toStdString()},
                    {"user_uuid", caller.user.id.toStdString()},
                    {"action_type", actionType.toStdString()},
                    {"ip_address", "127.0.0.1"},
                    {"details_json", details.dump()}}));
}

void installRightCheck(SandboxServer& server) {
    // The right check is set last, so finding it means both checks are in place and a repeated
    // call changes nothing.
    if (server.routes().hasRightCheck()) return;
    // Both callbacks run after this function has returned and keep this pointer, so the server
    // must live as long as its route table.
    SandboxServer* s = &server;
    server.routes().setPlatformAdministratorCheck([s](const Caller& caller, const QString& guarded) {
        if (isPlatformAdministrator(*s, caller)) return true;
        recordAudit(*s, caller, QStringLiteral("AUTHORIZATION_DENIED"),
                    Json{{"resource_key", guarded.toStdString()}, {"decision", "DENIED"}});
        return false;
    });
    server.routes().setRightCheck([s](const Caller& caller, const QString& right) {
        // Asks at the caller's own organization and facility, as requireRight does. A refusal
        // leaves an audit row with the right under permission_code, while the platform check above
        // names the guarded thing under resource_key. Returning false leaves the answer to the
        // route table.
        if (accessAt(*s, caller.user.id, caller.organization, caller.facility).holds(right)) return true;
        recordAudit(*s, caller, QStringLiteral("AUTHORIZATION_DENIED"),
                    Json{{"permission_code", right.toStdString()}, {"decision", "DENIED"}});
        return false;
    });
}

void requireRight(SandboxServer& server, const Caller& caller, const QString& permission) {
    if (accessAt(server, caller.user.id, caller.organization, caller.facility).holds(permission)) return;
    recordAudit(server, caller, QStringLiteral("AUTHORIZATION_DENIED"),
                Json{{"permission_code", permission.toStdString()}, {"decision", "DENIED"}});
    throw ApiError::forbidden(QStringLiteral("This needs the right %1.").arg(permission));
}

// accessAt keeps the role only from a platform-scope assignment.
bool isPlatformAdministrator(SandboxServer& server, const Caller& caller) {
    return accessAt(server, caller.user.id, caller.organization, caller.facility).roleCodes.contains(platformAdminCode);
}

bool isTenantWideAdministrator(SandboxServer& server, const Caller& caller) {
    if (isPlatformAdministrator(server, caller)) return true;
    QString founding;
    // The organization recorded on the tenant comes first; the search through the tenant's
    // organizations runs only when the tenant is not found or its record names none.
    if (const auto tenant = server.resources().find(QStringLiteral("tenants"), caller.tenant, ResourceScope{})) {
        founding = QString::fromStdString(tenant->document.value("founding_organization_id", std::string()));
    }
    if (founding.isEmpty()) {
        ListQuery query;
        query.collection = QLatin1String(organizationsCollection);
        query.scope.tenant = caller.tenant;
        query.limit = 1000;
        // Newest first: the last is the organization the tenant was set up with.
        const std::vector<ResourceRow> organizations = server.resources().list(query).rows;
        if (organizations.empty()) return false;
        founding = organizations.back().id;
    }
    // The right is asked at the founding organization, not at the caller's current one, so
    // managing another organization of the tenant is not enough. The empty facility leaves out
    // facility and unit holdings: only an organization-wide or platform assignment there can bring
    // the right.
    return accessAt(server, caller.user.id, founding, {}).holds(QStringLiteral("organization.manage"));
}

}  // namespace nuvra::sandbox::security
