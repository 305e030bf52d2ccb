/*
 * Loads the queues once and answers every search and id lookup from that result. The first call to
 * load starts the loader and stores a shared outcome; calls made meanwhile or later wait on the
 * same outcome, and each gets its own copy of the list. Inactive queues are dropped while loading,
 * the facility and the text are applied per search.
 */
#include "platform/tasks/contracts/task_queue_lookup_provider.h"

#include "platform/tasks/service/task_facility_scope.h"

namespace nuvra {
namespace {

// Takes the loader by value so that the coroutine frame keeps its captures alive until loading
// ends.
QCoro::Task<std::vector<TaskQueueModel>> activeOnly(TaskQueueLookupProvider::Loader loader) {
    auto loading = loader();
    std::vector<TaskQueueModel> all = co_await std::move(loading);
    std::vector<TaskQueueModel> active;
    for (auto& queue : all) {
        if (queue.isActive) active.push_back(std::move(queue));
    }
    co_return active;
}

}  // namespace

TaskQueueLookupProvider::TaskQueueLookupProvider(Loader loader) : loader_(std::move(loader)) {}

QCoro::Task<std::vector<TaskQueueModel>> TaskQueueLookupProvider::load() {
    if (!loaded_) {
        // Stored before the loading starts, so a second search during the load joins it. The
        // outcome is never reset: a failed load is kept too, and later searches rethrow the same
        // error.
        loaded_ = std::make_shared<detail::SharedOutcome<std::vector<TaskQueueModel>>>();
        detail::driveInto(activeOnly(loader_), loaded_);
    }
    // This local reference keeps the outcome alive while suspended, even if the provider is
    // destroyed.
    auto outcome = loaded_;
    co_await detail::SharedOutcomeAwaiter<std::vector<TaskQueueModel>>{outcome.get()};
    if (outcome->error) std::rethrow_exception(outcome->error);
    // A copy: every search filters the same load.
    std::vector<TaskQueueModel> queues = *outcome->value;
    co_return queues;
}

bool TaskQueueLookupProvider::inFacility(const TaskQueueModel& queue, const QString& facilityId) {
    if (facilityId.isEmpty()) return true;
    return queue.scopeType.toUpper() == QLatin1String("FACILITY") && queue.scopeUuid == facilityId;
}

QCoro::Task<design::NuvraLookupPage<TaskQueueModel>> TaskQueueLookupProvider::search(design::NuvraLookupQuery query) {
    // Read before the wait, so a facility switch during loading does not affect this search.
    const QString facility = TaskFacilityScope::activeFacilityId();
    const QString term = query.text.trimmed().toLower();
    auto loading = load();
    const std::vector<TaskQueueModel> queues = co_await std::move(loading);
    design::NuvraLookupPage<TaskQueueModel> page;
    for (const auto& queue : queues) {
        if (!inFacility(queue, facility)) continue;
        if (!term.isEmpty() && !queue.name.toLower().contains(term) && !queue.queueCode.toLower().contains(term)) continue;
        page.items.push_back(queue);
    }
    page.total = int(page.items.size());
    page.hasMore = false;
    co_return page;
}

QCoro::Task<std::optional<TaskQueueModel>> TaskQueueLookupProvider::resolveById(QString id) {
    if (id.isEmpty()) co_return std::nullopt;
    std::vector<TaskQueueModel> queues;
    try {
        auto loading = load();
        queues = co_await std::move(loading);
    } catch (...) {
        co_return std::nullopt;
    }
    // Not limited to the facility, but an inactive queue is never found because load has dropped
    // it.
    for (const auto& queue : queues) {
        if (queue.uuid == id) co_return queue;
    }
    co_return std::nullopt;
}

}  // namespace nuvra
