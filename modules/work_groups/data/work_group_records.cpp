/*
 * Turns work group JSON into records and back, and builds the bodies of two requests. Three
 * constant tables each tie JSON keys to members and reading rules; fromJson walks a table with
 * readJsonRecord and toJson walks the same one with WorkGroupWriter, so an added entry takes part
 * in both directions. Reading is lenient: absent values take defaults and unknown status words a
 * fixed status, but a non-object group or membership, or a count that is not a number, throws
 * WorkGroupTypeError. A membership reads its assignments through their own table, and the leader
 * check works on that list.
 */
#include "modules/work_groups/data/work_group_records.h"

#include "platform/common/json_record_fields.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace nuvra {

namespace {

// Keeps absence apart from empty text: an absent key gives nullopt, while "" comes back as a set,
// empty value. The fallbacks below rest on this difference.
std::optional<QString> optionalText(const Json& json, std::string_view key) {
    if (!findMember(json, key)) return std::nullopt;
    return readText(json, key);
}

QString text(const Json& json, std::string_view key, const QString& fallback = {}) {
    return optionalText(json, key).value_or(fallback);
}

Json nullable(const std::optional<QString>& value) { return value ? Json(toStdString(*value)) : Json(nullptr); }

void requireObject(const Json& json, const char* what) {
    if (!json.is_object()) throw WorkGroupTypeError(std::string(what) + " must be an object");
}

// Reading rules of the field tables below: the member's default is the fallback.
QString textRule(const Json& json, std::string_view key, const QString& fallback) { return text(json, key, fallback); }

// The unnamed fallback is ignored, so an absent key reads as nullopt whatever the member's default
// is. The parameter stays because the table calls its rules with the same three arguments.
std::optional<QString> optionalTextRule(const Json& json, std::string_view key, const std::optional<QString>&) {
    return optionalText(json, key);
}

// The key, else the other.
template <JsonKey Other>
QString textOr(const Json& json, std::string_view key, const QString& fallback) {
    // An empty text still counts as present: {"uuid": "", "id": 42} reads as "", while {"id": 42}
    // alone reads as "42".
    if (auto value = optionalText(json, key)) return *value;
    return optionalText(json, Other.view()).value_or(fallback);
}

// The key's text, else the "uuid" of the object under `Object`.
template <JsonKey Object>
std::optional<QString> uuidOrObjectUuid(const Json& json, std::string_view key, const std::optional<QString>&) {
    if (auto value = optionalText(json, key)) return value;
    // Reached only without the flat key, so "parent_group_uuid" wins over the object. A member of
    // another kind, such as "parent_group": "p1", gives nullopt and no error.
    const Json* object = findMember(json, Object.view());
    if (object && object->is_object()) return optionalText(*object, "uuid");
    return std::nullopt;
}

// The text under `Nested` of the "position" object, else the flat key's.
template <JsonKey Nested>
QString positionText(const Json& json, std::string_view key, const QString& fallback) {
    const Json* position = findMember(json, "position");
    // Once "position" is an object the flat key is not consulted, even if the nested text is
    // absent: {"position": {}, "position_code": "CHAIR"} reads as the default "MEMBER".
    if (position && position->is_object()) return text(*position, Nested.view(), fallback);
    return text(json, key, fallback);
}

// Only the JSON boolean true counts. The text "true", the number 1 and an absent key read as false
// without an error.
bool isTrue(const Json& json, std::string_view key, const bool&) {
    const Json* member = findMember(json, key);
    return member && member->is_boolean() && member->get<bool>();
}

// The member default passed in is ignored; workGroupStatusFromWire supplies draft itself. Changing
// the default in the struct alone would not change what is read.
WorkGroupStatus groupStatus(const Json& json, std::string_view key, const WorkGroupStatus&) {
    return workGroupStatusFromWire(optionalText(json, key));
}

WorkGroupMembershipStatus membershipStatus(const Json& json, std::string_view key, const WorkGroupMembershipStatus&) {
    return membershipStatusFromWire(optionalText(json, key));
}

// Integers are read as such and fractions are cut towards zero: 3.9 gives 3 and -3.9 gives -3.
// Text is refused even when it holds digits, so "3" throws.
qint64 memberCount(const Json& json, std::string_view key, const qint64& fallback) {
    const Json* member = findMember(json, key);
    if (!member) return fallback;
    if (member->is_number_integer()) return readInt(json, key, 0);
    if (member->is_number_float()) return qint64(std::trunc(member->get<double>()));
    throw WorkGroupTypeError("\"" + std::string(key) + "\" must be a number");
}

// Object entries of a list; anything else is passed over.
std::vector<WorkGroupPositionAssignmentDTO> assignmentList(const Json& json, std::string_view key,
                                                           const std::vector<WorkGroupPositionAssignmentDTO>&) {
    std::vector<WorkGroupPositionAssignmentDTO> assignments;
    const Json* list = findMember(json, key);
    // A member that is not an array gives an empty list, not an error.
    if (list && list->is_array()) {
        for (const Json& element : *list) {
            // The assignment's own fromJson makes no object check, so stray entries have to be
            // dropped here. ["x", 3, {...}] gives one assignment.
            if (element.is_object()) assignments.push_back(WorkGroupPositionAssignmentDTO::fromJson(element));
        }
    }
    return assignments;
}

// Every member goes out, an unset optional one as null unless its key is
// one of those left out then.
struct WorkGroupWriter {
    // An initializer_list does not own its elements. The writers here are temporaries of the call
    // that uses them, and so is the list; a copy kept longer would refer to an array that is gone.
    std::initializer_list<std::string_view> leftOutWhenUnset;

