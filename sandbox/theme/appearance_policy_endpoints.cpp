/*
 * Serves reading and changing the appearance policy of an organization or a facility through
 * shared handlers, told apart by a Scope value. Both methods first run the same check, which
 * settles tenant, existence and right and yields the id. A read answers with the stored document
 * laid over the defaults. A write compares revisions, validates the changed keys and stores the
 * merged document with the revision raised by one, inside one transaction. Refusals are thrown as
 * ApiError, except the revision conflict, which is an ordinary 409 reply because it carries the
 * current policy.
 */
#include "sandbox/theme/appearance_policy_endpoints.h"

#include "sandbox/api_error.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/theme/appearance_policy_demo.h"
#include "sandbox/theme/appearance_store.h"
#include "sandbox/theme/theme_package_store.h"

namespace nuvra::sandbox {

namespace {

enum class Scope { organization, facility };

ApiError invalidPolicy(const QString& message) { return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), message); }

// The document a scope without a stored policy answers with. A scope that does
// not narrow the theme families has no list (null); an empty list allows none.
Json unsetPolicy() {
    // Revision 0 stands for "nothing stored yet": the first PATCH has to send expected_revision 0
    // and stores revision 1. storedPolicy also uses this document to fill in missing keys.
    return Json{{"default_theme_ref", nullptr},
                {"default_brightness_mode", "SYSTEM"},
                {"allow_user_theme_override", true},
                {"allow_user_brightness_override", true},
                {"allow_facility_appearance_override", true},
                {"allowed_theme_family_ids", nullptr},
                {"revision", 0}};
}

// 403 outside the caller's organization (before anything is looked up), 404 for an unknown one.
void requireOwnOrganization(SandboxServer& server, const Caller& caller, const QString& organizationId) {
    if (organizationId != caller.organization) {
        throw ApiError(403, QStringLiteral("SCOPE_FORBIDDEN"), QStringLiteral("Only the organization of X-Organization-Id."));
    }
    if (!server.resources().find(QLatin1String(organizationsCollection), organizationId, ResourceScope{})) {
        throw ApiError::notFound(QStringLiteral("Organization not found."));
    }
}

// The owner is known only from the row, so the lookup has to come first here, unlike for
// organizations. A row of another organization gives 403, an id without a row 404.
void requireOwnFacility(SandboxServer& server, const Caller& caller, const QString& facilityId) {
    const auto row = server.resources().find(QLatin1String(facilitiesCollection), facilityId, ResourceScope{});
    if (row && row->organization != caller.organization) {
        throw ApiError(403, QStringLiteral("SCOPE_FORBIDDEN"), QStringLiteral("The facility belongs to another organization."));
    }
    if (!row) throw ApiError::notFound(QStringLiteral("Facility not found."));
}

// Lays the stored keys over the defaults, so callers find each default key even if the stored
// document lacks it. A stored {"default_brightness_mode": "DARK"} comes back with DARK, the other
// defaults and revision 0.
Json storedPolicy(SandboxServer& server, Scope scope, const QString& id) {
    const Json stored =
        scope == Scope::organization ? appearance::organizationPolicy(server, id) : appearance::facilityPolicy(server, id);
    if (!stored.is_object()) return unsetPolicy();
    Json policy = unsetPolicy();
    for (auto it = stored.begin(); it != stored.end(); ++it) policy[it.key()] = it.value();
    // Applies to a stored revision that is null or a text, for instance; a missing one has already
    // become 0. patch compares and increments this value, so it must be an integer.
    if (!policy["revision"].is_number_integer()) policy["revision"] = 1;
    return policy;
}

// Case and outer spaces do not matter: " active " counts as the active version, "1.0.0" does not.
// Empty text counts too, which is how a reference without a version gets here.
bool isActiveVersion(const QString& version) {
    const QString v = version.trimmed().toUpper();
    return v.isEmpty() || v == QLatin1String("ACTIVE") || v == QLatin1String("LATEST") || v == QLatin1String("ACTIVE_PUBLISHED");
}

