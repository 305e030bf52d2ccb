#include "platform/navigation/immersive_mode.h"

#include <memory>

namespace nuvra {

namespace {
std::unique_ptr<ImmersiveMode>& immersiveModeHolder() {
    static std::unique_ptr<ImmersiveMode> mode;
    return mode;
}
}  // namespace

ImmersiveMode& ImmersiveMode::instance() {
    auto& mode = immersiveModeHolder();
    if (!mode) mode.reset(new ImmersiveMode());
    return *mode;
}

void ImmersiveMode::resetForTesting() { immersiveModeHolder().reset(); }

void ImmersiveMode::enter() {
    if (immersive_) return;
    immersive_ = true;
    emit immersiveChanged(true);
}

void ImmersiveMode::exit() {
    if (!immersive_) return;
    immersive_ = false;
    emit immersiveChanged(false);
}

void ImmersiveMode::toggle() {
    if (immersive_) {
        exit();
    } else {
        enter();
    }
}

}  // namespace nuvra
