#pragma once

#include "platform/common/json.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_forward.h"

#include <QString>

#include <optional>

namespace nuvra::sandbox::tasks {

// Whom a routing policy gives a task to.
struct PolicyAssignee {
    QString type;
    QString uuid;
    QString display;
};

// Where a task lives.
struct TaskPlace {
    QString organization;
    QString facility;
};

// The task is open and now the assignee's, shown in `active_assignment`; a
// finished task is refused (409).
void giveTask(Json& task, const PolicyAssignee& assignee, const QString& notes);

// The active policy marked auto-apply that covers a new task at `facility` of `organization` with
// `sourceResource` (a policy without a source covers every task), lowest precedence first, then the oldest.
std::optional<ResourceRow> autoApplyingPolicy(SandboxServer& server, const QString& tenant, const QString& organization,
                                              const QString& facility, const QString& sourceResource);

// The assignee `policy` picks now. A policy over a work group picks one active member with an account
// who may open the task at `place`:
// ROUND_ROBIN the one after the member it picked last (kept on the policy), LEAST_LOADED the one with
// the fewest open tasks, earliest joined on a tie. Any other target, or FIXED_TARGET, is the target itself.
// A work group without such a member is refused: the task would reach nobody.
PolicyAssignee pickAssignee(SandboxServer& server, const ResourceRow& policy, const TaskPlace& place);

// A ROUND_ROBIN or LEAST_LOADED policy over a work group: it hands each task to one member.
bool picksFromGroup(const Json& policy);

// Whether the group has an active member with an account who may open tasks at `place`; a place
// without a facility means anywhere in its organization.
bool groupHasWorkingMember(SandboxServer& server, const QString& tenant, const QString& group, const TaskPlace& place);

// The activity entry that names the policy, its strategy and whom it chose.
Json policyRoutedActivity(const Json& policy, const PolicyAssignee& assignee, const QString& actorId, const QString& actorName,
                          const QString& at);

}  // namespace nuvra::sandbox::tasks
