/*
 * Stores theme packages as rows of one collection and answers with them in a fixed wire form. A
 * row's document holds the editable package JSON with its version and status, a map of frozen
 * published snapshots, and the active version's name. Edits change the editable part alone;
 * publishing copies it into the map, and activating points at one of the copies. Callers with the
 * manage right see the editable part, others the active snapshot. The methods that write for a
 * caller check that right before they read the store, while seeding and row re-keying take no
 * caller.
 */
#include "sandbox/theme/theme_package_store.h"

#include "sandbox/api_error.h"
#include "sandbox/caller_rows.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"

#include <QUuid>

#include <array>

namespace nuvra::sandbox {

namespace {

// The caller's tenant and organization limit the lookup; the other two members stay unset. Finding
// a row by its key under this scope therefore misses one that belongs to another organization of
// the same tenant, which upsert has to tell apart from an unused id.
ResourceScope scopeOf(const Caller& caller) {
    return ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt};
}

// Package ids belong to their tenant: rows are keyed "<tenant>/<id>", so an
// id taken elsewhere neither shows through nor blocks this tenant.
QString rowKey(const QString& tenant, const QString& id) { return tenant + QLatin1Char('/') + id; }
// Cuts at the first slash, so "t1/theme-a" gives "theme-a", and an id that itself has a slash
// comes back whole as long as the tenant has none. Without any slash indexOf gives -1, mid starts
// at 0 and the id is returned unchanged.
QString packageIdOf(const ResourceRow& row) { return row.id.mid(row.id.indexOf(QLatin1Char('/')) + 1); }

// Answers yes or no for the read paths, which pick what to show by it; the write paths use
// requireManager, which refuses the request instead.
bool canManage(SandboxServer& server, const Caller& caller) {
    return security::accessAt(server, caller.user.id, caller.organization, {}).holds(kThemeManageRight);
}

// The package JSON is passed in because it may be the editable one or a snapshot. Version and
// status come from the row, where they describe the editable one, so whoever passes a snapshot
// must overwrite both afterwards.
Json wireItem(const ResourceRow& row, const Json& packageJson) {
    return Json{{"id", packageIdOf(row).toStdString()},
                {"family_code", row.document.value("family_code", "")},
                {"version", row.document.value("version", "")},
                {"status", row.document.value("status", "draft")},
                {"package_json", packageJson}};
}

Json currentItem(const ResourceRow& row) { return wireItem(row, row.document.value("package_json", Json::object())); }

// The family's active published version as a list item; none without one.
std::optional<Json> activeItem(const ResourceRow& row) {
    // The member is null until a version becomes active, and activate sets it back to null when
    // another package of the family takes over.
    const Json active = row.document.value("active_version", Json(nullptr));
    const Json versions = row.document.value("versions", Json::object());
    // The name must also be a key of the map: operator[] on a const Json needs an existing key and
    // does not add a missing one.
    if (!active.is_string() || !versions.contains(active.get<std::string>())) return std::nullopt;
    Json item = wireItem(row, versions[active.get<std::string>()].value("package_json", Json::object()));
    item["version"] = active;
    item["status"] = "published";
    return item;
}

// Drafts are the administrators' work in progress: everyone else sees the
// family's active published version, and nothing of a package without one.
std::optional<Json> itemFor(SandboxServer& server, const Caller& caller, const ResourceRow& row) {
    // The right decides, not the package's state: a manager gets the editable JSON even when an
    // active version exists.
    if (canManage(server, caller)) return currentItem(row);
    return activeItem(row);
}

// A version text "major.minor.patch" as numbers; none for any other form.
std::optional<std::array<int, 3>> versionNumbers(const std::string& text) {
    // Numbers rather than text, so that "2.0.10" ranks above "2.0.9". Texts such as "1.0" or
    // "1.0.0-beta" and negative parts give none, and the callers pass over such versions when they
    // look for the greatest.
    const QStringList parts = QString::fromStdString(text).split(QLatin1Char('.'));
    if (parts.size() != 3) return std::nullopt;
    std::array<int, 3> numbers{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        numbers[size_t(i)] = parts[i].toInt(&ok);
        if (!ok || numbers[size_t(i)] < 0) return std::nullopt;
    }
    return numbers;
}

// The version after the greatest published one (its patch number plus one):
// the version an edit of a published package is drafted as.
std::string nextVersion(const Json& versions) {
    // The search starts at 1.0.0, so a map without a greater version leads to 1.0.1. With 1.0.0,
    // 1.2.3 and 1.1.9 published, the array comparison keeps {1, 2, 3} and the result is 1.2.4.
    std::array<int, 3> greatest{1, 0, 0};
    for (auto it = versions.begin(); it != versions.end(); ++it) {
        if (const auto numbers = versionNumbers(it.key()); numbers && *numbers > greatest) greatest = *numbers;
    }
    std::string next;
    do {
        ++greatest[2];
        next = std::to_string(greatest[0]) + '.' + std::to_string(greatest[1]) + '.' + std::to_string(greatest[2]);
    } while (versions.contains(next));
    return next;
}

// Blank text counts as missing, and the result is trimmed, so the ids and versions taken from a
// request this way carry no outer spaces. The field name goes into the error for the client.
QString requiredText(const Json& body, const char* field) {
    const Json* value = findMember(body, field);
    if (value == nullptr || !value->is_string() || QString::fromStdString(value->get<std::string>()).trimmed().isEmpty()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("%1 is required.").arg(QLatin1String(field)), Json{{"field", field}});
    }
    return QString::fromStdString(value->get<std::string>()).trimmed();
}

