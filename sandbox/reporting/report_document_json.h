#pragma once

#include "platform/common/json.h"
#include "sandbox/reporting/report_document.h"

namespace nuvra::sandbox::reporting {

// A generated report kept with its execution, so that its official issue
// draws the very report that was generated, whatever the data are by then.
Json reportDocumentJson(const ReportDocument& document);
ReportDocument reportDocumentFromJson(const Json& json);

}  // namespace nuvra::sandbox::reporting
