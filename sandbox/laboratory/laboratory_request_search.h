#pragma once

#include "platform/common/json.h"

#include <QString>

namespace nuvra::sandbox {

// Whether a laboratory request answers a search text: its number, project or
// customer, or the test code or name (either language) of one of its lines,
// without regard to case. An empty search matches every request.
bool laboratoryRequestMatches(const Json& request, const QString& search);

}  // namespace nuvra::sandbox
