/*
 * Reads the lookup records from JSON by table instead of by hand-written code. A constant table
 * pairs each wire key with a struct member and a reading rule, and fromJson passes that table to
 * readJsonRecord. A missing or null key leaves the member at the default its struct declares, so
 * changing a default in the header changes what an absent key means. A new field needs a member
 * and a table row; without the row it stays at its default.
 */
#include "platform/tasks/models/task_lookup_records.h"

#include "platform/common/json_record_fields.h"
#include "platform/tasks/models/task_json_reading.h"

namespace nuvra {

using namespace task_json;

namespace {

using OpenTarget = TaskOpenTargetModel;
// The flag rule takes only a JSON boolean, so "allowed":"true" sent as a string leaves the target
// not allowed. Text is looser: a resource_uuid of 5 reads as "5".
constexpr auto kOpenTargetFields = jsonFields(jsonField("allowed", &OpenTarget::allowed, fieldrule::flag),
                                              jsonField("resource_key", &OpenTarget::resourceKey, fieldrule::text),
                                              jsonField("resource_uuid", &OpenTarget::resourceUuid, fieldrule::text),
                                              jsonField("application_code", &OpenTarget::applicationCode, fieldrule::text),
                                              jsonField("route_key", &OpenTarget::routeKey, fieldrule::text),
                                              jsonField("scope_type", &OpenTarget::scopeType, fieldrule::text),
                                              jsonField("scope_uuid", &OpenTarget::scopeUuid, fieldrule::text));

using RoutingPolicy = TaskRoutingPolicyModel;
// scope_uuid uses optionalText because its member is a std::optional: no scope stays distinct from
// an empty string. The two flags start from opposite defaults, so {} gives an active policy that
// does not apply itself.
constexpr auto kRoutingPolicyFields = jsonFields(
    jsonField("uuid", &RoutingPolicy::uuid, fieldrule::text), jsonField("tenant_id", &RoutingPolicy::tenantId, fieldrule::text),
    jsonField("policy_code", &RoutingPolicy::policyCode, fieldrule::text),
    jsonField("name", &RoutingPolicy::name, fieldrule::text), jsonField("strategy", &RoutingPolicy::strategy, fieldrule::text),
    jsonField("scope_type", &RoutingPolicy::scopeType, fieldrule::text),
    jsonField("scope_uuid", &RoutingPolicy::scopeUuid, fieldrule::optionalText),
    jsonField("target_assignee_type", &RoutingPolicy::targetAssigneeType, fieldrule::text),
    jsonField("target_assignee_uuid", &RoutingPolicy::targetAssigneeUuid, fieldrule::text),
    jsonField("target_display", &RoutingPolicy::targetDisplay, fieldrule::text),
    jsonField("is_active", &RoutingPolicy::isActive, fieldrule::flag),
    jsonField("auto_apply", &RoutingPolicy::autoApply, fieldrule::flag));

using Queue = TaskQueueModel;
// With "is_active":null the queue stays active, since null counts as absent; only JSON false turns
// it off.
constexpr auto kQueueFields =
    jsonFields(jsonField("uuid", &Queue::uuid, fieldrule::text), jsonField("tenant_id", &Queue::tenantId, fieldrule::text),
               jsonField("queue_code", &Queue::queueCode, fieldrule::text), jsonField("name", &Queue::name, fieldrule::text),
               jsonField("scope_type", &Queue::scopeType, fieldrule::text),
               jsonField("scope_uuid", &Queue::scopeUuid, fieldrule::optionalText),
               jsonField("is_active", &Queue::isActive, fieldrule::flag));

}  // namespace

TaskOpenTargetModel TaskOpenTargetModel::fromJson(const Json& json) {
    return readJsonRecord<TaskOpenTargetModel>(json, kOpenTargetFields);
}

TaskRoutingPolicyModel TaskRoutingPolicyModel::fromJson(const Json& json) {
    return readJsonRecord<TaskRoutingPolicyModel>(json, kRoutingPolicyFields);
}

TaskQueueModel TaskQueueModel::fromJson(const Json& json) { return readJsonRecord<TaskQueueModel>(json, kQueueFields); }

}  // namespace nuvra
