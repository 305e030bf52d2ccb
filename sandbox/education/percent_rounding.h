#pragma once

#include <cmath>

namespace nuvra::sandbox::education {

// A share as the screens show it: two decimals (66.67), never the
// seventeen digits of the division.
inline double shownPercent(double value) { return std::round(value * 100.0) / 100.0; }

}  // namespace nuvra::sandbox::education
