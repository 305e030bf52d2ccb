#include "platform/tasks/models/task_lookup_records.h"

#include "platform/tasks/models/task_json_reading.h"

namespace nuvra {

using namespace task_json;

TaskOpenTargetModel TaskOpenTargetModel::fromJson(const Json& json) {
    return {flag(json, "allowed", false), text(json, "resource_key"), text(json, "resource_uuid"), text(json, "application_code"),
            text(json, "route_key"),      text(json, "scope_type"),   text(json, "scope_uuid")};
}

TaskRoutingPolicyModel TaskRoutingPolicyModel::fromJson(const Json& json) {
    TaskRoutingPolicyModel p;
    p.uuid = text(json, "uuid");
    p.tenantId = text(json, "tenant_id");
    p.policyCode = text(json, "policy_code");
    p.name = text(json, "name");
    p.strategy = text(json, "strategy", p.strategy);
    p.scopeType = text(json, "scope_type", p.scopeType);
    p.scopeUuid = optionalText(json, "scope_uuid");
    p.targetAssigneeType = text(json, "target_assignee_type");
    p.targetAssigneeUuid = text(json, "target_assignee_uuid");
    p.targetDisplay = text(json, "target_display");
    p.isActive = flag(json, "is_active", true);
    p.autoApply = flag(json, "auto_apply", false);
    return p;
}

TaskQueueModel TaskQueueModel::fromJson(const Json& json) {
    TaskQueueModel q;
    q.uuid = text(json, "uuid");
    q.tenantId = text(json, "tenant_id");
    q.queueCode = text(json, "queue_code");
    q.name = text(json, "name");
    q.scopeType = text(json, "scope_type", q.scopeType);
    q.scopeUuid = optionalText(json, "scope_uuid");
    q.isActive = flag(json, "is_active", true);
    return q;
}

}  // namespace nuvra
