#pragma once

#include "platform/common/clock.h"
#include "platform/theme/provider/theme_transition.h"

#include <QObject>

#include <memory>

namespace nuvra::theme {

class ThemeProvider;

// Keeps the application's widgets on the provider's theme: the visual theme
// (palette, font, style sheet) is applied when each 200 ms transition ends,
// while the top-level windows repaint on every frame with the interpolated
// tokens of transition().
class ThemeApplicationBinding final : public QObject {
    Q_OBJECT
public:
    explicit ThemeApplicationBinding(ThemeProvider& provider, Clock& clock = SystemClock::instance());

    const ThemeTransition& transition() const { return transition_; }

private:
    ThemeTransition transition_;
};

}  // namespace nuvra::theme