    // The member's type picks the overload, so a table entry of a new type needs one here as well.
    void operator()(Json& out, const std::string& key, const QString& value) const { out[key] = toStdString(value); }
    void operator()(Json& out, const std::string& key, const std::optional<QString>& value) const {
        // A listed key is skipped only while its value is unset; a set but empty text still goes
        // out as "". With an empty list every unset value is written as null.
        if (value || std::find(leftOutWhenUnset.begin(), leftOutWhenUnset.end(), key) == leftOutWhenUnset.end())
            out[key] = nullable(value);
    }
    void operator()(Json& out, const std::string& key, qint64 value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, bool value) const { out[key] = value; }
    void operator()(Json& out, const std::string& key, WorkGroupStatus value) const { out[key] = toStdString(toWire(value)); }
    void operator()(Json& out, const std::string& key, WorkGroupMembershipStatus value) const {
        out[key] = toStdString(toWire(value));
    }
    void operator()(Json& out, const std::string& key, const std::vector<WorkGroupPositionAssignmentDTO>& value) const {
        Json assignments = Json::array();
        // Each assignment is written by a writer of its own, so the keys a membership leaves out
        // do not affect it.
        for (const auto& assignment : value) assignments.push_back(assignment.toJson());
        out[key] = std::move(assignments);
    }
};

using Group = WorkGroupDTO;
// The order of entries is the order of the keys written, which a test checks. Alternative sources
// serve reading only: a group read from "id" and "parent_group" is written with "uuid" and
// "parent_group_uuid".
constexpr auto kGroupFields = jsonFields(
    jsonField("uuid", &Group::uuid, textOr<"id">), jsonField("tenant_id", &Group::tenantId, textRule),
    jsonField("facility_id", &Group::facilityId, optionalTextRule), jsonField("name", &Group::name, textRule),
    jsonField("code", &Group::code, textRule), jsonField("description", &Group::description, textRule),
    jsonField("group_type", &Group::groupType, textRule), jsonField("scope_type", &Group::scopeType, textRule),
    jsonField("scope_id", &Group::scopeId, optionalTextRule), jsonField("status", &Group::status, groupStatus),
    jsonField("active_members_count", &Group::activeMembersCount, memberCount),
    jsonField("parent_group_uuid", &Group::parentGroupUuid, uuidOrObjectUuid<"parent_group">),
    jsonField("start_date", &Group::startDate, optionalTextRule), jsonField("end_date", &Group::endDate, optionalTextRule),
    jsonField("created_at", &Group::createdAt, optionalTextRule), jsonField("updated_at", &Group::updatedAt, optionalTextRule));

using Assignment = WorkGroupPositionAssignmentDTO;
// A nested "position" object is flattened: its texts are written back as "position_code" and
// "position_name".
constexpr auto kAssignmentFields = jsonFields(jsonField("uuid", &Assignment::uuid, textOr<"id">),
                                              jsonField("position_code", &Assignment::positionCode, positionText<"code">),
                                              jsonField("position_name", &Assignment::positionName, positionText<"name">),
                                              jsonField("assigned_at", &Assignment::assignedAt, optionalTextRule),
                                              jsonField("is_active", &Assignment::isActive, isTrue));

using Membership = WorkGroupMembershipDTO;
// No key is required here. A membership without "person_id" reads with an empty personId, and the
// caller gets no error.
constexpr auto kMembershipFields = jsonFields(
    jsonField("uuid", &Membership::uuid, textOr<"id">),
    jsonField("work_group_uuid", &Membership::workGroupUuid, uuidOrObjectUuid<"work_group">),
    jsonField("person_id", &Membership::personId, textRule),
    jsonField("person_display_name", &Membership::personDisplayName, optionalTextRule),
    jsonField("person_code", &Membership::personCode, optionalTextRule),
    jsonField("user_id", &Membership::userId, optionalTextRule), jsonField("username", &Membership::username, optionalTextRule),
    jsonField("user_display_name", &Membership::userDisplayName, optionalTextRule),
    jsonField("membership_status", &Membership::membershipStatus, membershipStatus),
    jsonField("joined_at", &Membership::joinedAt, optionalTextRule), jsonField("left_at", &Membership::leftAt, optionalTextRule),
    jsonField("is_primary", &Membership::isPrimary, isTrue), jsonField("notes", &Membership::notes, optionalTextRule),
    jsonField("position_assignments", &Membership::positionAssignments, assignmentList));

}  // namespace

