/*
 * Works out the values the task dialogs open with, from task models and from lists the task
 * service returns. The plain functions only filter and copy, so they can be tested without a
 * service; the two coroutines await a list and reduce it to its active entries. A failed load
 * comes back as a value, not an exception: routing policies carry an error text, queues just come
 * back empty.
 */
#include "platform/tasks/widgets/task_dialog_start_states.h"

#include "platform/common/error_text.h"
#include "platform/tasks/service/platform_task_service.h"

namespace nuvra {

Json ParticipantDraft::toJson() const {
    Json json = Json::object();
    json["assignee_type"] = assigneeType.toStdString();
    json["assignee_uuid"] = assigneeUuid.toStdString();
    json["sequence_order"] = sequenceOrder;
    json["is_required"] = required;
    return json;
}

// When no policy is active the list is empty and `selectedUuid` stays unset, so a caller must
// check it before use.
RoutePolicyStart routePolicyStart(const std::vector<TaskRoutingPolicyModel>& received) {
    RoutePolicyStart start;
    for (const auto& policy : received) {
        if (policy.isActive) start.policies.push_back(policy);
    }
    if (!start.policies.empty()) start.selectedUuid = start.policies.front().uuid;
    return start;
}

// `task` is taken by value so that it lives in the coroutine across the await; `service` is a
// reference and must outlive the returned task.
QCoro::Task<RoutePolicyStart> loadRoutePolicyStart(PlatformTaskService& service, PlatformTaskModel task) {
    const std::optional<QString> filter =
        task.sourceResource.isEmpty() ? std::nullopt : std::optional<QString>(task.sourceResource);
    try {
        auto loading = service.getRoutingPolicies(filter);
        const std::vector<TaskRoutingPolicyModel> policies = co_await std::move(loading);
        co_return routePolicyStart(policies);
    } catch (const std::exception& error) {
        RoutePolicyStart failed;
        failed.errorText = errorText(error);
        co_return failed;
    }
}

AdvancedAssignmentStart advancedAssignmentStart(const PlatformTaskModel& task) {
    AdvancedAssignmentStart start;
    // A mode stored on a task without advanced assignment is ignored: "SEQUENTIAL" with the flag
    // off still starts as "ANY_ONE".
    start.mode = task.advancedAssignmentEnabled ? task.assignmentMode : QStringLiteral("ANY_ONE");
    for (const auto& participant : task.participants) {
        if (!participant.isActive) continue;
        start.drafts.push_back({participant.assigneeType, participant.assigneeUuid, participant.displayName,
                                participant.sequenceOrder, participant.isRequired});
    }
    return start;
}

QCoro::Task<std::vector<TaskQueueModel>> loadActiveQueues(PlatformTaskService& service) {
    std::vector<TaskQueueModel> active;
    try {
        auto loading = service.getTaskQueues(false);
        const std::vector<TaskQueueModel> queues = co_await std::move(loading);
        for (const auto& queue : queues) {
            if (queue.isActive) active.push_back(queue);
        }
    } catch (const std::exception&) {
        // Drops queues collected before the failure, so a partial list is never offered.
        active.clear();
    }
    co_return active;
}

TaskEditStart taskEditStart(const PlatformTaskModel& task) {
    TaskEditStart start{task.title, task.description, task.notes, task.priority, std::nullopt};
    // A missing, empty or unparsable due date, such as "next week", starts the form without one.
    if (task.dueAt && !task.dueAt->isEmpty()) {
        const QDateTime due = QDateTime::fromString(*task.dueAt, Qt::ISODateWithMs);
        if (due.isValid()) start.dueAt = due;
    }
    return start;
}

bool assignmentStartsSelfAssigned(const std::optional<QString>& taskUuid, const std::optional<QString>& sourceResource) {
    // An empty uuid counts as no task, so the form is then treated as a new assignment.
    if (taskUuid && !taskUuid->isEmpty()) return false;
    return !sourceResource.has_value();
}

}  // namespace nuvra
