/*
 * Runs the move from one theme's design tokens to the next as a chain of single clock calls. A
 * provider change enters at start(), which either finishes at once or schedules tick(); tick()
 * blends and reschedules itself until finish() publishes the target. frame_ holds the one pending
 * call, so it also tells whether an animation is running.
 */
#include "platform/theme/provider/theme_transition.h"

#include "platform/theme/provider/theme_provider.h"

#include <algorithm>

namespace nuvra::theme {

ThemeTransition::ThemeTransition(ThemeProvider& provider, Clock& clock)
    : provider_(provider),
      clock_(clock),
      tokens_(NuvraThemeExtension::nuvra(provider.theme())),
      settled_(provider.sharedTheme()) {
    connect(&provider_, &ThemeProvider::changed, this, &ThemeTransition::start);
}

ThemeTransition::~ThemeTransition() {
    if (frame_) clock_.cancelCall(*frame_);
}

bool ThemeTransition::animates(const ThemeProvider& provider) {
    return !provider.reducedMotion() && provider.theme().pageTransitionsAnimated;
}

void ThemeTransition::start() {
    target_ = provider_.sharedTheme();
    if (frame_) {
        clock_.cancelCall(*frame_);
        frame_.reset();
    }
    if (!animates(provider_)) {
        finish();
        return;
    }
    from_ = tokens_;  // a change during a change starts from what is on screen
    startedMs_ = clock_.monotonicMs();
    frame_ = clock_.callAfter(kFrame, this, [this] { tick(); });
}

void ThemeTransition::tick() {
    frame_.reset();
    // With frames at 16 ms, the first gives t = 0.08; one at 208 ms gives 1.04, clamped to 1,
    // which ends the chain.
    const double t = std::clamp(double(clock_.monotonicMs() - startedMs_) / double(kDuration.count()), 0.0, 1.0);
    if (t >= 1.0) {
        finish();
        return;
    }
    tokens_ = std::make_shared<const NuvraTheme>(from_->lerp(NuvraThemeExtension::nuvra(*target_).get(), t));
    emit tokensChanged();
    frame_ = clock_.callAfter(kFrame, this, [this] { tick(); });
}

void ThemeTransition::finish() {
    tokens_ = NuvraThemeExtension::nuvra(*target_);
    // Set before either signal, so a slot on tokensChanged already reads the new settledTheme().
    settled_ = target_;
    emit tokensChanged();
    emit settled(settled_);
}

}  // namespace nuvra::theme
