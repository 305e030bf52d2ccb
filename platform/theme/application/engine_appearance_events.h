#pragma once

#include "platform/theme/provider/platform_appearance_events.h"

#include <QPointer>

namespace nuvra::engine {
class Engine;
}

namespace nuvra::theme {

// The platform events of the engine the application runs inside: its light
// or dark setting, its disable-animations feature and their change signals.
class EngineAppearanceEvents final : public PlatformAppearanceEvents {
    Q_OBJECT
public:
    // `engine` null: Engine::running().
    explicit EngineAppearanceEvents(engine::Engine* engine = nullptr, QObject* parent = nullptr);

    // Installs events over the running engine as PlatformAppearanceEvents::current()
    // (again only when another engine runs), so providers made afterwards observe it.
    static void installForRunningEngine();

    Brightness platformBrightness() const override;
    bool disableAnimations() const override;

private:
    QPointer<engine::Engine> engine_;
};

}  // namespace nuvra::theme
