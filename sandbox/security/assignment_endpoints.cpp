/*
 * Lists, grants and revokes the roles people hold within a scope: a unit, a facility, an
 * organization or the whole platform. A grant first turns the request into a checked Scope, then
 * asks whether the caller may give the role, whether it would have any effect and whether it is
 * already held, and only then stores the row. Revoking rebuilds the same kind of grant request
 * from the stored row, so it answers to the same rule. Reading needs security.view, changing needs
 * security.assignments.manage, and changes leave an audit entry.
 */
#include "sandbox/security/security_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/role_catalogue_names.h"
#include "sandbox/security/role_grants.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

namespace nuvra::sandbox::security {

namespace {

const QString assignmentsPath = QStringLiteral("/api/v1/identity/role-assignments/");

// The place of a grant after checkedScope has accepted it. The id is absent for PLATFORM and set
// for the other types. Name and code are copied into the assignment when it is stored, so they
// show the scope as it was at that time.
struct Scope {
    QString type;
    std::optional<QString> id;
    QString displayName;
    QString code;
    QString facility;  // where a holding there acts; empty: the whole organization
};

// Counts a membership at any facility and does not ask whether it is active; requireEffective puts
// that question separately through activeMemberAt.
bool memberOfOrganization(SandboxServer& server, const QString& userId, const QString& organizationId) {
    for (const Membership& m : server.users().memberships(userId)) {
        if (m.organizationId == organizationId) return true;
    }
    return false;
}

// A unit of the caller's organization named by its code (units keep it as
// "unit_code", those other families add as "code").
std::optional<ResourceRow> unitWithCode(SandboxServer& server, const Caller& caller, const QString& code) {
    // The fields are tried in order, so a unit whose unit_code is "A1" wins over another whose
    // code is "A1". The organization in the query keeps a unit of another organization with the
    // same code from being picked.
    for (const char* field : {"$.unit_code", "$.code"}) {
        ListQuery query;
        query.collection = QLatin1String(unitsCollection);
        query.scope.organization = caller.organization;
        query.conditions.push_back({QString::fromLatin1(field), code});
        query.limit = 1;
        ListResult found = server.resources().list(query);
        if (!found.rows.empty()) return std::move(found.rows.front());
    }
    return std::nullopt;
}

// FACILITY, ORGANIZATION and UNIT need an id inside the caller's
// organization (400 without one, 403 outside); PLATFORM only for a
// platform administrator.
Scope checkedScope(SandboxServer& server, const Caller& caller, const Json& body) {
    Scope scope;
    // Raised to upper case before any comparison, so "facility" is accepted and stored as
    // FACILITY. heldAlready relies on this one spelling.
    scope.type = bodyText(body, "scope_type", true).toUpper();
    const Json* idMember = findMember(body, "scope_id");
    if (idMember && !idMember->is_string()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("scope_id must be a text."));
    }
    // A missing scope_id becomes an empty text here and is refused further down, after PLATFORM,
    // which needs none, has returned.
    const QString id = idMember ? toQString(idMember->get_ref<const std::string&>()).trimmed() : QString();
    // Records the denial and returns the error instead of throwing it, so that the throw stays
    // visible at each place of use. Calling it writes an audit entry, so it belongs only in a
    // throw.
    auto outside = [&] {
        recordAudit(server, caller, QStringLiteral("OUT_OF_SCOPE_DENIAL"),
                    Json{{"resource_key", "security.assignments"}, {"scope_type", scope.type.toStdString()}});
        return ApiError(403, QStringLiteral("SCOPE_FORBIDDEN"), QStringLiteral("The scope is outside your organization."));
    };
    if (scope.type == QLatin1String("PLATFORM")) {
        if (!isPlatformAdministrator(server, caller)) throw outside();
        // A scope_id sent along with PLATFORM is dropped: id, name, code and facility all stay
        // empty.
        return scope;
    }
    if (scope.type != QLatin1String("FACILITY") && scope.type != QLatin1String("ORGANIZATION") &&
        scope.type != QLatin1String("UNIT")) {
        throw ApiError::badRequest(QStringLiteral("INVALID_SCOPE_TYPE"), QStringLiteral("Unknown scope type."));
    }
    if (id.isEmpty()) throw ApiError::badRequest(QStringLiteral("SCOPE_ID_REQUIRED"), QStringLiteral("scope_id is required."));
    scope.id = id;
    if (scope.type == QLatin1String("ORGANIZATION")) {
        // The id is compared with the caller's organization directly, so the row read next
        // supplies only the name and code. If it is not found, they stay empty and the scope is
        // still accepted.
        if (id != caller.organization) throw outside();
        const auto row = server.resources().find(QLatin1String(organizationsCollection), id, ResourceScope{});
        scope.displayName = row ? readString(row->document, "name") : QString();
        scope.code = row ? readString(row->document, "code") : QString();
        return scope;
    }
    const bool unit = scope.type == QLatin1String("UNIT");
    const char* collection = unit ? unitsCollection : facilitiesCollection;
    // Searched without an organization so that a row of another organization is found and answered
    // with 403, apart from the 400 for an id that exists nowhere.
    auto row = server.resources().find(QString::fromLatin1(collection), id, ResourceScope{});
    // The code is tried only for units and only when no unit has the text as its id.
    if (!row && unit) row = unitWithCode(server, caller, id);
    if (!row) throw ApiError::badRequest(QStringLiteral("UNKNOWN_SCOPE"), QStringLiteral("The scope does not exist."));
    if (row->organization != caller.organization) throw outside();
    // A unit's holding acts only at the facility the unit belongs to.
    if (unit && row->facility.isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("UNIT_WITHOUT_FACILITY"),
                                   QStringLiteral("The unit belongs to no facility, so a role held there would grant nothing."));
    }
    // The row's own id replaces the text that was sent. A unit named by its code "A1" is stored
    // under the same id as one named by id, so heldAlready recognizes both as the same scope.
    scope.id = row->id;
    scope.displayName = readString(row->document, "name");
    scope.code = readString(row->document, "code", readString(row->document, "unit_code"));
    // A facility acts at itself, a unit at the facility it belongs to. For ORGANIZATION and
    // PLATFORM the field was left empty above.
    scope.facility = unit ? row->facility : row->id;
    return scope;
}