// The theme reference must name a published version of a family of the tenant.
Json checkedThemeRef(SandboxServer& server, const Caller& caller, const Json& ref) {
    // null is a valid value and leaves the scope without a theme of its own.
    if (ref.is_null()) return ref;
    const Json* family = findMember(ref, "family_id");
    if (!ref.is_object() || family == nullptr || !family->is_string() || family->get<std::string>().empty()) {
        throw invalidPolicy(QStringLiteral("default_theme_ref must be an object with a family_id."));
    }
    const Json* versionMember = findMember(ref, "version");
    if (versionMember != nullptr && !versionMember->is_null() && !versionMember->is_string()) {
        throw invalidPolicy(QStringLiteral("default_theme_ref.version must be a text."));
    }
    const QString version = versionMember != nullptr && versionMember->is_string()
                                ? QString::fromStdString(versionMember->get<std::string>())
                                : QString();
    const QString familyId = QString::fromStdString(family->get<std::string>());
    const bool active = isActiveVersion(version);
    try {
        // Called only for its refusal; the result is dropped. nullopt asks for the active version,
        // a text for exactly that one.
        ThemePackageStore(server).publishedVersion(caller, familyId,
                                                   active ? std::nullopt : std::optional<QString>(version.trimmed()));
    } catch (const ApiError&) {
        // The store's own error is replaced by a 400, because the fault lies in the request body
        // and not in the addressed policy.
        throw invalidPolicy(active ? QStringLiteral("The theme family has no published version.")
                                   : QStringLiteral("This version of the theme family is not published."));
    }
    // Builds a normalized reference: "active" is stored as "ACTIVE_PUBLISHED", " 1.0.0 " as
    // "1.0.0", and further members of the given object are dropped.
    return Json{{"family_id", familyId.toStdString()},
                {"version", active ? std::string("ACTIVE_PUBLISHED") : version.trimmed().toStdString()}};
}

// Works on its own copy and throws at the first bad key, so one bad key among good ones stores
// nothing. Keys that changes does not name keep their value.
Json mergedPolicy(SandboxServer& server, const Caller& caller, Json policy, const Json& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        const std::string& key = it.key();
        const Json& value = it.value();
        if (key == "default_theme_ref") {
            policy[key] = checkedThemeRef(server, caller, value);
        } else if (key == "default_brightness_mode") {
            // A value that is not a text becomes an empty mode and fails the next check; "dark"
            // passes and is stored as "DARK".
            const QString mode = value.is_string() ? QString::fromStdString(value.get<std::string>()).toUpper() : QString();
            if (mode != QLatin1String("SYSTEM") && mode != QLatin1String("LIGHT") && mode != QLatin1String("DARK")) {
                throw invalidPolicy(QStringLiteral("default_brightness_mode must be SYSTEM, LIGHT or DARK."));
            }
            policy[key] = mode.toStdString();
        } else if (key == "allow_user_theme_override" || key == "allow_user_brightness_override" ||
                   key == "allow_facility_appearance_override") {
            if (!value.is_boolean()) throw invalidPolicy(QString::fromStdString(key) + QStringLiteral(" must be true or false."));
            policy[key] = value;
        } else if (key == "allowed_theme_family_ids" && value.is_null()) {
            policy[key] = nullptr;
        } else if (key == "allowed_theme_family_ids") {
            // all_of is true for an empty list, so [] passes. The limit is inclusive: 50 entries
            // pass, 51 do not.
            const bool texts =
                value.is_array() && std::all_of(value.begin(), value.end(), [](const Json& v) { return v.is_string(); });
            if (!texts || value.size() > 50)
                throw invalidPolicy(QStringLiteral("allowed_theme_family_ids must be a list of texts or null."));
            policy[key] = value;
        } else {
            // The revision is refused here as well, so a client cannot set it through the policy
            // object.
            throw invalidPolicy(QStringLiteral("Unknown appearance policy key: ") + QString::fromStdString(key));
        }
    }
    return policy;
}

