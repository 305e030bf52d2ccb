#include "platform/theme/application/engine_appearance_events.h"

#include "host/engine/engine.h"

namespace nuvra::theme {

EngineAppearanceEvents::EngineAppearanceEvents(engine::Engine* engine, QObject* parent)
    : PlatformAppearanceEvents(parent), engine_(engine != nullptr ? engine : engine::Engine::running()) {
    if (engine_) {
        connect(engine_, &engine::Engine::platformBrightnessChanged, this,
                &PlatformAppearanceEvents::platformBrightnessChanged);
    }
}

void EngineAppearanceEvents::installForRunningEngine() {
    static EngineAppearanceEvents* installed = nullptr;
    if (installed == nullptr) installed = new EngineAppearanceEvents(nullptr, engine::Engine::running());
    PlatformAppearanceEvents::setCurrent(installed);
}

Brightness EngineAppearanceEvents::platformBrightness() const {
    if (engine_ && engine_->platformBrightness() == engine::Brightness::Dark) return Brightness::dark;
    return Brightness::light;
}

}  // namespace nuvra::theme
