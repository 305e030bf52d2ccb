#pragma once

#include "platform/common/json.h"
#include "platform/common/ordered_map.h"
#include "platform/reporting/document_studio/preview/document_preview_parameter_values.h"
#include "platform/reporting/models/document_preview_questions.h"

namespace nuvra::reporting {

// The inputs collected for one run of the template against live data.
struct PreviewRunContext {
    DocumentPreviewPeriod period;
    // The answers fanned out to every query that asks them.
    DocumentPreviewParameterValues parameterValues;
    // Saved query reference -> its query_binding_v2 with the placeholder
    // values put into its filters; only queries with placeholders.
    OrderedMap<Json> bindingOverrides;
    // Code -> value, before fan-out.
    Json answers = Json::object();
};

}  // namespace nuvra::reporting