// A text member that may be left out (or null); any other kind is refused.
std::string optionalText(const Json& object, const char* field, const std::string& fallback) {
    // The text is returned as sent, untrimmed, and an empty one is kept rather than replaced by
    // the fallback. Some callers use this mainly for its refusal of a wrong kind.
    const Json* value = findMember(object, field);
    if (value == nullptr || value->is_null()) return fallback;
    if (!value->is_string()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"),
                                   QStringLiteral("%1 must be a text.").arg(QLatin1String(field)), Json{{"field", field}});
    }
    return value->get<std::string>();
}

void requireManager(SandboxServer& server, const Caller& caller) { security::requireRight(server, caller, kThemeManageRight); }

// The package JSON with its metadata status (and version) replaced.
Json withStatus(Json packageJson, const char* status, const std::optional<QString>& version = std::nullopt) {
    // Works on its own copy, so the caller's JSON stays as it was. A missing or non-object
    // metadata becomes an object before the writes below, and without a version argument the
    // version already in the metadata stays.
    if (!packageJson.is_object()) packageJson = Json::object();
    Json& metadata = packageJson["metadata"];
    if (!metadata.is_object()) metadata = Json::object();
    metadata["status"] = status;
    if (version) metadata["version"] = version->toStdString();
    return packageJson;
}

// Key order aside, the same document.
bool sameContent(const Json& a, const Json& b) { return nlohmann::json::parse(a.dump()) == nlohmann::json::parse(b.dump()); }

// A written package may say "published" only as the very snapshot of its
// version; anything else enters as a draft, since only publishing makes one.
Json admittedPackage(const Json& packageJson, const Json& versions, const std::string& version) {
    // A status other than "published" passes through unchanged; this check concerns that one claim
    // alone.
    const Json metadata = packageJson.value("metadata", Json::object());
    if (!metadata.is_object() || metadata.value("status", Json("draft")) != "published") return packageJson;
    // The whole JSON is compared, metadata included. Sending back the stored snapshot of 2.0.0
    // untouched keeps it published, while the same package with one colour changed fails the
    // comparison and is turned into a draft.
    if (versions.is_object() && versions.contains(version) &&
        sameContent(versions[version].value("package_json", Json()), packageJson))
        return packageJson;
    return withStatus(packageJson, "draft");
}

