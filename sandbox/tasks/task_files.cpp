/*
 * Decides whether a user may read a file because a task mentions it. The last function lists the
 * tenant's tasks, keeps those that name the file, and accepts the first one the caller can reach
 * through a membership or because the task concerns them. Empty ids are refused up front
 * throughout.
 */
#include "sandbox/tasks/task_files.h"

#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/tasks/task_endpoints.h"
#include "sandbox/tasks/task_pools.h"
#include "sandbox/tasks/task_rules.h"

namespace nuvra::sandbox::tasks {

bool memberAt(SandboxServer& server, const QString& userId, const QString& organization, const QString& facility) {
    if (organization.isEmpty()) return false;
    for (const Membership& m : server.users().memberships(userId)) {
        // A membership without a facility counts for the whole organization. With an empty
        // `facility`, only such memberships match.
        if (m.organizationId == organization && (m.facilityId.isEmpty() || m.facilityId == facility)) return true;
    }
    return false;
}

bool memberOf(SandboxServer& server, const QString& userId, const QString& organization) {
    if (organization.isEmpty()) return false;
    for (const Membership& m : server.users().memberships(userId)) {
        if (m.organizationId == organization) return true;
    }
    return false;
}

bool taskNamesFile(const Json& task, const QString& fileId) {
    // An empty id would be contained in every comment body, so it must be refused before the
    // search.
    if (fileId.isEmpty()) return false;
    for (const Json& attachment : readArray(task, "attachments")) {
        if (readString(attachment, "file_uuid") == fileId) return true;
    }
    for (const Json& comment : readArray(task, "comments")) {
        if (readString(comment, "body").contains(fileId)) return true;
    }
    return false;
}

bool fileReadableThroughTask(SandboxServer& server, const Caller& caller, const QString& tenant, const QString& fileId) {
    if (tenant.isEmpty()) return false;
    ListQuery query;
    query.collection = QLatin1String(kTasks);
    query.scope = ResourceScope{tenant, std::nullopt, std::nullopt, std::nullopt};
    query.limit = 1000;
    for (const ResourceRow& row : server.resources().list(query).rows) {
        // Memberships and pools are looked up only for tasks that name the file.
        if (!taskNamesFile(row.document, fileId)) continue;
        if (memberAt(server, caller.user.id, row.organization, row.facility) ||
            concerns(row.document, Viewer{caller.user.id, false, poolsOf(server, tenant, caller.user.id)}))
            return true;
    }
    return false;
}

}  // namespace nuvra::sandbox::tasks
