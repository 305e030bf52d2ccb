/*
 * Derives a changed copy of a session target and leaves the original as it was.
 */
#include "modules/education/attendance/domain/session_open_config.h"

namespace nuvra::attendance {

SessionOpenConfig SessionOpenConfig::copyWith(const Changes& changes) const {
    SessionOpenConfig next = *this;
    // An empty optional in the changes means "keep the current value", so it cannot also ask for
    // removal. The separate clear flag does that, here and for the room below.
    if (changes.clearSlot) {
        next.scheduleSlotId.reset();
    } else if (changes.scheduleSlotId) {
        next.scheduleSlotId = changes.scheduleSlotId;
    }
    if (changes.clearRoom) {
        next.roomId.reset();
    } else if (changes.roomId) {
        next.roomId = changes.roomId;
    }
    next.isMakeup = changes.isMakeup.value_or(isMakeup);
    next.lectureType = changes.lectureType.value_or(lectureType);
    next.roomLabel = changes.roomLabel.value_or(roomLabel);
    next.newMakeupLecture = changes.newMakeupLecture.value_or(newMakeupLecture);
    return next;
}

}  // namespace nuvra::attendance
