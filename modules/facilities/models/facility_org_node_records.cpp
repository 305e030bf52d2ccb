#include "modules/facilities/models/facility_org_node_records.h"

#include "modules/facilities/models/facility_json.h"

namespace nuvra {

namespace {

using namespace facility_json;

const Json& objectOf(const Json& json, const char* what) {
    if (!json.is_object()) throw FacilityRecordError(QStringLiteral("The %1 is not a JSON object.").arg(QLatin1String(what)));
    return json;
}

template <typename T>
void apply(std::optional<T>& field, const std::optional<std::optional<T>>& change) {
    if (change) field = *change;
}

}  // namespace

FacilityOrgNodeDTO FacilityOrgNodeDTO::fromJson(const Json& json) {
    objectOf(json, "unit");
    FacilityOrgNodeDTO dto;
    dto.id = strictString(json, "id").value_or(QString());
    dto.facilityId = strictString(json, "facility_id").value_or(QString());
    dto.nodeType = strictString(json, "node_type").value_or(dto.nodeType);
    dto.code = strictString(json, "code").value_or(QString());
    dto.name = strictString(json, "name").value_or(QString());
    dto.facilityName = strictString(json, "facility_name");
    dto.facilityCode = strictString(json, "facility_code");
    dto.parentId = strictString(json, "parent_id");
    dto.parentName = strictString(json, "parent_name");
    dto.description = strictString(json, "description");
    dto.depth = strictWhole(json, "depth").value_or(0);
    dto.childrenCount = strictWhole(json, "children_count").value_or(0);
    dto.metadata = objectOrEmpty(json, "metadata");
    dto.isActive = strictBool(json, "is_active").value_or(true);
    dto.createdAt = isoDate(json, "created_at");
    dto.updatedAt = isoDate(json, "updated_at");
    return dto;
}

Json FacilityOrgNodeDTO::toJson() const {
    Json out = Json::object();
    out["id"] = toStdString(id);
    out["facility_id"] = toStdString(facilityId);
    out["node_type"] = toStdString(nodeType);
    out["code"] = toStdString(code);
    out["name"] = toStdString(name);
    putIfSet(out, "facility_name", facilityName);
    putIfSet(out, "facility_code", facilityCode);
    putIfSet(out, "parent_id", parentId);
    putIfSet(out, "parent_name", parentName);
    putIfSet(out, "description", description);
    out["depth"] = depth;
    out["children_count"] = childrenCount;
    out["metadata"] = metadata;
    out["is_active"] = isActive;
    putIfSet(out, "created_at", createdAt);
    putIfSet(out, "updated_at", updatedAt);
    return out;
}

FacilityOrgNodeFilterDTO FacilityOrgNodeFilterDTO::copyWith(const Changes& changes) const {
    FacilityOrgNodeFilterDTO copy = *this;
    apply(copy.facilityId, changes.facilityId);
    apply(copy.isActive, changes.isActive);
    apply(copy.nodeType, changes.nodeType);
    apply(copy.search, changes.search);
    if (changes.page) copy.page = *changes.page;
    return copy;
}

ApiQuery FacilityOrgNodeFilterDTO::toQueryParams() const {
    ApiQuery query;
    query.add(QStringLiteral("page"), page);
    query.add(QStringLiteral("page_size"), kPageSize);
    if (facilityId) query.addIfNotEmpty(QStringLiteral("facility_id"), *facilityId);
    if (nodeType) query.addIfNotEmpty(QStringLiteral("node_type"), *nodeType);
    if (isActive) query.add(QStringLiteral("is_active"), *isActive);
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
    return Json{{"new_parent_id", newParentId ? Json(newParentId->toStdString()) : Json(nullptr)}};
}

FacilityOrgNodeTreeResponseDTO FacilityOrgNodeTreeResponseDTO::fromJson(const Json& json) {
    objectOf(json, "unit tree");
    FacilityOrgNodeTreeResponseDTO tree;
    tree.facilityId = strictString(json, "facility_id").value_or(QString());
    tree.facilityName = strictString(json, "facility_name");
    if (const Json* nodes = findMember(json, "nodes")) {
        if (!nodes->is_array()) throw FacilityRecordError(QStringLiteral("The facility field \"nodes\" is not a list."));
        tree.nodes.reserve(nodes->size());
        for (const Json& node : *nodes) tree.nodes.push_back(FacilityOrgNodeDTO::fromJson(node));
    }
    tree.totalNodes = strictWhole(json, "total_nodes").value_or(qint64(tree.nodes.size()));
    return tree;
}

}  // namespace nuvra
