/*
 * Keeps one stored row per entity type and scope, holding a published list, an optional draft and
 * a version. mergeDraft changes only the draft, publishDraft turns it into the published list, and
 * workspaceDefinitions reads either. While no draft is pending the published list stands in for
 * it, so a first edit starts from what is in force. Entries must arrive with a text
 * attribute_code, unique in the list; that is not checked here.
 */
#include "sandbox/dynamic_attributes/dynamic_attribute_workspaces.h"

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

#include <QUuid>

namespace nuvra::sandbox::dynamic_attributes {

namespace {

// "Facility" and "facility" at GLOBAL both give "facility|GLOBAL|", so letter case does not split
// a workspace.
QString rowId(const WorkspaceKey& key) {
    return key.entityType.toLower() + QLatin1Char('|') + key.scopeType + QLatin1Char('|') + key.scopeId;
}

std::optional<ResourceRow> findRow(SandboxServer& server, const WorkspaceKey& key) {
    return server.resources().find(QLatin1String(workspacesCollection), rowId(key), {});
}

// Used by the two writers only, so a read never creates a row. Version 0 means never published,
// and the first publish gives 1.
ResourceRow loadOrCreate(SandboxServer& server, const WorkspaceKey& key) {
    if (auto row = findRow(server, key)) return *row;
    ResourceRow row;
    row.collection = QLatin1String(workspacesCollection);
    row.id = rowId(key);
    row.document = Json{{"entity_type", toStdString(key.entityType)},
                        {"scope_type", toStdString(key.scopeType)},
                        {"scope_id", toStdString(key.scopeId)},
                        {"version", 0},
                        {"published", Json::array()},
                        {"draft", nullptr}};
    return server.resources().insert(row);
}

Json currentDraft(const Json& document) {
    const Json* draft = findMember(document, "draft");
    // An empty array counts as a draft, one that removes every field; a null or missing draft
    // falls back to the published list.
    return draft && draft->is_array() ? *draft : readArray(document, "published");
}

// A stored definition made from a checked draft entry, keeping the uuid and
// version of the definition it replaces.
Json definitionOf(const Json& entry, const WorkspaceKey& key, const Json* previous) {
    const auto textOr = [&](const char* name, const std::string& fallback) {
        const Json* value = findMember(entry, name);
        return value && value->is_string() ? value->get<std::string>() : fallback;
    };
    const auto objectOf = [&](const char* name) {
        const Json* value = findMember(entry, name);
        return value && value->is_object() ? *value : Json::object();
    };
    const std::string code = entry["attribute_code"].get<std::string>();
    const Json* defaultValue = findMember(entry, "default_value");
    // previous supplies the uuid and version alone. The rest does not look at it, so a member left
    // out of the entry falls to its default, not its old value: an edit without category gives
    // GENERAL.
    return Json{
        {"uuid",
         previous ? (*previous)["uuid"].get<std::string>() : toStdString(QUuid::createUuid().toString(QUuid::WithoutBraces))},
        {"attribute_code", code},
        {"display_name", textOr("display_name", code)},
        {"data_type", textOr("data_type", "STRING")},
        {"target_entity_type", toStdString(key.entityType)},
        {"category", textOr("category", "GENERAL")},
        {"is_required", readBool(entry, "is_required", false)},
        {"is_searchable", true},
        {"is_filterable", true},
        {"default_value", defaultValue && defaultValue->is_string() ? *defaultValue : Json(nullptr)},
        {"scope_type", toStdString(key.scopeType)},
        {"scope_id", key.scopeId.isEmpty() ? Json(nullptr) : Json(toStdString(key.scopeId))},
        {"status", "ACTIVE"},
        {"version", previous ? readInt(*previous, "version", 1) : 1},
        {"configuration_json", objectOf("configuration_json")},
        {"validation_rules_json", objectOf("validation_rules_json")},
        {"layout_rules_json", objectOf("layout_rules_json")},
        {"display_name_ar", textOr("display_name_ar", "")},
        {"display_name_en", textOr("display_name_en", "")},
    };
}

}  // namespace

Json workspaceDefinitions(SandboxServer& server, const WorkspaceKey& key, bool withDraft) {
    const auto row = findRow(server, key);
    if (!row) return Json::array();
    return withDraft ? currentDraft(row->document) : readArray(row->document, "published");
}

Json mergeDraft(SandboxServer& server, const WorkspaceKey& key, const Json& entries) {
    const ResourceRow row = loadOrCreate(server, key);
    // Must stay unchanged while the draft is built: storedWithCode hands out pointers into it.
    const Json stored = currentDraft(row.document);
    const auto storedWithCode = [&](const Json& code) -> const Json* {
        auto found = std::find_if(stored.begin(), stored.end(), [&](const Json& d) { return d["attribute_code"] == code; });
        return found == stored.end() ? nullptr : &*found;
    };
    const auto mentioned = [&](const Json& code) {
        return std::any_of(entries.begin(), entries.end(), [&](const Json& e) { return e["attribute_code"] == code; });
    };
    // The sent fields take the places the stored ones they name held, in the order sent; the others
    // keep theirs and new fields follow, so a reordered form is kept as it was reordered.
    Json draft = Json::array();
    // Moves forward across calls, so each sent entry fills at most one place; new codes are passed
    // over here and added at the end.
    auto sent = entries.begin();
    const auto nextKnown = [&]() -> const Json* {
        for (; sent != entries.end(); ++sent) {
            if (storedWithCode((*sent)["attribute_code"]) != nullptr) return &*sent++;
        }
        return nullptr;
    };
    // With a, b, c stored and c, x, a sent: c takes a's place, b stays, a takes c's place and x
    // goes last, giving c, b, a, x.
    for (const Json& definition : stored) {
        if (!mentioned(definition["attribute_code"])) {
            draft.push_back(definition);
            continue;
        }
        const Json* entry = nextKnown();
        // A deleted entry uses up its place without filling it.
        if (entry == nullptr || readBool(*entry, "deleted", false)) continue;
        // Looked up by the entry's own code, not by the place it takes; otherwise a moved field
        // would take over another one's uuid.
        draft.push_back(definitionOf(*entry, key, storedWithCode((*entry)["attribute_code"])));
    }
    for (const Json& entry : entries) {
        // Deleting a code that is not stored does nothing.
        if (readBool(entry, "deleted", false) || storedWithCode(entry["attribute_code"]) != nullptr) continue;
        draft.push_back(definitionOf(entry, key, nullptr));
    }
    Json document = row.document;
    document["draft"] = draft;
    server.resources().update(row, document);
    return draft;
}

qint64 publishDraft(SandboxServer& server, const WorkspaceKey& key) {
    const ResourceRow row = loadOrCreate(server, key);
    const qint64 version = readInt(row.document, "version", 0) + 1;
    // Without a draft this publishes the current list again under the next version. Each
    // definition gets that version, changed or not.
    Json published = currentDraft(row.document);
    for (Json& definition : published) definition["version"] = version;
    Json document = row.document;
    document["published"] = published;
    document["draft"] = nullptr;
    document["version"] = version;
    // The list, the cleared draft and the version go into one update, so they change together.
    server.resources().update(row, document);
    return version;
}

}  // namespace nuvra::sandbox::dynamic_attributes
