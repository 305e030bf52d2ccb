/*
 * Keeps one shared on/off flag and emits a signal when its value really changes.
 */
#include "platform/navigation/immersive_mode.h"

#include "platform/common/lazy_instance.h"

#include <memory>

namespace nuvra {

ImmersiveMode& ImmersiveMode::instance() {
    // The constructor is private, so std::make_unique could not call it; the lambda, written
    // inside a member, can.
    return LazyInstance<ImmersiveMode>::get([] { return std::unique_ptr<ImmersiveMode>(new ImmersiveMode()); });
}

void ImmersiveMode::resetForTesting() { LazyInstance<ImmersiveMode>::reset(); }

void ImmersiveMode::enter() {
    if (immersive_) return;
    // The flag is set before the signal, so a slot that reads isImmersive() sees the new value.
    immersive_ = true;
    emit immersiveChanged(true);
}

void ImmersiveMode::exit() {
    if (!immersive_) return;
    immersive_ = false;
    emit immersiveChanged(false);
}

// Going through enter() and exit() gives one signal for each toggle.
void ImmersiveMode::toggle() {
    if (immersive_) {
        exit();
    } else {
        enter();
    }
}

}  // namespace nuvra
