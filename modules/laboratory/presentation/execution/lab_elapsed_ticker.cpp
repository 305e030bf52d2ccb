/*
 * Drives one shared beat from one-shot clock calls that re-arm themselves while the holder count
 * is above zero.
 */
#include "modules/laboratory/presentation/execution/lab_elapsed_ticker.h"

namespace nuvra::lab {

LabElapsedTicker::LabElapsedTicker() : clock_(&SystemClock::instance()) {}

LabElapsedTicker& LabElapsedTicker::instance() {
    static LabElapsedTicker ticker;
    return ticker;
}

void LabElapsedTicker::setClock(Clock* clock) {
    LabElapsedTicker& ticker = instance();
    // The pending call id belongs to the old clock, so it is cancelled there before the clock is
    // swapped.
    if (ticker.call_) ticker.clock_->cancelCall(ticker.call_);
    ticker.call_ = 0;
    ticker.clock_ = clock ? clock : &SystemClock::instance();
    if (ticker.holders_ > 0) ticker.schedule();
}

void LabElapsedTicker::acquire() {
    if (++holders_ == 1) schedule();
}

void LabElapsedTicker::release() {
    if (holders_ == 0 || --holders_ > 0) return;
    if (call_) clock_->cancelCall(call_);
    call_ = 0;
}

void LabElapsedTicker::schedule() {
    call_ = clock_->callAfter(kPeriod, this, [this] {
        call_ = 0;
        if (holders_ == 0) return;
        // Re-arming comes before the signal, so a slot that releases the last hold cancels the new
        // call too.
        schedule();
        emit tick();
    });
}

}  // namespace nuvra::lab