std::string statusOf(const Json& packageJson) {
    return optionalText(packageJson.value("metadata", Json::object()), "status", "draft");
}

}  // namespace

// The family's newest published version as a list item; none before the first.
std::optional<Json> newestPublishedItem(const ResourceRow& row) {
    // Newest is by number and may differ from the active version: with 1.0.0 active and 2.0.0
    // published later, this returns 2.0.0 while activeItem returns 1.0.0.
    const Json versions = row.document.value("versions", Json::object());
    // Empty at first instead of a lowest number, so that a family whose sole version is 0.9.0
    // still has a newest one. Versions in another form are skipped, and if nothing else is there
    // the result is none.
    std::optional<std::array<int, 3>> newest;
    std::string chosen;
    for (auto it = versions.begin(); it != versions.end(); ++it) {
        const auto numbers = versionNumbers(it.key());
        if (numbers && (!newest || *numbers > *newest)) {
            newest = numbers;
            chosen = it.key();
        }
    }
    if (!newest) return std::nullopt;
    Json item = wireItem(row, versions[chosen].value("package_json", Json::object()));
    item["version"] = chosen;
    item["status"] = "published";
    return item;
}

Json ThemePackageStore::list(const Caller& caller) const {
    ListQuery query;
    query.collection = QLatin1String(collection);
    query.scope = scopeOf(caller);
    query.order = ListQuery::Order{QStringLiteral("$.family_code"), false};
    // Limits the rows, not the items: a row can give none, one or two, so the array may be longer
    // than this.
    query.limit = 500;
    Json items = Json::array();
    for (const ResourceRow& row : server.resources().list(query).rows) {
        auto item = itemFor(server, caller, row);
        if (!item) continue;
        // Read before the item is moved from in the next line. It is also true for a package that
        // was never published, where newestPublishedItem gives none and nothing is added. Callers
        // without the right get published items here and so never a second one. For a manager, a
        // draft 2.0.1 over published 1.0.0 and 2.0.0 yields two items, 2.0.1 and 2.0.0.
        const bool draftOverPublished = item->value("status", "") != "published";
        items.push_back(std::move(*item));
        // While the next version is drafted, the family's newest published version stays
        // listed: the one the last edit was published as, which Apply then applies.
        if (draftOverPublished) {
            if (auto published = newestPublishedItem(row)) items.push_back(std::move(*published));
        }
    }
    return items;
}

Json ThemePackageStore::item(const Caller& caller, const QString& id) const {
    const auto row = server.resources().find(QLatin1String(collection), rowKey(caller.tenant, id), scopeOf(caller));
    // An unknown id and a package the caller may not see end in the same answer, so a person
    // without the right cannot learn from it that a draft exists.
    const auto visible = row ? itemFor(server, caller, *row) : std::nullopt;
    if (!visible) throw ApiError::notFound(QStringLiteral("Theme package not found."));
    return *visible;
}

Json ThemePackageStore::publishedVersion(const Caller& caller, const QString& familyCode,
                                         const std::optional<QString>& version) const {
    ListQuery query;
    query.collection = QLatin1String(collection);
    query.scope = scopeOf(caller);
    query.conditions.push_back({QStringLiteral("$.family_code"), familyCode});
    query.limit = 500;
    // Several packages may share a family code, so the search goes on past rows that lack the
    // wanted version. Without a requested version a row counts only through its active one, and
    // the first match wins; activate clears the others so that the answer does not depend on row
    // order.
    for (const ResourceRow& row : server.resources().list(query).rows) {
        const Json versions = row.document.value("versions", Json::object());
        const Json active = row.document.value("active_version", Json(nullptr));
        std::string wanted;
        if (version)
            wanted = version->toStdString();
        else if (active.is_string())
            wanted = active.get<std::string>();
        else
            continue;
        if (!versions.contains(wanted)) continue;
        Json published = wireItem(row, versions[wanted]["package_json"]);
        published["version"] = wanted;
        published["status"] = "published";
        return published;
    }
    throw ApiError::notFound(QStringLiteral("No published version of this theme family."));
}

