/*
 * Serves the laboratory test catalog over HTTP: searching definitions, saving and publishing
 * versions, renaming, archiving, deleting and copying templates. registerCatalogEndpoints builds
 * one CatalogStandIn, whose constructor seeds the demo data, and binds its methods to routes. A
 * changing request passes a rights check, a lookup within the caller's tenant and organization, an
 * edit of a copy of the stored JSON document and a write back through the server's resource store.
 * Versions live as an array inside their definition's document, so changing one version rewrites
 * the whole definition. A version moves from DRAFT to PUBLISHED to SUPERSEDED, with ARCHIVED as a
 * state that reactivating undoes.
 */
#include "sandbox/laboratory/laboratory_route_families.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_catalog_seed.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/stand_in_call.h"

#include <QCryptographicHash>

#include <memory>

namespace nuvra::sandbox::laboratory {
namespace {

// What an archived version was before the archive, kept so reactivating restores it.
constexpr char kArchivedFrom[] = "archived_from_status";

// 409 marks a well-formed request that clashes with what is stored, such as a code already taken
// or a version that is no longer a draft.
ApiError conflict(const char* code, const QString& message) { return ApiError(409, QLatin1String(code), message); }

// Only tenant and organization narrow the lookup; the last two fields stay empty, so a definition
// is found whichever facility the caller names.
ResourceScope tenantScope(const Caller& caller) {
    return ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
}

// Hashes the serialized parameters and keeps the first 16 hex digits, which are 8 of the 32 digest
// bytes. The ids are part of the text, so the same parameters with other ids give another
// fingerprint.
QString fingerprintOf(const Json& parameters) {
    const QByteArray digest = QCryptographicHash::hash(QByteArray::fromStdString(parameters.dump()), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(16));
}

// Gives every parameter and rule an id of its own when it has none.
ApiError notAnObject(const QString& field) {
    // The field is a path into the request, such as "parameters[2].evaluation_rules[0]", so the
    // client can tell which entry was refused.
    return ApiError::badRequest(QStringLiteral("INVALID_DRAFT"), field + QStringLiteral(" must be an object."));
}

// Works on its own copy, so the request body stays as it came. Ids that are already present are
// kept, which lets a parameter keep its identity from one save to the next. The first entry that
// is not an object ends the whole save with an error, before anything is stored.
Json withIds(Json parameters) {
    for (size_t n = 0; n < parameters.size(); ++n) {
        Json& parameter = parameters[n];
        const QString name = QStringLiteral("parameters[%1]").arg(n);
        if (!parameter.is_object()) throw notAnObject(name);
        if (readString(parameter, "uuid").isEmpty()) parameter["uuid"] = toStdString(newUuid());
        // Rules are optional. contains() is asked first because operator[] on a mutable JSON
        // object would add a null "evaluation_rules" key to a parameter that has none.
        if (!parameter.contains("evaluation_rules") || !parameter["evaluation_rules"].is_array()) continue;
        Json& rules = parameter["evaluation_rules"];
        for (size_t r = 0; r < rules.size(); ++r) {
            if (!rules[r].is_object()) throw notAnObject(name + QStringLiteral(".evaluation_rules[%1]").arg(r));
            if (readString(rules[r], "uuid").isEmpty()) rules[r]["uuid"] = toStdString(newUuid());
        }
    }
    return parameters;
}

// Flattens a definition and one of its versions into the single object that clients receive.
// test_definition_id carries the definition's code, not its uuid. The version's own names win, and
// the definition's names fill in only where the version has no such key.
Json lifecycleOf(const Json& definition, const Json& version) {
    const bool published = readString(version, "version_status") == QLatin1String("PUBLISHED");
    // is_active needs both a PUBLISHED version and an active definition: a draft of an active test
    // reports false, and so does a published version once its test is deprecated.
    return Json{{"uuid", version.value("uuid", "")},
                {"test_definition_id", definition.value("code", "")},
                {"version_number", version.value("version_number", "1.0")},
                {"name_ar", version.value("name_ar", definition.value("name_ar", ""))},
                {"name_en", version.value("name_en", definition.value("name_en", ""))},
                {"parameters", readArray(version, "parameters")},
                {"configuration", version.value("configuration", Json::object())},
                {"version_status", version.value("version_status", "DRAFT")},
                {"schema_fingerprint", version.value("schema_fingerprint", Json())},
                {"is_active", published && definition.value("is_active", true)}};
}

// Keeps no catalog data of its own: each call reads the rows afresh from the server, so the
// methods can be const although several of them change stored definitions.
class CatalogStandIn {
public:
    // Seeding happens here, so the demo definitions are in place before the first route is
    // registered.
    explicit CatalogStandIn(SandboxServer& server) : server_(server) { seedCatalogDemo(server); }

