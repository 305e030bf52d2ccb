/*
 * Reads and writes organizational units, builds the query that lists them, and makes the request
 * bodies for creating, editing and moving one. Units go through a field table shared by reading
 * and writing, and the tree reader calls the unit reader for each list entry. Request bodies are
 * built by hand because they trim texts and leave out blank ones.
 */
#include "modules/facilities/models/facility_org_node_records.h"

#include "modules/facilities/models/facility_json.h"
#include "platform/common/json_record_fields.h"

namespace nuvra {

namespace {

using namespace facility_json;

const Json& objectOf(const Json& json, const char* what) {
    if (!json.is_object()) throw FacilityRecordError(QStringLiteral("The %1 is not a JSON object.").arg(QLatin1String(what)));
    return json;
}

// The outer optional says whether a change was given, the inner one is the new value. With "lab"
// as the current search, no change keeps "lab", while a change holding an empty optional clears
// it.
template <typename T>
void apply(std::optional<T>& field, const std::optional<std::optional<T>>& change) {
    if (change) field = *change;
}

using Node = FacilityOrgNodeDTO;
// Node type, depth, count and active flag take the struct's initial values when missing, so a bare
// unit is an active DEPARTMENT at depth 0.
constexpr auto kNodeFields = jsonFields(
    jsonField("id", &Node::id, fieldrule::text), jsonField("facility_id", &Node::facilityId, fieldrule::text),
    jsonField("node_type", &Node::nodeType, fieldrule::text), jsonField("code", &Node::code, fieldrule::text),
    jsonField("name", &Node::name, fieldrule::text), jsonField("facility_name", &Node::facilityName, fieldrule::optionalText),
    jsonField("facility_code", &Node::facilityCode, fieldrule::optionalText),
    jsonField("parent_id", &Node::parentId, fieldrule::optionalText),
    jsonField("parent_name", &Node::parentName, fieldrule::optionalText),
    jsonField("description", &Node::description, fieldrule::optionalText), jsonField("depth", &Node::depth, fieldrule::whole),
    jsonField("children_count", &Node::childrenCount, fieldrule::whole),
    jsonField("metadata", &Node::metadata, fieldrule::object), jsonField("is_active", &Node::isActive, fieldrule::flag),
    jsonField("created_at", &Node::createdAt, fieldrule::date), jsonField("updated_at", &Node::updatedAt, fieldrule::date));

}  // namespace

FacilityOrgNodeDTO FacilityOrgNodeDTO::fromJson(const Json& json) {
    objectOf(json, "unit");
    return readJsonRecord<FacilityOrgNodeDTO>(json, kNodeFields);
}

Json FacilityOrgNodeDTO::toJson() const { return writeJsonRecord(*this, kNodeFields, FacilityFieldWriter{}); }

FacilityOrgNodeFilterDTO FacilityOrgNodeFilterDTO::copyWith(const Changes& changes) const {
    FacilityOrgNodeFilterDTO copy = *this;
    apply(copy.facilityId, changes.facilityId);
    apply(copy.isActive, changes.isActive);
    apply(copy.nodeType, changes.nodeType);
    apply(copy.search, changes.search);
    // The page is not reset when another filter changes: a copy of page 4 with a new node type
    // still asks for page 4 unless the caller also gives a page.
    if (changes.page) copy.page = *changes.page;
    return copy;
}

ApiQuery FacilityOrgNodeFilterDTO::toQueryParams() const {
    ApiQuery query;
    query.add(QStringLiteral("page"), page);
    query.add(QStringLiteral("page_size"), kPageSize);
    if (facilityId) query.addIfNotEmpty(QStringLiteral("facility_id"), *facilityId);
    if (nodeType) query.addIfNotEmpty(QStringLiteral("node_type"), *nodeType);
    // Tests whether the flag is set, not its value, so false is sent as a filter of its own.
    if (isActive) query.add(QStringLiteral("is_active"), *isActive);
    // Trimmed before the empty check, so a search of blanks sends no parameter.
    if (search) query.addIfNotEmpty(QStringLiteral("search"), search->trimmed());
    return query;
}

namespace {

// A text trimmed, or none when nothing is left.
std::optional<QString> trimmedText(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    QString trimmed = text->trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    return trimmed;
}

}  // namespace

Json FacilityOrgNodeCreateDTO::toJson() const {
    Json json{{"facility_id", facilityId.toStdString()},
              {"node_type", nodeType.toStdString()},
              {"code", code.trimmed().toStdString()},
              {"name", name.trimmed().toStdString()}};
    // A new top-level unit has no parent_id key at all, unlike a move, which sends null.
    if (parentId && !parentId->isEmpty()) json["parent_id"] = parentId->toStdString();
    if (const auto text = trimmedText(description)) json["description"] = text->toStdString();
    json["metadata"] = Json::object();
    return json;
}

Json FacilityOrgNodeUpdateDTO::toJson() const {
    Json json{{"name", name.trimmed().toStdString()}};
    if (const auto text = trimmedText(description)) json["description"] = text->toStdString();
    return json;
}

Json FacilityOrgNodeMoveDTO::toJson() const {
    // The key is present even for the top level. Both branches are wrapped in Json because the
    // conditional needs one common type for a string and a null.
    return Json{{"new_parent_id", newParentId ? Json(newParentId->toStdString()) : Json(nullptr)}};
}

FacilityOrgNodeTreeResponseDTO FacilityOrgNodeTreeResponseDTO::fromJson(const Json& json) {
    objectOf(json, "unit tree");
    FacilityOrgNodeTreeResponseDTO tree;
    tree.facilityId = strictString(json, "facility_id").value_or(QString());
    tree.facilityName = strictString(json, "facility_name");
    if (const Json* nodes = findMember(json, "nodes")) {
        // A missing list leaves the tree empty, but a text or an object in its place is an error.
        if (!nodes->is_array()) throw FacilityRecordError(QStringLiteral("The facility field \"nodes\" is not a list."));
        tree.nodes.reserve(nodes->size());
        // One malformed unit throws out of the loop, so no partial tree is returned.
        for (const Json& node : *nodes) tree.nodes.push_back(FacilityOrgNodeDTO::fromJson(node));
    }
    // A given total wins over the number of units read; without one, two listed units give 2.
    tree.totalNodes = strictWhole(json, "total_nodes").value_or(qint64(tree.nodes.size()));
    return tree;
}

}  // namespace nuvra