// Checks the request in full before writing, then either edits the caller's existing row or
// inserts a new one. The returned flag tells the two apart.
ThemePackageStore::Upserted ThemePackageStore::upsert(const Caller& caller, const Json& body) {
    requireManager(server, caller);
    const Json* sentJson = findMember(body, "package_json");
    if (sentJson == nullptr || !sentJson->is_object()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("package_json must be an object."),
                                   Json{{"field", "package_json"}});
    }
    // An empty draft theme (no id and no code, as an import of "{}" gives) is
    // stored as a new untitled package of its own family.
    Json untitled;
    // Points at the sent JSON or at the completed copy. The comparisons with sentJson below use
    // this to tell whether the id and family come from the request or were generated here, and the
    // copy is declared outside the block so that the pointer stays valid.
    const Json* packageJson = sentJson;
    // Both must be missing or empty. If just one is given, requiredText below refuses the request
    // for the other, and a text of spaces is not empty here, so it is refused there too.
    if (optionalText(body, "id", "").empty() && optionalText(body, "family_code", "").empty()) {
        const std::string newId = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
        // The request body is const, so the generated names go into a copy. An id starting
        // "3f2a9c1e" gives the code "untitled-3f2a9c1e", which keeps separate imports in families
        // of their own.
        untitled = *sentJson;
        if (!untitled["metadata"].is_object()) untitled["metadata"] = Json::object();
        untitled["metadata"]["id"] = newId;
        untitled["metadata"]["code"] = "untitled-" + newId.substr(0, 8);
        packageJson = &untitled;
    }
    const QString id = packageJson == sentJson ? requiredText(body, "id")
                                               : QString::fromStdString(untitled["metadata"]["id"].get<std::string>());
    const QString family = packageJson == sentJson ? requiredText(body, "family_code")
                                                   : QString::fromStdString(untitled["metadata"]["code"].get<std::string>());
    const Json* metadataMember = findMember(*packageJson, "metadata");
    if (metadataMember != nullptr && !metadataMember->is_null() && !metadataMember->is_object()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("package_json.metadata must be an object."),
                                   Json{{"field", "package_json.metadata"}});
    }
    const Json given = metadataMember != nullptr && metadataMember->is_object() ? *metadataMember : Json::object();
    optionalText(given, "status", "draft");  // a status of another kind is refused
    Json document = Json::object();
    const QString key = rowKey(caller.tenant, id);
    if (auto existing = server.resources().find(QLatin1String(collection), key, scopeOf(caller))) {
        document = existing->document;
        // An edit cannot move a package to another family: its published versions and active
        // version are looked up by the stored family code and would move along with it.
        if (document.value("family_code", "") != family.toStdString()) {
            throw ApiError(409, QStringLiteral("FAMILY_MISMATCH"),
                           QStringLiteral("The theme package belongs to another family."));
        }
        // Without a version in the metadata the edit keeps working on the stored one.
        std::string version = optionalText(given, "version", document.value("version", "1.0.0"));
        const Json versions = document.value("versions", Json::object());
        Json admitted = admittedPackage(*packageJson, versions, version);
        // A published version never changes: its edit is the draft of the next one.
        if (statusOf(admitted) == "draft" && versions.contains(version)) {
            version = nextVersion(versions);
            admitted = withStatus(admitted, "draft", QString::fromStdString(version));
        }
        // These three describe the editable package and change together. The versions map and the
        // active version come over from the existing document untouched, so a save does not alter
        // what people without the right see.
        document["package_json"] = admitted;
        document["version"] = version;
        document["status"] = statusOf(admitted);
        server.resources().update(*existing, document);
        return Upserted{id, false};
    }
    // Looks again by key without a scope, to find a row the scoped lookup above could not see.
    if (server.resources().find(QLatin1String(collection), key, ResourceScope{})) {
        // Another organization of the tenant has it.
        throw ApiError(409, QStringLiteral("ALREADY_EXISTS"), QStringLiteral("This theme package id is taken."));
    }
    // There is no version yet that the package could match, so one that claims to be published is
    // stored as a draft. A package created here goes through publish to get its first version.
    const Json admitted = admittedPackage(*packageJson, Json::object(), {});
    document = Json{{"family_code", family.toStdString()}, {"version", optionalText(given, "version", "1.0.0")},
                    {"status", statusOf(admitted)},        {"package_json", admitted},
                    {"versions", Json::object()},          {"active_version", nullptr}};
    ResourceRow row = rowForCaller(caller, collection, document);
    // Rows are looked up by tenant key, so the row needs it in place of any other id before it is
    // inserted.
    row.id = key;
    server.resources().insert(row);
    return Upserted{id, true};
}