WorkGroupDTO WorkGroupDTO::fromJson(const Json& json) {
    requireObject(json, "A work group");
    return readJsonRecord<WorkGroupDTO>(json, kGroupFields);
}

Json WorkGroupDTO::toJson() const { return writeJsonRecord(*this, kGroupFields, WorkGroupWriter{}); }

WorkGroupPositionAssignmentDTO WorkGroupPositionAssignmentDTO::fromJson(const Json& json) {
    return readJsonRecord<WorkGroupPositionAssignmentDTO>(json, kAssignmentFields);
}

Json WorkGroupPositionAssignmentDTO::toJson() const { return writeJsonRecord(*this, kAssignmentFields, WorkGroupWriter{}); }

bool WorkGroupPositionAssignmentDTO::isActiveLeadership() const {
    // Letter case is ignored but spaces are not trimmed: "chair" matches, a code with a trailing
    // space does not.
    const QString upper = positionCode.toUpper();
    return isActive && (upper == QLatin1String("LEADER") || upper == QLatin1String("CHAIR"));
}

WorkGroupMembershipDTO WorkGroupMembershipDTO::fromJson(const Json& json) {
    requireObject(json, "A membership");
    return readJsonRecord<WorkGroupMembershipDTO>(json, kMembershipFields);
}

Json WorkGroupMembershipDTO::toJson() const {
    // Only these four keys disappear when unset. "user_id", "notes", "work_group_uuid" and the two
    // dates still go out as null.
    return writeJsonRecord(*this, kMembershipFields,
                           WorkGroupWriter{{"person_display_name", "person_code", "username", "user_display_name"}});
}

// The pointer leads into positionAssignments, so it holds only while this membership lives and its
// list is unchanged. List order decides between several active leaders.
const WorkGroupPositionAssignmentDTO* WorkGroupMembershipDTO::leadership() const {
    for (const auto& assignment : positionAssignments) {
        if (assignment.isActiveLeadership()) return &assignment;
    }
    return nullptr;
}

bool WorkGroupMembershipDTO::isLeader() const { return leadership() != nullptr; }

QString WorkGroupCreateDTO::codeToSend() const {
    const QString trimmed = code.trimmed();
    // " wg-7 " becomes "WG-7". A blank code with a uuid starting "0a1b2c3d-" becomes
    // "WG-0A1B2C3D"; a uuid under eight characters is used whole.
    if (!trimmed.isEmpty()) return trimmed.toUpper();
    return QStringLiteral("WG-") + uuid.left(8).toUpper();
}

// Only name, description and code are tidied; the other texts go out as they stand. An unset
// scopeId is sent as null, while an empty facilityId is sent as "".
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
    // isEmpty also holds for a null QString, so a set but blank id leaves the key out instead of
    // sending "" or null.
    if (userId && !userId->isEmpty()) json["user_id"] = toStdString(*userId);
    json["is_primary"] = isPrimary;
    json["notes"] = toStdString(notes);
    return json;
}

}  // namespace nuvra
