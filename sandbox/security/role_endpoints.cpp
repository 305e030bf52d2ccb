/*
 * Serves an organization's role registry: listing, totals, creation, deletion, history and the
 * permissions of a role. Each handler first requires security.view to read or security.manage to
 * change. The handlers for a single role then load it within the caller's organization, and those
 * that change it refuse system roles. A change is written first, then recorded twice: as an event
 * under the role, which roleAudit reads back, and as an entry in the security audit.
 */
#include "sandbox/security/security_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/paged_json.h"
#include "sandbox/record_events.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/role_catalogue_names.h"
#include "sandbox/security/role_grants.h"
#include "sandbox/security/security_catalog.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

#include <algorithm>
#include <cmath>

namespace nuvra::sandbox::security {

namespace {

// Ends in a slash because the routes below append their parts directly to it.
const QString rolesPath = QStringLiteral("/api/v1/organizations/security-roles/");

// Counts people, not holdings: a user who holds the role at two facilities counts once. Holdings
// that are not current are left out, so the result can be 0 while heldByAnyone still blocks
// deletion. Each call goes through the organization's assignments again.
qint64 holdersOf(SandboxServer& server, const QString& organizationId, const QString& roleId) {
    QStringList users;
    for (const ResourceRow& row : organizationRows(server, assignmentsCollection, organizationId)) {
        if (readString(row.document, "role_id") != roleId || !isCurrentAssignment(server, row.document)) continue;
        const QString user = readString(row.document, "user_id");
        if (!users.contains(user)) users.append(user);
    }
    return users.size();
}

// Any holding of the role, current, scheduled or inactive: deleting the role
// would leave each without its role.
bool heldByAnyone(SandboxServer& server, const QString& organizationId, const QString& roleId) {
    ListQuery query;
    query.collection = QLatin1String(assignmentsCollection);
    query.scope.organization = organizationId;
    // Matches the role id inside the stored document and, unlike holdersOf, looks at neither dates
    // nor flags.
    query.conditions.push_back({QStringLiteral("$.role_id"), roleId});
    // One match settles the question, so no more rows are fetched.
    query.limit = 1;
    return !server.resources().list(query).rows.empty();
}

Json roleJson(SandboxServer& server, const ResourceRow& role) {
    const Json& d = role.document;
    // Both spellings of id and code: the role readers differ in which they take.
    Json out{{"id", role.id.toStdString()},
             {"uuid", role.id.toStdString()},
             {"code", d.value("code", "")},
             {"role_code", d.value("code", "")},
             {"name", d.value("name", "")}};
    // Adds name_ar, name_en, name_ku and name_tr beside the plain name, which stays as stored.
    out.update(roleNamesByLanguage(readString(d, "code"), d.value("name", ""), "name"));
    if (d.contains("description")) out["description"] = d["description"];
    // Counts the stored entries, so a role that holds only "*" reports 1 although it grants the
    // whole catalog.
    out["permissions_count"] = qint64(readStringList(d, "permissions").size());
    out["users_count"] = holdersOf(server, role.organization, role.id);
    out["is_system_role"] = readBool(d, "is_system_role", false);
    // A missing flag means active here and not a system role above. The filters in listRoles and
    // the totals in summary use the same defaults; change them together or the counts will
    // disagree with the list.
    out["is_active"] = readBool(d, "is_active", true);
    // The role's own creation time when it carries one; an empty one means none.
    const Json* created = findMember(d, "created_at");
    // Three cases: no usable value gives the row's own creation time, an empty string gives null,
    // and other text is passed on unchanged. The seeded LAB_NIGHT_SUPERVISOR stores an empty
    // string and so shows null.
    if (!created || !created->is_string()) {
        out["created_at"] = role.createdAt.toStdString();
    } else if (created->get_ref<const std::string&>().empty()) {
        out["created_at"] = nullptr;
    } else {
        out["created_at"] = *created;
    }
    out["updated_at"] = role.updatedAt.toStdString();
    return out;
}

void roleEvent(SandboxServer& server, const ResourceRow& role, const QString& type, const Json& payload) {
    // A role belongs to the organization: its events name no facility.
    recordEventOf(server, roleEventsCollection, {role.tenant, role.organization, {}, role.id}, type, payload);
}

// Returns quietly for a custom role and throws for a system role. Call it before the first write,
// since it undoes nothing.
void refuseSystemRole(SandboxServer& server, const Caller& caller, const ResourceRow& role) {
    if (!readBool(role.document, "is_system_role", false)) return;
    // The denied attempt is recorded before the throw, because nothing after the throw runs.
    recordAudit(server, caller, QStringLiteral("AUTHORIZATION_DENIED"),
                Json{{"resource_key", "security.roles"}, {"role_id", role.id.toStdString()}, {"decision", "DENIED"}});
    throw ApiError(403, QStringLiteral("SYSTEM_ROLE_READ_ONLY"), QStringLiteral("System roles cannot be changed."));
}

// Filters the whole registry first and cuts out the page afterwards, so the total counts all
// matches and not just those on the page.
HttpReply listRoles(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.view"));
    const qint64 page = positiveQuery(request, QStringLiteral("page"), 1, 100000);
    const qint64 pageSize = positiveQuery(request, QStringLiteral("page_size"), 20, 200);
    const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed().toLower();
    // An absent filter keeps both kinds. When present, only the exact text "true" selects system
    // roles and other values select custom ones; status treats "ACTIVE" in the same way.
    const auto isSystem = request.queryValue(QStringLiteral("is_system"));
    const auto status = request.queryValue(QStringLiteral("status"));
    std::vector<ResourceRow> kept;
    for (const ResourceRow& role : organizationRows(server, rolesCollection, caller.organization)) {
        const Json& d = role.document;
        if (!search.isEmpty() && !readString(d, "code").toLower().contains(search) &&
            !readString(d, "name").toLower().contains(search)) {
            continue;
        }
        if (isSystem && (readBool(d, "is_system_role", false) != (*isSystem == QLatin1String("true")))) continue;
        if (status && (readBool(d, "is_active", true) != (*status == QLatin1String("ACTIVE")))) continue;
        kept.push_back(role);
    }
    Json results = Json::array();
    // Page 2 with a size of 20 starts at index 20 and ends at 39. A page past the end gives an
    // empty list with the total unchanged.
    const qint64 first = (page - 1) * pageSize;
    // Only the roles on the page are turned into JSON, as each one costs a count of its holders
    // and two grant checks.
    for (qint64 i = first; i < qint64(kept.size()) && i < first + pageSize; ++i) {
        const ResourceRow& role = kept[std::size_t(i)];
        Json item = roleJson(server, role);
        // Lets choosers offer only what the caller may give, and say why not.
        const QString grant = grantRefusal(server, caller, role.document, GrantRequest{});
        // The same question asked for an invitation, which the last field marks. Neither request
        // names a place, so a grant at a particular facility still has to be checked when it is
        // made.
        const QString invite = grantRefusal(server, caller, role.document, GrantRequest{QString(), QString(), true});
        // An empty refusal means the role may be given; otherwise the text is passed on as the
        // reason.
        item["grantable"] = grant.isEmpty();
        item["grant_refusal"] = grant.toStdString();
        item["invitable"] = invite.isEmpty();
        item["invitation_refusal"] = invite.toStdString();
        results.push_back(item);
    }
    const qint64 total = qint64(kept.size());
    return HttpReply::envelope(pagedJson(results, total, page, pageSize));
}

// Goes through the registry once. With 20 roles of which 6 are system roles, custom is 14 and
// protected is 6, since refuseSystemRole protects exactly the system roles.
HttpReply summary(SandboxServer& server, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.view"));
    qint64 total = 0, system = 0, active = 0;
    for (const ResourceRow& role : organizationRows(server, rolesCollection, caller.organization)) {
        ++total;
        if (readBool(role.document, "is_system_role", false)) ++system;
        if (readBool(role.document, "is_active", true)) ++active;
    }
    return HttpReply::envelope(
        Json{{"total", total}, {"system", system}, {"custom", total - system}, {"active", active}, {"protected", system}});
}

HttpReply createRole(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    requireRight(server, caller, QStringLiteral("security.manage"));
    const Json body = request.jsonObjectBody();
    // Upper-cased before the lookup, so "lab_x" clashes with an existing "LAB_X" instead of
    // becoming a second role.
    const QString code = bodyText(body, "role_code", true).toUpper();
    const QString name = bodyText(body, "name");
    const QString description = bodyText(body, "description");
    if (roleByCode(server, caller.organization, code)) {
        throw ApiError(409, QStringLiteral("ROLE_CODE_TAKEN"), QStringLiteral("A role with this code already exists."));
    }
    // A new role starts active but with no permissions, so it grants nothing until
    // saveRolePermissions fills the list. Without a name it is shown by its code.
    ResourceRow row = rowForCaller(caller, rolesCollection,
                                   Json{{"code", code.toStdString()},
                                        {"name", (name.isEmpty() ? code : name).toStdString()},
                                        {"permissions", Json::array()},
                                        {"is_system_role", false},
                                        {"is_active", true},
                                        {"created_at", server.resources().timestampNow().toStdString()}});
    if (!description.isEmpty()) row.document["description"] = description.toStdString();
    // The stored row is used from here on because it carries the id that the event, the audit
    // entry and the answer need.
    const ResourceRow role = server.resources().insert(row);
    roleEvent(server, role, QStringLiteral("ROLE_CREATED"), Json{{"code", code.toStdString()}});
    recordAudit(server, caller, QStringLiteral("ROLE_CREATED"),
                Json{{"resource_key", "security.roles"}, {"role_id", role.id.toStdString()}});
    return HttpReply::json(Json{{"data", roleJson(server, role)}}, 201);
}

// The checks run from the role itself to its use: it must belong to the caller's organization,
// must not be a system role, and must not be held by anyone.
HttpReply deleteRole(SandboxServer& server, const Caller& caller, const QString& id) {
    requireRight(server, caller, QStringLiteral("security.manage"));
    const ResourceRow role = rowInOrganization(server, rolesCollection, caller, id);
    refuseSystemRole(server, caller, role);
    // Has to come before the removal. Scheduled and inactive holdings count as well, so they must
    // be revoked before the role can go.
    if (heldByAnyone(server, caller.organization, role.id)) {
        return HttpReply::json(Json{{"code", "ROLE_IN_USE"}, {"error", "The role is still assigned to users."}}, 409);
    }
    server.resources().remove(QLatin1String(rolesCollection), role.id,
                              ResourceScope{std::nullopt, caller.organization, std::nullopt, std::nullopt});
    // The row is gone from the store by now; the event and the audit entry use the copy read
    // above.
    roleEvent(server, role, QStringLiteral("ROLE_DELETED"), Json{{"code", readString(role.document, "code").toStdString()}});
    recordAudit(server, caller, QStringLiteral("ROLE_DELETED"),
                Json{{"resource_key", "security.roles"}, {"role_id", role.id.toStdString()}});
    return HttpReply::empty(204);
}

HttpReply roleAudit(SandboxServer& server, const Caller& caller, const QString& id) {
    requireRight(server, caller, QStringLiteral("security.view"));
    // Loading the role first ties the id to the caller's organization before its history is read.
    const ResourceRow role = rowInOrganization(server, rolesCollection, caller, id);
    ListQuery query;
    query.collection = QLatin1String(roleEventsCollection);
    query.scope.organization = caller.organization;
    query.scope.parent = role.id;
    query.limit = 200;
    Json results = Json::array();
    for (const ResourceRow& event : server.resources().list(query).rows) {
        // The id belongs to the row and not to its document, so it is added to a copy.
        Json item = event.document;
        item["id"] = event.id.toStdString();
        results.push_back(item);
    }
    return HttpReply::json(Json{{"results", results}});
}

// Walks the catalog instead of the role's own list, so permissions that are not granted appear
// too, marked false. A stored code that the catalog does not know is not shown.
HttpReply rolePermissions(SandboxServer& server, const Caller& caller, const QString& id) {
    requireRight(server, caller, QStringLiteral("security.view"));
    const ResourceRow role = rowInOrganization(server, rolesCollection, caller, id);
    const QStringList granted = readStringList(role.document, "permissions");
    // "*" stands for the whole catalog: with it, each permission is reported as granted without
    // being listed in the role.
    const bool all = granted.contains(QStringLiteral("*"));
    Json modules = Json::array();
    for (const Json& entry : catalogJson()) {
        Json permissions = Json::array();
        for (const Json& resource : entry["resources"]) {
            for (const Json& action : resource["actions"]) {
                const QString code = readString(action, "permission_code");
                permissions.push_back(
                    Json{{"permission_code", code.toStdString()}, {"is_granted", all || granted.contains(code)}});
            }
        }
        modules.push_back(Json{{"module", entry["application"]["code"]}, {"permissions", permissions}});
    }
    return HttpReply::json(Json{{"modules", modules}});
}

// Replaces the role's permissions as a whole. Keys left out of granted_keys are withdrawn, and an
// empty list withdraws them all.
HttpReply saveRolePermissions(SandboxServer& server, const SandboxRequest& request, const Caller& caller, const QString& id) {
    requireRight(server, caller, QStringLiteral("security.manage"));
    const ResourceRow role = rowInOrganization(server, rolesCollection, caller, id);
    refuseSystemRole(server, caller, role);
    const Json body = request.jsonObjectBody();
    const Json* keys = findMember(body, "granted_keys");
    if (!keys || !keys->is_array()) {
        throw ApiError::badRequest(QStringLiteral("INVALID_FIELD"), QStringLiteral("granted_keys must be a list."));
    }
    QStringList granted;
    for (const Json& key : *keys) {
        // An entry that is not a string becomes an empty code and goes through the same catalog
        // check as the rest.
        const QString code = key.is_string() ? toQString(key.get_ref<const std::string&>()) : QString();
        // The check runs before anything is written, so one unknown code rejects the whole request
        // and the role keeps its old list.
        if (!isCatalogPermission(code)) {
            throw ApiError::badRequest(QStringLiteral("UNKNOWN_PERMISSION"),
                                       QStringLiteral("Unknown permission code: %1").arg(code));
        }
        // Repeats are dropped and the order is kept: a, b, a is stored as a, b. This also keeps
        // permissions_count right.
        if (!granted.contains(code)) granted.append(code);
    }
    // The update takes a whole document, so it starts from a copy; otherwise the code, name and
    // flags would be lost.
    Json document = role.document;
    Json list = Json::array();
    for (const QString& code : granted) list.push_back(code.toStdString());
    document["permissions"] = list;
    server.resources().update(role, document);
    // The event keeps the full new list, while the audit entry below names only the role.
    roleEvent(server, role, QStringLiteral("PERMISSIONS_UPDATED"), Json{{"granted_keys", list}});
    recordAudit(server, caller, QStringLiteral("ROLE_PERMISSIONS_UPDATED"),
                Json{{"resource_key", "security.roles"}, {"role_id", role.id.toStdString()}});
    return HttpReply::json(Json{{"status", "SUCCESS"}, {"granted_keys", list}});
}

}  // namespace

void registerRoleEndpoints(SandboxServer& server) {
    // The catalog route's lambda outlives this function, so it captures this pointer by value; the
    // server must live as long as its routes.
    SandboxServer* s = &server;
    addSecurityRoute(server, QStringLiteral("GET"), rolesPath, serverCall(server, listRoles));
    addSecurityRoute(server, QStringLiteral("POST"), rolesPath, serverCall(server, createRole));
    // No GET route exists for a bare role id, so "summary" cannot be mistaken for one. Adding such
    // a route would make the two patterns overlap.
    addSecurityRoute(server, QStringLiteral("GET"), rolesPath + QStringLiteral("summary/"), serverCall(server, summary));
    addSecurityRoute(server, QStringLiteral("DELETE"), rolesPath + QStringLiteral("{role_id}/"),
                     serverCall(server, deleteRole, "role_id"));
    addSecurityRoute(server, QStringLiteral("GET"), rolesPath + QStringLiteral("{role_id}/audit/"),
                     serverCall(server, roleAudit, "role_id"));
    addSecurityRoute(server, QStringLiteral("GET"), rolesPath + QStringLiteral("{role_id}/permissions/"),
                     serverCall(server, rolePermissions, "role_id"));
    addSecurityRoute(server, QStringLiteral("POST"), rolesPath + QStringLiteral("{role_id}/permissions/"),
                     serverCall(server, saveRolePermissions, "role_id"));
    // The catalog does not depend on the organization, so the handler needs the caller only for
    // the right.
    addSecurityRoute(server, QStringLiteral("GET"), QStringLiteral("/api/v1/organizations/security-catalog/"),
                     [s](const SandboxRequest&, const Caller& c, const PathParams&) {
                         requireRight(*s, c, QStringLiteral("security.view"));
                         return HttpReply::json(Json{{"data", catalogJson()}});
                     });
}

}  // namespace nuvra::sandbox::security
