#pragma once

#include "platform/common/json.h"

namespace nuvra::sandbox::reporting {

// The definition of the demo template LAB-MONTHLY: one report object of each
// kind and presentation, bound to the demo saved queries (the table to the
// one with a runtime parameter).
Json demoReportDefinition();

}  // namespace nuvra::sandbox::reporting
