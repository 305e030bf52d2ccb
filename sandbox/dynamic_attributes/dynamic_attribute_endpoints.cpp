/*
 * Answers the HTTP reads and writes of attribute definitions, which belong to an entity type at
 * one scope level. A read collects definitions level by level and adds an unpublished draft only
 * for a caller who may edit that workspace. A write settles the caller's right and scope first,
 * and only then reaches mergeDraft or publishDraft, so a refusal, thrown as ApiError, leaves the
 * definitions as they were. Nothing is kept here between requests: the definitions live in the
 * server's store.
 */
#include "sandbox/dynamic_attributes/dynamic_attribute_endpoints.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/dynamic_attributes/dynamic_attribute_seed.h"
#include "sandbox/dynamic_attributes/dynamic_attribute_workspaces.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_handlers.h"
#include "sandbox/security/security_store.h"
#include "sandbox/server_call.h"

#include <QRegularExpression>
#include <QSet>

namespace nuvra::sandbox::dynamic_attributes {

namespace {

const QString kBase = QStringLiteral("/api/v1/dynamic_attributes/definitions/");
// The stand-in catalog's right behind the "metadata_studio" screen.
const QString kManageRight = QStringLiteral("organization.manage");
// Widest to narrowest, and the order counts: definitionsFor pairs each position with an id and
// stops at the edited level's index, and first() stands for GLOBAL.
const QStringList kScopeLevels{QStringLiteral("GLOBAL"), QStringLiteral("TENANT"), QStringLiteral("ORGANIZATION"),
                               QStringLiteral("FACILITY")};
const QStringList kDataTypes{QStringLiteral("STRING"),       QStringLiteral("NUMBER"),   QStringLiteral("BOOLEAN"),
                             QStringLiteral("DATE"),         QStringLiteral("DATETIME"), QStringLiteral("SELECT"),
                             QStringLiteral("MULTI_SELECT"), QStringLiteral("JSON")};

ApiError invalid(const QString& message) { return ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), message); }

ApiError outsideScope() {
    return ApiError(403, QStringLiteral("SCOPE_FORBIDDEN"), QStringLiteral("scope_id names a scope outside your memberships."));
}

// True when the facility exists in the caller's current organization and a membership there covers
// it, either the whole organization (no facility set) or this facility. An unknown facility and
// one of another organization both give false, so the refusal is the same for either.
bool reachesFacility(SandboxServer& server, const Caller& caller, const QString& facilityId) {
    const auto facility = server.resources().find(QLatin1String(facilitiesCollection), facilityId, {});
    if (!facility || facility->organization != caller.organization) return false;
    for (const Membership& m : server.users().memberships(caller.user.id)) {
        if (m.organizationId == caller.organization && (m.facilityId.isEmpty() || m.facilityId == facilityId)) return true;
    }
    return false;
}

// The workspace a request names, checked against the caller's scope.
WorkspaceKey namedWorkspace(SandboxServer& server, const Caller& caller, const QString& entityType, const QString& scopeType,
                            const QString& scopeId) {
    if (entityType.trimmed().isEmpty()) throw invalid(QStringLiteral("target_entity_type is required."));
    // The match is exact, so "global" is refused. definitionsFor relies on this check when it
    // looks up the level's index.
    if (!kScopeLevels.contains(scopeType)) throw invalid(QStringLiteral("scope_type must be one of ") + kScopeLevels.join(", "));
    if (scopeType == kScopeLevels.first()) {
        if (!scopeId.isEmpty()) throw invalid(QStringLiteral("A GLOBAL workspace has no scope_id."));
        return {entityType, scopeType, {}};
    }
    if (scopeId.isEmpty()) throw invalid(QStringLiteral("scope_id is required below GLOBAL."));
    const bool own = (scopeType == QLatin1String("TENANT") && scopeId == caller.tenant) ||
                     (scopeType == QLatin1String("ORGANIZATION") && scopeId == caller.organization) ||
                     (scopeType == QLatin1String("FACILITY") && reachesFacility(server, caller, scopeId));
    if (!own) throw outsideScope();
    return {entityType, scopeType, scopeId};
}

