#pragma once

#include "platform/theme/runtime/tokens/color_scheme.h"

#include <QObject>

namespace nuvra::theme {

// What the theme provider observes of the platform: its light or dark
// setting and the disable-animations accessibility feature. The host's
// engine layer supplies the real one.
class PlatformAppearanceEvents : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    virtual Brightness platformBrightness() const = 0;
    virtual bool disableAnimations() const = 0;

    // The instance new providers observe; null when none is installed.
    static PlatformAppearanceEvents* current();
    static void setCurrent(PlatformAppearanceEvents* events);

signals:
    void platformBrightnessChanged();
    void accessibilityFeaturesChanged();
};

// Events set by hand: tests, and platforms that report nothing.
class ManualAppearanceEvents final : public PlatformAppearanceEvents {
    Q_OBJECT
public:
    using PlatformAppearanceEvents::PlatformAppearanceEvents;

    Brightness platformBrightness() const override { return brightness_; }
    bool disableAnimations() const override { return disableAnimations_; }

    void setPlatformBrightness(Brightness brightness) {
        brightness_ = brightness;
        emit platformBrightnessChanged();
    }
    void setDisableAnimations(bool disable) {
        disableAnimations_ = disable;
        emit accessibilityFeaturesChanged();
    }

private:
    Brightness brightness_ = Brightness::light;
    bool disableAnimations_ = false;
};

}  // namespace nuvra::theme