    HttpReply list(const SandboxRequest& request, const Caller& caller) const {
        requireCatalogRight(caller, "laboratory.test_definition.view");
        // The term is trimmed and lowercased, and the fields are lowercased too, so " Cube " finds
        // the code CONC-CUBE. A missing or blank term lists the full catalog.
        const QString search = request.queryValue(QStringLiteral("search")).value_or(QString()).trimmed().toLower();
        Json definitions = Json::array();
        for (const ResourceRow& row : rowsIn(server_, kCatalogDefinitions, tenantScope(caller))) {
            const Json& d = row.document;
            const bool matches = search.isEmpty() || readString(d, "code").toLower().contains(search) ||
                                 readString(d, "name_ar").toLower().contains(search) ||
                                 readString(d, "name_en").toLower().contains(search);
            if (matches) definitions.push_back(d);
        }
        // Whole definition documents are returned with all their versions, not the flattened form
        // that lifecycleOf builds for a single version.
        return HttpReply::envelope(definitions);
    }

    HttpReply version(const Caller& caller, const QString& versionId) const {
        requireCatalogRight(caller, "laboratory.test_definition.view");
        // versionRow throws when no definition holds the version, so the index below always points
        // at an existing entry.
        const auto [row, index] = versionRow(caller, versionId);
        return HttpReply::envelope(lifecycleOf(row.document, row.document["versions"][index]));
    }

