/*
 * Puts the demo entries for task routing into the store: an organization-wide queue and two
 * policies for laboratory tests, one in turn over a team and one fixed on the technician. A mark
 * in the database's meta data makes the seeding happen once, before the routing endpoints are
 * added. The rows go straight into the store without passing through createQueue or createPolicy,
 * so the documents here must carry by themselves the fields that those would check or fill in.
 */
#include "sandbox/demo_rows.h"
#include "sandbox/demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_routing_endpoints.h"
#include "sandbox/work_groups/work_group_demo_data.h"

namespace nuvra::sandbox::tasks {
namespace routing_demo {

// The laboratory technician, the target of a policy stored without its
// display text: the list answers the technician's name.
const std::string technicianId = toStdString(demo::users::technician);

// Takes the row id from the document's own uuid, so the two agree, as newRow ensures for entries
// made through the endpoints.
void insertDemo(ResourceStore& store, const char* collection, const Json& document) {
    insertDemoRow(store, collection, readString(document, "uuid"), document);
}

}  // namespace routing_demo

void seedDemoTaskRouting(SandboxServer& server) {
    SandboxDatabase& db = server.database();
    // A database that bears the mark is left alone, so a demo entry switched off since then is not
    // switched on again. It also means that an edit to the documents below shows only in a
    // database without the mark.
    if (db.meta(QStringLiteral("tasks_routing_demo_seeded")) == QLatin1String("1")) return;
    const std::string tenant = toStdString(demo::tenantId);
    const std::string organization = toStdString(demo::organizationId);
    const std::string lab = toStdString(demo::laboratoryFacilityId);
    ResourceStore& store = server.resources();
    // Names no eligibility work group, so poolsOf counts this queue among the pools of every user
    // of the tenant.
    routing_demo::insertDemo(store, kQueues,
                             Json{{"uuid", "6f1c2a10-0000-4000-8000-00000000e505"},
                                  {"tenant_id", tenant},
                                  {"queue_code", "ORG-INTAKE"},
                                  {"name", "Organization intake desk"},
                                  {"description", "Requests that no facility has taken yet."},
                                  {"scope_type", "ORGANIZATION"},
                                  {"scope_uuid", organization},
                                  {"is_active", true},
                                  {"sort_key", 6}});
    // The target is the team that the routing tests also use. target_display is only the fallback
    // text, since policyTargetName prefers the group's present name. The small sort_key keeps the
    // entry ahead of those made later, whose key is a time in milliseconds.
    routing_demo::insertDemo(store, kPolicies,
                             Json{{"uuid", "6f1c2a10-0000-4000-8000-00000000e605"},
                                  {"tenant_id", tenant},
                                  {"policy_code", "ORG-TESTS-ROTATION"},
                                  {"name", "Tests in turn across the organization"},
                                  {"description", ""},
                                  {"strategy", "ROUND_ROBIN"},
                                  {"source_resource", "laboratory.test"},
                                  {"scope_type", "ORGANIZATION"},
                                  {"scope_uuid", organization},
                                  {"target_assignee_type", "WORK_GROUP"},
                                  {"target_assignee_uuid", toStdString(workgroupdemo::collectionTeamId)},
                                  {"target_display", "Sample Collection Team"},
                                  {"precedence", 100},
                                  {"is_active", true},
                                  {"auto_apply", true},
                                  {"sort_key", 7}});
    // The routing tests look this policy up by its code and rely on its source_resource: it must
    // be offered for laboratory.test and stay off the lists for requests and samples.
    routing_demo::insertDemo(store, kPolicies,
                             Json{{"uuid", "6f1c2a10-0000-4000-8000-00000000e606"},
                                  {"tenant_id", tenant},
                                  {"policy_code", "LAB-TESTS-TO-TECHNICIAN"},
                                  {"name", "Tests to the technician"},
                                  {"description", ""},
                                  {"strategy", "FIXED_TARGET"},
                                  {"source_resource", "laboratory.test"},
                                  {"scope_type", "FACILITY"},
                                  {"scope_uuid", lab},
                                  {"target_assignee_type", "USER_ACCOUNT"},
                                  {"target_assignee_uuid", routing_demo::technicianId},
                                  {"target_display", ""},
                                  {"precedence", 100},
                                  {"is_active", true},
                                  {"auto_apply", false},
                                  {"sort_key", 8}});
    // Written last, so a seeding that an exception cuts short does not count as done.
    db.setMeta(QStringLiteral("tasks_routing_demo_seeded"), QStringLiteral("1"));
}

}  // namespace nuvra::sandbox::tasks
