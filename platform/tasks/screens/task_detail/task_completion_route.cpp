/*
 * Decides how a task gets completed and which participant a claim goes to. Participants count only
 * under advanced assignment, and the first in list order with the needed flag wins.
 */
#include "platform/tasks/screens/task_detail/task_completion_route.h"

namespace nuvra {

TaskCompletionRoute taskCompletionRoute(const PlatformTaskModel& task) {
    if (task.advancedAssignmentEnabled) {
        for (const auto& participant : task.participants) {
            if (participant.canComplete) return {TaskCompletionStep::participant, participant};
        }
    }
    // Also reached under advanced assignment when no participant may complete.
    if (task.hasCompletionContract()) return {TaskCompletionStep::contractDialog, std::nullopt};
    return {TaskCompletionStep::notesDialog, std::nullopt};
}

std::optional<TaskParticipantModel> taskClaimParticipant(const PlatformTaskModel& task) {
    if (!task.advancedAssignmentEnabled) return std::nullopt;
    for (const auto& participant : task.participants) {
        if (participant.canClaim) return participant;
    }
    return std::nullopt;
}

}  // namespace nuvra