// Joins a stored assignment with the present names of its user and role. If either row is gone,
// its fields come as empty strings and the assignment is still listed, so it can be found and
// revoked.
Json assignmentJson(SandboxServer& server, const ResourceRow& row) {
    const Json& a = row.document;
    const QString userId = readString(a, "user_id");
    const auto user = server.users().findById(userId);
    const auto role = server.resources().find(QLatin1String(rolesCollection), readString(a, "role_id"), ResourceScope{});
    Json out{{"uuid", row.id.toStdString()},
             {"user_id", userId.toStdString()},
             {"user_username", user ? user->username.toStdString() : std::string()},
             {"user_full_name", user ? user->displayName.toStdString() : std::string()},
             {"role_id", a.value("role_id", "")},
             {"role_code", role ? role->document.value("code", "") : std::string()},
             {"role_name", role ? role->document.value("name", "") : std::string()}};
    if (role) out.update(roleNamesByLanguage(readString(role->document, "code"), role->document.value("name", ""), "role_name"));
    // Keys missing from the stored row are sent as null, so each entry has the same fields.
    for (const char* key : {"scope_type", "scope_id", "scope_display_name", "scope_code", "valid_from", "valid_until"}) {
        out[key] = a.contains(key) ? a[key] : Json(nullptr);
    }
    out["is_active"] = readBool(a, "is_active", true);
    out["is_valid"] = readBool(a, "is_valid", true);
    return out;
}

// Keeps a field that was not sent apart from one that was sent empty.
std::optional<QString> optionalBodyText(const Json& body, std::string_view key) {
    const Json* member = findMember(body, key);
    if (!member) return std::nullopt;
    return bodyText(body, key);
}

ResourceRow storeAssignment(SandboxServer& server, const Caller& caller, const QString& userId, const ResourceRow& role,
                            const Scope& scope, const Json& body) {
    Json document{{"user_id", userId.toStdString()},
                  {"role_id", role.id.toStdString()},
                  {"scope_type", scope.type.toStdString()},
                  {"scope_id", scope.id ? Json(scope.id->toStdString()) : Json(nullptr)},
                  {"scope_display_name", scope.displayName.toStdString()},
                  {"scope_code", scope.code.toStdString()},
                  {"granted_by", caller.user.id.toStdString()}};
    // A missing or empty limit is stored as null, which leaves that side of the period open.
    for (const char* key : {"valid_from", "valid_until"}) {
        const auto value = optionalBodyText(body, key);
        document[key] = value && !value->isEmpty() ? Json(value->toStdString()) : Json(nullptr);
    }
    const Json* active = findMember(body, "is_active");
    // Only a JSON false makes the assignment inactive. A missing is_active, or a value of another
    // type, counts as active.
    document["is_active"] = !(active && active->is_boolean() && !active->get<bool>());
    document["is_valid"] = true;
    ResourceRow row = rowForCaller(caller, assignmentsCollection, document);
    return server.resources().insert(row);
}

