/*
 * Works out which organization, facility and language a user is in and builds the context
 * documents that describe it. A selection is resolved from the request, the stored choice and the
 * memberships, in that order; the caller stores it and then passes it to the builders, which take
 * it as given. The platform context wraps the runtime context and adds facilities, memberships and
 * appearance. What a user may see comes from one function, visibleFacilities, both when a choice
 * is checked and when the facilities are listed.
 */
#include "sandbox/identity/platform_context_builder.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/role_grants.h"
#include "sandbox/security/security_store.h"
#include "sandbox/theme/appearance_store.h"

#include <QUuid>

#include <vector>

namespace nuvra::sandbox {

namespace {

// The one place that holds the provider. It is returned by reference, so the setter replaces what
// the next context call uses.
PendingInvitationsProvider& pendingInvitationsProvider() {
    static PendingInvitationsProvider provider;
    return provider;
}

Json pendingInvitations(SandboxServer& server, const QString& userId, const QString& language) {
    const PendingInvitationsProvider& provider = pendingInvitationsProvider();
    // Until a provider is set the list is empty, and the answer still carries the field.
    return provider ? provider(server, userId, language) : Json::array();
}

// One meta entry per user, so a selection is shared by all sessions of that user.
QString selectionKey(const QString& userId) { return QStringLiteral("identity.selection.") + userId; }

// One answer for an unknown facility and for a scope the user is not a member of, so the two look
// the same to the caller.
ApiError outsideScope() {
    return ApiError(403, QStringLiteral("SCOPE_FORBIDDEN"), QStringLiteral("You do not belong to the requested scope."),
                    Json{{"status", "ERROR"}});
}

// Picks the role by nearness: a membership of the facility itself wins, then one of the whole
// organization, then whichever comes first in the organization. Someone who is ORG_ADMIN for the
// organization and TEACHER at one facility is TEACHER there and ORG_ADMIN at the others. Without a
// membership in the organization the role is empty.
QString roleFor(SandboxServer& server, const UserAccount& user, const ContextSelection& selection) {
    QString organizationRole;
    for (const Membership& m : server.users().memberships(user.id)) {
        if (m.organizationId != selection.organizationId) continue;
        if (!m.facilityId.isEmpty() && m.facilityId == selection.facilityId) return m.roleCode;
        // Only remembered, because a later membership may still name the facility itself.
        if (m.facilityId.isEmpty()) organizationRole = m.roleCode;
    }
    if (!organizationRole.isEmpty()) return organizationRole;
    for (const Membership& m : server.users().memberships(user.id)) {
        if (m.organizationId == selection.organizationId) return m.roleCode;
    }
    return {};
}

Json facilityJson(const ResourceRow& row) {
    Json facility{{"id", row.id.toStdString()},
                  {"name", row.document.value("name", "")},
                  {"name_ar", row.document.value("name_ar", "")},
                  {"code", row.document.value("code", "")},
                  {"facility_type", row.document.value("facility_type", "")},
                  {"organization_id", row.organization.toStdString()}};
    // Branding only when the facility has it: an absent logo is no logo.
    for (const char* key : {"logo_url", "logo_base64"}) {
        // A value that is missing, not a string or empty is left out, so clients can take the
        // presence of the key as a logo.
        const auto found = row.document.find(key);
        if (found != row.document.end() && found->is_string() && !found->get<std::string>().empty()) facility[key] = *found;
    }
    return facility;
}

}  // namespace

ContextSelection storedSelection(SandboxServer& server, const QString& userId) {
    ContextSelection selection;
    const auto parsed = parseJson(server.database().meta(selectionKey(userId)).toUtf8());
    // No entry, or one that is not a JSON object, gives the default selection and no error.
    if (!parsed || !parsed->is_object()) return selection;
    selection.organizationId = readString(*parsed, "organization_id");
    selection.facilityId = readString(*parsed, "facility_id");
    // An entry without a language keeps the default one of ContextSelection.
    selection.language = readString(*parsed, "language", selection.language);
    return selection;
}

// The text is always built from the same three members, so equal selections give equal text and
// the comparison below can be made on strings.
void storeSelection(SandboxServer& server, const QString& userId, const ContextSelection& selection) {
    const Json stored{{"organization_id", selection.organizationId.toStdString()},
                      {"facility_id", selection.facilityId.toStdString()},
                      {"language", selection.language.toStdString()}};
    const QString key = selectionKey(userId);
    const QString value = QString::fromStdString(stored.dump());
    // Unchanged, it is not written: a write would make every cached answer stale.
    if (server.database().meta(key) != value) server.database().setMeta(key, value);
}

// Reads and checks but stores nothing. What the request names must be permitted or the call
// throws; what was stored is only a preference and is dropped quietly when it no longer fits. The
// facility may stay empty, which means the organization as a whole.
ContextSelection resolveSelection(SandboxServer& server, const UserAccount& user, const QString& organizationId,
                                  const QString& facilityId, const QString& language) {
    const std::vector<Membership> memberships = server.users().memberships(user.id);
    const ContextSelection stored = storedSelection(server, user.id);
    ContextSelection selection;
    selection.language = language.isEmpty() ? stored.language : language;

    auto isMemberOf = [&](const QString& organization) {
        for (const Membership& m : memberships) {
            if (m.organizationId == organization) return true;
        }
        return false;
    };
    QString wantedFacility = facilityId;
    QString organization = organizationId;
    // A facility named alone brings its organization with it. Without this step the stored
    // organization would be used, and a facility of another one would be refused although the user
    // belongs to both.
    if (organization.isEmpty() && !wantedFacility.isEmpty()) {
        const auto row = server.resources().find(QLatin1String(facilitiesCollection), wantedFacility, ResourceScope{});
        if (!row) throw outsideScope();
        organization = row->organization;
    }
    if (!organization.isEmpty()) {
        // Holds for an organization taken from the facility's row too, so naming a facility is no
        // way around the membership.
        if (!isMemberOf(organization)) throw outsideScope();
    } else if (!stored.organizationId.isEmpty() && isMemberOf(stored.organizationId)) {
        // The stored organization counts only while the user is still a member of it.
        organization = stored.organizationId;
    } else if (!memberships.empty()) {
        // Nothing asked for and nothing usable stored: the first membership decides.
        organization = memberships.front().organizationId;
    }
    selection.organizationId = organization;
    // Without an organization there is no facility to choose, and the selection carries the
    // language alone.
    if (organization.isEmpty()) return selection;

    const std::vector<ResourceRow> facilities = visibleFacilities(server, user.id, organization);
    auto available = [&](const QString& id) {
        for (const ResourceRow& row : facilities) {
            if (row.id == id) return true;
        }
        return false;
    };
    if (!wantedFacility.isEmpty()) {
        // Membership in the organization is not enough: a user whose memberships name single
        // facilities may choose only among those.
        if (!available(wantedFacility)) throw outsideScope();
        selection.facilityId = wantedFacility;
    } else if (stored.organizationId == organization && available(stored.facilityId)) {
        // Used only if the organization did not change. After a move to another organization the
        // old facility is forgotten and the choice starts afresh.
        selection.facilityId = stored.facilityId;
    } else if (facilities.size() == 1) {
        // A single facility needs no question. With two or more the field stays empty and the
        // client has to ask.
        selection.facilityId = facilities.front().id;
    }
    return selection;
}

// Builds the block that describes who acts, where and with which rights. It does not check the
// selection again, so callers pass one that came from resolveSelection.
Json buildRuntimeContext(SandboxServer& server, const UserAccount& user, const ContextSelection& selection) {
    // Rights and screen decisions come from the security store's one access function.
    const security::Access access = security::accessAt(server, user.id, selection.organizationId, selection.facilityId);
    // The first role code is shown as the active one, while the permissions below are those of the
    // access as a whole.
    const QString role = access.roleCodes.isEmpty() ? QString() : access.roleCodes.front();
    const qint64 now = server.database().now().toSecsSinceEpoch();

    Json organizations = Json::array();
    // Several memberships in one organization list it once, at the place of the first of them.
    QStringList seen;
    for (const Membership& m : server.users().memberships(user.id)) {
        if (seen.contains(m.organizationId)) continue;
        seen.append(m.organizationId);
        if (auto row = server.resources().find(QLatin1String(organizationsCollection), m.organizationId, ResourceScope{})) {
            organizations.push_back(Json{{"id", row->id.toStdString()},
                                         {"name", row->document.value("name", "")},
                                         {"name_ar", row->document.value("name_ar", "")},
                                         {"code", row->document.value("code", "")}});
        }
    }
    // Stays empty when the organization is not found; so does the department below when the chosen
    // facility is not an education department.
    QString tenant;
    if (auto row = server.resources().find(QLatin1String(organizationsCollection), selection.organizationId, ResourceScope{})) {
        tenant = row->tenant;
    }
    QString department;
    if (!selection.facilityId.isEmpty()) {
        if (auto row = server.resources().find(QLatin1String(facilitiesCollection), selection.facilityId, ResourceScope{});
            row && row->document.value("facility_type", "") == "EDUCATION_DEPARTMENT") {
            // An education department is itself a facility, so the department id equals the
            // facility id.
            department = row->id;
        }
    }
    // Only the platform administrator is a superuser; an organization
    // administrator's bypass covers that organization's screens alone.
    const bool superuser = access.roleCodes.contains(security::platformAdminRoleCode);
    Json permissions = Json::array();
    for (const QString& p : access.permissions) permissions.push_back(p.toStdString());

    // The context id is new on each call, while the session id is derived from the user and stays
    // the same. The times are counted from the database clock at the moment of building: 900
    // seconds for access and 604,800, seven days, for refresh. The text runs left to right for
    // "en" and "tr" and right to left for other languages.
    return Json{
        {"schema_version", "nuvra.runtime-context.v1.0"},
        {"context_id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
        {"available_organizations", organizations},
        {"identity",
         {{"user_id", user.id.toStdString()},
          {"person_id", ""},
          {"username", user.username.toStdString()},
          {"display_name", user.displayName.toStdString()},
          {"email", user.email.toStdString()},
          {"avatar_url", user.avatarUrl.toStdString()},
          {"is_superuser", superuser}}},
        {"session",
         {{"session_id", ("sess-" + user.id).toStdString()},
          {"status", "ACTIVE"},
          {"scope", selection.facilityId.isEmpty() ? "ORGANIZATION" : "FACILITY"},
          {"issued_at", now},
          {"expires_at", now + 900},
          {"refresh_expires_at", now + 604800}}},
        {"execution",
         {{"organization_id", selection.organizationId.toStdString()},
          {"tenant_id", tenant.toStdString()},
          {"facility_id", selection.facilityId.toStdString()},
          {"department_id", department.toStdString()},
          {"workspace_id", ""}}},
        {"authorization",
         {{"active_role_id", role.toStdString()},
          {"employment_id", ""},
          {"effective_permissions", permissions},
          {"ui_access",
           {{"version", access.version},
            {"organization_id", selection.organizationId.toStdString()},
            {"bypass", access.bypass},
            {"screens", security::contextScreens(server, access, user.id, selection.organizationId, selection.facilityId)}}}}},
        {"runtime",
         {{"device",
           {{"device_id", "sandbox-device"},
            {"platform_os", "desktop"},
            {"browser_signature", "NuvraDesktop"},
            {"network_signature", "127.0.0.1"},
            {"secure_key", ""},
            {"capabilities", Json::array({"DISPLAY"})},
            {"is_trusted", false}}},
          {"locale",
           {{"language", selection.language.toStdString()},
            {"timezone", "Asia/Baghdad"},
            {"text_direction",
             selection.language == QLatin1String("en") || selection.language == QLatin1String("tr") ? "LTR" : "RTL"}}}}}};
}

// Gives the facilities a user may choose in one organization. A membership without a facility
// covers the whole organization and outweighs those that name one; otherwise the named facilities
// are returned in the order of the memberships. A user without a membership there gets an empty
// list.
std::vector<ResourceRow> visibleFacilities(SandboxServer& server, const QString& userId, const QString& organizationId) {
    bool organizationWide = false;
    QStringList named;
    for (const Membership& m : server.users().memberships(userId)) {
        if (m.organizationId != organizationId) continue;
        if (m.facilityId.isEmpty())
            organizationWide = true;
        else if (!named.contains(m.facilityId))
            named.append(m.facilityId);
    }
    std::vector<ResourceRow> rows;
    if (organizationWide) {
        ListQuery query;
        query.collection = QLatin1String(facilitiesCollection);
        query.scope.organization = organizationId;
        query.order = ListQuery::Order{QStringLiteral("$.code"), false};
        // The answer holds at most 500 facilities.
        query.limit = 500;
        return server.resources().list(query).rows;
    }
    for (const QString& id : named) {
        if (auto row = server.resources().find(QLatin1String(facilitiesCollection), id, ResourceScope{})) {
            // The row must belong to the organization asked for, so a membership that pairs it
            // with a facility of another one adds nothing. A facility that no longer exists is
            // passed over too.
            if (row->organization == organizationId) rows.push_back(*row);
        }
    }
    return rows;
}

// Replaces the provider set before; an empty one brings back the empty list.
void setPendingInvitationsProvider(PendingInvitationsProvider provider) { pendingInvitationsProvider() = std::move(provider); }

// Builds the whole answer of the context call. Facilities, memberships and the current facility
// come from one pass over the same rows, so they agree with each other.
Json buildPlatformContext(SandboxServer& server, const UserAccount& user, const ContextSelection& selection) {
    const std::vector<ResourceRow> facilities = selection.organizationId.isEmpty()
                                                    ? std::vector<ResourceRow>{}
                                                    : visibleFacilities(server, user.id, selection.organizationId);
    Json available = Json::array();
    Json memberships = Json::array();
    // Stays null when no facility is chosen, which tells the client that the choice is still open.
    Json current = nullptr;
    for (const ResourceRow& row : facilities) {
        available.push_back(facilityJson(row));
        // A copy of the selection moved to this row, so the role is the one held at that facility
        // and not at the chosen one.
        ContextSelection at = selection;
        at.facilityId = row.id;
        const QString role = roleFor(server, user, at);
        memberships.push_back(Json{{"facility_id", row.id.toStdString()},
                                   {"facility_name", row.document.value("name", "")},
                                   {"facility_type", row.document.value("facility_type", "")},
                                   {"role", role.toStdString()},
                                   {"is_owner", role == QLatin1String("ORG_ADMIN")}});
        if (row.id == selection.facilityId) current = facilityJson(row);
    }
    // Built before the answer because the organization list is taken from it; both lists thus hold
    // the same organizations in the same order.
    Json runtimeContext = buildRuntimeContext(server, user, selection);
    Json organizations = Json::array();
    for (const Json& org : runtimeContext["available_organizations"]) {
        organizations.push_back(Json{{"id", org["id"]},
                                     {"display_name", org["name"]},
                                     {"name", org["name"]},
                                     {"name_ar", org["name_ar"]},
                                     {"code", org["code"]}});
    }
    // launcher_required and the route reason rest on the same test, more than one facility, and
    // have to change together. A missing avatar is sent as null under "person", while the runtime
    // context sends an empty string.
    return Json{{"status", "SUCCESS"},
                {"default_route", "/nuvra/home"},
                {"person_completed", true},
                {"request_id", QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString()},
                {"launcher_required", facilities.size() > 1},
                {"active_application_code", nullptr},
                {"user",
                 {{"id", user.id.toStdString()},
                  {"email", user.email.toStdString()},
                  {"full_name", user.displayName.toStdString()},
                  {"username", user.username.toStdString()}}},
                {"person",
                 {{"full_name", user.displayName.toStdString()},
                  {"avatar_url", user.avatarUrl.isEmpty() ? Json(nullptr) : Json(user.avatarUrl.toStdString())}}},
                {"current_facility", current},
                {"available_facilities", available},
                {"route_context", {{"reason", facilities.size() > 1 ? "MULTIPLE_FACILITIES" : "SINGLE_FACILITY"}}},
                {"appearance", appearance::contextBlock(server, user.id, selection.organizationId, selection.facilityId)},
                {"organizations", organizations},
                {"pending_invitations", pendingInvitations(server, user.id, selection.language)},
                {"memberships", memberships},
                {"runtime_context", runtimeContext}};
}

}  // namespace nuvra::sandbox