    // Saves in one of three ways. Without version_uuid it creates a definition with a first draft;
    // with the id of a draft it replaces that draft in place; with the id of any other version it
    // appends a new draft and leaves the opened version as it was. For an existing definition only
    // its versions change: code, category and scope in the body are not copied onto it.
    HttpReply saveDraft(const SandboxRequest& request, const Caller& caller) const {
        // Whoever may neither create nor edit definitions learns nothing from the draft's checks.
        if (!holdsCatalogRight(caller, "laboratory.test_definition.update")) {
            requireCatalogRight(caller, "laboratory.test_definition.create");
        }
        const Json body = request.jsonObjectBody();
        const QString code = readString(body, "code").trimmed();
        if (code.isEmpty()) throw ApiError::badRequest(QStringLiteral("INVALID_DRAFT"), QStringLiteral("code is required."));
        // One language is enough: the draft is refused only when both names are blank.
        if (readString(body, "name_ar").trimmed().isEmpty() && readString(body, "name_en").trimmed().isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("INVALID_DRAFT"), QStringLiteral("A name is required."));
        }
        if (!body.contains("parameters") || !body["parameters"].is_array()) {
            throw ApiError::badRequest(QStringLiteral("INVALID_DRAFT"), QStringLiteral("parameters must be a list."));
        }
        const QString versionUuid = readString(body, "version_uuid");
        // A new test never takes a code another test has: a new version is
        // made only of the definition whose version the builder opened.
        if (versionUuid.isEmpty()) {
            // The code was trimmed above and is compared exactly, letter case included, among the
            // definitions of the caller's organization.
            if (const auto taken = definitionByCode(caller, code)) {
                const QString name = readString(taken->document, "name_en", readString(taken->document, "name_ar"));
                throw conflict("CODE_TAKEN", QStringLiteral("The code %1 is already used by the test \"%2\".").arg(code, name));
            }
        }
        std::optional<ResourceRow> existing;
        bool changesDraft = false;
        if (!versionUuid.isEmpty()) {
            const auto [row, index] = versionRow(caller, versionUuid);
            existing = row;
            // Only a DRAFT may be overwritten. Opening a PUBLISHED or SUPERSEDED version leaves
            // this false, and the save becomes a new version beside it.
            changesDraft = readString(row.document["versions"][index], "version_status") == QLatin1String("DRAFT");
        }
        // The exact check: a caller who holds only the update right passes the first test but is
        // refused here when the draft would create a new definition.
        requireCatalogRight(caller, existing ? "laboratory.test_definition.update" : "laboratory.test_definition.create");
        // A replaced draft keeps its id, so clients that hold the id can go on using it; a new
        // version gets a fresh one. The status is set here and not read from the body, so saving
        // can never publish.
        Json version{{"uuid", toStdString(changesDraft ? versionUuid : newUuid())},
                     {"name_ar", body.value("name_ar", "")},
                     {"name_en", body.value("name_en", "")},
                     {"parameters", withIds(body["parameters"])},
                     {"configuration", body.value("configuration", Json::object())},
                     {"version_status", "DRAFT"}};
        // Must follow withIds: the fingerprint covers the parameters as they are stored, including
        // the ids just given out.
        version["schema_fingerprint"] = toStdString(fingerprintOf(version["parameters"]));
        if (!existing) {
            version["version_number"] = "1.0";
            Json definition{{"uuid", toStdString(newUuid())},
                            {"code", toStdString(code)},
                            {"name_ar", body.value("name_ar", "")},
                            {"name_en", body.value("name_en", "")},
                            {"category", body.value("category", "Custom Tests")},
                            {"scope", body.value("scope", "FACILITY")},
                            {"facility_id", body.value("facility_id", Json())},
                            {"organization_id", body.value("organization_id", Json())},
                            {"is_active", true},
                            {"versions", Json::array({version})}};
            // The definition and its first version are stored together as one row, so a definition
            // made here never exists without a version.
            insertRow(server_, kCatalogDefinitions, caller, caller.facility, definition);
            return HttpReply::envelope(lifecycleOf(definition, version));
        }
        Json definition = existing->document;
        Json& versions = definition["versions"];
        if (!changesDraft) {
            // The number comes from the count of versions, not from the highest number in use: a
            // definition with three versions gets "4.0".
            version["version_number"] = toStdString(QString::number(versions.size() + 1) + QStringLiteral(".0"));
            versions.push_back(version);
        } else {
            // Looked up again in the copy, because the reference must point into the document that
            // is written back, not into the row that was read.
            Json& stored = versions[indexOf(definition, versionUuid)];
            // Read before the next line overwrites the stored draft, otherwise the number would be
            // lost. The client cannot choose it: a version_number in the body is ignored.
            version["version_number"] = stored.value("version_number", "1.0");
            stored = version;
        }
        server_.resources().update(*existing, definition);
        return HttpReply::envelope(lifecycleOf(definition, version));
    }

    // Publishes a draft and retires the version published before it in the same write, so no
    // reader finds the definition between the two states.
    HttpReply publish(const Caller& caller, const QString& versionId) const {
        requireCatalogRight(caller, "laboratory.test_definition.publish");
        // The index was found in row.document and holds for the copy too, since the loop below
        // changes statuses and neither adds nor removes versions.
        auto [row, index] = versionRow(caller, versionId);
        Json definition = row.document;
        Json& version = definition["versions"][index];
        if (readString(version, "version_status") != QLatin1String("DRAFT")) {
            throw conflict("VERSION_NOT_DRAFT", QStringLiteral("Only a draft version can be published."));
        }
        // Runs before the draft is marked PUBLISHED. In the other order the loop would turn the
        // new version into SUPERSEDED as well. With versions 1.0 PUBLISHED and 2.0 DRAFT,
        // publishing 2.0 leaves 1.0 SUPERSEDED.
        for (Json& other : definition["versions"]) {
            if (readString(other, "version_status") == QLatin1String("PUBLISHED")) other["version_status"] = "SUPERSEDED";
        }
        version["version_status"] = "PUBLISHED";
        server_.resources().update(row, definition);
        return HttpReply::envelope(lifecycleOf(definition, version));
    }