// Freezes the current editable package under the version the request names. That name need not be
// the draft's: a draft marked 1.0.1 can be published as 2.0.0.
Json ThemePackageStore::publish(const Caller& caller, const QString& id, const Json& body) {
    requireManager(server, caller);
    auto row = server.resources().find(QLatin1String(collection), rowKey(caller.tenant, id), scopeOf(caller));
    if (!row) throw ApiError::notFound(QStringLiteral("Theme package not found."));
    const QString version = requiredText(body, "version");
    const Json* tokens = findMember(body, "compiled_tokens_json");
    if (tokens == nullptr || !tokens->is_object()) {
        throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("compiled_tokens_json must be an object."),
                                   Json{{"field", "compiled_tokens_json"}});
    }
    Json document = row->document;
    // A reference into the copied document, so the entry added through it is saved with the rest,
    // while the row as read stays unchanged.
    Json& versions = document["versions"];
    if (!versions.is_object()) versions = Json::object();
    // Refusing an existing name is what keeps a published snapshot from being overwritten.
    if (versions.contains(version.toStdString())) {
        throw ApiError(409, QStringLiteral("VERSION_EXISTS"), QStringLiteral("This version is already published."));
    }
    // The status and version are written into the snapshot's own metadata. The editable package
    // becomes the same JSON below, so a client that sends it back unchanged is recognised by
    // admittedPackage.
    const Json snapshot = withStatus(document.value("package_json", Json::object()), "published", version);
    versions[version.toStdString()] = Json{{"package_json", snapshot},
                                           {"compiled_tokens_json", *tokens},
                                           {"changelog", optionalText(body, "changelog", "")},
                                           {"published_at", server.resources().timestampNow().toStdString()},
                                           {"published_by", caller.user.id.toStdString()}};
    document["package_json"] = snapshot;
    document["status"] = "published";
    document["version"] = version.toStdString();
    // The first published version becomes active by itself; later ones wait for activate. After
    // publishing 1.0.0 and then 1.0.1, readers without the right still get 1.0.0.
    if (!document.value("active_version", Json(nullptr)).is_string()) document["active_version"] = version.toStdString();
    const ResourceRow updated = server.resources().update(*row, document);
    return currentItem(updated);
}

