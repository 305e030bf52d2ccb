/*
 * Works out pool membership in both directions: from a user to the groups and queues they may take
 * from, and from a group or queue to its accounts. Both directions read the stored rows afresh on
 * each call through rowsOf, so a suspended membership counts from the next call on.
 */
#include "sandbox/tasks/task_pools.h"

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_endpoints.h"

namespace nuvra::sandbox::tasks {
namespace {

std::vector<ResourceRow> rowsOf(SandboxServer& server, const char* collection, const QString& tenant,
                                std::vector<ListQuery::Condition> conditions) {
    ListQuery query;
    query.collection = QLatin1String(collection);
    query.scope.tenant = tenant;
    query.conditions = std::move(conditions);
    query.limit = 100000;
    return server.resources().list(query).rows;
}

}  // namespace

QStringList poolsOf(SandboxServer& server, const QString& tenant, const QString& userId) {
    QStringList pools;
    if (userId.isEmpty()) return pools;
    for (const ResourceRow& row :
         rowsOf(server, "work_group_memberships", tenant,
                {{QStringLiteral("$.user_id"), userId}, {QStringLiteral("$.membership_status"), QStringLiteral("ACTIVE")}})) {
        if (!pools.contains(row.parent)) pools << row.parent;
    }
    // Taken before queue ids join the list, so an eligibility uuid is compared with group ids
    // alone. With a membership in G1 and a queue Q1 naming G1, the result is G1, Q1.
    const QStringList groups = pools;
    for (const ResourceRow& row : rowsOf(server, kQueues, tenant, {})) {
        if (!readBool(row.document, "is_active", true)) continue;
        const QString group = readString(row.document, "eligibility_workgroup_uuid");
        if (group.isEmpty() || groups.contains(group)) pools << row.id;
    }
    return pools;
}

QStringList poolAccounts(SandboxServer& server, const QString& tenant, const QString& type, const QString& uuid) {
    QString group = uuid;
    if (type == QLatin1String("QUEUE")) {
        const auto queue = server.resources().find(QLatin1String(kQueues), uuid, ResourceScope{tenant, {}, {}, {}});
        // An unknown queue and a queue without an eligibility group both leave the group empty,
        // which ends in the empty list below.
        group = queue ? readString(queue->document, "eligibility_workgroup_uuid") : QString();
    } else if (type != QLatin1String("WORK_GROUP")) {
        return {};
    }
    QStringList accounts;
    if (group.isEmpty()) return accounts;
    for (const ResourceRow& row :
         rowsOf(server, "work_group_memberships", tenant, {{QStringLiteral("$.membership_status"), QStringLiteral("ACTIVE")}})) {
        const QString account = readString(row.document, "user_id");
        // A membership without a user_id has no account to reach and is passed over; an account
        // met twice is kept once.
        if (row.parent == group && !account.isEmpty() && !accounts.contains(account)) accounts << account;
    }
    return accounts;
}

bool inPool(const QString& type, const QString& uuid, const QStringList& pools) {
    return (type == QLatin1String("WORK_GROUP") || type == QLatin1String("QUEUE")) && !uuid.isEmpty() && pools.contains(uuid);
}

}  // namespace nuvra::sandbox::tasks