HttpReply conflict(Scope scope, const Json& stored) {
    const std::string detail = scope == Scope::organization ? "The organization appearance policy changed since it was read."
                                                            : "The facility appearance policy changed since it was read.";
    const Json fields{{"detail", detail}, {"current_revision", stored["revision"]}, {"policy", stored}};
    Json body{{"code", "REVISION_CONFLICT"}, {"detail", detail}, {"current_revision", stored["revision"]}, {"policy", stored}};
    body["details"] = fields;
    return HttpReply::json(body, 409);
}

// Reads, compares and writes in separate steps, so it has to run inside the caller's transaction
// to keep another write from slipping in between.
HttpReply patch(SandboxServer& server, const SandboxRequest& request, const Caller& caller, Scope scope, const QString& id) {
    const Json body = request.jsonObjectBody();
    const Json* changes = findMember(body, "policy");
    const Json* expected = findMember(body, "expected_revision");
    if (changes == nullptr || !changes->is_object()) throw invalidPolicy(QStringLiteral("policy must be an object."));
    if (expected == nullptr || !expected->is_number_integer())
        throw invalidPolicy(QStringLiteral("expected_revision must be an integer."));
    const Json stored = storedPolicy(server, scope, id);
    // Compared before the changes are validated, so a stale request that also has a bad key gets
    // 409, not 400.
    if (expected->get<qint64>() != stored["revision"].get<qint64>()) return conflict(scope, stored);
    Json merged = mergedPolicy(server, caller, stored, *changes);
    // Based on the stored revision, so it rises by exactly one per accepted write, even when
    // changes is empty.
    merged["revision"] = stored["revision"].get<qint64>() + 1;
    if (scope == Scope::organization)
        appearance::setOrganizationPolicy(server, id, merged);
    else
        appearance::setFacilityPolicy(server, id, merged);
    return HttpReply::envelope(merged);
}

// param must be the placeholder name used in path, since check reads the id from the path
// parameters under that name.
void addScope(SandboxServer& server, Scope scope, const QString& path, const QString& param) {
    // The handlers run after addScope has returned, so scope and param are captured by value; only
    // the server is held by reference.
    auto check = [&server, scope, param](const Caller& caller, const PathParams& params) {
        const QString id = params.value(param);
        if (scope == Scope::organization)
            requireOwnOrganization(server, caller, id);
        else
            requireOwnFacility(server, caller, id);
        // Comes after the tenant and existence checks, so an unknown facility gives 404 even to a
        // caller without the right.
        security::requireRight(server, caller, kThemeManageRight);
        return id;
    };
    server.routes().addHandler(QStringLiteral("GET"), path, ScopeRule::organizationWide(),
                               [&server, scope, check](const SandboxRequest&, const Caller& caller, const PathParams& params) {
                                   return HttpReply::envelope(storedPolicy(server, scope, check(caller, params)));
                               });
    server.routes().addHandler(
        QStringLiteral("PATCH"), path, ScopeRule::organizationWide(),
        [&server, scope, check](const SandboxRequest& request, const Caller& caller, const PathParams& params) {
            const QString id = check(caller, params);
            HttpReply reply;
            // A conflict returns normally with nothing written, and an ApiError leaves patch
            // before its store call.
            server.database().transaction([&] { reply = patch(server, request, caller, scope, id); });
            return reply;
        });
}

}  // namespace

void registerAppearancePolicyEndpoints(SandboxServer& server) {
    addScope(server, Scope::organization,
             QStringLiteral("/api/v1/organizations/organizations/{organization_id}/appearance-policy/"),
             QStringLiteral("organization_id"));
    addScope(server, Scope::facility, QStringLiteral("/api/v1/organizations/facilities/{facility_id}/appearance-policy/"),
             QStringLiteral("facility_id"));
    // One transaction keeps the demo policy and its flag together. The facility must already be in
    // the resource store, or this call seeds nothing.
    server.database().transaction([&] { seedFacilityPolicyDemo(server); });
}

}  // namespace nuvra::sandbox