// Only moves the pointer: the editable package, its status and the snapshots stay as they are.
// Naming an older published version is therefore the way back from a newer one.
Json ThemePackageStore::activate(const Caller& caller, const QString& id, const Json& body) {
    requireManager(server, caller);
    auto row = server.resources().find(QLatin1String(collection), rowKey(caller.tenant, id), scopeOf(caller));
    if (!row) throw ApiError::notFound(QStringLiteral("Theme package not found."));
    const QString version = requiredText(body, "version");
    if (!row->document.value("versions", Json::object()).contains(version.toStdString())) {
        throw ApiError::notFound(QStringLiteral("This version is not published."));
    }
    // One active version per family: other packages of the family step back.
    ListQuery query;
    query.collection = QLatin1String(collection);
    query.scope = scopeOf(caller);
    query.conditions.push_back({QStringLiteral("$.family_code"), QString::fromStdString(row->document.value("family_code", ""))});
    query.limit = 500;
    for (const ResourceRow& other : server.resources().list(query).rows) {
        // The package itself is skipped because it is written after the loop, and rows without an
        // active version need no write.
        if (other.id == row->id || other.document.value("active_version", Json(nullptr)).is_null()) continue;
        Json cleared = other.document;
        cleared["active_version"] = nullptr;
        server.resources().update(other, cleared);
    }
    Json document = row->document;
    document["active_version"] = version.toStdString();
    server.resources().update(*row, document);
    return Json{{"id", id.toStdString()}, {"active_version", version.toStdString()}};
}

// Copies a snapshot over the editable package, replacing whatever draft was there; the snapshot
// and the active version stay. The draft keeps the old number at first: after restoring 1.0.0 with
// 2.0.0 also published, the next edit through upsert becomes 2.0.1.
Json ThemePackageStore::restoreDraft(const Caller& caller, const QString& id, const Json& body) {
    requireManager(server, caller);
    auto row = server.resources().find(QLatin1String(collection), rowKey(caller.tenant, id), scopeOf(caller));
    if (!row) throw ApiError::notFound(QStringLiteral("Theme package not found."));
    const QString version = requiredText(body, "version");
    const Json versions = row->document.value("versions", Json::object());
    if (!versions.contains(version.toStdString())) throw ApiError::notFound(QStringLiteral("This version is not published."));
    Json document = row->document;
    document["package_json"] = withStatus(versions[version.toStdString()]["package_json"], "draft");
    document["status"] = "draft";
    document["version"] = version.toStdString();
    const ResourceRow updated = server.resources().update(*row, document);
    return currentItem(updated);
}

// Writes a published package directly, without a caller or the publish step, which upsert would
// not allow.
void ThemePackageStore::seed(const QString& tenantId, const QString& organizationId, const Json& packageJson) {
    const Json metadata = packageJson.value("metadata", Json::object());
    const QString id = QString::fromStdString(metadata.value("id", ""));
    // The key is searched in all organizations of the tenant, and an existing row is left alone,
    // so running the seed again does not undo later edits.
    if (server.resources().find(QLatin1String(collection), rowKey(tenantId, id), ResourceScope{})) return;
    const std::string version = metadata.value("version", "1.0.0");
    // A missing status means published here, whereas statusOf takes it as a draft.
    const bool published = metadata.value("status", "published") == "published";
    ResourceRow row;
    row.collection = QLatin1String(collection);
    row.id = rowKey(tenantId, id);
    row.tenant = tenantId;
    row.organization = organizationId;
    // Metadata with code "a", version "1.0.0" and no status gives a published row whose map holds
    // the one entry "1.0.0", which is also active. For a draft the map is empty and the active
    // version null, the same shape upsert creates.
    row.document = Json{
        {"family_code", metadata.value("code", "")},
        {"version", version},
        {"status", published ? "published" : "draft"},
        {"package_json", packageJson},
        // A draft has no published version to resolve.
        {"versions",
         published ? Json{{version,
                           {{"package_json", packageJson}, {"compiled_tokens_json", Json::object()}, {"changelog", "Demo data"}}}}
                   : Json::object()},
        {"active_version", published ? Json(version) : Json(nullptr)}};
    server.resources().insert(row);
}

// Turns "theme-a" of tenant "t1" into "t1/theme-a". Ids that already contain a slash are left out,
// so a second run changes nothing.
void ThemePackageStore::keyRowsByTenant() {
    server.database().run(QStringLiteral("UPDATE resources SET id = tenant_id || '/' || id"
                                         " WHERE collection = ? AND instr(id, '/') = 0"),
                          {QString::fromLatin1(collection)});
}

}  // namespace nuvra::sandbox
