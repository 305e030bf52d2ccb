/*
 * Passes an engine's brightness and animation settings on to the theme code, relaying its change
 * signals and reading values live from it. The engine is held weakly, so once it is gone the
 * answers fall back to light and animations enabled.
 */
#include "platform/theme/application/engine_appearance_events.h"

#include "host/engine/engine.h"

namespace nuvra::theme {

// With no engine given and none running, nothing is connected and the object just reports the
// fallback values.
EngineAppearanceEvents::EngineAppearanceEvents(engine::Engine* engine, QObject* parent)
    : PlatformAppearanceEvents(parent), engine_(engine != nullptr ? engine : engine::Engine::running()) {
    if (engine_) {
        connect(engine_, &engine::Engine::platformBrightnessChanged, this, &PlatformAppearanceEvents::platformBrightnessChanged);
        connect(engine_, &engine::Engine::accessibilityFeaturesChanged, this,
                &PlatformAppearanceEvents::accessibilityFeaturesChanged);
    }
}

void EngineAppearanceEvents::installForRunningEngine() {
    // Owned by the engine it follows; made again when another engine runs.
    static QPointer<EngineAppearanceEvents> installed;
    engine::Engine* running = engine::Engine::running();
    if (installed.isNull() || installed->engine_ != running) {
        // An instance made while no engine ran has no parent to delete it, so it is deleted here;
        // a parented one is left to its engine.
        if (installed && installed->parent() == nullptr) delete installed.data();
        installed = new EngineAppearanceEvents(running, running);
    }
    PlatformAppearanceEvents::setCurrent(installed);
}

Brightness EngineAppearanceEvents::platformBrightness() const {
    if (engine_ && engine_->platformBrightness() == engine::Brightness::Dark) return Brightness::dark;
    return Brightness::light;
}

bool EngineAppearanceEvents::disableAnimations() const { return engine_ && engine_->disableAnimations(); }

}  // namespace nuvra::theme
