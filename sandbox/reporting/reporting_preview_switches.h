#pragma once

#include "platform/common/json.h"

#include <QDateTime>
#include <QString>

namespace nuvra::sandbox::reporting {

// The demo switch NUVRA_SANDBOX_REPORTING_TIMEOUT_QUERY names a saved query
// code whose previews answer 504 "DATASET_TIMEOUT", so the client's
// time-out path can be shown.
inline constexpr char kTimeoutQueryVariable[] = "NUVRA_SANDBOX_REPORTING_TIMEOUT_QUERY";

// Throws the 504 when the switch names this saved query.
void refuseWhenTimedOut(const Json& savedQuery);

// The stored period, with a default one ("source" "DEFAULT" and no dates)
// filled as the 30 days up to `now`, in UTC with milliseconds and "Z".
Json answeredPeriod(const Json& storedPeriod, const QDateTime& now);

}  // namespace nuvra::sandbox::reporting
