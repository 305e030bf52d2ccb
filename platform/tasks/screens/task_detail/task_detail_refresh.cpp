/*
 * Decides whether a freshly fetched task differs enough from the one on screen to replace it, and
 * how long to wait between polls, slower when the conversation is not in view.
 */
#include "platform/tasks/screens/task_detail/task_detail_refresh.h"

namespace nuvra::task_detail_refresh {

bool hasTaskChanged(const PlatformTaskModel& shown, const PlatformTaskModel& fresh) {
    if (shown.revision != fresh.revision) return true;
    if (shown.status != fresh.status) return true;
    if (shown.updatedAt != fresh.updatedAt) return true;
    if (shown.comments.size() != fresh.comments.size()) return true;
    // Catches one comment swapped for another at an equal count. The empty checks guard back(),
    // which is undefined on an empty vector.
    if (!shown.comments.empty() && !fresh.comments.empty() && shown.comments.back().uuid != fresh.comments.back().uuid) {
        return true;
    }
    if (shown.checklist.size() != fresh.checklist.size()) return true;
    if (shown.attachments.size() != fresh.attachments.size()) return true;
    if (shown.activity.size() != fresh.activity.size()) return true;
    return shown.availableActions.size() != fresh.availableActions.size();
}

std::chrono::milliseconds baseInterval(bool givenService) {
    return givenService ? std::chrono::milliseconds(0) : std::chrono::milliseconds(4000);
}

std::chrono::milliseconds activeInterval(std::chrono::milliseconds base, int tabIndex) {
    // Zero stays zero on every tab; 4000 ms becomes 12000 ms off the conversation tab.
    if (base < std::chrono::milliseconds(1)) return std::chrono::milliseconds(0);
    return tabIndex == kConversationTab ? base : base * 3;
}

}  // namespace nuvra::task_detail_refresh
