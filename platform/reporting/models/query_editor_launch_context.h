#pragma once

#include "platform/common/json.h"
#include "platform/reporting/models/label_map.h"

#include <QString>

namespace nuvra::reporting {

// The one way the query editor edits a query.
enum class QueryEditorMode { simple };

// "QueryEditorMode.simple".
QString queryEditorModeText(QueryEditorMode mode);

// What the query editor opens with for a saved query, read tolerantly from
// the query detail the reporting repository returns.
struct QueryEditorLaunchContext {
    QString id;
    QString code;
    LabelMap name;
    QString applicationCode;
    QString semanticModelCode;
    Json queryBinding = Json::object();  // as stored, not validated
    qint64 revision = 1;
    QueryEditorMode mode = QueryEditorMode::simple;

    // Throws ReportingTypeError for a `name` or `description` that is no
    // object, a `queryBinding` that is no object, `parameters` that is no list
    // or a `revision` that is no number.
    static QueryEditorLaunchContext fromQueryAsset(const Json& detail);
};

}  // namespace nuvra::reporting
