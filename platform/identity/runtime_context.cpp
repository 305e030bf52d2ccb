/*
 * Turns the back end's JSON reply into a RuntimeContext and back. fromJson settles which object
 * holds the context, picks one organization list, then hands each section reader its own object
 * or, in a flat reply, the whole context. An exception from a section reader passes straight
 * through, so a caller gets a complete context or none. toJson writes the sectioned form whatever
 * form was read, and fromJson accepts that form again.
 */
#include "platform/identity/runtime_context.h"

#include "platform/identity/context_json.h"

#include <QDateTime>
#include <QSet>

namespace nuvra {

using namespace contextjson;

namespace {

// The section's own object, or the source itself for a flat context.
const Json& sectionOf(const Json& source, std::string_view key) {
    // Returns a reference into `source`, so the result lives no longer than that object. A member
    // that is not an object also falls back to `source`.
    const Json* member = findMember(source, key);
    return member != nullptr && member->is_object() ? *member : source;
}

std::vector<OrgContextEntry> readOrganizations(const Json& list) {
    std::vector<OrgContextEntry> organizations;
    QSet<QString> seen;
    for (const Json& element : list) {
        if (!element.is_object()) continue;
        OrgContextEntry entry = OrgContextEntry::fromJson(element);
        // Ids are compared as text, so 7 and "7" count as one organization; the first entry wins
        // and list order is kept.
        if (entry.id.isEmpty() || seen.contains(entry.id)) continue;
        // Record the id before the move below, which may leave `entry.id` empty.
        seen.insert(entry.id);
        organizations.push_back(std::move(entry));
    }
    return organizations;
}

}  // namespace

OrgContextEntry OrgContextEntry::fromJson(const Json& json) {
    OrgContextEntry entry;
    entry.id = text(json, "id");
    entry.name = text(json, "name");
    entry.nameAr = text(json, "name_ar");
    entry.code = firstText(json, "code", "organization_code");
    return entry;
}

Json OrgContextEntry::toJson() const {
    return Json{{"id", toStdString(id)}, {"name", toStdString(name)}, {"code", toStdString(code)}};
}

RuntimeContext RuntimeContext::fromJson(const Json& json, qint64 nowSeconds) {
    if (nowSeconds < 0) nowSeconds = QDateTime::currentSecsSinceEpoch();
    const Json* nested = findMember(json, "runtime_context");
    const Json& source = nested != nullptr && nested->is_object() ? *nested : json;

    RuntimeContext context;
    context.schemaVersion = text(source, "schema_version", context.schemaVersion);
    context.contextId = text(source, "context_id", context.contextId);
    const Json* own = findMember(source, "available_organizations");
    const Json* outer = findMember(json, "organizations");
    // An inner list wins even when it is empty: `[]` here gives no organizations although the
    // outer list has some. Only a missing or non-array inner list lets the outer one in.
    if (own != nullptr && own->is_array()) {
        context.availableOrganizations = readOrganizations(*own);
    } else if (outer != nullptr && outer->is_array()) {
        context.availableOrganizations = readOrganizations(*outer);
    }
    context.identity = IdentityContextDTO::fromJson(sectionOf(source, "identity"));
    context.session = SessionContextDTO::fromJson(sectionOf(source, "session"), nowSeconds);
    context.execution = ExecutionLocationDTO::fromJson(sectionOf(source, "execution"));
    context.authorization = AuthorizationContextDTO::fromJson(sectionOf(source, "authorization"));
    context.runtime = RuntimeEnvironmentDTO::fromJson(sectionOf(source, "runtime"));
    return context;
}

Json RuntimeContext::toJson() const {
    Json organizations = Json::array();
    for (const auto& entry : availableOrganizations) organizations.push_back(entry.toJson());
    return Json{{"schema_version", toStdString(schemaVersion)},
                {"context_id", toStdString(contextId)},
                {"available_organizations", std::move(organizations)},
                {"identity", identity.toJson()},
                {"session", session.toJson()},
                {"execution", execution.toJson()},
                {"authorization", authorization.toJson()},
                {"runtime", runtime.toJson()}};
}

}  // namespace nuvra
