#pragma once

namespace nuvra::dynamic_builder {

// Puts the fields list in the builder's panel registry under its slot.
// Calling it again replaces the earlier entry.
void registerFieldsPanel();

}  // namespace nuvra::dynamic_builder
