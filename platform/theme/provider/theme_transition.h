#pragma once

#include "platform/common/clock.h"
#include "platform/theme/engine/visual_theme.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>

namespace nuvra::theme {

class ThemeProvider;

// Animates each change of the provider's theme over 200 ms: painted surfaces
// read the interpolated design tokens through tokens() and repaint on
// tokensChanged; the new visual theme is handed on once, through settled(),
// when the animation ends, so its style sheet is applied a single time.
// Reduced motion settles at once.
class ThemeTransition final : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kDuration{200};
    static constexpr std::chrono::milliseconds kFrame{16};

    explicit ThemeTransition(ThemeProvider& provider, Clock& clock = SystemClock::instance());
    ~ThemeTransition() override;

    // Whether a change to the provider's current theme is animated: not under
    // reduced motion, nor when the theme itself turns animations off.
    static bool animates(const ThemeProvider& provider);

    // The tokens views paint with now; never null.
    std::shared_ptr<const NuvraTheme> tokens() const { return tokens_; }
    bool isRunning() const { return frame_.has_value(); }
    // The theme last handed on.
    std::shared_ptr<const VisualTheme> settledTheme() const { return settled_; }

signals:
    void tokensChanged();
    void settled(std::shared_ptr<const nuvra::theme::VisualTheme> theme);

private:
    void start();
    void tick();
    void finish();

    ThemeProvider& provider_;
    Clock& clock_;
    std::shared_ptr<const NuvraTheme> tokens_;
    std::shared_ptr<const NuvraTheme> from_;
    std::shared_ptr<const VisualTheme> target_;
    std::shared_ptr<const VisualTheme> settled_;
    qint64 startedMs_ = 0;
    std::optional<Clock::CallId> frame_;
};

}  // namespace nuvra::theme
