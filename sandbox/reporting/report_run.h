#pragma once

#include "platform/common/json.h"
#include "sandbox/reporting/report_objects.h"
#include "sandbox/reporting/reporting_query_engine.h"
#include "sandbox/sandbox_forward.h"

namespace nuvra::sandbox::reporting {

// The values of a template's objects over a period: one projection per
// object in the template's order ({bindingId, kind, status, value} for a
// SCALAR, {columns [{code, title}], rows} for a TABLE, {chartType, series
// [{category, value}]} for a CHART), each saved query run once.
struct ReportRun {
    QList<ReportObject> objects;
    Json projections = Json::array();
    qint64 rowCount = 0;  // rows of the queries run
};

// `queryParameters` maps a saved query's id to its runtime values; a query
// without them runs on its declared defaults. A query missing from the
// caller's organization, or inactive, gives its objects the status "ERROR".
ReportRun runReport(SandboxServer& server, const Caller& caller, const Json& definition, const QueryWindow& window,
                    const Json& queryParameters = Json::object());

// A projection's value as a line of text: "-" for none.
QString valueText(const Json& value);

}  // namespace nuvra::sandbox::reporting
