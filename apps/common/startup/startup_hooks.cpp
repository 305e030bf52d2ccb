/*
 * Holds the process's one set of hooks; a reset empties that same object, so references to it stay
 * valid.
 */
#include "apps/common/startup/startup_hooks.h"

namespace nuvra {

StartupHooks& StartupHooks::instance() {
    static StartupHooks hooks;
    return hooks;
}

void StartupHooks::resetForTesting() { instance() = StartupHooks{}; }

}  // namespace nuvra
