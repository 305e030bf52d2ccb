#pragma once

namespace nuvra {
class Clock;
}

namespace nuvra::dynamic_builder {

// Puts the test results, methodology, lifecycle reminders and turnaround tabs
// in the builder's panel registry, under their capability keys. `clock`
// (none: the system clock) stamps new ranges and methods; it must outlive the
// builders made afterwards. Calling it again replaces the earlier entries.
void registerCapabilityPanels(const Clock* clock = nullptr);

}  // namespace nuvra::dynamic_builder