    // Serves both reactivate and deprecate. Deprecating only clears the definition's flag and
    // leaves the version statuses alone; lifecycleOf then reports even the published version as
    // inactive.
    HttpReply setActive(const Caller& caller, const QString& definitionId, bool active) const {
        requireCatalogRight(caller, "laboratory.test_definition.retire");
        ResourceRow row = definitionRow(caller, definitionId);
        Json definition = row.document;
        definition["is_active"] = active;
        // Back in use, archived versions return to what they were before the
        // archive; one archived without that record was withdrawn from use.
        if (active && definition.contains("versions") && definition["versions"].is_array()) {
            for (Json& version : definition["versions"]) {
                if (!version.is_object() || version.value("version_status", std::string()) != "ARCHIVED") continue;
                // A version archived while SUPERSEDED becomes SUPERSEDED again, and one archived
                // as a draft is a draft again. Without a record the fallback is PUBLISHED.
                version["version_status"] = version.value(kArchivedFrom, std::string("PUBLISHED"));
                // The record describes only the archive that has just ended, so it leaves the
                // document with it.
                version.erase(kArchivedFrom);
            }
        }
        server_.resources().update(row, definition);
        return HttpReply::envelope(definition);
    }

    // Replaces both names at once: a body with only name_en stores an empty Arabic name. Blank
    // names are refused before the definition is looked up.
    HttpReply rename(const SandboxRequest& request, const Caller& caller, const QString& definitionId) const {
        requireCatalogRight(caller, "laboratory.test_definition.update");
        const Json body = request.jsonObjectBody();
        const QString nameAr = readString(body, "name_ar").trimmed();
        const QString nameEn = readString(body, "name_en").trimmed();
        if (nameAr.isEmpty() && nameEn.isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("INVALID_NAME"), QStringLiteral("A name is required."));
        }
        ResourceRow row = definitionRow(caller, definitionId);
        Json definition = row.document;
        definition["name_ar"] = toStdString(nameAr);
        definition["name_en"] = toStdString(nameEn);
        // A version saved with names of its own is listed under them: it is renamed with its test.
        if (definition.contains("versions") && definition["versions"].is_array()) {
            // lifecycleOf prefers a version's own names, so leaving them would keep showing the
            // old name. Versions without the key are left without it and go on following the
            // definition.
            for (Json& version : definition["versions"]) {
                if (version.contains("name_ar")) version["name_ar"] = toStdString(nameAr);
                if (version.contains("name_en")) version["name_en"] = toStdString(nameEn);
            }
        }
        server_.resources().update(row, definition);
        return HttpReply::envelope(definition);
    }

    // Uses the same test as remove, so the answer tells what a delete would do at that moment.
    // False does not mean that the delete fails: remove then archives the definition.
    HttpReply canDelete(const Caller& caller, const QString& definitionId) const {
        requireCatalogRight(caller, "laboratory.test_definition.view");
        const QString reason = deleteBlocker(caller, definitionRow(caller, definitionId).document);
        return HttpReply::envelope(Json{{"can_delete", reason.isEmpty()}, {"reason", toStdString(reason)}});
    }

