/*
 * Looks a policy's target up by its stored uuid at read time, so a renamed user or work group
 * appears under its present name. policyTargetName finds the name, and withTargetName puts it into
 * its own copy of the policy, which leaves the stored document unchanged.
 */
#include "sandbox/tasks/task_policy_target.h"

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/user_directory.h"

namespace nuvra::sandbox::tasks {

QString policyTargetName(SandboxServer& server, const QString& tenant, const Json& policy) {
    const QString type = readString(policy, "target_assignee_type");
    const QString id = readString(policy, "target_assignee_uuid");
    const QString stored = readString(policy, "target_display");
    if (id.isEmpty()) return stored;
    QString name;
    if (type == QLatin1String("USER_ACCOUNT")) {
        if (const auto user = server.users().findById(id)) name = user->displayName.trimmed();
    } else if (type == QLatin1String("WORK_GROUP")) {
        const ResourceScope scope{tenant, std::nullopt, std::nullopt, std::nullopt};
        if (const auto group = server.resources().find(QStringLiteral("work_groups"), id, scope))
            name = readString(group->document, "name").trimmed();
    }
    // A failed lookup, a name that is blank after trimming and a type without a lookup, such as
    // QUEUE, all end here.
    return name.isEmpty() ? stored : name;
}

Json withTargetName(SandboxServer& server, const QString& tenant, Json policy) {
    policy["target_display"] = toStdString(policyTargetName(server, tenant, policy));
    return policy;
}

}  // namespace nuvra::sandbox::tasks