// Refuses what would be stored and listed yet grant nothing: a person of
// no membership where the holding acts, an inactive role, a holding already
// there.
void requireEffective(SandboxServer& server, const Caller& caller, const QString& userId, const ResourceRow& role,
                      const Scope& scope) {
    // The tests run from the widest to the narrowest, so a stranger to the organization gets
    // UNKNOWN_USER and a member without an active membership at the scope gets NOT_A_MEMBER_THERE.
    // PLATFORM skips the second test because it has no place to be a member of.
    if (!memberOfOrganization(server, userId, caller.organization)) {
        throw ApiError::badRequest(QStringLiteral("UNKNOWN_USER"),
                                   QStringLiteral("The user is not a member of this organization."));
    }
    if (scope.type != QLatin1String("PLATFORM") && !activeMemberAt(server, userId, caller.organization, scope.facility)) {
        throw ApiError::badRequest(QStringLiteral("NOT_A_MEMBER_THERE"),
                                   QStringLiteral("The user has no active membership where this scope is."));
    }
    if (!readBool(role.document, "is_active", true)) {
        throw ApiError::badRequest(QStringLiteral("ROLE_INACTIVE"), QStringLiteral("The role is inactive and grants nothing."));
    }
}

bool hasEnded(SandboxServer& server, const Json& assignment) {
    // A null, empty or unreadable end gives an invalid time, and such a holding counts as not
    // ended. The end itself is exclusive: a holding valid until 10:00 has ended at 10:00.
    const QDateTime until = QDateTime::fromString(readString(assignment, "valid_until"), Qt::ISODateWithMs);
    return until.isValid() && until <= server.database().now();
}

// The same person, role and scope already held (current or scheduled).
std::optional<ResourceRow> heldAlready(SandboxServer& server, const Caller& caller, const QString& userId,
                                       const ResourceRow& role, const Scope& scope) {
    for (const ResourceRow& row : assignmentsOf(server, caller.organization, userId)) {
        const Json& a = row.document;
        // The validity period is not compared, so a holding that starts next month already blocks
        // a second one for today. Inactive, invalid and ended rows do not count, which lets a role
        // be given again after it ran out. For PLATFORM the absent id is compared as an empty
        // text.
        if (readString(a, "role_id") == role.id && readString(a, "scope_type") == scope.type &&
            readString(a, "scope_id") == scope.id.value_or(QString()) && readBool(a, "is_active", true) &&
            readBool(a, "is_valid", true) && !hasEnded(server, a)) {
            return row;
        }
    }
    return std::nullopt;
}

GrantRequest grantOf(const QString& userId, const Scope& scope) {
    return GrantRequest{userId, scope.type, false, scope.facility};
}

// Where a stored holding acts: its facility, its unit's, else the whole organization.
QString holdingFacility(SandboxServer& server, const Json& assignment) {
    // Mirrors the facility that checkedScope worked out when the role was given, so that revoke
    // asks about the same reach. A unit whose row is gone gives an empty facility, and its holding
    // is then judged as one for the whole organization.
    const QString type = readString(assignment, "scope_type");
    const QString id = readString(assignment, "scope_id");
    if (type == QLatin1String("FACILITY")) return id;
    if (type == QLatin1String("UNIT")) {
        const auto unit = server.resources().find(QLatin1String(unitsCollection), id, ResourceScope{});
        return unit ? unit->facility : QString();
    }
    return {};
}

HttpReply listAssignments(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.view"));
    const QString user = request.queryValue(QStringLiteral("user_id")).value_or(QString());
    const QString role = request.queryValue(QStringLiteral("role_id")).value_or(QString());
    Json results = Json::array();
    // With a user_id only that person's rows are read, otherwise all of the organization. The role
    // filter is applied to either set afterwards, so the two parameters can be combined.
    const std::vector<ResourceRow> rows = user.isEmpty() ? organizationRows(server, assignmentsCollection, caller.organization)
                                                         : assignmentsOf(server, caller.organization, user);
    for (const ResourceRow& row : rows) {
        if (!role.isEmpty() && readString(row.document, "role_id") != role) continue;
        results.push_back(assignmentJson(server, row));
    }
    return HttpReply::json(Json{{"results", results}});
}