    // A definition that must stay for the records is archived instead.
    HttpReply remove(const Caller& caller, const QString& definitionId) const {
        requireCatalogRight(caller, "laboratory.test_definition.retire");
        const ResourceRow row = definitionRow(caller, definitionId);
        if (!deleteBlocker(caller, row.document).isEmpty()) {
            Json definition = row.document;
            definition["is_active"] = false;
            if (definition.contains("versions") && definition["versions"].is_array()) {
                for (Json& version : definition["versions"]) {
                    // Versions already archived are passed over, otherwise their record would be
                    // overwritten with ARCHIVED and the status to return to would be lost.
                    if (!version.is_object() || version.value("version_status", std::string()) == "ARCHIVED") continue;
                    version[kArchivedFrom] = version.value("version_status", std::string("DRAFT"));
                    version["version_status"] = "ARCHIVED";
                }
            }
            server_.resources().update(row, definition);
            return HttpReply::envelope(Json{{"action", "ARCHIVED"},
                                            {"message", "Definition archived: it is kept for its records."},
                                            {"uuid", toStdString(row.id)}});
        }
        server_.resources().remove(QLatin1String(kCatalogDefinitions), row.id, tenantScope(caller));
        return HttpReply::envelope(
            Json{{"action", "DELETED"}, {"message", "Definition deleted."}, {"uuid", toStdString(row.id)}});
    }

    // A copy of one of the tenant's definitions in the target scope, with a
    // draft of its newest version.
    HttpReply importTemplate(const SandboxRequest& request, const Caller& caller) const {
        requireCatalogRight(caller, "laboratory.test_definition.create");
        const Json body = request.jsonObjectBody();
        const QString scope = readString(body, "target_scope");
        if (scope != QLatin1String("FACILITY") && scope != QLatin1String("ORGANIZATION")) {
            throw ApiError::badRequest(QStringLiteral("INVALID_SCOPE"),
                                       QStringLiteral("target_scope must be FACILITY or ORGANIZATION."));
        }
        // A facility is demanded only for the FACILITY scope. For ORGANIZATION it may be missing,
        // and the copy then stores null.
        const QString facility = readString(body, "facility_id");
        if (scope == QLatin1String("FACILITY") && facility.isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("INVALID_SCOPE"), QStringLiteral("facility_id is required."));
        }
        // The template is named by its version (as the catalog lists it) or by its definition.
        const QString templateId = readString(body, "template_uuid");
        const Json source = definitionRow(caller, templateId).document;
        // The stored scope is compared in upper case. A FACILITY definition cannot serve as a
        // template, even for a caller of the same organization.
        const QString sourceScope = readString(source, "scope").toUpper();
        if (sourceScope != QLatin1String("ORGANIZATION") && sourceScope != QLatin1String("GLOBAL") &&
            sourceScope != QLatin1String("PLATFORM")) {
            throw ApiError::badRequest(QStringLiteral("INVALID_TEMPLATE"),
                                       QStringLiteral("Only organization and global tests are templates."));
        }
        Json copy = source;
        // The code gets a suffix from a fresh id, in the form AGG-SIEVE-1A2B3C4D, so that the copy
        // does not share its source's code and one template can be imported repeatedly.
        const QString code = readString(source, "code") + QLatin1Char('-') + newUuid().left(8).toUpper();
        copy["uuid"] = toStdString(newUuid());
        copy["code"] = toStdString(code);
        copy["scope"] = toStdString(scope);
        copy["facility_id"] = facility.isEmpty() ? Json() : Json(toStdString(facility));
        copy["is_active"] = true;
        Json versions = readArray(source, "versions");
        const std::optional<std::size_t> named = findVersion(source, templateId);
        // A template named by a version's id yields that version; named by its definition's id or
        // code it yields the last in the array. Of three versions, the id of the second picks
        // index 1, the definition's id index 2. A source without versions gives a draft with no
        // parameters.
        Json draft = versions.empty() ? Json{{"parameters", Json::array()}} : versions[named.value_or(versions.size() - 1)];
        // A new id, number and status make this a separate draft; the parameters, their ids and
        // the configuration stay as in the template.
        draft["uuid"] = toStdString(newUuid());
        draft["version_number"] = "1.0";
        draft["version_status"] = "DRAFT";
        // Replaces the copied array, so the source's version history does not travel with the
        // copy.
        copy["versions"] = Json::array({draft});
        insertRow(server_, kCatalogDefinitions, caller, caller.facility, copy);
        return HttpReply::envelope(
            Json{{"definition_uuid", copy["uuid"]}, {"code", toStdString(code)}, {"version_uuid", draft["uuid"]}});
    }

