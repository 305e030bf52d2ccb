#pragma once

#include "platform/common/json.h"
#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/models/task_lookup_records.h"

#include <QString>

#include <vector>

namespace nuvra {

// The four kinds of automation entity; the kind picks the endpoint, the
// console's detail line and the dialog's fields.
enum class TaskAdminEntityKind { template_, sla, recurrence, escalation };

// One automation entity of any kind. The server's object is kept whole in
// `raw` because the dialog reads its kind-specific keys from it.
struct TaskAdminEntityModel {
    QString uuid;
    TaskAdminEntityKind kind = TaskAdminEntityKind::template_;
    QString code;
    QString name;
    bool isActive = true;
    Json raw = Json::object();

    static TaskAdminEntityModel fromJson(TaskAdminEntityKind kind, const Json& json);
    bool operator==(const TaskAdminEntityModel&) const = default;
};

// The seven lists of one console load.
struct TaskAdministrationSnapshot {
    std::vector<PlatformTaskModel> tasks;
    std::vector<TaskAdminEntityModel> templates;
    std::vector<TaskAdminEntityModel> slaPolicies;
    std::vector<TaskAdminEntityModel> recurrenceRules;
    std::vector<TaskAdminEntityModel> escalationRules;
    std::vector<TaskQueueModel> queues;
    std::vector<TaskRoutingPolicyModel> routingPolicies;

    static const TaskAdministrationSnapshot& empty();
    const std::vector<TaskAdminEntityModel>& entities(TaskAdminEntityKind kind) const;
};

// The text of a member as the console shows it: "" when absent or null.
QString taskAdminText(const Json& object, std::string_view key);

}  // namespace nuvra
