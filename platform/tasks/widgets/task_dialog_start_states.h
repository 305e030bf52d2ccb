#pragma once

#include "platform/common/json.h"
#include "platform/tasks/models/platform_task_model.h"
#include "platform/tasks/models/task_lookup_records.h"

#include <QCoro/QCoroTask>

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace nuvra {

class PlatformTaskService;

// One participant of an advanced assignment while it is edited.
struct ParticipantDraft {
    QString assigneeType;
    QString assigneeUuid;
    QString displayName;  // shown only, never sent
    qint64 sequenceOrder = 1;
    bool required = true;

    Json toJson() const;
};

// What the route-by-policy dialog offers once its policies are loaded.
struct RoutePolicyStart {
    std::vector<TaskRoutingPolicyModel> policies;
    std::optional<QString> selectedUuid;
    QString errorText;
};
// The active policies in the order received, the first selected.
RoutePolicyStart routePolicyStart(const std::vector<TaskRoutingPolicyModel>& received);
// Asks for the policies of the task's source resource (all when it has none).
QCoro::Task<RoutePolicyStart> loadRoutePolicyStart(PlatformTaskService& service, PlatformTaskModel task);

struct AdvancedAssignmentStart {
    QString mode;
    std::vector<ParticipantDraft> drafts;
};
AdvancedAssignmentStart advancedAssignmentStart(const PlatformTaskModel& task);
// The tenant's active queues; a failed load offers none.
QCoro::Task<std::vector<TaskQueueModel>> loadActiveQueues(PlatformTaskService& service);

struct TaskEditStart {
    QString title, description, notes, priority;
    std::optional<QDateTime> dueAt;
};
TaskEditStart taskEditStart(const PlatformTaskModel& task);

// Whether a new assignment form starts assigning to its user: never when it
// reassigns a task, else only for a manual task (no source resource).
bool assignmentStartsSelfAssigned(const std::optional<QString>& taskUuid, const std::optional<QString>& sourceResource);

}  // namespace nuvra
