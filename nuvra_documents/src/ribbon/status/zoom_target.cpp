/*
 * Limits a zoom to the allowed range and finds the target of a step; callers clamp the target
 * themselves, as 195 steps up to 210.
 */
#include "nuvra_documents/src/ribbon/status/zoom_target.h"

#include <algorithm>
#include <cmath>

namespace nuvra::documents {

double clampZoomPercent(double percent) { return std::clamp(percent, kMinZoomPercent, kMaxZoomPercent); }

double zoomStepTarget(double currentPercent, int delta) {
    return (delta + std::round(currentPercent / kZoomStepPercent)) * kZoomStepPercent;
}

}  // namespace nuvra::documents
