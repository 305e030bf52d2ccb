/*
 * Routes a task to an assignee by policy. One step finds the best auto-applying policy for a
 * place, another resolves that policy to a person or a pool, and two more write the result into
 * the task's JSON and build the matching activity entry. The last two touch no storage, so the
 * caller has to save the task. Picking by rotation does write: it records its choice on the
 * policy, which is the state that later picks continue from.
 */
#include "sandbox/tasks/task_policy_routing.h"

#include "sandbox/api_error.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_files.h"
#include "sandbox/tasks/task_policy_target.h"
#include "sandbox/tasks/task_rules.h"

#include <algorithm>

namespace nuvra::sandbox::tasks {
namespace policy_routing {

const char* const kMemberships = "work_group_memberships";

// A missing `is_active` counts as true and a missing `auto_apply` as false, so a policy has to opt
// in to being applied by itself. A FACILITY scope needs an exact match, an ORGANIZATION scope may
// leave its id empty, and any other scope covers every place.
bool covers(const ResourceRow& row, const QString& organization, const QString& facility, const QString& source) {
    const Json& policy = row.document;
    if (!readBool(policy, "is_active", true) || !readBool(policy, "auto_apply", false)) return false;
    const QString policySource = readString(policy, "source_resource");
    if (!policySource.isEmpty() && policySource != source) return false;
    const QString scope = readString(policy, "scope_type").toUpper();
    const QString scopeId = readString(policy, "scope_uuid");
    if (scope == QLatin1String("FACILITY")) return scopeId == facility;
    if (scope == QLatin1String("ORGANIZATION")) return scopeId.isEmpty() || scopeId == organization;
    return true;
}

// The group's active members with an account who may open tasks at the
// place (anywhere in the organization when it names no facility), earliest
// joined first.
QStringList memberAccounts(SandboxServer& server, const QString& tenant, const QString& group, const TaskPlace& place) {
    ListQuery query;
    query.collection = QLatin1String(kMemberships);
    query.scope.tenant = tenant;
    query.scope.parent = group;
    query.conditions.push_back({QStringLiteral("$.membership_status"), QStringLiteral("ACTIVE")});
    // The order matters to both strategies: rotation walks this list by position, and the load
    // comparison settles ties by it.
    query.order = ListQuery::Order{QStringLiteral("$.joined_at"), false};
    query.limit = 1000;
    QStringList accounts;
    for (const ResourceRow& row : server.resources().list(query).rows) {
        const QString account = readString(row.document, "user_id");
        // Someone with several active membership rows is kept once, at the earliest, so they take
        // a single turn in the rotation.
        if (account.isEmpty() || accounts.contains(account)) continue;
        const bool works = place.facility.isEmpty() ? memberOf(server, account, place.organization)
                                                    : memberAt(server, account, place.organization, place.facility);
        if (works) accounts << account;
    }
    return accounts;
}

// Counts tasks assigned to the user personally. Tasks waiting in a pool have no
// `assignee_user_uuid`, so they add to nobody's load.
int openTasksOf(SandboxServer& server, const QString& tenant, const QString& user) {
    ListQuery query;
    query.collection = QLatin1String(kTasks);
    query.scope.tenant = tenant;
    query.conditions.push_back({QStringLiteral("$.assignee_user_uuid"), user});
    query.limit = 100000;
    const auto rows = server.resources().list(query).rows;
    return int(std::count_if(rows.begin(), rows.end(),
                             [](const ResourceRow& row) { return !terminal(readString(row.document, "status")); }));
}

QString leastLoaded(SandboxServer& server, const QString& tenant, const QStringList& members) {
    QString chosen;
    int fewest = 0;
    for (const QString& member : members) {
        const int open = openTasksOf(server, tenant, member);
        // The strict comparison keeps the earlier member on a tie: with open counts 2, 1 and 1 the
        // second member is chosen. The empty `chosen` lets the first member in whatever their
        // count.
        if (chosen.isEmpty() || open < fewest) {
            chosen = member;
            fewest = open;
        }
    }
    return chosen;
}

}  // namespace policy_routing

void giveTask(Json& task, const PolicyAssignee& assignee, const QString& notes) {
    // Checked before any field is written, so a refused task is left unchanged.
    if (terminal(readString(task, "status"))) {
        throw ApiError(
            409, QStringLiteral("TASK_FINISHED"),
            QStringLiteral("The task is %1: a finished task is not given to anyone.").arg(readString(task, "status").toLower()));
    }
    task["status"] = "OPEN";
    // A claim belongs to the previous assignment; left in place, it would name a claimant on a
    // task that is open again.
    task.erase("claimed_by_user_uuid");
    task["assignee_type"] = toStdString(assignee.type);
    // The new assignee replaces the old candidates; a group's or queue's
    // members reach the task through the pool it is given to.
    if (assignee.type == QLatin1String("USER_ACCOUNT")) {
        task["assignee_user_uuid"] = toStdString(assignee.uuid);
        task["candidate_user_uuids"] = Json::array({toStdString(assignee.uuid)});
    } else {
        task.erase("assignee_user_uuid");
        task["candidate_user_uuids"] = Json::array();
    }
    // Replaces the whole object, so no field of the former assignment remains. Pool notices later
    // read the assignee's id from here, since `assignee_user_uuid` is erased for pools.
    task["active_assignment"] = {{"tenant_id", task.value("tenant_id", "")},
                                 {"assignee_type", toStdString(assignee.type)},
                                 {"assignee_uuid", toStdString(assignee.uuid)},
                                 {"assignee_display_name", toStdString(assignee.display)},
                                 {"notes", toStdString(notes)}};
}

std::optional<ResourceRow> autoApplyingPolicy(SandboxServer& server, const QString& tenant, const QString& organization,
                                              const QString& facility, const QString& sourceResource) {
    ListQuery query;
    query.collection = QLatin1String(kPolicies);
    query.scope = ResourceScope{tenant, organization, std::nullopt, std::nullopt};
    query.order = ListQuery::Order{QStringLiteral("$.sort_key"), false};
    query.limit = 1000;
    std::optional<ResourceRow> best;
    for (ResourceRow& row : server.resources().list(query).rows) {
        if (!policy_routing::covers(row, organization, facility, sourceResource)) continue;
        // A policy without a precedence counts as 100. On equal precedence the first row in
        // `sort_key` order stays.
        if (!best || readInt(row.document, "precedence", 100) < readInt(best->document, "precedence", 100)) best = row;
    }
    return best;
}

// Not a plain lookup: under ROUND_ROBIN each call moves the rotation on, so calling it twice for
// one task passes over a member.
PolicyAssignee pickAssignee(SandboxServer& server, const ResourceRow& policy, const TaskPlace& place) {
    const Json& document = policy.document;
    const QString strategy = readString(document, "strategy");
    PolicyAssignee target{readString(document, "target_assignee_type"), readString(document, "target_assignee_uuid"),
                          readString(document, "target_display")};
    // The current name replaces the one stored on the policy, and the id stands in when no name is
    // found.
    target.display = policyTargetName(server, policy.tenant, document);
    if (target.display.isEmpty()) target.display = target.uuid;
    // A fixed target is returned as it is, even when it is a work group; the task then goes to the
    // group's pool.
    if (!picksFromGroup(document)) return target;
    const QStringList members = policy_routing::memberAccounts(server, policy.tenant, target.uuid, place);
    // Must come before the rotation, whose remainder and list access both need at least one
    // member.
    if (members.isEmpty()) {
        throw ApiError(409, QStringLiteral("WORK_GROUP_EMPTY"),
                       QStringLiteral("The work group of routing policy %1 has no active member with an account who may "
                                      "work at the task's facility.")
                           .arg(readString(document, "policy_code")));
    }
    QString chosen;
    if (strategy == QLatin1String("ROUND_ROBIN")) {
        // With members A, B, C and B picked last, the index is 1 and (1 + 1) % 3 gives C; after C,
        // 3 % 3 wraps to A. When nobody was picked yet, or the last one is no longer in the list,
        // indexOf gives -1 and the turn starts at A.
        const qsizetype last = members.indexOf(readString(document, "last_assigned_user_uuid"));
        chosen = members.at((last + 1) % members.size());
        Json moved = document;
        moved["last_assigned_user_uuid"] = toStdString(chosen);
        server.resources().update(policy, moved);
    } else {
        // Reached only for LEAST_LOADED, because `picksFromGroup` lets no other strategy past the
        // early return.
        chosen = policy_routing::leastLoaded(server, policy.tenant, members);
    }
    const auto user = server.users().findById(chosen);
    return PolicyAssignee{QStringLiteral("USER_ACCOUNT"), chosen, user ? user->displayName : chosen};
}

// Both the target type and the strategy must fit: a ROUND_ROBIN policy aimed at a single user does
// not pick from a group.
bool picksFromGroup(const Json& policy) {
    const QString strategy = readString(policy, "strategy");
    return readString(policy, "target_assignee_type") == QLatin1String("WORK_GROUP") &&
           (strategy == QLatin1String("ROUND_ROBIN") || strategy == QLatin1String("LEAST_LOADED"));
}

// Uses the same member list as `pickAssignee`, so a true answer means a pick at that moment would
// not be refused as WORK_GROUP_EMPTY.
bool groupHasWorkingMember(SandboxServer& server, const QString& tenant, const QString& group, const TaskPlace& place) {
    return !policy_routing::memberAccounts(server, tenant, group, place).isEmpty();
}

// `assignee` should be the result of the pick, not the policy's target, so that the summary names
// the chosen person.
Json policyRoutedActivity(const Json& policy, const PolicyAssignee& assignee, const QString& actorId, const QString& actorName,
                          const QString& at) {
    const std::string summary = "Assigned to " + toStdString(assignee.display) + " by routing policy " +
                                policy.value("name", "") + " (" + policy.value("strategy", "") + ")";
    return Json{{"type", "TASK"},
                {"action", "ROUTED"},
                {"actor_user_uuid", toStdString(actorId)},
                {"actor_display", toStdString(actorName)},
                {"summary", summary},
                {"routing_policy_uuid", policy.value("uuid", "")},
                {"routing_policy_code", policy.value("policy_code", "")},
                {"occurred_at", toStdString(at)}};
}

}  // namespace nuvra::sandbox::tasks
