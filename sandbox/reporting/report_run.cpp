/*
 * Runs the saved queries behind a report and shapes their rows into one projection for each report
 * object. runReport takes the objects from the definition, has rowsOf run each distinct query
 * once, and passes the shared rows to projectionOf, which shapes them by the object's kind. A
 * query that cannot run does not stop the report: its objects get the status ERROR and the others
 * carry on.
 */
#include "sandbox/reporting/report_run.h"

#include "sandbox/access_guard.h"
#include "sandbox/reporting/reporting_demo_queries.h"
#include "sandbox/resource_store.h"
#include "sandbox/sandbox_server.h"

#include <QHash>

#include <optional>

namespace nuvra::sandbox::reporting {

namespace {

// The rows of one query run, or none when it could not run.
using QueryRows = std::optional<Json>;

QueryRows rowsOf(SandboxServer& server, const Caller& caller, const QString& queryId, const QueryWindow& window,
                 const Json& queryParameters) {
    // The saved query is looked up without a facility, while the run below also passes the
    // caller's facility.
    const auto row = server.resources().find(QLatin1String(kSavedQueries), queryId,
                                             ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt});
    // Not found, not readable and inactive all end as no rows, so the projection does not tell
    // them apart.
    if (!row || !savedQueryReadable(server, caller, *row) || !readBool(row->document, "isActive", true)) return std::nullopt;
    // Parameter values are grouped by query id, so each query sees only its own.
    const Json values = readObject(queryParameters, toStdString(queryId));
    const QueryRun run = runSemanticQuery(
        server.database(), ResourceScope{caller.tenant, caller.organization, caller.facility, std::nullopt},
        row->document.value("queryBinding", Json()),
        QueryInputs{.window = window, .parameterValues = values, .declaredParameters = readArray(row->document, "parameters")});
    if (readString(run.block, "status") == QLatin1String("ERROR")) return std::nullopt;
    return run.block["data"].value("rows", Json::array());
}

Json cell(const Json& row, const QString& field) {
    const auto found = row.find(toStdString(field));
    return found == row.end() ? Json(nullptr) : *found;
}

// No result gives ERROR and a result without rows gives EMPTY. A SCALAR reads only the first row,
// and any kind other than SCALAR or TABLE is shaped as a chart.
Json projectionOf(const ReportObject& object, const QueryRows& rows) {
    Json projection{{"bindingId", toStdString(object.bindingId)},
                    {"kind", toStdString(object.kind)},
                    {"status", rows ? (rows->empty() ? "EMPTY" : "SUCCESS") : "ERROR"}};
    const Json none = Json::array();
    const Json& list = rows ? *rows : none;
    if (object.kind == QLatin1String("SCALAR")) {
        projection["value"] = list.empty() ? Json(nullptr) : cell(list.front(), object.valueField);
    } else if (object.kind == QLatin1String("TABLE")) {
        Json columns = Json::array();
        for (const ReportColumn& column : object.columns)
            columns.push_back({{"code", toStdString(column.code)}, {"title", toStdString(column.title)}});
        Json tableRows = Json::array();
        for (const Json& row : list) {
            Json kept = Json::object();
            for (const ReportColumn& column : object.columns) kept[toStdString(column.code)] = cell(row, column.code);
            tableRows.push_back(std::move(kept));
        }
        projection["columns"] = std::move(columns);
        projection["rows"] = std::move(tableRows);
    } else {
        Json series = Json::array();
        // A point keeps each measure's value under its field, as a query's chart series does.
        for (const Json& row : list) {
            // The first measure appears twice, under value and under its own field: measures a and
            // b holding 1 and 2 give value 1, a 1 and b 2.
            Json point{{"category", cell(row, object.categoryField)}, {"value", cell(row, object.measureFields.value(0))}};
            for (const QString& field : object.measureFields) point[toStdString(field)] = cell(row, field);
            series.push_back(std::move(point));
        }
        projection["chartType"] = toStdString(object.chartType);
        projection["series"] = std::move(series);
    }
    return projection;
}

}  // namespace

ReportRun runReport(SandboxServer& server, const Caller& caller, const Json& definition, const QueryWindow& window,
                    const Json& queryParameters) {
    ReportRun run;
    run.objects = reportObjectsOf(definition);
    QHash<QString, QueryRows> byQuery;
    for (const ReportObject& object : run.objects) {
        // Failed runs are stored too, so they are not tried again. Two objects sharing a query of
        // 10 rows add 10 to rowCount, not 20.
        if (!byQuery.contains(object.savedQueryRef)) {
            QueryRows rows = rowsOf(server, caller, object.savedQueryRef, window, queryParameters);
            if (rows) run.rowCount += qint64(rows->size());
            byQuery.insert(object.savedQueryRef, std::move(rows));
        }
        run.projections.push_back(projectionOf(object, byQuery.value(object.savedQueryRef)));
    }
    return run;
}

QString valueText(const Json& value) {
    if (value.is_null()) return QStringLiteral("-");
    // Strings are taken out directly because dump would put them in quotes.
    if (value.is_string()) return toQString(value.get<std::string>());
    if (value.is_boolean()) return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    return toQString(value.dump());
}

}  // namespace nuvra::sandbox::reporting
