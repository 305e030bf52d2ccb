#pragma once

#include "platform/common/json.h"

#include <QStringList>

namespace nuvra::sandbox::laboratory {

// The placeholders a report template of one catalog test version may use:
// report and certificate data with a verification QR, customer, project and
// request data, the version's own parameters as field and result paths, and
// the samples loop. `version` is the catalog version (null when unknown).
Json reportPlaceholders(const Json& version);

// Every token a template may hold, closing tokens included.
QStringList offeredTokens(const Json& placeholders);

}  // namespace nuvra::sandbox::laboratory
