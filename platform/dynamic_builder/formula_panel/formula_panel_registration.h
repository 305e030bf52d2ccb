#pragma once

namespace nuvra::dynamic_builder {

// Puts the formulas tab in the builder's panel registry under the formula
// capability's key. Calling it again replaces the earlier entry.
void registerFormulaPanel();

}  // namespace nuvra::dynamic_builder
