/*
 * Builds the queue picker and decides where its queues come from. The constructor reads the active
 * facility, settingsFor wraps the caller's loader, or loadAssignableQueues when there is none, in
 * a lookup provider, and the field built from those settings does the searching. A selection comes
 * back through the onChanged wrapper, which reduces the field's value to a queue uuid or none.
 */
#include "platform/tasks/contracts/task_queue_autocomplete.h"

#include "platform/design_system/support/flush_layouts.h"
#include "platform/tasks/service/platform_task_service.h"
#include "platform/tasks/service/task_facility_scope.h"

#include <QVBoxLayout>

namespace nuvra {

QCoro::Task<std::vector<TaskQueueModel>> loadAssignableQueues(std::shared_ptr<PlatformTaskService> service) {
    try {
        // Awaited inside the try, since a failed request throws at the await. The second request
        // stands after the handler because co_await is not allowed within a catch block; its own
        // error goes to the caller.
        auto all = service->getTaskQueues(false);
        co_return co_await std::move(all);
    } catch (...) {
        // Many people may not list the tenant's queues; their own still count.
    }
    auto eligible = service->getTaskQueues(true);
    co_return co_await std::move(eligible);
}

std::optional<QString> TaskQueueLookupPresentationAdapter::subtitle(const TaskQueueModel& queue) const {
    if (queue.queueCode.isEmpty()) return std::nullopt;
    return queue.queueCode;
}

TaskQueueAutocomplete::Field::Settings TaskQueueAutocomplete::settingsFor(const TaskQueueAutocompleteParams& params,
                                                                          const QString& facilityId) {
    TaskQueueLookupProvider::Loader loader = params.loader;
    if (!loader) {
        // Captures the service pointer by value, so the service stays alive as long as the
        // provider may still load.
        loader = [service = params.taskService] { return loadAssignableQueues(service); };
    }
    Field::Settings settings;
    settings.provider = std::make_shared<TaskQueueLookupProvider>(std::move(loader));
    settings.adapter = std::make_shared<TaskQueueLookupPresentationAdapter>();
    settings.selectionPolicy = design::NuvraAutocompleteSelectionPolicy::suggestionOnly;
    settings.scope = design::NuvraLookupScope::facility;
    settings.filters = {{QStringLiteral("facility_id"), facilityId}};
    settings.label = params.label;
    settings.hint = params.hint;
    settings.required = params.required;
    settings.openOnFocus = true;
    // With openOnFocus, an empty query already runs a search, and the provider answers it with
    // every active queue of the facility.
    settings.minQueryLength = 0;
    settings.debounce = std::chrono::milliseconds(300);
    settings.entityType = QStringLiteral("tasks.task_queue");
    settings.idOf = [](const TaskQueueModel& queue) { return queue.uuid; };
    // Copied out because the lambda outlives params, which is only a reference here.
    const auto onChanged = params.onChanged;
    settings.onChanged = [onChanged](const std::optional<Field::Value>& value) {
        if (!onChanged) return;
        // Null unless a queue entity is selected, so clearing the field reports none.
        const TaskQueueModel* queue = design::selectedEntityOf<TaskQueueModel>(value);
        onChanged(queue ? std::optional<QString>(queue->uuid) : std::nullopt);
    };
    return settings;
}

TaskQueueAutocomplete::TaskQueueAutocomplete(TaskQueueAutocompleteParams params, QWidget* parent) : QWidget(parent) {
    const QString facility = TaskFacilityScope::activeFacilityId();
    // Named by the facility, so a picker for another facility starts afresh.
    setObjectName(QStringLiteral("task_queue_lookup_") + facility);
    auto* layout = design::flushColumn(this);
    field_ = new Field(settingsFor(params, facility), this);
    field_->setObjectName(QStringLiteral("task_queue_lookup_field"));
    layout->addWidget(field_);
}

}  // namespace nuvra
