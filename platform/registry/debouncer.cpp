/*
 * Keeps at most one call waiting on the clock: run() cancels the old one before scheduling, and
 * pending_ holds its id, 0 meaning none.
 */
#include "platform/registry/debouncer.h"

namespace nuvra {

Debouncer::Debouncer(std::chrono::milliseconds delay, Clock* clock, QObject* parent)
    : QObject(parent), delay_(delay), clock_(clock ? clock : &SystemClock::instance()) {}

Debouncer::~Debouncer() { cancel(); }

void Debouncer::run(std::function<void()> action) {
    cancel();
    pending_ = clock_->callAfter(delay_, this, [this, action = std::move(action)] {
        // Cleared before the action, which may itself call run() and store a new id.
        pending_ = 0;
        action();
    });
}

void Debouncer::cancel() {
    if (pending_ == 0) return;
    clock_->cancelCall(pending_);
    pending_ = 0;
}

}  // namespace nuvra
