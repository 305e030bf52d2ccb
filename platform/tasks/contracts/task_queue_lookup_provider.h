#pragma once

#include "platform/common/async.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"
#include "platform/tasks/models/task_lookup_records.h"

#include <functional>
#include <memory>
#include <vector>

namespace nuvra {

// Finds task queues for the queue lookup field: loads the active queues once
// through its loader, then searches them in memory within the task screens'
// facility.
class TaskQueueLookupProvider final : public design::NuvraLookupProvider<TaskQueueModel> {
public:
    using Loader = std::function<QCoro::Task<std::vector<TaskQueueModel>>()>;

    explicit TaskQueueLookupProvider(Loader loader);

    // Fails with the loader's error.
    QCoro::Task<design::NuvraLookupPage<TaskQueueModel>> search(design::NuvraLookupQuery query) override;
    // None for an empty id, an unknown one, or a failed load.
    QCoro::Task<std::optional<TaskQueueModel>> resolveById(QString id) override;

    // An empty facility admits every queue; otherwise only FACILITY queues of it.
    static bool inFacility(const TaskQueueModel& queue, const QString& facilityId);

private:
    QCoro::Task<std::vector<TaskQueueModel>> load();

    Loader loader_;
    std::shared_ptr<detail::SharedOutcome<std::vector<TaskQueueModel>>> loaded_;
};

}  // namespace nuvra