// The levels above and beside the edited one that apply to the caller, in
// level order; `edited` takes its own place with its draft applied.
Json definitionsFor(SandboxServer& server, const Caller& caller, const QString& entityType,
                    const std::optional<WorkspaceKey>& edited) {
    const QString ids[] = {QString(), caller.tenant, caller.organization, caller.facility};
    // A workspace shows its own level and those above it, never a narrower one's fields.
    const qsizetype last = edited ? kScopeLevels.indexOf(edited->scopeType) : kScopeLevels.size() - 1;
    Json out = Json::array();
    for (int i = 0; i <= last && i < kScopeLevels.size(); ++i) {
        // The edited key replaces the caller's own id at its level, so editing another facility
        // shows that facility's fields and not those of caller.facility.
        const bool isEdited = edited && edited->scopeType == kScopeLevels[i];
        const WorkspaceKey key = isEdited ? *edited : WorkspaceKey{entityType, kScopeLevels[i], ids[i]};
        // An empty id below GLOBAL means the level does not apply to this caller, for example one
        // without a current facility. GLOBAL is let through because its id is empty by rule.
        if (i > 0 && key.scopeId.isEmpty()) continue;
        // Codes are not compared across levels: one defined at both GLOBAL and TENANT is listed
        // twice.
        for (const Json& definition : workspaceDefinitions(server, key, isEdited)) out.push_back(definition);
    }
    return out;
}

// A text member as sent (not trimmed); absent or null gives "".
QString textMember(const Json& body, std::string_view key) {
    const Json* member = findMember(body, key);
    if (!member) return {};
    if (!member->is_string())
        throw invalid(QString::fromUtf8(key.data(), qsizetype(key.size())) + QStringLiteral(" must be a text."));
    return toQString(member->get_ref<const std::string&>());
}

// The GLOBAL and TENANT workspaces reach every organization of the tenant:
// only a tenant-wide administrator edits them.
bool reachesPastTheOrganization(const WorkspaceKey& key) {
    return key.scopeType == QLatin1String("GLOBAL") || key.scopeType == QLatin1String("TENANT");
}

// Follows the same split as writtenWorkspace but answers with a bool, because a reader who may not
// edit still gets the published list.
bool mayEdit(SandboxServer& server, const Caller& caller, const WorkspaceKey& key) {
    if (reachesPastTheOrganization(key)) return security::isTenantWideAdministrator(server, caller);
    return security::accessAt(server, caller.user.id, caller.organization, caller.facility).holds(kManageRight);
}

HttpReply listDefinitions(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const QString entityType = request.queryValue(QStringLiteral("target_entity_type")).value_or(QString());
    if (entityType.trimmed().isEmpty()) throw invalid(QStringLiteral("target_entity_type is required."));
    std::optional<WorkspaceKey> edited;
    // Only the exact text "true" asks for a workspace; anything else, or no value, gives the
    // published fields of the levels that apply to the caller.
    if (request.queryValue(QStringLiteral("workspace")) == QStringLiteral("true")) {
        // A read may leave out scope_type and gets GLOBAL. A foreign scope_id throws here, before
        // the right to edit is looked at.
        edited = namedWorkspace(server, caller, entityType,
                                request.queryValue(QStringLiteral("scope_type")).value_or(QStringLiteral("GLOBAL")),
                                request.queryValue(QStringLiteral("scope_id")).value_or(QString()));
        // An unpublished draft is read only by whoever may edit it.
        if (!mayEdit(server, caller, *edited)) edited.reset();
    }
    return HttpReply::envelope(definitionsFor(server, caller, entityType, edited));
}

// Returns the key a write may use, or throws. The right is asked for first, so a caller without it
// is refused whatever scope the body names. Unlike in a read, a missing scope_type gives "" and is
// refused, so a write never lands in GLOBAL by omission.
WorkspaceKey writtenWorkspace(SandboxServer& server, const Caller& caller, const Json& body) {
    security::requireRight(server, caller, kManageRight);
    const WorkspaceKey key = namedWorkspace(server, caller, textMember(body, "target_entity_type"),
                                            textMember(body, "scope_type"), textMember(body, "scope_id"));
    if (reachesPastTheOrganization(key) && !security::isTenantWideAdministrator(server, caller)) {
        throw ApiError::forbidden(QStringLiteral("Only a tenant-wide administrator edits the GLOBAL and TENANT workspaces."));
    }
    return key;
}

