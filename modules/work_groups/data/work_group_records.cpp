#include "modules/work_groups/data/work_group_records.h"

#include <cmath>

namespace nuvra {

namespace {

std::optional<QString> optionalText(const Json& json, std::string_view key) {
    if (!findMember(json, key)) return std::nullopt;
    return readText(json, key);
}

QString text(const Json& json, std::string_view key, const QString& fallback = {}) {
    return optionalText(json, key).value_or(fallback);
}

// The first key that is present; the first's default otherwise.
std::optional<QString> textOf(const Json& json, std::string_view first, std::string_view second) {
    if (auto value = optionalText(json, first)) return value;
    return optionalText(json, second);
}

// The key's text, else the "uuid" of the object under `objectKey`.
std::optional<QString> uuidOrObjectUuid(const Json& json, std::string_view key, std::string_view objectKey) {
    if (auto value = optionalText(json, key)) return value;
    const Json* object = findMember(json, objectKey);
    if (object && object->is_object()) return optionalText(*object, "uuid");
    return std::nullopt;
}

Json nullable(const std::optional<QString>& value) { return value ? Json(toStdString(*value)) : Json(nullptr); }

bool isTrue(const Json& json, std::string_view key) {
    const Json* member = findMember(json, key);
    return member && member->is_boolean() && member->get<bool>();
}

void requireObject(const Json& json, const char* what) {
    if (!json.is_object()) throw WorkGroupTypeError(std::string(what) + " must be an object");
}

qint64 memberCount(const Json& json) {
    const Json* member = findMember(json, "active_members_count");
    if (!member) return 0;
    if (member->is_number_integer()) return readInt(json, "active_members_count", 0);
    if (member->is_number_float()) return qint64(std::trunc(member->get<double>()));
    throw WorkGroupTypeError("\"active_members_count\" must be a number");
}

}  // namespace

WorkGroupDTO WorkGroupDTO::fromJson(const Json& json) {
    requireObject(json, "A work group");
    WorkGroupDTO group;
    group.uuid = textOf(json, "uuid", "id").value_or(QString());
    group.tenantId = text(json, "tenant_id");
    group.facilityId = optionalText(json, "facility_id");
    group.name = text(json, "name");
    group.code = text(json, "code");
    group.description = text(json, "description");
    group.groupType = text(json, "group_type", QStringLiteral("TEAM"));
    group.scopeType = text(json, "scope_type", QStringLiteral("FACILITY"));
    group.scopeId = optionalText(json, "scope_id");
    group.status = workGroupStatusFromWire(optionalText(json, "status"));
    group.activeMembersCount = memberCount(json);
    group.parentGroupUuid = uuidOrObjectUuid(json, "parent_group_uuid", "parent_group");
    group.startDate = optionalText(json, "start_date");
    group.endDate = optionalText(json, "end_date");
    group.createdAt = optionalText(json, "created_at");
    group.updatedAt = optionalText(json, "updated_at");
    return group;
}

Json WorkGroupDTO::toJson() const {
    return Json{{"uuid", toStdString(uuid)},
                {"tenant_id", toStdString(tenantId)},
                {"facility_id", nullable(facilityId)},
                {"name", toStdString(name)},
                {"code", toStdString(code)},
                {"description", toStdString(description)},
                {"group_type", toStdString(groupType)},
                {"scope_type", toStdString(scopeType)},
                {"scope_id", nullable(scopeId)},
                {"status", toStdString(toWire(status))},
                {"active_members_count", activeMembersCount},
                {"parent_group_uuid", nullable(parentGroupUuid)},
                {"start_date", nullable(startDate)},
                {"end_date", nullable(endDate)},
                {"created_at", nullable(createdAt)},
                {"updated_at", nullable(updatedAt)}};
}

WorkGroupPositionAssignmentDTO WorkGroupPositionAssignmentDTO::fromJson(const Json& json) {
    WorkGroupPositionAssignmentDTO assignment;
    assignment.uuid = textOf(json, "uuid", "id").value_or(QString());
    const Json* position = findMember(json, "position");
    if (position && position->is_object()) {
        assignment.positionCode = text(*position, "code", assignment.positionCode);
        assignment.positionName = text(*position, "name", assignment.positionName);
    } else {
        assignment.positionCode = text(json, "position_code", assignment.positionCode);
        assignment.positionName = text(json, "position_name", assignment.positionName);
    }
    assignment.assignedAt = optionalText(json, "assigned_at");
    assignment.isActive = isTrue(json, "is_active");
    return assignment;
}

Json WorkGroupPositionAssignmentDTO::toJson() const {
    return Json{{"uuid", toStdString(uuid)},
                {"position_code", toStdString(positionCode)},
                {"position_name", toStdString(positionName)},
                {"assigned_at", nullable(assignedAt)},
                {"is_active", isActive}};
}

bool WorkGroupPositionAssignmentDTO::isActiveLeadership() const {
    const QString upper = positionCode.toUpper();
    return isActive && (upper == QLatin1String("LEADER") || upper == QLatin1String("CHAIR"));
}

WorkGroupMembershipDTO WorkGroupMembershipDTO::fromJson(const Json& json) {
    requireObject(json, "A membership");
    WorkGroupMembershipDTO membership;
    membership.uuid = textOf(json, "uuid", "id").value_or(QString());
    membership.workGroupUuid = uuidOrObjectUuid(json, "work_group_uuid", "work_group");
    membership.personId = text(json, "person_id");
    membership.personDisplayName = optionalText(json, "person_display_name");
    membership.personCode = optionalText(json, "person_code");
    membership.userId = optionalText(json, "user_id");
    membership.username = optionalText(json, "username");
    membership.userDisplayName = optionalText(json, "user_display_name");
    membership.membershipStatus = membershipStatusFromWire(optionalText(json, "membership_status"));
    membership.joinedAt = optionalText(json, "joined_at");
    membership.leftAt = optionalText(json, "left_at");
    membership.isPrimary = isTrue(json, "is_primary");
    membership.notes = optionalText(json, "notes");
    const Json* assignments = findMember(json, "position_assignments");
    if (assignments && assignments->is_array()) {
        for (const Json& element : *assignments) {
            if (element.is_object()) membership.positionAssignments.push_back(WorkGroupPositionAssignmentDTO::fromJson(element));
        }
    }
    return membership;
}

Json WorkGroupMembershipDTO::toJson() const {
    Json json{{"uuid", toStdString(uuid)}, {"work_group_uuid", nullable(workGroupUuid)}, {"person_id", toStdString(personId)}};
    if (personDisplayName) json["person_display_name"] = toStdString(*personDisplayName);
    if (personCode) json["person_code"] = toStdString(*personCode);
    json["user_id"] = nullable(userId);
    if (username) json["username"] = toStdString(*username);
    if (userDisplayName) json["user_display_name"] = toStdString(*userDisplayName);
    json["membership_status"] = toStdString(toWire(membershipStatus));
    json["joined_at"] = nullable(joinedAt);
    json["left_at"] = nullable(leftAt);
    json["is_primary"] = isPrimary;
    json["notes"] = nullable(notes);
    Json assignments = Json::array();
    for (const auto& assignment : positionAssignments) assignments.push_back(assignment.toJson());
    json["position_assignments"] = std::move(assignments);
    return json;
}

const WorkGroupPositionAssignmentDTO* WorkGroupMembershipDTO::leadership() const {
    for (const auto& assignment : positionAssignments) {
        if (assignment.isActiveLeadership()) return &assignment;
    }
    return nullptr;
}

bool WorkGroupMembershipDTO::isLeader() const { return leadership() != nullptr; }

QString WorkGroupCreateDTO::codeToSend() const {
    const QString trimmed = code.trimmed();
    if (!trimmed.isEmpty()) return trimmed.toUpper();
    return QStringLiteral("WG-") + uuid.left(8).toUpper();
}

Json WorkGroupCreateDTO::toJson() const {
    return Json{{"uuid", toStdString(uuid)},
                {"tenant_id", toStdString(tenantId)},
                {"facility_id", toStdString(facilityId)},
                {"name", toStdString(name.trimmed())},
                {"code", toStdString(codeToSend())},
                {"description", toStdString(description.trimmed())},
                {"group_type", toStdString(groupType)},
                {"scope_type", toStdString(scopeType)},
                {"scope_id", nullable(scopeId)}};
}

Json WorkGroupMemberAddDTO::toJson() const {
    Json json{{"person_id", toStdString(personId)}};
    if (userId && !userId->isEmpty()) json["user_id"] = toStdString(*userId);
    json["is_primary"] = isPrimary;
    json["notes"] = toStdString(notes);
    return json;
}

}  // namespace nuvra
