#pragma once

#include "platform/tasks/models/platform_task_model.h"

#include <optional>

namespace nuvra {

// How the complete control finishes the shown task: a participant whose
// turn it is, the contract's completion dialog, or the notes dialog.
enum class TaskCompletionStep { participant, contractDialog, notesDialog };

struct TaskCompletionRoute {
    TaskCompletionStep step = TaskCompletionStep::notesDialog;
    std::optional<TaskParticipantModel> participant;
};

TaskCompletionRoute taskCompletionRoute(const PlatformTaskModel& task);

// The participant the claim control claims, or none to claim the whole task.
std::optional<TaskParticipantModel> taskClaimParticipant(const PlatformTaskModel& task);

}  // namespace nuvra
