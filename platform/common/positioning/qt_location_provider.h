#pragma once

#include "platform/common/positioning/location_provider.h"

namespace nuvra {

// Qt Positioning's default source. Qt 6.4 has no permission request of its
// own: a refusal arrives as the source's access error.
class QtLocationProvider final : public LocationProvider {
public:
    QCoro::Task<GeoPosition> currentPosition(std::chrono::milliseconds timeLimit) override;
};

}  // namespace nuvra
