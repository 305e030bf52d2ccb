#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::reporting {

// What the live preview asks the canvas to draw.
struct ChartDraft {
    QString queryRef;
    Json fieldMappings = Json::array();
    Json bindingSpec = Json::object();
    Json displayConfig = Json::object();

    // Compact JSON of {"q", "m", "s", "d"}: equal keys draw the same chart.
    QString key() const;
};

}  // namespace nuvra::reporting
