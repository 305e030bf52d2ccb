#pragma once

namespace nuvra::documents {

inline constexpr double kMinZoomPercent = 50;
inline constexpr double kMaxZoomPercent = 200;
inline constexpr double kZoomStepPercent = 10;

double clampZoomPercent(double percent);
// The next tenth of a hundred in the step's direction from the current
// zoom, rounded half away from zero and not yet clamped: 125 → 140 or 120.
double zoomStepTarget(double currentPercent, int delta);

}  // namespace nuvra::documents