// Every entry is an object with a valid code, at most once; kept entries
// carry a known data type. Nothing is written when one fails.
void checkEntries(const Json& fields) {
    static const QRegularExpression codePattern(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    QSet<QString> seen;
    for (const Json& entry : fields) {
        if (!entry.is_object()) throw invalid(QStringLiteral("Each field must be an object."));
        // mergeDraft and definitionOf read attribute_code as a text without checking it, so it has
        // to be settled here.
        const QString code = textMember(entry, "attribute_code");
        if (code.isEmpty() || !codePattern.match(code).hasMatch()) {
            throw invalid(QStringLiteral("Invalid attribute_code: ") + code);
        }
        // Letter case counts, so "Wing" and "wing" are two codes. This stands before the deleted
        // test, so a list cannot both delete and send one code; mergeDraft needs the codes to be
        // unique.
        if (seen.contains(code)) throw invalid(QStringLiteral("Repeated attribute_code: ") + code);
        seen.insert(code);
        // A deletion needs nothing but its code, as in {"attribute_code": "floor_area", "deleted":
        // true}.
        if (readBool(entry, "deleted", false)) continue;
        const QString dataType = textMember(entry, "data_type");
        if (!kDataTypes.contains(dataType)) throw invalid(QStringLiteral("Unknown data_type: ") + dataType);
    }
}

HttpReply saveDraft(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const Json body = request.jsonObjectBody();
    const WorkspaceKey key = writtenWorkspace(server, caller, body);
    const Json* fields = findMember(body, "fields");
    if (!fields || !fields->is_array()) throw invalid(QStringLiteral("fields must be a list."));
    checkEntries(*fields);
    return HttpReply::envelope(Json{{"draft", mergeDraft(server, key, *fields)}});
}

// Uses only the three body members that name the workspace. With no draft pending it still
// succeeds and raises the version.
HttpReply publish(SandboxServer& server, const SandboxRequest& request, const Caller& caller) {
    const WorkspaceKey key = writtenWorkspace(server, caller, request.jsonObjectBody());
    return HttpReply::envelope(Json{{"version", publishDraft(server, key)}});
}

// namedWorkspace does not consult this list, so definitions can be kept for an entity type that is
// not on it.
Json entityTargets() {
    struct Target {
        const char* code;
        const char* nameAr;
        const char* nameEn;
        const char* domain;
        const char* icon;
    };
    static const Target targets[] = {
        {"Facility", "المنشآت والمرافق", "Facilities & Centers", "facilities", "business"},
        {"Organization", "المؤسسات والجهات", "Organizations", "organizations", "apartment"},
        {"Person", "الأشخاص والكوادر", "People & Staff", "people", "person"},
        {"Patient", "المرضى والمراجعين", "Patients", "healthcare", "personal_injury"},
        {"Employee", "الموظفين", "Employees", "hr", "badge"},
        {"ServiceCatalogItem", "خدمات ومنتجات الدليل", "Catalog Services & Items", "service_catalog", "inventory_2"},
        {"WorkGroup", "فرق العمل واللجان", "Work Groups & Committees", "facilities", "groups"},
        {"LabSample", "عينات وتحاليل المختبر", "Laboratory Samples", "laboratory", "science"},
        {"Inspection", "نماذج الفحص والرقابة", "Inspections & Audits", "quality", "fact_check"},
        {"CustomForm", "نماذج واستبيانات مخصصة", "Custom Forms & Surveys", "forms", "dynamic_form"},
    };
    Json out = Json::array();
    for (const Target& t : targets) {
        out.push_back(
            Json{{"code", t.code}, {"name_ar", t.nameAr}, {"name_en", t.nameEn}, {"domain", t.domain}, {"icon", t.icon}});
    }
    return out;
}

}  // namespace

// The value is trimmed and lower-cased first, so " TRUE " counts as set; an unset variable or a
// text such as "yes" leaves the list filled.
DynamicAttributeSettings DynamicAttributeSettings::fromEnvironment() {
    const QString value = qEnvironmentVariable("NUVRA_SANDBOX_NO_ENTITY_TARGETS").trimmed().toLower();
    return {value == QLatin1String("1") || value == QLatin1String("true")};
}

void registerDynamicAttributeEndpoints(SandboxServer& server, DynamicAttributeSettings settings) {
    seedDynamicAttributeDemo(server);
    security::addSecurityRoute(server, QStringLiteral("GET"), kBase, serverCall(server, listDefinitions));
    // The settings are captured by copy because the handler outlives this call. The flag empties
    // this answer only; definitions are served as before.
    security::addSecurityRoute(server, QStringLiteral("GET"), kBase + QStringLiteral("entities/"),
                               [settings](const SandboxRequest&, const Caller&, const PathParams&) {
                                   return HttpReply::envelope(settings.noEntityTargets ? Json::array() : entityTargets());
                               });
    security::addSecurityRoute(server, QStringLiteral("POST"), kBase + QStringLiteral("workspace/draft/"),
                               serverCall(server, saveDraft));
    security::addSecurityRoute(server, QStringLiteral("POST"), kBase + QStringLiteral("workspace/publish/"),
                               serverCall(server, publish));
}

}  // namespace nuvra::sandbox::dynamic_attributes
