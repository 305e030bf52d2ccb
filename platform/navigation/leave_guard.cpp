/*
 * Creates the shared guard on the first call and keeps it until the process ends.
 */
#include "platform/navigation/leave_guard.h"

namespace nuvra {

LeaveGuard& LeaveGuard::instance() {
    static LeaveGuard guard;
    return guard;
}

}  // namespace nuvra
