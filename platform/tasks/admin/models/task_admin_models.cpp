/*
 * Turns the server's JSON for an automation entity into a model that stands in fallbacks for
 * missing members, and picks a snapshot's list by kind. Reading goes through taskAdminText(),
 * which gives an absent and a null member the same empty text.
 */
#include "platform/tasks/admin/models/task_admin_models.h"

#include "platform/tasks/models/task_json_reading.h"

namespace nuvra {

QString taskAdminText(const Json& object, std::string_view key) {
    const Json* member = findMember(object, key);
    if (member == nullptr || member->is_null()) return {};
    return task_json::textForm(*member);
}

namespace {

// An empty text counts as missing too: a null template_code and a rule_code of "R1" give "R1".
QString firstValue(const Json& json, std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        const QString value = taskAdminText(json, key);
        if (!value.isEmpty()) return value;
    }
    return {};
}

}  // namespace

TaskAdminEntityModel TaskAdminEntityModel::fromJson(TaskAdminEntityKind kind, const Json& json) {
    TaskAdminEntityModel entity;
    entity.kind = kind;
    entity.uuid = taskAdminText(json, "uuid");
    entity.code = firstValue(json, {"template_code", "policy_code", "rule_code", "uuid"});
    const Json* name = findMember(json, "name");
    // Falls back to the code when the name is absent or null; an empty name stays empty.
    entity.name = name == nullptr || name->is_null() ? entity.code : task_json::textForm(*name);
    const Json* active = findMember(json, "is_active");
    // Inactive takes a real boolean false. An absent, null or non-boolean value leaves the entity
    // active.
    entity.isActive = !(active != nullptr && active->is_boolean() && !active->get<bool>());
    entity.raw = json.is_object() ? json : Json::object();
    return entity;
}

const TaskAdministrationSnapshot& TaskAdministrationSnapshot::empty() {
    static const TaskAdministrationSnapshot snapshot;
    return snapshot;
}

const std::vector<TaskAdminEntityModel>& TaskAdministrationSnapshot::entities(TaskAdminEntityKind kind) const {
    switch (kind) {
    case TaskAdminEntityKind::template_: return templates;
    case TaskAdminEntityKind::sla: return slaPolicies;
    case TaskAdminEntityKind::recurrence: return recurrenceRules;
    case TaskAdminEntityKind::escalation: return escalationRules;
    }
    // Reached just for a value outside the enum.
    return templates;
}

}  // namespace nuvra