// The order matters: requireGrantable needs the facility found by checkedScope, and a caller who
// may not give the role is refused before anything is said about the user's membership.
HttpReply assign(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.assignments.manage"));
    const Json body = request.jsonObjectBody();
    const QString userId = bodyText(body, "user_id", true);
    const ResourceRow role = rowInOrganization(server, rolesCollection, caller, bodyText(body, "role_id", true));
    const Scope scope = checkedScope(server, caller, body);
    requireGrantable(server, caller, role.document, grantOf(userId, scope));
    requireEffective(server, caller, userId, role, scope);
    // A single grant that is already held is a conflict, whereas bulkAssign accepts it and returns
    // the existing row.
    if (heldAlready(server, caller, userId, role, scope)) {
        throw ApiError(409, QStringLiteral("ASSIGNMENT_EXISTS"), QStringLiteral("The user already holds this role there."));
    }
    const ResourceRow stored = storeAssignment(server, caller, userId, role, scope, body);
    recordAudit(
        server, caller, QStringLiteral("ROLE_ASSIGNED"),
        Json{{"resource_key", "security.assignments"}, {"role_id", role.id.toStdString()}, {"user_id", userId.toStdString()}});
    return HttpReply::json(assignmentJson(server, stored), 201);
}

// Works in two passes: all users are checked before the first row is stored, so one user who
// cannot receive the role refuses the whole request with nothing assigned. Role and scope are
// resolved once and apply to everyone in the list.
HttpReply bulkAssign(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.assignments.manage"));
    const Json body = request.jsonObjectBody();
    const Json* users = findMember(body, "user_ids");
    if (!users || !users->is_array() || users->empty()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("user_ids must be a non-empty list."));
    }
    const ResourceRow role = rowInOrganization(server, rolesCollection, caller, bodyText(body, "role_id", true));
    const Scope scope = checkedScope(server, caller, body);
    QStringList ids;
    for (const Json& id : *users) {
        const QString text = id.is_string() ? toQString(id.get_ref<const std::string&>()) : QString();
        requireGrantable(server, caller, role.document, grantOf(text, scope));
        requireEffective(server, caller, text, role, scope);
        // Repeated ids are kept once, in the order of their first appearance, so a user named
        // twice yields one entry in the reply.
        if (!ids.contains(text)) ids.append(text);
    }
    Json data = Json::array();
    for (const QString& userId : ids) {
        // For the ids a, b, a where a already holds the role, the reply has two entries: the
        // existing row of a and a new one for b. Sending the same list again therefore adds no
        // second holding, and the status is 201 either way.
        const std::optional<ResourceRow> held = heldAlready(server, caller, userId, role, scope);
        data.push_back(assignmentJson(server, held ? *held : storeAssignment(server, caller, userId, role, scope, body)));
    }
    // One entry stands for the whole batch; it names the role but not the users.
    recordAudit(server, caller, QStringLiteral("ROLE_BULK_ASSIGNED"),
                Json{{"resource_key", "security.assignments"}, {"role_id", role.id.toStdString()}});
    return HttpReply::json(Json{{"data", data}}, 201);
}

HttpReply revoke(SandboxServer& server, const Caller& caller, const QString& id) {
    requireRight(server, caller, QStringLiteral("security.assignments.manage"));
    const ResourceRow row = rowInOrganization(server, assignmentsCollection, caller, id);
    // Only a holding the caller could have given; one whose role is gone
    // needs only the right.
    const Json& a = row.document;
    // Looked up within the caller's organization, so a role that is not found there is treated as
    // gone and the grant check is skipped.
    const auto role = server.resources().find(QLatin1String(rolesCollection), readString(a, "role_id"),
                                              ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt});
    if (role) {
        // Checked before the removal. The facility comes from the stored row and not from the
        // request, so the caller cannot choose the scope by which the revocation is judged.
        requireGrantable(server, caller, role->document,
                         GrantRequest{readString(a, "user_id"), readString(a, "scope_type"), false, holdingFacility(server, a)});
    }
    server.resources().remove(QLatin1String(assignmentsCollection), row.id,
                              ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt});
    recordAudit(server, caller, QStringLiteral("ROLE_REVOKED"),
                Json{{"resource_key", "security.assignments"}, {"assignment_id", row.id.toStdString()}});
    return HttpReply::empty(204);
}

}  // namespace

// Connects the paths to the handlers. The placeholder assignment_id must match the name given to
// serverCall, which hands its value to revoke as the id.
void registerAssignmentEndpoints(SandboxServer& server) {
    addSecurityRoute(server, QStringLiteral("GET"), assignmentsPath, serverCall(server, listAssignments));
    addSecurityRoute(server, QStringLiteral("POST"), assignmentsPath, serverCall(server, assign));
    addSecurityRoute(server, QStringLiteral("POST"), assignmentsPath + QStringLiteral("bulk-assign/"),
                     serverCall(server, bulkAssign));
    addSecurityRoute(server, QStringLiteral("DELETE"), assignmentsPath + QStringLiteral("{assignment_id}/"),
                     serverCall(server, revoke, "assignment_id"));
}

}  // namespace nuvra::sandbox::security
