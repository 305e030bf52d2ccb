/*
 * Finds the facility a task belongs to by its source record: the resource name picks a collection
 * from a small table, and the row found there under the tenant supplies the answer.
 */
#include "sandbox/tasks/task_source_place.h"

#include "sandbox/api_error.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

namespace nuvra::sandbox::tasks {
// Named: the folder compiles as one unit.
namespace source_place {

// The kinds of record the client makes tasks for, and where their rows are kept.
struct RecordKind {
    const char* resource;
    const char* collection;
};
constexpr RecordKind kRecordKinds[] = {
    {"laboratory.request", laboratory::kRequests},
    {"laboratory.sample", laboratory::kSamples},
    {"laboratory.test", laboratory::kTests},
    {"laboratory.result_set", laboratory::kResultSets},
};

}  // namespace source_place

std::optional<QString> sourceRecordFacility(SandboxServer& server, const QString& tenant, const QString& resource,
                                            const QString& uuid) {
    if (resource.isEmpty() || uuid.isEmpty()) return std::nullopt;
    for (const source_place::RecordKind& kind : source_place::kRecordKinds) {
        if (resource != QLatin1String(kind.resource)) continue;
        // Only the tenant narrows the search, so a record at another facility than the caller's is
        // still found and gives its own facility.
        const ResourceScope scope{tenant, std::nullopt, std::nullopt, std::nullopt};
        const auto row = server.resources().find(QLatin1String(kind.collection), uuid, scope);
        if (!row) throw ApiError::notFound(QStringLiteral("The record %1 %2 was not found.").arg(resource, uuid));
        return row->facility;
    }
    // A resource name outside the table is no error: the caller gets no facility, as with an empty
    // name or uuid.
    return std::nullopt;
}

}  // namespace nuvra::sandbox::tasks
