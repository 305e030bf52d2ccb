#pragma once

#include "platform/design_system/components/lookup/nuvra_entity_autocomplete.h"
#include "platform/tasks/contracts/task_queue_lookup_provider.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

class PlatformTaskService;

// The queues a person may assign to: the tenant's whole list, or, when that
// is refused for any reason, the queues the person is eligible for.
QCoro::Task<std::vector<TaskQueueModel>> loadAssignableQueues(std::shared_ptr<PlatformTaskService> service);

// A queue row of a lookup list: its name, its code underneath.
class TaskQueueLookupPresentationAdapter final : public design::NuvraLookupPresentationAdapter<TaskQueueModel> {
public:
    QString title(const TaskQueueModel& queue) const override { return queue.name; }
    std::optional<QString> subtitle(const TaskQueueModel& queue) const override;
    std::optional<QString> icon(const TaskQueueModel&) const override { return QStringLiteral("inbox"); }
};

struct TaskQueueAutocompleteParams {
    std::shared_ptr<PlatformTaskService> taskService;
    // Where the queues come from; loadAssignableQueues over the service when empty.
    TaskQueueLookupProvider::Loader loader;
    QString label;
    QString hint;
    bool required = false;
    std::function<void(const std::optional<QString>& queueUuid)> onChanged;
};

// The queue picker of the assignment screens: browsable without typing,
// searched in memory within the active facility.
class TaskQueueAutocomplete : public QWidget {
    Q_OBJECT
public:
    using Field = design::NuvraEntityAutocomplete<TaskQueueModel>;

    explicit TaskQueueAutocomplete(TaskQueueAutocompleteParams params, QWidget* parent = nullptr);

    // The settings a picker for `facilityId` is built with.
    static Field::Settings settingsFor(const TaskQueueAutocompleteParams& params, const QString& facilityId);

    Field* field() const { return field_; }

private:
    Field* field_;
};

}  // namespace nuvra