private:
    // The catalog belongs to the organization: a call that names no
    // facility needs the right at one of the organization's facilities.
    bool holdsCatalogRight(const Caller& caller, const char* right) const {
        // A facility named in the call is the only one checked. Otherwise the loop stops at the
        // first facility of the organization that grants the right; with no facilities the answer
        // is false.
        QStringList facilities{caller.facility};
        if (caller.facility.isEmpty()) {
            facilities.clear();
            const ResourceScope organization{std::nullopt, caller.organization, std::nullopt, std::nullopt};
            for (const ResourceRow& row : rowsIn(server_, facilitiesCollection, organization)) facilities << row.id;
        }
        for (const QString& facility : facilities) {
            if (security::holdsAtFacility(server_, caller.user.id, caller.organization, facility, QLatin1String(right)))
                return true;
        }
        return false;
    }

    // Called before the lookups in the methods that take an id, so a caller without the right gets
    // the same error whether or not the id exists.
    void requireCatalogRight(const Caller& caller, const char* right) const {
        if (!holdsCatalogRight(caller, right)) throw missingRight(right);
    }

    // An exact match that returns the first hit; no match is an ordinary result here, unlike in
    // definitionRow.
    std::optional<ResourceRow> definitionByCode(const Caller& caller, const QString& code) const {
        for (const ResourceRow& row : rowsIn(server_, kCatalogDefinitions, tenantScope(caller))) {
            if (readString(row.document, "code") == code) return row;
        }
        return std::nullopt;
    }

    // By id, else by one of its versions' ids, else by code: the catalog
    // page names definitions by the version it lists.
    ResourceRow definitionRow(const Caller& caller, const QString& idOrCode) const {
        // The direct lookup goes first because it needs no scan. The order also settles ties: an
        // id wins over a code with the same text.
        if (auto row = server_.resources().find(QLatin1String(kCatalogDefinitions), idOrCode, tenantScope(caller))) return *row;
        for (const ResourceRow& row : rowsIn(server_, kCatalogDefinitions, tenantScope(caller))) {
            if (findVersion(row.document, idOrCode)) return row;
        }
        if (auto row = definitionByCode(caller, idOrCode)) return *row;
        throw ApiError::notFound(QStringLiteral("Test definition not found."));
    }

    // Returns the position in the versions array, ignoring letter case in the id, or nothing when
    // the definition has no versions or none matches.
    static std::optional<std::size_t> findVersion(const Json& definition, const QString& versionId) {
        // One branch is a temporary, so the conditional yields a copy whose life the reference
        // prolongs. Callers therefore get an index, as a reference into this copy would dangle.
        const Json& versions = definition.contains("versions") ? definition.at("versions") : Json::array();
        for (std::size_t i = 0; i < versions.size(); ++i) {
            if (readString(versions[i], "uuid").compare(versionId, Qt::CaseInsensitive) == 0) return i;
        }
        return std::nullopt;
    }

    // For callers that have already established that the version exists and need only its
    // position.
    static std::size_t indexOf(const Json& definition, const QString& versionId) {
        if (auto index = findVersion(definition, versionId)) return *index;
        throw ApiError::notFound(QStringLiteral("Test version not found."));
    }

    // Scans the organization's definitions, as versions are not rows of their own. The index
    // belongs to the returned row's versions array and holds for copies of it until versions are
    // added or removed.
    std::pair<ResourceRow, std::size_t> versionRow(const Caller& caller, const QString& versionId) const {
        for (const ResourceRow& row : rowsIn(server_, kCatalogDefinitions, tenantScope(caller))) {
            if (auto index = findVersion(row.document, versionId)) return {row, *index};
        }
        throw ApiError::notFound(QStringLiteral("Test version not found."));
    }

    // A definition that requests use, or that has been published, is kept for the records.
    QString deleteBlocker(const Caller& caller, const Json& definition) const {
        if (isRequested(caller, definition)) return QStringLiteral("Laboratory requests use this test.");
        for (const Json& version : readArray(definition, "versions")) {
            const QString status = readString(version, "version_status");
            if (status == QLatin1String("PUBLISHED") || status == QLatin1String("SUPERSEDED")) {
                return QStringLiteral("A published version exists; deprecate the test instead.");
            }
        }
        return {};
    }

    // A request line names the test by its code or by one of its versions.
    bool isRequested(const Caller& caller, const Json& definition) const {
        const QString code = readString(definition, "code");
        for (const ResourceRow& request : rowsIn(server_, kRequests, tenantScope(caller))) {
            for (const Json& item : readArray(request.document, "items")) {
                // The empty checks here and below matter: a request line without a code or version
                // would otherwise match a definition or version that lacks one too.
                if (!code.isEmpty() && readString(item, "laboratory_test_code") == code) return true;
                const QString version = readString(item, "test_version_id");
                if (!version.isEmpty() && findVersion(definition, version)) return true;
            }
        }
        return false;
    }

    // Not owned: the server must outlive this object.
    SandboxServer& server_;
};

}  // namespace

