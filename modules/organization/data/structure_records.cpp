/*
 * Turns the JSON records of the organization structure into DTOs, throwing StructureFieldError as
 * soon as a member has the wrong kind. Each mapper first makes sure the record is an object, then
 * reads its texts through the strict readers, so a missing or null member falls back to an empty
 * optional, an empty text or the DTO's default. The tree mapper calls itself for each child.
 */
#include "modules/organization/data/structure_records.h"

#include "modules/organization/data/wire_text.h"

#include <cmath>

namespace nuvra {

namespace {

void requireObject(const Json& json) {
    if (!json.is_object()) throw StructureFieldError("record", "an object");
}

// Missing or null counts as 0. A fraction is cut toward zero, so 3.9 gives 3 and -3.9 gives -3; a
// number sent as text, such as "3", throws.
qint64 staffCountOf(const Json& json) {
    const Json* member = findMember(json, "staff_count");
    if (!member) return 0;
    if (!member->is_number()) throw StructureFieldError("staff_count", "a number");
    if (member->is_number_integer()) return member->get<qint64>();
    const double value = member->get<double>();
    if (!std::isfinite(value)) throw StructureFieldError("staff_count", "a finite number");
    return qint64(std::trunc(value));
}

// Departments and units are both structure units: the same id, code and
// name, read first.
template <typename StructureUnit>
StructureUnit structureUnitOf(const Json& json) {
    requireObject(json);
    StructureUnit dto;
    dto.id = strictText(json, "id");
    // "code" is read only when "unit_code" is missing or null; an empty "unit_code" is still a
    // value and wins.
    dto.code = strictTextOf(json, "unit_code", "code").value_or(QString());
    dto.name = strictText(json, "name").value_or(QString());
    return dto;
}

}  // namespace

DepartmentDTO DepartmentMapper::fromJson(const Json& json) const {
    DepartmentDTO dto = structureUnitOf<DepartmentDTO>(json);
    dto.parentUnit = strictText(json, "parent_unit");
    dto.managerName = strictText(json, "manager_name");
    dto.staffCount = staffCountOf(json);
    dto.createdAt = strictText(json, "created_at");
    return dto;
}

UnitDTO UnitMapper::fromJson(const Json& json) const {
    UnitDTO dto = structureUnitOf<UnitDTO>(json);
    // Falls back to the value already in the DTO, so a unit without a type stays "UNIT".
    dto.unitType = strictText(json, "unit_type").value_or(dto.unitType);
    dto.parentUnit = strictText(json, "parent_unit");
    return dto;
}

OrgNodeDTO OrgTreeMapper::fromJson(const Json& json) const {
    requireObject(json);
    OrgNodeDTO node;
    if (const Json* children = findMember(json, "children")) {
        if (!children->is_array()) throw StructureFieldError("children", "a list");
        node.children.reserve(children->size());
        // Goes one call deeper per tree level. A malformed node at any depth throws through all
        // its parents, so no partial tree is returned.
        for (const Json& child : *children) node.children.push_back(fromJson(child));
    }
    node.id = strictText(json, "id");
    // The keys are tried in the opposite order to structureUnitOf: a node carrying both takes
    // "code".
    node.code = strictTextOf(json, "code", "unit_code").value_or(QString());
    node.name = strictText(json, "name").value_or(QString());
    node.type = strictTextOf(json, "type", "unit_type").value_or(node.type);
    return node;
}

OrganizationDTO OrganizationMapper::fromJson(const Json& json) const {
    requireObject(json);
    OrganizationDTO dto;
    dto.id = strictText(json, "id");
    // Stays an optional, unlike the code of units and nodes, so a caller can tell a missing code
    // from an empty one.
    dto.code = strictTextOf(json, "organization_code", "code");
    dto.name = strictText(json, "name").value_or(QString());
    dto.status = strictText(json, "status");
    return dto;
}

}  // namespace nuvra