void registerCatalogEndpoints(SandboxServer& server) {
    // Shared ownership: the two lambdas below hold a copy of the pointer, so the catalog stays
    // alive after this function returns, for as long as the handlers do.
    auto catalog = std::make_shared<CatalogStandIn>(server);
    auto& routes = server.routes();
    const QString base = QStringLiteral("/api/v1/laboratory/catalog/");
    const ScopeRule tenantWide = ScopeRule::organizationWide();
    const auto id = [](const PathParams& params) { return params.value(QStringLiteral("id")); };
    routes.addHandler("GET", base + "definitions/", tenantWide, standInCall(catalog, &CatalogStandIn::list));
    routes.addHandler("POST", base + "definitions/draft/", tenantWide, standInCall(catalog, &CatalogStandIn::saveDraft));
    routes.addHandler("POST", base + "import-template/", tenantWide, standInCall(catalog, &CatalogStandIn::importTemplate));
    routes.addHandler("GET", base + "versions/{id}/", tenantWide, standInCall(catalog, &CatalogStandIn::version, "id"));
    routes.addHandler("POST", base + "versions/{id}/publish/", tenantWide, standInCall(catalog, &CatalogStandIn::publish, "id"));
    // Reactivate and deprecate need a lambda because setActive takes a fixed flag besides the id
    // from the path.
    routes.addHandler("POST", base + "definitions/{id}/reactivate/", tenantWide,
                      [catalog, id](const SandboxRequest&, const Caller& c, const PathParams& p) {
                          return catalog->setActive(c, id(p), true);
                      });
    routes.addHandler("POST", base + "definitions/{id}/deprecate/", tenantWide,
                      [catalog, id](const SandboxRequest&, const Caller& c, const PathParams& p) {
                          return catalog->setActive(c, id(p), false);
                      });
    routes.addHandler("POST", base + "definitions/{id}/rename/", tenantWide, standInCall(catalog, &CatalogStandIn::rename, "id"));
    routes.addHandler("GET", base + "definitions/{id}/can-delete/", tenantWide,
                      standInCall(catalog, &CatalogStandIn::canDelete, "id"));
    routes.addHandler("DELETE", base + "definitions/{id}/", tenantWide, standInCall(catalog, &CatalogStandIn::remove, "id"));
}

}  // namespace nuvra::sandbox::laboratory
